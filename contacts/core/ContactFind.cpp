/*
 * Looks through the list's lines in their current order for a typed text, comparing Windows-1252
 * bytes without regard to case. Each search hands FindFrom a test on one slot; FindFrom goes once
 * round the positions, turns each into a slot through ContactLines and answers the position of the
 * first match. The texts themselves are read from the register by slot.
 */
#include "contacts/core/ContactFind.h"

#include <algorithm>
#include <functional>

namespace vantory {
namespace {

// Windows-1252 upper case to lower: ASCII, the Latin-1 letters (not the
// multiplication and division signs), and the four pairs of 0x8A..0x9F.
unsigned char Folded(unsigned char c) {
    if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + 32);
    // 0xD7 stays as it is because adding 32 would give 0xF7 and make the two signs equal.
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<unsigned char>(c + 32);
    switch (c) {
    case 0x8A: return 0x9A;  // S caron
    case 0x8C: return 0x9C;  // OE
    case 0x8E: return 0x9E;  // Z caron
    case 0x9F: return 0xFF;  // Y diaeresis
    default: return c;
    }
}

bool SameLetter(char a, char b) {
    return Folded(static_cast<unsigned char>(a)) == Folded(static_cast<unsigned char>(b));
}

bool BeginsWith(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin(), SameLetter);
}

bool Holds(std::string_view text, std::string_view part) {
    return std::search(text.begin(), text.end(), part.begin(), part.end(), SameLetter) != text.end();
}

int FindFrom(const ContactLines& lines, int from, const std::function<bool(int slot)>& matches) {
    const int count = lines.Count();
    if (count == 0) return ContactLines::kNoLine;
    // With 5 lines and from = 3 the positions tried are 3, 4, 0, 1, 2; from = 5 is outside and
    // starts at 0.
    const int start = from >= 0 && from < count ? from : 0;
    for (int i = 0; i < count; ++i) {
        const int position = (start + i) % count;
        if (matches(lines.SlotAt(position))) return position;
    }
    return ContactLines::kNoLine;
}

}  // namespace

int FindLineStartingWith(const ContactRegister& reg, const ContactLines& lines, ContactField field,
                         std::string_view prefix, int from) {
    // Every text begins with an empty prefix, so without this test the starting line would be
    // reported as found.
    if (prefix.empty()) return ContactLines::kNoLine;
    return FindFrom(lines, from, [&](int slot) { return BeginsWith(reg.Slot(slot).texts[field], prefix); });
}

int FindLineHolding(const ContactRegister& reg, const ContactLines& lines, std::string_view text, int from) {
    if (text.empty()) return ContactLines::kNoLine;
    return FindFrom(lines, from, [&](int slot) {
        const ContactTexts& texts = reg.Slot(slot).texts;
        for (int f = 0; f < kContactFieldCount; ++f)
            if (Holds(texts[static_cast<ContactField>(f)], text)) return true;
        return false;
    });
}

}  // namespace vantory
