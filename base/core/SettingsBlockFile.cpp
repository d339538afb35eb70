#include "base/core/SettingsBlockFile.h"

namespace vantory {

std::optional<Bytes> ReadSettingsBlock(const std::string& path, std::size_t size) {
    auto block = Files().ReadAt(path, 0, size);
    if (!block || block->size() != size) return std::nullopt;
    return block;
}

IoStatus RewriteSettingsBlock(const std::string& path, std::size_t size,
                              const std::function<bool(std::span<std::uint8_t>)>& change) {
    bool whole = true;
    const IoStatus status = RewriteFile(path, [&](Bytes& content) {
        whole = content.size() >= size;
        return whole && change(std::span<std::uint8_t>(content.data(), size));
    });
    return whole ? status : IoStatus::ReadFailed;
}

}  // namespace vantory
