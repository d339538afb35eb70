#pragma once
// The little of UTF-8 the exchange formats need beyond base/core/TextCodec:
// validity, character counts and the first character the code page refuses.

#include <cstddef>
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

// Line breaks as the data files hold them: every LF, CR LF or lone CR
// becomes CR LF.
std::string ToCrLf(std::string_view text);
// ... and as the exchange formats carry them: every line break becomes LF.
std::string ToLf(std::string_view text);

}  // namespace vantory::datatool
