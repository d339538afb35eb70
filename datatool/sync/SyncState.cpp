/*
 * Turns the sync state into text and back, and hashes contents so that a later run can tell
 * whether they changed. The text is a header, the lines of the contacts side, those of the notes
 * side and a closing "end", with tabs between the fields of an item. Free text is escaped on
 * writing, so a line break or tab in it cannot be taken for structure. Reading is strict: a line
 * that does not parse rejects the whole text, and no partial state is returned.
 */
#include "datatool/sync/SyncState.h"

#include <charconv>
#include <cstdio>

namespace vantory::datatool {
namespace {

// Compared as a whole line on reading, so a different number at the end makes the state
// unreadable.
constexpr std::string_view kHeader = "vantory-sync-state 1";

// Bytes from 0x80 up pass unchanged, so the text's encoding does not matter here. The cast to
// unsigned keeps them from counting as negative, and so as below 0x20, where char is signed. A
// byte 0x01 becomes the four characters \x01.
void AppendEscaped(std::string& out, std::string_view s) {
    for (const char c : s) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '\\') out += "\\\\";
        else if (c == '\t') out += "\\t";
        else if (c == '\r') out += "\\r";
        else if (c == '\n') out += "\\n";
        else if (u < 0x20 || u == 0x7F) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", u);
            out += hex;
        } else {
            out += c;
        }
    }
}

// The inverse of AppendEscaped. A backslash at the very end, an unknown escape or an incomplete \x
// gives nullopt.
std::optional<std::string> Unescaped(std::string_view s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '\\') {
            out += s[i];
            continue;
        }
        if (++i >= s.size()) return std::nullopt;
        switch (s[i]) {
        case '\\': out += '\\'; break;
        case 't': out += '\t'; break;
        case 'r': out += '\r'; break;
        case 'n': out += '\n'; break;
        case 'x': {
            unsigned value = 0;
            // `i` stands on the x and both digits must exist: in \x1F the x is at 1 and the last
            // digit at 3, within the size of 4.
            if (i + 2 >= s.size()) return std::nullopt;
            const auto r = std::from_chars(s.data() + i + 1, s.data() + i + 3, value, 16);
            // The parser stops at the first character that is no hex digit, so \x1G ends one short
            // and is refused.
            if (r.ptr != s.data() + i + 3) return std::nullopt;
            out += static_cast<char>(value);
            i += 2;
            break;
        }
        default: return std::nullopt;
        }
    }
    return out;
}

std::string Hex(std::uint64_t h) {
    char text[24];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
    return text;
}

// Accepts exactly the 16 digits Hex writes, zeros in front included. Sixteen hex digits fill 64
// bits, so the value cannot overflow.
std::optional<std::uint64_t> HashOf(std::string_view s) {
    std::uint64_t h = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), h, 16);
    if (s.size() != 16 || r.ptr != s.data() + s.size()) return std::nullopt;
    return h;
}

std::optional<std::int32_t> NumberOf(std::string_view s) {
    std::int32_t n = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), n);
    // Empty input needs its own test, because there the parser's end pointer already equals the
    // end of the text.
    if (s.empty() || r.ptr != s.data() + s.size()) return std::nullopt;
    return n;
}

// Empty fields are kept, so a note without text still has its six fields, and an empty line gives
// one empty field. The views point into the caller's text and must not outlive it.
std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> out;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= line.size(); ++i)
        if (i == line.size() || line[i] == '\t') {
            out.push_back(line.substr(start, i - start));
            start = i + 1;
        }
    return out;
}

// Writes the side's vdir and file hash ahead of its items. An absent side writes nothing, and the
// reader refuses items of a side it has not seen, so a side that has items must be present.
template <typename Item>
void AppendSide(std::string& out, std::string_view word, const SideState<Item>& side) {
    if (!side.present) return;
    out += word;
    out += ' ';
    AppendEscaped(out, side.vdir);
    out += '\n';
    out += word;
    out += "-file " + Hex(side.fileHash) + "\n";
}

// "c" and "n" lines.
bool ReadContact(const std::vector<std::string_view>& f, SideState<ContactState>& side) {
    // The count must match exactly: name, hash, sent and then the texts in the order of
    // ContactField. Changing that enum's size or order changes how saved lines are read.
    if (f.size() != 3 + kContactFieldCount || (f[2] != "0" && f[2] != "1")) return false;
    ContactState item;
    const auto name = Unescaped(f[0]);
    const auto hash = HashOf(f[1]);
    if (!name || !hash) return false;
    item.name = *name;
    item.hash = *hash;
    item.sent = f[2] == "1";
    for (int k = 0; k < kContactFieldCount; ++k) {
        const auto text = Unescaped(f[static_cast<std::size_t>(3 + k)]);
        if (!text) return false;
        item.texts[static_cast<ContactField>(k)] = *text;
    }
    side.items.push_back(std::move(item));
    return true;
}

bool ReadNote(const std::vector<std::string_view>& f, SideState<NoteState>& side) {
    // The fixed length of 10 keeps the substr calls below in range: 2024-03-05 is cut at 0, 5 and
    // 8. Whether the day exists in the calendar is not checked.
    if (f.size() != 6 || (f[2] != "0" && f[2] != "1") || f[3].size() != 10) return false;
    NoteState item;
    const auto name = Unescaped(f[0]);
    const auto hash = HashOf(f[1]);
    const auto year = NumberOf(f[3].substr(0, 4));
    const auto month = NumberOf(f[3].substr(5, 2));
    const auto day = NumberOf(f[3].substr(8, 2));
    const auto flag = NumberOf(f[4]);
    const auto text = Unescaped(f[5]);
    if (!name || !hash || !year || !month || !day || !flag || !text) return false;
    item.name = *name;
    item.hash = *hash;
    item.sent = f[2] == "1";
    item.date = Date{*year, *month, *day};
    item.flag = *flag;
    item.text = *text;
    side.items.push_back(std::move(item));
    return true;
}

template <typename Item>
bool ReadSideLine(std::string_view line, std::string_view word, SideState<Item>& side) {
    // The space after the word separates "contacts " from "contacts-file ". False means either a
    // line of the other side or a malformed one; ReadSyncState tries both sides before it gives
    // up.
    const std::string head = std::string(word) + " ";
    const std::string file = std::string(word) + "-file ";
    if (line.substr(0, head.size()) == head) {
        const auto vdir = Unescaped(line.substr(head.size()));
        if (!vdir) return false;
        side.present = true;
        side.vdir = *vdir;
        return true;
    }
    if (line.substr(0, file.size()) == file) {
        const auto hash = HashOf(line.substr(file.size()));
        if (!hash) return false;
        side.fileHash = *hash;
        return true;
    }
    return false;
}

}  // namespace

// 64-bit FNV-1a: xor the byte in, then multiply, wrapping around. Saved states hold these values,
// so any change to the function makes untouched items look changed on the next run. The cast keeps
// bytes from 0x80 up from being sign-extended, which would make the result depend on the
// platform's char.
std::uint64_t ContentHash(std::string_view bytes) {
    std::uint64_t h = 0xcbf29ce484222325ull;
    for (const char c : bytes) {
        h ^= static_cast<unsigned char>(c);
        h *= 0x100000001b3ull;
    }
    return h;
}

std::string WriteSyncState(const SyncState& state) {
    std::string out(kHeader);
    out += '\n';
    AppendSide(out, "contacts", state.contacts);
    for (const ContactState& c : state.contacts.items) {
        out += "c ";
        AppendEscaped(out, c.name);
        out += '\t' + Hex(c.hash) + (c.sent ? "\t1" : "\t0");
        for (int k = 0; k < kContactFieldCount; ++k) {
            out += '\t';
            AppendEscaped(out, c.texts[static_cast<ContactField>(k)]);
        }
        out += '\n';
    }
    AppendSide(out, "notes", state.notes);
    for (const NoteState& n : state.notes.items) {
        char date[48];
        std::snprintf(date, sizeof date, "%04d-%02d-%02d", static_cast<int>(n.date.year),
                      static_cast<int>(n.date.month), static_cast<int>(n.date.day));
        out += "n ";
        AppendEscaped(out, n.name);
        out += '\t' + Hex(n.hash) + (n.sent ? "\t1\t" : "\t0\t") + date + '\t' + std::to_string(n.flag) + '\t';
        AppendEscaped(out, n.text);
        out += '\n';
    }
    // The closing line lets the reader notice a text that was cut off between two lines.
    out += "end\n";
    return out;
}

std::optional<SyncState> ReadSyncState(std::string_view text) {
    SyncState state;
    std::size_t start = 0;
    bool header = false, ended = false;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        // A last line without its line break is refused as cut off, and so is anything that
        // follows "end".
        if (end == std::string_view::npos || ended) return std::nullopt;
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        if (!header) {
            if (line != kHeader) return std::nullopt;
            header = true;
        } else if (line == "end") {
            ended = true;
        } else if (line.substr(0, 2) == "c ") {
            // An item counts just after its side's own line, which sets `present`. The
            // two-character prefix cannot match "contacts ", whose second character is an o.
            if (!state.contacts.present || !ReadContact(Fields(line.substr(2)), state.contacts)) return std::nullopt;
        } else if (line.substr(0, 2) == "n ") {
            if (!state.notes.present || !ReadNote(Fields(line.substr(2)), state.notes)) return std::nullopt;
        } else if (!ReadSideLine(line, "contacts", state.contacts) && !ReadSideLine(line, "notes", state.notes)) {
            return std::nullopt;
        }
    }
    // Empty text ends up here too, so it gives nullopt and not an empty state.
    if (!ended) return std::nullopt;
    return state;
}

}  // namespace vantory::datatool
