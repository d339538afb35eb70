#include "base/core/ParameterFile.h"

#include "base/core/SettingsBlockFile.h"

#include <algorithm>

namespace vantory {
namespace {

constexpr std::size_t kSize = ParameterBlock::kSize;

ParameterBlock DecodeFront(std::span<const std::uint8_t> data) {
    return ParameterBlock::Decode(data.first<kSize>());
}

}  // namespace

IoStatus UpdateParameters(const std::function<bool(ParameterBlock&)>& change) {
    return RewriteSettings(kParameterFileName, change);
}

std::optional<ParameterBlock> ReadParameters() {
    return ReadSettings<ParameterBlock>(kParameterFileName);
}

SetHomeResult WriteHome(ParameterBlock& viewCopy, std::int32_t homeX, std::int32_t homeY) {
    SetHomeResult result;
    FileSystem& fs = Files();
    const bool exists = fs.Exists(kParameterFileName);
    if (exists && !fs.IsWritable(kParameterFileName)) {
        result.status = IoStatus::OpenFailed;
        return result;
    }
    Bytes content;
    if (auto existing = exists ? fs.ReadAll(kParameterFileName) : std::nullopt;
        existing && existing->size() >= kSize) {
        viewCopy = DecodeFront(*existing);
        content = std::move(*existing);
    } else {
        result.notice = UserMessage{"creating parameter file",
                                    "New parameter file will be created",
                                    MessageIcon::Information};
        content.resize(kSize);
    }
    viewCopy.homeX = homeX;
    viewCopy.homeY = homeY;
    const auto encoded = viewCopy.Encode();
    std::copy(encoded.begin(), encoded.end(), content.begin());
    result.status = ReplaceFile(kParameterFileName, content);
    return result;
}

CreateResult CreateParameterFileIfMissing() {
    return CreateFileIfMissing(kParameterFileName, ParameterBlock::Created().Encode());
}

}  // namespace vantory
