#include "base/core/SettingsBlockFile.h"

#include <algorithm>

namespace vantory {

std::optional<Bytes> ReadSettingsBlock(const std::string& path, std::size_t size) {
    auto block = Files().ReadAt(path, 0, size);
    if (!block || block->size() != size) return std::nullopt;
    return block;
}

IoStatus RewriteSettingsBlock(const std::string& path, std::size_t size,
                              const std::function<bool(std::span<std::uint8_t>)>& change) {
    // The block alone decides whether anything is written (the calendar asks
    // at every paint), so a long file is read whole only for a write.
    if (!Files().IsWritable(path)) return IoStatus::OpenFailed;
    auto block = Files().ReadAt(path, 0, size);
    if (!block) return IoStatus::ReadFailed;
    if (block->size() < size) return IoStatus::ReadFailed;
    if (!change(std::span<std::uint8_t>(block->data(), size))) return IoStatus::Ok;
    bool whole = true;
    const IoStatus status = RewriteFile(path, [&](Bytes& content) {
        whole = content.size() >= size;
        if (whole) std::copy(block->begin(), block->end(), content.begin());
        return whole;
    });
    return whole ? status : IoStatus::ReadFailed;
}

}  // namespace vantory
