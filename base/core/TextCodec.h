#pragma once
// Texts in the data files are single bytes in Windows-1252, the code page the
// files were first written in. The program converts only at the window
// boundary: the core keeps the file bytes as they are.

#include <optional>
#include <string>
#include <string_view>

namespace vantory {

// UTF-8 for display. Every byte maps to one character (the five bytes that
// Windows-1252 leaves undefined map to the C1 controls of the same value),
// so a text converted there and back is byte for byte the same.
std::string Cp1252ToUtf8(std::string_view bytes);

// Windows-1252 bytes for storing, or nullopt when a character has no place in
// the code page (or the input is not valid UTF-8): such a text is refused,
// never changed silently.
std::optional<std::string> Utf8ToCp1252(std::string_view utf8);

// Whether a typed text can be stored in the files unchanged.
inline bool CanStoreText(std::string_view utf8) { return Utf8ToCp1252(utf8).has_value(); }

}  // namespace vantory
