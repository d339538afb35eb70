// Notes as iCalendar through libical: the file we write, and reading ours
// and other programs' files back.

#include "datatool/ical/NotesCalendar.h"

#include "calendar/core/NoteFlag.h"
#include "datatool/core/Utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vantory::datatool {
namespace {

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

TEST(NotesCalendarTest, EachNoteIsAnAllDayEventMadeFromItsDateAlone) {
    const std::vector<PortableNote> notes{{1, {1998, 11, 25}, 1, "Dentist, 10:00\nbring card; \\ok"}};
    EXPECT_EQ(Lines(WriteNotesCalendar(notes)),
              (std::vector<std::string>{"BEGIN:VCALENDAR", "VERSION:2.0",
                                        "PRODID:-//Vantory Software//Vantory Desktop 3.4//EN", "BEGIN:VEVENT",
                                        "UID:vantory-note-19981125@vantory-desktop", "DTSTAMP:19981125T000000Z",
                                        "DTSTART;VALUE=DATE:19981125", "SUMMARY:Dentist\\, 10:00",
                                        "DESCRIPTION:Dentist\\, 10:00\\nbring card\\; \\\\ok", "CATEGORIES:Red",
                                        "END:VEVENT", "END:VCALENDAR"}));
}

TEST(NotesCalendarTest, ReadsBackEveryFlagAndLongTextsFoldedWithoutBreakingCharacters) {
    std::string wide;
    for (int i = 0; i < 170; ++i) wide += "\xC3\xA9\xE2\x82\xAC";  // 510 characters
    std::vector<PortableNote> notes;
    for (std::int32_t flag = 0; flag <= 4; ++flag)
        notes.push_back({flag + 1, {2000, 2, 25 + flag}, flag, flag == 4 ? wide : "line " + std::to_string(flag)});
    const std::string file = WriteNotesCalendar(notes);
    for (const std::string& line : Lines(file)) {
        EXPECT_LE(line.size(), 75u);
        EXPECT_TRUE(IsValidUtf8(line)) << line;
    }
    const ReadNotes read = ReadNotesCalendar(file);
    EXPECT_TRUE(read.problems.empty());
    EXPECT_EQ(read.notes, notes);
}

TEST(NotesCalendarTest, ReadsOtherProgramsEvents) {
    // As calcurse writes them: LF line ends, no UID, an appointment with a time.
    const ReadNotes read = ReadNotesCalendar(
        "BEGIN:VCALENDAR\nVERSION:2.0\nPRODID:-//calcurse//NONSGML v4.7.1//EN\n"
        "BEGIN:VEVENT\nDTSTART;VALUE=DATE:19981125\nSUMMARY:First\nDESCRIPTION:First\\nSecond\nEND:VEVENT\n"
        "BEGIN:VEVENT\nDTSTART:19981126T100000\nDURATION:P0DT1H0M0S\nSUMMARY:meeting\n"
        "CATEGORIES:work,GREEN\nEND:VEVENT\nEND:VCALENDAR\n");
    ASSERT_TRUE(read.problems.empty());
    EXPECT_EQ(read.notes, (std::vector<PortableNote>{{1, {1998, 11, 25}, kFlagNotChosen, "First\nSecond"},
                                                      {2, {1998, 11, 26}, 3, "meeting"}}));
}

TEST(NotesCalendarTest, ReportsWhatItCannotRead) {
    EXPECT_FALSE(ReadNotesCalendar("hello").problems.empty());
    const ReadNotes read =
        ReadNotesCalendar("BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nSUMMARY:no date\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n");
    ASSERT_EQ(read.problems.size(), 1u);
    EXPECT_EQ(Describe(read.problems[0]), "event 1: DTSTART: missing: the event has no date");
}

}  // namespace
}  // namespace vantory::datatool
