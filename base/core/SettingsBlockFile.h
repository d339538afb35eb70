#pragma once
// The access rules of a file that holds one fixed-size block at offset 0:
// the two settings files and the saved puzzle.
// - a reader takes the block only when the whole block was read;
// - a writer never creates the file, reads the whole block first and writes
//   only then, changing nothing but its own fields.
// Writes replace the file atomically (side file, flush, rename), so a crash
// leaves either the old or the new block, never half of each. Bytes beyond
// the block, should a file have any, are kept.

#include "base/core/FileSystem.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

namespace vantory {

// The first `size` bytes of `path`; nullopt when the file is missing,
// unreadable or shorter than `size`.
std::optional<Bytes> ReadSettingsBlock(const std::string& path, std::size_t size);

// Read-modify-write of the block. `change` edits the block in place and
// says whether anything is to be written.
//   OpenFailed   the file does not exist (nothing created) or is read-only
//   ReadFailed   it could not be read, or holds less than one block
//   WriteFailed  the new block could not be stored; the old one stands
//   Ok           written, or `change` asked for no write
IoStatus RewriteSettingsBlock(const std::string& path, std::size_t size,
                              const std::function<bool(std::span<std::uint8_t>)>& change);

// The same for a block type with kSize, Decode and Encode.
template <class Block>
std::optional<Block> ReadSettings(const std::string& path) {
    auto data = ReadSettingsBlock(path, Block::kSize);
    if (!data) return std::nullopt;
    return Block::Decode(std::span<const std::uint8_t, Block::kSize>(data->data(), Block::kSize));
}

template <class Block>
IoStatus RewriteSettings(const std::string& path, const std::function<bool(Block&)>& change) {
    return RewriteSettingsBlock(path, Block::kSize, [&](std::span<std::uint8_t> data) {
        Block block = Block::Decode(data.first<Block::kSize>());
        if (!change(block)) return false;
        const auto encoded = block.Encode();
        std::copy(encoded.begin(), encoded.end(), data.begin());
        return true;
    });
}

}  // namespace vantory
