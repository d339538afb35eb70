/*
 * Turns UTF-8 into Windows-1252 bytes and lists what had to be substituted. ToNearestCp1252 tries
 * the text as a whole first and walks it character by character if that fails, asking NearestOf
 * for a substitute where the code page has none. NearestOf looks in a table of base letters, in
 * the full-width range, among the dropped marks and in a sorted table, in that order. Repeated
 * characters are listed each time they occur.
 */
#include "datatool/core/NearestCp1252.h"

#include "base/core/TextCodec.h"
#include "datatool/core/Utf8.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>

namespace vantory::datatool {
namespace {

// Latin Extended-A (U+0100..U+017F) by its base letter; '*' where the code
// page holds the character itself or the nearest form is two letters.
constexpr std::string_view kLatinExtendedA =
    "AaAaAaCcCcCcCcDd" "DdEeEeEeEeEeGgGg" "GgGgHhHhIiIiIiIi" "Ii**JjKkkLlLlLlL"
    "lLlNnNnNnnNnOoOo" "Oo**RrRrRrSsSsSs" "**TtTtTtUuUuUuUu" "UuUuWwYy*ZzZz**s";

// The substitutes are plain ASCII, so the same bytes serve as UTF-8 in the list and as
// Windows-1252 in the output. An empty one drops the character.
struct Nearest {
    char32_t from;
    std::string_view to;
};

// Everything else with an obvious nearest form, in code point order.
constexpr std::array kNearest{
    Nearest{0x0132, "IJ"},  Nearest{0x0133, "ij"},  Nearest{0x01CD, "A"},   Nearest{0x01CE, "a"},
    Nearest{0x01CF, "I"},   Nearest{0x01D0, "i"},   Nearest{0x01D1, "O"},   Nearest{0x01D2, "o"},
    Nearest{0x01D3, "U"},   Nearest{0x01D4, "u"},   Nearest{0x0218, "S"},   Nearest{0x0219, "s"},
    Nearest{0x021A, "T"},   Nearest{0x021B, "t"},   Nearest{0x02B9, "'"},   Nearest{0x02BA, "\""},
    Nearest{0x02BB, "'"},   Nearest{0x02BC, "'"},   Nearest{0x02C8, "'"},   Nearest{0x02D0, ":"},
    Nearest{0x2000, " "},   Nearest{0x2001, " "},   Nearest{0x2002, " "},   Nearest{0x2003, " "},
    Nearest{0x2004, " "},   Nearest{0x2005, " "},   Nearest{0x2006, " "},   Nearest{0x2007, " "},
    Nearest{0x2008, " "},   Nearest{0x2009, " "},   Nearest{0x200A, " "},   Nearest{0x200B, ""},
    Nearest{0x200C, ""},    Nearest{0x200D, ""},    Nearest{0x2010, "-"},   Nearest{0x2011, "-"},
    Nearest{0x2012, "-"},   Nearest{0x2015, "-"},   Nearest{0x201B, "'"},   Nearest{0x201F, "\""},
    Nearest{0x2024, "."},   Nearest{0x202F, " "},   Nearest{0x2032, "'"},   Nearest{0x2033, "\""},  Nearest{0x2035, "`"},
    Nearest{0x2043, "-"},   Nearest{0x2044, "/"},   Nearest{0x205F, " "},
    Nearest{0x2060, ""},    Nearest{0x2212, "-"},   Nearest{0x2215, "/"},   Nearest{0x2216, "\\"},
    Nearest{0x2217, "*"},   Nearest{0x2223, "|"},   Nearest{0x3000, " "},   Nearest{0xFB00, "ff"},
    Nearest{0xFB01, "fi"},  Nearest{0xFB02, "fl"},  Nearest{0xFB03, "ffi"}, Nearest{0xFB04, "ffl"},
    Nearest{0xFEFF, ""},
};

// NearestOf searches this table by halves and would miss entries that stand out of order, so a
// misplaced line stops the build.
static_assert(std::is_sorted(kNearest.begin(), kNearest.end(),
                             [](const Nearest& a, const Nearest& b) { return a.from < b.from; }));

// The printable ASCII characters, for their full-width forms U+FF01..U+FF5E.
constexpr std::string_view kAsciiPrintable =
    "!\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~";

bool IsDropped(char32_t cp) {
    return (cp >= 0x0300 && cp <= 0x036F) || (cp >= 0xFE00 && cp <= 0xFE0F);  // accents, variant selectors
}

// An empty view means the character is dropped, while nullopt means no substitute is known; the
// caller turns just the latter into "?".
std::optional<std::string_view> NearestOf(char32_t cp) {
    if (cp >= 0x0100 && cp <= 0x017F) {
        // The table has one letter per code point: U+0141 is at index 65, which holds "L".
        const std::string_view letter = kLatinExtendedA.substr(cp - 0x0100, 1);
        // A "*" falls through to the sorted table, where U+0132 finds "IJ".
        if (letter != "*") return letter;
    }
    // U+FF21 is 32 places after U+FF01, and index 32 of the ASCII characters is "A".
    if (cp >= 0xFF01 && cp <= 0xFF5E) return kAsciiPrintable.substr(cp - 0xFF01, 1);
    if (IsDropped(cp)) return std::string_view();
    const auto it = std::lower_bound(kNearest.begin(), kNearest.end(), cp,
                                     [](const Nearest& n, char32_t c) { return n.from < c; });
    // The search stops at the first entry not below cp, which may be a different character, so
    // equality is checked.
    if (it != kNearest.end() && it->from == cp) return it->to;
    return std::nullopt;
}

char32_t CodePoint(std::string_view ch) {
    const auto lead = static_cast<unsigned char>(ch[0]);
    if (ch.size() == 1) return lead;
    // Expects one well-formed sequence. The mask strips the length bits of the lead byte: for C5
    // 81 it leaves 5, and 5 * 64 + 1 gives 321, which is U+0141.
    char32_t cp = lead & (0x7F >> ch.size());
    for (std::size_t k = 1; k < ch.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(ch[k]) & 0x3F);
    return cp;
}

}  // namespace

Cp1252Text ToNearestCp1252(std::string_view utf8) {
    Cp1252Text out;
    if (const auto whole = Utf8ToCp1252(utf8)) {
        out.bytes = *whole;
        return out;
    }
    out.bytes.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        // A malformed byte has length 1, so the loop moves on by at least one byte each time.
        const std::size_t n = CharacterLength(utf8, i);
        const std::string_view ch = utf8.substr(i, n);
        i += n;
        if (const auto stored = Utf8ToCp1252(ch)) {
            out.bytes += *stored;
            continue;
        }
        if (n == 1) {  // a byte that is not UTF-8
            char name[8];
            // The inner cast keeps a byte above 0x7F from being sign-extended to eight hex digits,
            // which would not fit the buffer.
            std::snprintf(name, sizeof name, "\\x%02X", static_cast<unsigned>(static_cast<unsigned char>(ch[0])));
            out.bytes += '?';
            out.replaced.push_back({name, "?"});
            continue;
        }
        const std::string to(NearestOf(CodePoint(ch)).value_or("?"));
        out.bytes += to;
        out.replaced.push_back({std::string(ch), to});
    }
    return out;
}

std::string DescribeReplacement(const Replacement& r) {
    if (r.to.empty()) return "'" + r.from + "' left out";
    return "'" + r.from + "' stored as '" + r.to + "'";
}

}  // namespace vantory::datatool
