/*
 * Writes default content through ReplaceFile when Files() finds no such name, folding every write
 * failure into CouldNotCreate.
 */
#include "base/core/CreateIfMissing.h"

namespace vantory {
namespace {

// Does not look for the file itself: ReplaceFile would replace an existing one, so callers check
// Exists first.
CreateResult Create(const std::string& path, std::span<const std::uint8_t> content) {
    return ReplaceFile(path, content) == IoStatus::Ok ? CreateResult::Created
                                                      : CreateResult::CouldNotCreate;
}

}  // namespace

CreateResult CreateFileIfMissing(const std::string& path, std::span<const std::uint8_t> content) {
    if (Files().Exists(path)) return CreateResult::Existed;
    return Create(path, content);
}

CreateResult CreateFileIfMissing(const std::string& path, const std::function<Bytes()>& makeContent) {
    if (Files().Exists(path)) return CreateResult::Existed;
    return Create(path, makeContent());
}

}  // namespace vantory
