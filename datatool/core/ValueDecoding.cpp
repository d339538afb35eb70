/*
 * Undoes the two layers around a property value: DecodeQuotedPrintable restores the bytes, and
 * CharsetToUtf8 then turns those bytes into UTF-8.
 */
#include "datatool/core/ValueDecoding.h"

#include "base/core/TextCodec.h"
#include "datatool/core/Utf8.h"

namespace vantory::datatool {
namespace {

// Gives -1 for anything but a hex digit, which the caller tests before computing.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

}  // namespace

std::string DecodeQuotedPrintable(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '=' && i + 2 < s.size() && HexDigit(s[i + 1]) >= 0 && HexDigit(s[i + 2]) >= 0) {
            // For "=E9" this is 14 * 16 + 9 = 233, a single byte.
            out += static_cast<char>(HexDigit(s[i + 1]) * 16 + HexDigit(s[i + 2]));
            i += 2;
        } else {
            out += s[i];
        }
    }
    return out;
}

std::optional<std::string> CharsetToUtf8(std::string_view bytes, std::string_view charset, std::string& problem) {
    if (charset == "ISO-8859-1" || charset == "WINDOWS-1252" || charset == "CP1252" || charset == "LATIN1")
        return Cp1252ToUtf8(bytes);
    if (!charset.empty() && charset != "UTF-8" && charset != "US-ASCII") {
        problem = "character set " + std::string(charset) + " is not supported (UTF-8, ISO-8859-1, Windows-1252)";
        return std::nullopt;
    }
    // Reached with no name, UTF-8 or US-ASCII. The bytes are checked even when a name was given,
    // and text that fails falls back to Windows-1252.
    if (IsValidUtf8(bytes)) return std::string(bytes);
    return Cp1252ToUtf8(bytes);
}

}  // namespace vantory::datatool
