#pragma once
// Fixed-layout record helpers. The record files of the program store
// little-endian integers (32-bit signed; 16-bit in the puzzle record) and
// zero-terminated single-byte texts in fixed-width fields; these helpers are
// the only place that knows how.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace vantory {

inline std::int32_t ReadInt32(const std::uint8_t* p) {
    const std::uint32_t v = std::uint32_t{p[0]} | (std::uint32_t{p[1]} << 8) |
                            (std::uint32_t{p[2]} << 16) | (std::uint32_t{p[3]} << 24);
    return static_cast<std::int32_t>(v);
}

inline void WriteInt32(std::uint8_t* p, std::int32_t value) {
    const auto v = static_cast<std::uint32_t>(value);
    p[0] = static_cast<std::uint8_t>(v);
    p[1] = static_cast<std::uint8_t>(v >> 8);
    p[2] = static_cast<std::uint8_t>(v >> 16);
    p[3] = static_cast<std::uint8_t>(v >> 24);
}

inline std::uint16_t ReadUInt16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(std::uint32_t{p[0]} | (std::uint32_t{p[1]} << 8));
}

inline void WriteUInt16(std::uint8_t* p, std::uint16_t value) {
    p[0] = static_cast<std::uint8_t>(value);
    p[1] = static_cast<std::uint8_t>(value >> 8);
}

// The text of a field: the bytes before the first zero, at most `maxLength`
// of them, so a field written elsewhere without a terminator cannot overrun.
inline std::string ReadText(const std::uint8_t* field, std::size_t maxLength) {
    std::size_t n = 0;
    while (n < maxLength && field[n] != 0) ++n;
    return std::string(reinterpret_cast<const char*>(field), n);
}

// Stores at most width - 1 bytes of `text`, then the terminating zero, and
// zero-fills the rest of the field.
inline void WriteText(std::uint8_t* field, std::size_t width, std::string_view text) {
    if (width == 0) return;
    const std::size_t n = text.size() < width ? text.size() : width - 1;
    for (std::size_t i = 0; i < width; ++i)
        field[i] = i < n ? static_cast<std::uint8_t>(text[i]) : std::uint8_t{0};
}

}  // namespace vantory
