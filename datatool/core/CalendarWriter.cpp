#include "datatool/core/CalendarWriter.h"

#include "datatool/core/NoteFlagNames.h"

#include <cstdio>
#include <string_view>

namespace vantory::datatool {
namespace {

constexpr std::size_t kLineOctets = 75;

std::string DatePart(const Date& d) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d%02d%02d", static_cast<int>(d.year), static_cast<int>(d.month),
                  static_cast<int>(d.day));
    return text;
}

bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// One content line, folded: a physical line holds at most 75 octets, the
// blank that starts a continuation included.
void AppendFolded(std::string& out, std::string_view line) {
    std::size_t room = kLineOctets;
    while (line.size() > room) {
        std::size_t cut = room;
        while (cut > 0 && IsContinuation(line[cut])) --cut;
        out.append(line.substr(0, cut));
        out += "\r\n ";
        line.remove_prefix(cut);
        room = kLineOctets - 1;
    }
    out.append(line);
    out += "\r\n";
}

// NAME:value with the value's text escaped.
void AppendText(std::string& out, std::string& line, std::string_view name, std::string_view text) {
    line.assign(name);
    line += ':';
    for (const char c : text) {
        switch (c) {
        case '\\': line += "\\\\"; break;
        case ',': line += "\\,"; break;
        case ';': line += "\\;"; break;
        case '\n': line += "\\n"; break;
        default: line += c;
        }
    }
    AppendFolded(out, line);
}

}  // namespace

std::string WriteNotesCalendar(std::span<const PortableNote> notes) {
    std::string out;
    out.reserve(256 + notes.size() * 700);
    out += "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Vantory Software//Vantory Desktop 3.4//EN\r\n";
    std::string line;
    for (const PortableNote& note : notes) {
        const std::string date = DatePart(note.date);
        out += "BEGIN:VEVENT\r\nUID:vantory-note-" + date + "@vantory-desktop\r\n";
        out += "DTSTAMP:" + date + "T000000Z\r\nDTSTART;VALUE=DATE:" + date + "\r\n";
        const std::string_view text = note.text;
        const std::string_view firstLine = text.substr(0, text.find('\n'));
        if (!firstLine.empty()) AppendText(out, line, "SUMMARY", firstLine);
        if (!text.empty()) AppendText(out, line, "DESCRIPTION", text);
        AppendText(out, line, "CATEGORIES", FlagName(note.flag).value_or(*FlagName(0)));
        out += "END:VEVENT\r\n";
    }
    out += "END:VCALENDAR\r\n";
    return out;
}

}  // namespace vantory::datatool
