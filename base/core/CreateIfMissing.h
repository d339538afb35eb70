#pragma once
// First-run creation of a data file with its default content.

#include "base/core/FileSystem.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>

namespace vantory {

enum class CreateResult {
    Existed,      // left alone: an existing file is never written here
    Created,
    CouldNotCreate,  // skipped; its users report or tolerate the absence
};

// Writes `content` as `path` only when no file of that name exists. The file
// appears whole or not at all (atomic replace), so a crash part-way cannot
// leave a short file that later starts would take as present.
CreateResult CreateFileIfMissing(const std::string& path, std::span<const std::uint8_t> content);
// The same for content that is only worth building when the file is missing.
CreateResult CreateFileIfMissing(const std::string& path, const std::function<Bytes()>& makeContent);

}  // namespace vantory
