/*
 * Reads UTF-8 strictly, expands Windows-1252 bytes into UTF-8, and converts line breaks both ways.
 * Decode is the one judge of a well-formed sequence, and CharacterLength, IsValidUtf8 and
 * FirstUnstorableCharacter rest on it. For output, MakeByteForms prepares a form for each of the
 * 256 byte values, and AppendAsUtf8 copies those forms through WriteForms.
 */
#include "datatool/core/Utf8.h"

#include "base/core/TextCodec.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace vantory::datatool {
namespace {

std::size_t SequenceLength(std::uint8_t lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    // A continuation byte (0x80..0xBF) or anything from 0xF8 up cannot start a character.
    return 0;
}

// The code point of a well-formed sequence, or nullopt.
std::optional<char32_t> Decode(std::string_view text, std::size_t i) {
    const auto lead = static_cast<std::uint8_t>(text[i]);
    const std::size_t n = SequenceLength(lead);
    // A sequence cut off by the end of the text is refused before its missing bytes are read.
    if (n == 0 || i + n > text.size()) return std::nullopt;
    if (n == 1) return lead;
    char32_t cp = lead & (0x7F >> n);
    for (std::size_t k = 1; k < n; ++k) {
        const auto b = static_cast<std::uint8_t>(text[i + k]);
        if ((b & 0xC0) != 0x80) return std::nullopt;
        cp = (cp << 6) | (b & 0x3F);
    }
    // Indexed by length, this rejects overlong forms: C0 AF decodes to 0x2F, which is below 0x80
    // and belongs in one byte. Surrogates and values past U+10FFFF are refused as well.
    constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kSmallest[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
    return cp;
}

}  // namespace

ByteForms MakeByteForms(AsciiEscape escape) {
    ByteForms forms;
    for (int b = 0; b < 256; ++b) {
        const char c = static_cast<char>(b);
        std::string form(1, c);
        if (c == '\r' || c == '\n') {
            // CR and LF share one form, and the escape is asked about LF for both. WriteForms
            // relies on this to turn CR, LF or the pair into a single break.
            const char* other = escape ? escape('\n') : nullptr;
            form.assign(other ? std::string_view(other) : std::string_view("\n"));
        } else if (b >= 0x80) {
            form = Cp1252ToUtf8(std::string_view(&c, 1));
        } else if (const char* other = escape ? escape(c) : nullptr) {
            form.assign(other);
        }
        const auto i = static_cast<std::size_t>(b);
        std::copy_n(form.begin(), std::min<std::size_t>(form.size(), 4), forms.text[i].begin());
        // A form has to fit in three bytes, since the buffers are sized for that; a longer escape
        // is cut.
        forms.length[i] = static_cast<std::uint8_t>(std::min<std::size_t>(form.size(), 3));
    }
    return forms;
}

namespace {

// Writes the forms of `bytes` from `p` on (room for 3 bytes each, and one to
// spare); returns the end.
char* WriteForms(char* p, std::string_view bytes, const ByteForms& forms) {
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<std::uint8_t>(bytes[i]);
        // Four bytes are copied whatever the form's length, and the next form overwrites the
        // excess. After the last form the spare byte takes it.
        std::memcpy(p, forms.text[b].data(), 4);
        p += forms.length[b];
        // The CR has already written the break, so the LF of a pair is passed over.
        if (b == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
    }
    return p;
}

}  // namespace

void AppendAsUtf8(std::string& out, std::string_view bytes, const ByteForms& forms) {
    // No form is longer than three bytes, and each is copied as four. A text
    // of a record's size goes through a buffer on the stack, so the string
    // grows by what is written only; a longer one makes its room at once.
    constexpr std::size_t kShort = 512;
    if (bytes.size() <= kShort) {
        char buffer[3 * kShort + 1];
        out.append(buffer, static_cast<std::size_t>(WriteForms(buffer, bytes, forms) - buffer));
        return;
    }
    const std::size_t start = out.size();
    // This is the worst case, three bytes for each input byte and one spare; the second resize
    // trims it. The string may move here, so `bytes` must not be a view into `out`.
    out.resize(start + 3 * bytes.size() + 1);
    char* end = WriteForms(out.data() + start, bytes, forms);
    out.resize(static_cast<std::size_t>(end - out.data()));
}

void AppendAsUtf8(std::string& out, std::string_view bytes) {
    // The table without escapes is built on the first call and shared by later ones.
    static const ByteForms plain = MakeByteForms();
    AppendAsUtf8(out, bytes, plain);
}

// Index i must lie inside the text. A malformed byte counts as one character, so a loop stepping
// by this length always gets to the end.
std::size_t CharacterLength(std::string_view text, std::size_t i) {
    return Decode(text, i) ? SequenceLength(static_cast<std::uint8_t>(text[i])) : 1;
}

bool IsValidUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); i += CharacterLength(text, i))
        if (!Decode(text, i)) return false;
    return true;
}

std::optional<std::string> FirstUnstorableCharacter(std::string_view utf8) {
    for (std::size_t i = 0; i < utf8.size();) {
        const auto cp = Decode(utf8, i);
        // The result is wording for a message: this phrase, or a code point such as "U+0141".
        if (!cp) return std::string("a byte that is not UTF-8");
        const std::size_t n = CharacterLength(utf8, i);
        // Characters are tried one at a time, so the first that fails can be named.
        if (!Utf8ToCp1252(utf8.substr(i, n))) {
            char name[16];
            std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(*cp));
            return std::string(name);
        }
        i += n;
    }
    return std::nullopt;
}

// A lone CR, a lone LF and a CR LF pair each become one CR LF, so text already in that form comes
// out unchanged.
std::string ToCrLf(std::string_view text) {
    std::string out;
    // Leaves room for eight breaks that grow by a byte; with more, the string grows as usual.
    out.reserve(text.size() + 8);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
            out += "\r\n";
        } else if (text[i] == '\n') {
            out += "\r\n";
        } else {
            out += text[i];
        }
    }
    return out;
}

// A lone CR counts as a break too, so no CR is left in the result.
std::string ToLf(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
            out += '\n';
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace vantory::datatool
