#pragma once
// The four ways the program uses the parameter file "pelmoset".

#include "base/core/CreateIfMissing.h"
#include "base/core/FileSystem.h"
#include "base/core/ParameterBlock.h"
#include "base/core/UserMessage.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace vantory {

// Read-modify-write (notes window, calendar): `change` sees the block read
// and returns whether to write it back. Nothing happens when the file is
// missing or short; see RewriteSettingsBlock for the statuses.
IoStatus UpdateParameters(const std::function<bool(ParameterBlock&)>& change);

// Read only (World Time View redraw): the block, or nullopt when the file is
// missing or short.
std::optional<ParameterBlock> ReadParameters();

struct SetHomeResult {
    IoStatus status = IoStatus::Ok;
    // "creating parameter file" when no whole block could be read.
    std::optional<UserMessage> notice;
    // Set unless the home was stored; the file stands as it was.
    std::optional<UserMessage> failure;
};

// Set-home write (World Time View): reads the block from the file when a
// whole one can be read (else takes `viewCopy`), puts the home in it and
// writes it, creating the file when missing. Without a whole block the
// notice goes to `beforeCreating` (when given) before anything is written.
// `viewCopy` becomes the block written, and stays as it was when the home
// could not be stored (a read-only file, a directory of that name, a full
// disk: OpenFailed or WriteFailed with `failure`).
SetHomeResult WriteHome(ParameterBlock& viewCopy, std::int32_t homeX, std::int32_t homeY,
                        const std::function<void(const UserMessage&)>& beforeCreating = {});

// First run: the created block, only when the file does not exist.
CreateResult CreateParameterFileIfMissing();

}  // namespace vantory
