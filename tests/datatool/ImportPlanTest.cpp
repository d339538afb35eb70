// The checks of a whole import before anything is written.

#include "datatool/core/ContactImport.h"
#include "datatool/core/ImportReport.h"
#include "datatool/core/NearestCp1252.h"
#include "datatool/core/NoteImport.h"

#include "calendar/core/NoteFlag.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace vantory::datatool {
namespace {

// One row of the table below. The table pairs each input with its exact stored bytes, so a change
// to one substitution fails just its own row.
struct NearestCase {
    const char* utf8;
    const char* stored;  // Windows-1252
    // Counts replaced characters, not bytes. In the second row "Łóć ő" is 9 bytes of UTF-8 and 5
    // stored. Ł, ć and ő count, but ó does not, because Windows-1252 has it as F3.
    std::size_t replaced;
};

// A character without a near equivalent becomes one '?', however many bytes it took: the four-byte
// emoji gives a single '?'. A combining accent is dropped without a '?', but still counts as one
// replacement, so the loss is reported.
TEST(NearestCp1252Test, KeepsWhatTheCodePageHoldsAndReplacesTheRest) {
    const NearestCase cases[] = {
        {"Caf\xC3\xA9 \xE2\x80\x9Cq\xE2\x80\x9D \xE2\x80\x94", "Caf\xE9 \x93q\x94 \x97", 0},  // all in the code page
        {"\xC5\x81\xC3\xB3\xC4\x87 \xC5\x91", "L\xF3" "c o", 3},                             // Łóć ő
        {"\xE2\x80\x90\xE2\x80\x9B\xE2\x80\xB2", "-''", 3},                                  // hyphen, reversed quote, prime
        {"\xEF\xBC\xA1\xEF\xBD\x82", "Ab", 2},                                               // full-width
        {"e\xCC\x81", "e", 1},                                                               // a combining accent
        {"\xF0\x9F\x98\x80 \xD0\x96", "? ?", 2},                                             // emoji, Cyrillic
        {"a\xFF" "b", "a?b", 1},                                                             // not UTF-8
    };
    for (const NearestCase& c : cases) {
        const Cp1252Text t = ToNearestCp1252(c.utf8);
        EXPECT_EQ(t.bytes, c.stored) << c.utf8;
        EXPECT_EQ(t.replaced.size(), c.replaced) << c.utf8;
    }
    EXPECT_EQ(DescribeReplacement(ToNearestCp1252("\xC5\x81").replaced.at(0)), "'\xC5\x81' stored as 'L'");
}

// The report groups by item kind, change kind and reason. Card 1 is added twice for the same
// reason and must still read "1 card", since an item is counted by its name and not by the number
// of Add calls.
TEST(ImportReportTest, NamesFewItemsCountsManyAndCountsAnItemOnce) {
    ImportReport report;
    report.Add(kCardItems, ChangeKind::Changed, "second e-mail address not kept", ItemName(kCardItems, 1, "Ann"));
    report.Add(kCardItems, ChangeKind::Changed, "second e-mail address not kept", ItemName(kCardItems, 1, "Ann"));
    // Twelve to-dos are too many to name, so their line ends after the reason, while the single
    // card is named in brackets.
    for (int i = 1; i <= 12; ++i)
        report.Add(kToDoItems, ChangeKind::NotImported, "not events", ItemName(kToDoItems, i, ""));
    // A warning appears in WarningLines alone. It must not show up among the losses checked just
    // above.
    report.Add(kEventItems, ChangeKind::Warning, "No value for DESCRIPTION property", ItemName(kEventItems, 2, ""));
    EXPECT_EQ(report.LossLines(), (std::vector<std::string>{"1 card: second e-mail address not kept (card 1 \"Ann\")",
                                                            "12 to-dos not imported: not events"}));
    EXPECT_EQ(report.WarningLines(), (std::vector<std::string>{"1 event: No value for DESCRIPTION property (event 2)"}));
    EXPECT_TRUE(report.HasLosses());
    ImportReport warningsOnly;
    // A report holding nothing but warnings has no losses, so a caller that asks HasLosses is not
    // stopped by a mere remark about the encoding.
    warningsOnly.Add(kFileItems, ChangeKind::Warning, "not UTF-8: read as Windows-1252", {});
    EXPECT_FALSE(warningsOnly.HasLosses());
}

PortableContact Person(std::string name, int number = 1) {
    PortableContact c;
    c.number = number;
    c.line = number * 5;
    c[ContactField::Person] = std::move(name);
    return c;
}

// Wraps contacts as a reader would hand them over, with the reader's other results left at their
// defaults. Problems in a plan therefore come from the planning.
ReadContacts Input(std::vector<PortableContact> contacts) {
    ReadContacts r;
    r.contacts = std::move(contacts);
    return r;
}

TEST(ContactImportPlanTest, ConvertsToTheFilesCodePageAndLineBreaks) {
    PortableContact c = Person("Ren\xC3\xA9");
    c[ContactField::Address] = "1 Road\nTown";
    // The second argument is the number of contacts the register already holds, the third tells
    // whether over-long fields may be cut.
    const ContactImportPlan plan = PlanContactImport(Input({c}), 0, false);
    ASSERT_TRUE(plan.problems.empty());
    ASSERT_EQ(plan.records.size(), 1u);
    EXPECT_EQ(plan.records[0].person, "Ren\xE9");
    EXPECT_EQ(plan.records[0].address, "1 Road\r\nTown");
}

// Separates the two outcomes. An over-long field or a missing person is a problem and refuses the
// import. A bad category, a foreign character or a line break in a one-line field is changed and
// reported as a loss.
TEST(ContactImportPlanTest, RefusesWhatCannotBeKeptAndReportsWhatItChanged) {
    PortableContact wide = Person("A", 1);
    wide[ContactField::Email] = std::string(120, 'e');
    wide[ContactField::Category] = "12";
    PortableContact foreign = Person("\xE4\xB8\xAD \xC5\x81\xC3\xB3" "d\xC5\xBA", 2);  // U+4E2D, then "Łódź"
    foreign[ContactField::Phone] = "1\n2";
    // A person made of blanks only counts as missing. This contact has no organization or e-mail
    // address to stand in for it either.
    PortableContact nobody = Person(" ", 3);
    const ContactImportPlan plan = PlanContactImport(Input({wide, foreign, nobody}), 0, false);
    std::vector<std::string> described;
    for (const InputProblem& p : plan.problems) described.push_back(Describe(p));
    EXPECT_EQ(described, (std::vector<std::string>{
                             "card 1 (line 5): email: 120 characters, at most 99",
                             "card 3 (line 15): Person: missing",
                         }));
    // The refused contacts have records too, so the presence of records says nothing about whether
    // the import may go ahead. That is decided by problems being empty.
    ASSERT_EQ(plan.records.size(), 3u);
    EXPECT_EQ(plan.records[0].category, "");
    EXPECT_EQ(plan.records[1].person, "? L\xF3" "dz");
    EXPECT_EQ(plan.records[1].phone, "1 2");
    // The label shows the name as it came in, in UTF-8, and not the stored "? Lódz". The user can
    // then find the card in the source file.
    const std::string card2 = "card 2 \"\xE4\xB8\xAD \xC5\x81\xC3\xB3" "d\xC5\xBA\"";
    // Each replaced character gets a line of its own, so one name with three foreign characters
    // gives three losses. The ó is missing here because it is kept.
    EXPECT_EQ(plan.report.LossLines(),
              (std::vector<std::string>{
                  "1 card: category \"12\" not kept: not a digit 0-9 (card 1 \"A\")",
                  "1 card: '\xE4\xB8\xAD' stored as '?' (" + card2 + ")",
                  "1 card: '\xC5\x81' stored as 'L' (" + card2 + ")",
                  "1 card: '\xC5\xBA' stored as 'z' (" + card2 + ")",
                  "1 card: line break in Phone stored as a blank (" + card2 + ")",
              }));
}

// The first contact has both an organization and an e-mail address, which settles the order: the
// organization wins. Filling in the name avoids the missing-person problem, but is reported as a
// loss.
TEST(ContactImportPlanTest, AContactWithoutANameIsCalledByItsOrganizationElseItsEmail) {
    PortableContact company = Person("", 1), mail = Person(" ", 2);
    company[ContactField::Organization] = "Acme";
    company[ContactField::Email] = "info@acme.example";
    mail[ContactField::Email] = "a@x.org";
    const ContactImportPlan plan = PlanContactImport(Input({company, mail}), 0, false);
    ASSERT_TRUE(plan.problems.empty());
    EXPECT_EQ(plan.records[0].person, "Acme");
    EXPECT_EQ(plan.records[1].person, "a@x.org");
    // The labels carry no name, only the number, because the person was blank in the input. The
    // borrowed name is not used for them.
    EXPECT_EQ(plan.report.LossLines(),
              (std::vector<std::string>{"1 card: no name: the organization taken as the person (card 1)",
                                        "1 card: no name: the e-mail address taken as the person (card 2)"}));
}

// Comments hold at most 199 bytes. After conversion the 198 letters are followed by CR LF as bytes
// 199 and 200, so a plain cut would leave a lone CR. The whole line break goes instead, and 198
// bytes remain.
TEST(ContactImportPlanTest, ForceCutCutsOverLongFieldsOnlyAndNeverInsideALineBreak) {
    PortableContact c = Person(std::string(150, 'p'));
    c[ContactField::Comments] = std::string(198, 'c') + "\nx";  // its CR LF would straddle 199
    const ContactImportPlan plan = PlanContactImport(Input({c, Person("", 2)}), 0, true);
    ASSERT_EQ(plan.records.size(), 2u);
    EXPECT_EQ(plan.records[0].person, std::string(99, 'p'));
    EXPECT_EQ(plan.records[0].comments, std::string(198, 'c'));
    const auto lines = plan.report.LossLines();
    ASSERT_EQ(lines.size(), 2u);
    // Only the start is compared, as the label that follows holds the 150-letter name.
    EXPECT_EQ(lines[0].substr(0, 29), "1 card: Person cut to fit (ca");
    ASSERT_EQ(plan.problems.size(), 1u);  // the missing person still refuses
}

// Tests both sides of the limit: 1998 + 2 = 2000 is still allowed, 1999 + 2 = 2001 is not. The
// excess is one problem for the whole import, not one per contact.
TEST(ContactImportPlanTest, RefusesToGoOverTwoThousandContacts) {
    EXPECT_TRUE(PlanContactImport(Input({Person("A"), Person("B")}), 1998, false).problems.empty());
    const ContactImportPlan plan = PlanContactImport(Input({Person("A"), Person("B")}), 1999, false);
    ASSERT_EQ(plan.problems.size(), 1u);
    EXPECT_EQ(plan.problems[0].what,
              "the register holds 1999 contacts; 2 more would make 2001, over the limit of 2000");
}

// The minute counts from midnight, so 9 * 60 is 09:00. Without a value the event has no time of
// day, which is different from minute 0.
CalendarEvent Event(int number, Date date, std::string summary, std::optional<int> minute = {},
                    std::string description = {}) {
    return {number, date, minute, std::move(summary), std::move(description), kFlagNotChosen};
}

// Fills the table from the front and keeps noteCount equal to the number of filled entries. There
// is no bounds check, so callers must not pass more dates than the table has room for.
NoteDateTable Stored(std::vector<Date> dates) {
    NoteDateTable table;
    for (const Date& d : dates) table.entries[static_cast<std::size_t>(table.noteCount++)] = {d.year, d.month, d.day, 1};
    return table;
}

// A date that already has a note is skipped without being a problem, so the rest of the import
// goes on. With replace the same event becomes a note marked as replacing.
TEST(NoteImportPlanTest, SkipsStoredDatesUnlessReplacing) {
    const std::vector<CalendarEvent> events{Event(1, {1998, 11, 25}, "a", {}, "a\nb"), Event(2, {1999, 1, 1}, "t")};
    const NoteDateTable stored = Stored({{1998, 11, 25}});
    const NoteImportPlan kept = PlanNoteImport(events, stored, {});
    ASSERT_EQ(kept.notes.size(), 1u);
    EXPECT_EQ(kept.notes[0].note.date, (Date{1999, 1, 1}));
    ASSERT_EQ(kept.skipped.size(), 1u);
    EXPECT_TRUE(kept.problems.empty());
    const NoteImportPlan replaced = PlanNoteImport(events, stored, {.replace = true});
    ASSERT_EQ(replaced.notes.size(), 2u);
    EXPECT_TRUE(replaced.notes[0].replaces);
    // The summary "a" is also the first line of the description, so it is not written twice: the
    // text is not "a: a" and then "b". Compare "Dentist: bring card" in the next test, where the
    // two differ.
    EXPECT_EQ(replaced.notes[0].note.text, "a\r\nb");
}

// Events without a time come first, then the others by minute: none, 450 (07:30), 540 (09:00). The
// input order is 540, none, 450, so an unsorted join would fail.
TEST(NoteImportPlanTest, EventsOfOneDateShareItsNoteInTimeOrder) {
    const Date day{2020, 10, 11};
    const std::vector<CalendarEvent> events{
        Event(1, day, "Dentist", 9 * 60, "bring card"), Event(2, {2020, 10, 12}, "Alone", 14 * 60 + 5),
        Event(3, day, "Birthday", {}, "Anna's"),        Event(4, day, "Early", 7 * 60 + 30),
    };
    const NoteImportPlan plan = PlanNoteImport(events, Stored({}), {});
    ASSERT_EQ(plan.notes.size(), 2u);
    EXPECT_EQ(plan.notes[0].note.text, "Birthday: Anna's\r\n07:30 Early\r\n09:00 Dentist: bring card");
    // A time is written into the text only where several events share a date. This event stands
    // alone, so its 14:05 is lost and must appear in the report.
    EXPECT_EQ(plan.notes[1].note.text, "Alone");
    EXPECT_EQ(plan.report.LossLines(), (std::vector<std::string>{"1 event: time of day not kept (event 2 \"Alone\")"}));
}

// 1999 is no leap year, so its 29 February is left out with a report. 2000 is one, being divisible
// by 400, so that date is kept.
TEST(NoteImportPlanTest, CutsWhatDoesNotFitNeverInsideALineBreakAndLeavesOutBadDates) {
    // The CR LF of the line break would take bytes 510 and 511.
    const std::vector<CalendarEvent> events{Event(1, {1999, 2, 29}, "no such day"),
                                            Event(2, {2000, 2, 29}, std::string(509, 'x') + "\nmore")};
    const NoteImportPlan plan = PlanNoteImport(events, Stored({}), {});
    EXPECT_TRUE(plan.problems.empty());
    ASSERT_EQ(plan.notes.size(), 1u);
    EXPECT_EQ(plan.notes[0].note.text, std::string(509, 'x'));
    // The report gives the limit of 510, though the text ended at 509 to keep the line break
    // whole.
    EXPECT_EQ(plan.report.LossLines(),
              (std::vector<std::string>{"1 event not imported: no valid date (event 1 \"no such day\")",
                                        "1 note: cut to 510 characters (2000-02-29)"}));
}

// Only new dates count towards the limit. The event of 1900-01-01 replaces a stored note, so the
// sum is 499 + 2 = 501 and not 502.
TEST(NoteImportPlanTest, RefusesToGoOverFiveHundredNotes) {
    std::vector<Date> full;
    // Gives one note a year from 1900 to 2398. The dates are all different, and none meets the two
    // events in 2500.
    for (int i = 0; i < 499; ++i) full.push_back({1900 + i, 1, 1});
    const std::vector<CalendarEvent> three{Event(1, {2500, 1, 1}, "a"), Event(2, {2500, 1, 2}, "b"),
                                           Event(3, {1900, 1, 1}, "c")};
    const NoteImportPlan over = PlanNoteImport(three, Stored(full), {.replace = true});
    ASSERT_EQ(over.problems.size(), 1u);
    EXPECT_EQ(over.problems[0].what, "the notes file holds 499 notes; 2 new ones would make 501, over the limit of 500");
}

}  // namespace
}  // namespace vantory::datatool
