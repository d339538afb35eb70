/*
 * Converts the parameter block between its 1500 file bytes and three integer fields. Decode keeps
 * all the bytes beside the fields, and Encode starts from those bytes, so a block must come from
 * Decode to carry a file's reserved bytes along.
 */
#include "base/core/ParameterBlock.h"

#include "base/core/ByteField.h"

#include <algorithm>

namespace vantory {

ParameterBlock ParameterBlock::Created() {
    ParameterBlock block;
    block.homeX = kCreatedHome;
    block.homeY = kCreatedHome;
    return block;
}

ParameterBlock ParameterBlock::Decode(std::span<const std::uint8_t, kSize> data) {
    ParameterBlock block;
    std::copy(data.begin(), data.end(), block.bytes.begin());
    block.notesChanged = ReadInt32(data.data() + kNotesChangedOffset);
    block.homeX = ReadInt32(data.data() + kHomeXOffset);
    block.homeY = ReadInt32(data.data() + kHomeYOffset);
    return block;
}

std::array<std::uint8_t, ParameterBlock::kSize> ParameterBlock::Encode() const {
    // Works on a copy: `bytes` keeps the values as read, and only the fields hold later changes.
    std::array<std::uint8_t, kSize> out = bytes;
    WriteInt32(out.data() + kNotesChangedOffset, notesChanged);
    WriteInt32(out.data() + kHomeXOffset, homeX);
    WriteInt32(out.data() + kHomeYOffset, homeY);
    return out;
}

}  // namespace vantory
