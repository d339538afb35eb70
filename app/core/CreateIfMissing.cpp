/*
 * Writes default content only where the path does not exist yet; every ReplaceFile status other
 * than Ok comes back as CouldNotCreate.
 */
#include "app/core/CreateIfMissing.h"

#include "app/core/FileSystem.h"

namespace vantory {

CreateResult CreateFileIfMissing(const std::string& path, std::span<const std::uint8_t> content) {
    if (Files().Exists(path)) return CreateResult::Existed;
    return ReplaceFile(path, content) == IoStatus::Ok ? CreateResult::Created
                                                      : CreateResult::CouldNotCreate;
}

}  // namespace vantory
