// Notes as iCalendar through libical: the file we write, and reading ours
// and other programs' files back.

#include "datatool/ical/NotesCalendar.h"

#include "calendar/core/NoteFlag.h"
#include "datatool/core/Utf8.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>

#include <string>
#include <vector>

namespace vantory::datatool {
namespace {

// Splits at CR LF only, so a bare LF stays inside its line, and text after the last CR LF is
// dropped. Folded lines are not joined, which lets a test measure them as written.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

// UID and DTSTAMP come from the note's date and not from the clock, so the same note gives the
// same bytes at each export. SUMMARY is the first line of the text and DESCRIPTION the whole of
// it, with comma, semicolon, backslash and line break escaped. Flag 1 is written as the category
// Red.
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
    // The two characters take two and three bytes, 850 in all, so a fold that counts bytes alone
    // could fall inside one.
    std::string wide;
    for (int i = 0; i < 170; ++i) wide += "\xC3\xA9\xE2\x82\xAC";  // 510 characters
    std::vector<PortableNote> notes;
    // One note for each flag from 0 to 4, on 25 to 29 February 2000. The last date exists because
    // 2000 is a leap year. The long text goes with flag 4.
    for (std::int32_t flag = 0; flag <= 4; ++flag)
        notes.push_back({flag + 1, {2000, 2, 25 + flag}, flag, flag == 4 ? wide : "line " + std::to_string(flag)});
    const std::string file = WriteNotesCalendar(notes);
    // iCalendar limits a line to 75 bytes without its line break. Each piece must also be valid
    // UTF-8 by itself, which fails if a fold splits a character.
    for (const std::string& line : Lines(file)) {
        EXPECT_LE(line.size(), 75u);
        EXPECT_TRUE(IsValidUtf8(line)) << line;
    }
    const ReadNotes read = ReadNotesCalendar(file);
    EXPECT_TRUE(read.problems.empty());
    EXPECT_TRUE(read.report.empty());
    ASSERT_EQ(read.events.size(), notes.size());
    for (std::size_t i = 0; i < notes.size(); ++i) {
        const CalendarEvent& e = read.events[i];
        EXPECT_EQ(e.date, notes[i].date);
        EXPECT_EQ(e.flag, notes[i].flag);
        EXPECT_EQ(e.description, notes[i].text);
        // An all-day event must come back without a minute. A 0 here would mean midnight and put a
        // time into the note.
        EXPECT_FALSE(e.minute);
    }
}

// Sets TZ for one scope. The destructor calls tzset after restoring it, so that the C library does
// not go on using the test's zone in later tests.
class ScopedTimeZone final {
public:
    explicit ScopedTimeZone(const char* zone) {
        if (const char* old = std::getenv("TZ")) old_ = old;
        ::setenv("TZ", zone, 1);
    }
    ~ScopedTimeZone() {
        if (old_) ::setenv("TZ", old_->c_str(), 1);
        else ::unsetenv("TZ");
        ::tzset();
    }
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

private:
    // Remembers whether TZ was set at all, since an empty TZ means UTC while an unset one means
    // the system's zone.
    std::optional<std::string> old_;
};

// 23:30 UTC on 10 December is 00:30 on the 11th in Berlin, which is one hour ahead in winter: the
// date moves and the minute is 30. The floating time has no zone and stays at 10:00, minute 600.
TEST(NotesCalendarTest, ReadsOtherProgramsEventsWithTheirTimesInTheLocalZone) {
    ScopedTimeZone berlin("Europe/Berlin");
    // As calcurse writes them (LF line ends, no UID, an appointment with a
    // floating time), and a time in UTC that is the next day in Berlin.
    const ReadNotes read = ReadNotesCalendar(
        "BEGIN:VCALENDAR\nVERSION:2.0\nPRODID:-//calcurse//NONSGML v4.7.1//EN\n"
        "BEGIN:VEVENT\nDTSTART;VALUE=DATE:19981125\nSUMMARY:First\nDESCRIPTION:First\\nSecond\nEND:VEVENT\n"
        "BEGIN:VEVENT\nDTSTART:19981126T100000\nDURATION:P0DT1H0M0S\nSUMMARY:meeting\n"
        "CATEGORIES:work,GREEN\nEND:VEVENT\n"
        "BEGIN:VEVENT\nDTSTART:20201210T233000Z\nSUMMARY:Late\nEND:VEVENT\nEND:VCALENDAR\n");
    ASSERT_TRUE(read.problems.empty());
    EXPECT_EQ(read.events, (std::vector<CalendarEvent>{
                               {1, {1998, 11, 25}, {}, "First", "First\nSecond", kFlagNotChosen},
                               {2, {1998, 11, 26}, 10 * 60, "meeting", "", 3},
                               {3, {2020, 12, 11}, 30, "Late", "", kFlagNotChosen},
                           }));
    // GREEN gives flag 3 whatever its case, but "work" has no place in a note. So the event counts
    // as a loss although its colour was understood.
    EXPECT_EQ(read.report.LossLines(), (std::vector<std::string>{"1 event: categories not kept (event 2 \"meeting\")"}));
}

// Faults in properties that a note does not need leave the event in and become warnings. A missing
// or unreadable DTSTART leaves the event out. Four of the six events remain.
TEST(NotesCalendarTest, EmptyAndBrokenPropertiesNoNoteUsesAreWarnings) {
    const ReadNotes read = ReadNotesCalendar(
        "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nX-WR-CALDESC:\r\n"
        "BEGIN:VEVENT\r\nDTSTAMP:2020\r\nDTSTART;VALUE=DATE:20201010\r\nDESCRIPTION:\r\nLOCATION:\r\nURL:\r\n"
        "SUMMARY:Kept\r\nEND:VEVENT\r\n"
        "BEGIN:VEVENT\r\nSUMMARY:no date\r\nEND:VEVENT\r\n"
        "BEGIN:VEVENT\r\nDTSTART:2020bad\r\nSUMMARY:bad date\r\nRRULE:FREQ=YEARLY\r\nEND:VEVENT\r\n"
        "BEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20201012\r\nSUMMARY:Yearly\r\nRRULE:FREQ=YEARLY\r\nEND:VEVENT\r\n"
        "BEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20201020\r\nDTEND;VALUE=DATE:20201023\r\nSUMMARY:Away\r\nEND:VEVENT\r\n"
        "BEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20201024\r\nDTEND;VALUE=DATE:20201025\r\nSUMMARY:One day\r\nEND:VEVENT\r\n"
        "BEGIN:VTODO\r\nSUMMARY:milk\r\nEND:VTODO\r\nBEGIN:VTODO\r\nSUMMARY:bread\r\nEND:VTODO\r\n"
        "BEGIN:VJOURNAL\r\nSUMMARY:diary\r\nEND:VJOURNAL\r\nEND:VCALENDAR\r\n");
    ASSERT_TRUE(read.problems.empty());
    ASSERT_EQ(read.events.size(), 4u);
    EXPECT_EQ(read.events[0].summary, "Kept");
    // Event numbers follow the file and count the ones left out, so "Yearly" is event 4 though it
    // is the second one kept. DTEND is exclusive: the 24th to the 25th is a single day and loses
    // nothing, while "Away" covers the 20th to the 22nd. The recurrence of "bad date" is not
    // reported, as that event is gone anyway.
    EXPECT_EQ(read.report.LossLines(),
              (std::vector<std::string>{
                  "2 events not imported: no usable date (DTSTART missing or unreadable) (event 2 \"no date\", "
                  "event 3 \"bad date\")",
                  "1 event: recurrence not kept (the first date only) (event 4 \"Yearly\")",
                  "1 event: days after the first not kept (event 5 \"Away\")",
                  "2 to-dos not imported: not events (to-do 1 \"milk\", to-do 2 \"bread\")",
                  "1 journal entry not imported: not events (journal entry 1 \"diary\")",
              }));
    // The reasons are libical's own messages passed on, so a libical with other wording would
    // change these lines.
    EXPECT_EQ(read.report.WarningLines(),
              (std::vector<std::string>{"1 file: No value for X property",
                                        "1 event: Can't parse as DATE-TIME value in DTSTAMP property (event 1 \"Kept\")",
                                        "1 event: No value for DESCRIPTION property (event 1 \"Kept\")",
                                        "1 event: No value for LOCATION property (event 1 \"Kept\")",
                                        "1 event: No value for URL property (event 1 \"Kept\")"}));
}

// In quoted-printable =3D is an equals sign, and an equals sign at the line end joins the next
// line, here without the leading blank of a normal fold. The charset of each property applies: =E9
// is é in ISO-8859-1 and becomes two bytes. =0D=0A becomes a single LF.
TEST(NotesCalendarTest, DecodesVCalendarQuotedPrintableAndReadsALatin1File) {
    const ReadNotes qp = ReadNotesCalendar(
        "BEGIN:VCALENDAR\r\nVERSION:1.0\r\nBEGIN:VEVENT\r\nDTSTART:19981125T000000\r\n"
        "SUMMARY;ENCODING=QUOTED-PRINTABLE;CHARSET=ISO-8859-1:Caf=E9, 1=3D1=\r\n; ok\r\n"
        "DESCRIPTION;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:a=0D=0Ab=C3=A9\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n");
    ASSERT_EQ(qp.events.size(), 1u);
    EXPECT_EQ(qp.events[0].summary, "Caf\xC3\xA9, 1=1; ok");
    EXPECT_EQ(qp.events[0].description, "a\nb\xC3\xA9");
    EXPECT_TRUE(qp.report.empty());

    // E9 followed by CR is not valid UTF-8, so the text is read as Windows-1252. That is one
    // warning for the file, not one for each event.
    const ReadNotes latin1 = ReadNotesCalendar(
        "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nDTSTART;VALUE=DATE:19981125\r\nSUMMARY:Caf\xE9\r\n"
        "END:VEVENT\r\nEND:VCALENDAR\r\n");
    ASSERT_EQ(latin1.events.size(), 1u);
    EXPECT_EQ(latin1.events[0].summary, "Caf\xC3\xA9");
    EXPECT_EQ(latin1.report.WarningLines(), (std::vector<std::string>{"1 file: not UTF-8: read as Windows-1252"}));
}

// Text without a calendar must give a problem. An empty result without one would look like a
// calendar that holds no events.
TEST(NotesCalendarTest, RefusesWhatIsNoCalendar) {
    EXPECT_FALSE(ReadNotesCalendar("hello").problems.empty());
}

}  // namespace
}  // namespace vantory::datatool
