/*
 * Reads and updates the parameter file for the windows that share it. UpdateParameters and
 * ReadParameters need a whole block in the file, while WriteHome can also build the file from the
 * caller's copy, and so does its own read, merge and replace.
 */
#include "base/core/ParameterFile.h"

#include "base/core/SettingsBlockFile.h"

#include <algorithm>

namespace vantory {
namespace {

constexpr std::size_t kSize = ParameterBlock::kSize;

ParameterBlock DecodeFront(std::span<const std::uint8_t> data) {
    // Needs at least kSize bytes in `data`; WriteHome checks the size before calling.
    return ParameterBlock::Decode(data.first<kSize>());
}

UserMessage HomeNotStored() {
    return {"Cannot write the file pelmoset.  The home location has not been changed.", "Something wrong here",
            MessageIcon::Error};
}

}  // namespace

IoStatus UpdateParameters(const std::function<bool(ParameterBlock&)>& change) {
    return RewriteSettings(kParameterFileName, change);
}

std::optional<ParameterBlock> ReadParameters() {
    return ReadSettings<ParameterBlock>(kParameterFileName);
}

SetHomeResult WriteHome(ParameterBlock& viewCopy, std::int32_t homeX, std::int32_t homeY,
                        const std::function<void(const UserMessage&)>& beforeCreating) {
    SetHomeResult result;
    FileSystem& fs = Files();
    const bool exists = fs.Exists(kParameterFileName);
    // Stops before the notice, so nobody is told of a new file when a read-only one stands in the
    // way.
    if (exists && !fs.IsWritable(kParameterFileName)) {
        result.status = IoStatus::OpenFailed;
        result.failure = HomeNotStored();
        return result;
    }
    Bytes content;
    // Used when no whole block can be read: the caller's copy then supplies everything but the
    // home.
    ParameterBlock block = viewCopy;
    if (auto existing = exists ? fs.ReadAll(kParameterFileName) : std::nullopt;
        existing && existing->size() >= kSize) {
        block = DecodeFront(*existing);
        // Keeps the whole file, so bytes past the block are written back: a 1600-byte file stays
        // 1600 bytes, with its first 1500 replaced by the block.
        content = std::move(*existing);
    } else {
        result.notice = UserMessage{"creating parameter file",
                                    "New parameter file will be created",
                                    MessageIcon::Information};
        if (beforeCreating) beforeCreating(*result.notice);
        content.resize(kSize);
    }
    block.homeX = homeX;
    block.homeY = homeY;
    const auto encoded = block.Encode();
    std::copy(encoded.begin(), encoded.end(), content.begin());
    result.status = ReplaceFile(kParameterFileName, content);
    if (result.status == IoStatus::Ok)
        viewCopy = block;
    else
        result.failure = HomeNotStored();
    return result;
}

CreateResult CreateParameterFileIfMissing() {
    return CreateFileIfMissing(kParameterFileName, ParameterBlock::Created().Encode());
}

}  // namespace vantory
