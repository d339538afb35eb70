/*
 * Builds the whole calendar as one string, an event for each note in the order given. Fixed lines
 * are appended directly, as they are well under the folding width; those made from the note's text
 * or flag go through AppendText, which escapes first and folds last. One line buffer is reused for
 * all of them.
 */
#include "datatool/core/CalendarWriter.h"

#include "datatool/core/ContentLineText.h"
#include "datatool/core/NoteFlagNames.h"

#include <cstdio>
#include <string_view>

namespace vantory::datatool {
namespace {

std::string DatePart(const Date& d) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d%02d%02d", static_cast<int>(d.year), static_cast<int>(d.month),
                  static_cast<int>(d.day));
    return text;
}

// NAME:value with the value's text escaped.
void AppendText(std::string& out, std::string& line, std::string_view name, std::string_view text) {
    line.assign(name);
    line += ':';
    AppendEscapedText(line, text);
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
        // Without a line break the whole text is the first line. A text that begins with one gets
        // a DESCRIPTION but no SUMMARY.
        const std::string_view firstLine = text.substr(0, text.find('\n'));
        if (!firstLine.empty()) AppendText(out, line, "SUMMARY", firstLine);
        if (!text.empty()) AppendText(out, line, "DESCRIPTION", text);
        // A flag without a name is written as flag 0, which must itself have a name: it is looked
        // up for each note.
        AppendText(out, line, "CATEGORIES", FlagName(note.flag).value_or(*FlagName(0)));
        out += "END:VEVENT\r\n";
    }
    out += "END:VCALENDAR\r\n";
    return out;
}

}  // namespace vantory::datatool
