#pragma once
// The little of UTF-8 the exchange formats need beyond base/core/TextCodec:
// validity, character counts and the first character the code page refuses.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vantory::datatool {

bool IsValidUtf8(std::string_view text);

// The length in bytes of the character starting at text[i] (1 for a
// malformed byte, so a walk always advances).
std::size_t CharacterLength(std::string_view text, std::size_t i);

// "U+4E2D" for the first character that Windows-1252 cannot hold, or
// "a byte that is not UTF-8"; nullopt when the whole text can be stored.
std::optional<std::string> FirstUnstorableCharacter(std::string_view utf8);

// How each byte of a Windows-1252 text is written out: its UTF-8 form,
// every line break (LF, CR LF, lone CR) as one LF, and any ASCII byte an
// escape names another form for (three bytes at most).
struct ByteForms {
    std::array<std::array<char, 4>, 256> text{};
    std::array<std::uint8_t, 256> length{};
};
using AsciiEscape = const char* (*)(char c);  // nullptr: no other form
ByteForms MakeByteForms(AsciiEscape escape = nullptr);

// Appends `bytes` in those forms. Works in runs, as exports are large.
void AppendAsUtf8(std::string& out, std::string_view bytes, const ByteForms& forms);
void AppendAsUtf8(std::string& out, std::string_view bytes);

// Line breaks as the data files hold them: every LF, CR LF or lone CR
// becomes CR LF.
std::string ToCrLf(std::string_view text);
// ... and as the exchange formats carry them: every line break becomes LF.
std::string ToLf(std::string_view text);

}  // namespace vantory::datatool
