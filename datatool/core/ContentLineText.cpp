/*
 * Small helpers for content lines, without state of their own. A writer escapes a value with
 * AppendEscapedText and then passes the finished line to AppendFolded; a reader finds the start of
 * the value with ValueColon.
 */
#include "datatool/core/ContentLineText.h"

#include <cctype>

namespace vantory::datatool {
namespace {

constexpr std::size_t kLineOctets = 75;

// UTF-8 bytes of the form 10xxxxxx, which never start a character.
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

std::string UpperAscii(std::string_view s) {
    std::string u(s);
    for (char& c : u) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return u;
}

std::size_t ValueColon(std::string_view line) {
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') quoted = !quoted;
        if (line[i] == ':' && !quoted) return i;
    }
    return std::string_view::npos;
}

void AppendFolded(std::string& out, std::string_view logical) {
    std::size_t room = kLineOctets;
    // A line of 100 ASCII characters gives 75, then a blank and the other 25. Later pieces have
    // room for 74, as the blank counts.
    while (logical.size() > room) {
        std::size_t cut = room;
        while (cut > 0 && IsContinuation(logical[cut])) --cut;
        // A cut of 0 would remove nothing and the loop would never end.
        if (cut == 0) cut = room;  // no character starts in reach: bytes that are not UTF-8
        out.append(logical.substr(0, cut));
        out += "\r\n ";
        logical.remove_prefix(cut);
        room = kLineOctets - 1;
    }
    out.append(logical);
    out += "\r\n";
}

void AppendEscapedText(std::string& out, std::string_view utf8) {
    for (const char c : utf8) {
        switch (c) {
        case '\\': out += "\\\\"; break;
        case ',': out += "\\,"; break;
        case ';': out += "\\;"; break;
        case '\n': out += "\\n"; break;
        case '\r': break;
        default: out += c;
        }
    }
}

}  // namespace vantory::datatool
