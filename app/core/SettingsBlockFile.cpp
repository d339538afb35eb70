/*
 * Reads or changes a block of fixed size at the start of a file, refusing a file shorter than
 * that.
 */
#include "app/core/SettingsBlockFile.h"

namespace vantory {

std::optional<Bytes> ReadSettingsBlock(const std::string& path, std::size_t size) {
    auto block = Files().ReadAt(path, 0, size);
    if (!block || block->size() != size) return std::nullopt;
    return block;
}

IoStatus RewriteSettingsBlock(const std::string& path, std::size_t size,
                              const std::function<bool(std::span<std::uint8_t>)>& change) {
    FileSystem& fs = Files();
    if (!fs.IsWritable(path)) return IoStatus::OpenFailed;
    auto content = fs.ReadAll(path);
    if (!content || content->size() < size) return IoStatus::ReadFailed;
    // A change that returns false leaves the file unwritten and still counts as Ok.
    if (!change(std::span<std::uint8_t>(content->data(), size))) return IoStatus::Ok;
    // Writes the whole content back, so bytes after the block survive.
    return ReplaceFile(path, *content);
}

}  // namespace vantory
