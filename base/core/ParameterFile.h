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
};

// Set-home write (World Time View): takes the block from the file into
// `viewCopy` when a whole one can be read (else the copy stays as it was),
// puts the home in the copy and writes it, creating the file when missing.
// A read-only file is left alone (OpenFailed, no notice).
SetHomeResult WriteHome(ParameterBlock& viewCopy, std::int32_t homeX, std::int32_t homeY);

// First run: the created block, only when the file does not exist.
CreateResult CreateParameterFileIfMissing();

}  // namespace vantory
