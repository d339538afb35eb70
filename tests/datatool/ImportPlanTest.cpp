// The checks of a whole import before anything is written.

#include "datatool/core/ContactImport.h"
#include "datatool/core/NoteImport.h"

#include "calendar/core/NoteFlag.h"

#include <gtest/gtest.h>

#include <string>

namespace vantory::datatool {
namespace {

PortableContact Person(std::string name, int number = 1) {
    PortableContact c;
    c.number = number;
    c.line = number * 5;
    c[ContactField::Person] = std::move(name);
    return c;
}

ReadContacts Input(std::vector<PortableContact> contacts) {
    ReadContacts r;
    r.contacts = std::move(contacts);
    return r;
}

TEST(ContactImportPlanTest, ConvertsToTheFilesCodePageAndLineBreaks) {
    PortableContact c = Person("Ren\xC3\xA9");
    c[ContactField::Address] = "1 Road\nTown";
    const ContactImportPlan plan = PlanContactImport(Input({c}), 0, false);
    ASSERT_TRUE(plan.problems.empty());
    ASSERT_EQ(plan.records.size(), 1u);
    EXPECT_EQ(plan.records[0].person, "Ren\xE9");
    EXPECT_EQ(plan.records[0].address, "1 Road\r\nTown");
}

TEST(ContactImportPlanTest, ListsEveryProblemOfTheWholeInput) {
    PortableContact wide = Person("A", 1);
    wide[ContactField::Email] = std::string(120, 'e');
    wide[ContactField::Category] = "12";
    PortableContact foreign = Person("\xE4\xB8\xAD", 2);  // U+4E2D
    foreign[ContactField::Phone] = "1\n2";
    PortableContact nobody = Person(" ", 3);
    const ContactImportPlan plan = PlanContactImport(Input({wide, foreign, nobody}), 0, false);
    std::vector<std::string> described;
    for (const InputProblem& p : plan.problems) described.push_back(Describe(p));
    EXPECT_EQ(described, (std::vector<std::string>{
                             "card 1 (line 5): Category: 2 characters, at most 1",
                             "card 1 (line 5): email: 120 characters, at most 99",
                             "card 2 (line 10): Person: U+4E2D cannot be stored in Windows-1252",
                             "card 2 (line 10): Phone: holds a line break (only Address and Comments can)",
                             "card 3 (line 15): Person: missing",
                         }));
}

TEST(ContactImportPlanTest, ForceCutCutsOverLongFieldsOnlyAndNeverInsideALineBreak) {
    PortableContact c = Person(std::string(150, 'p'));
    c[ContactField::Comments] = std::string(198, 'c') + "\nx";  // its CR LF would straddle 199
    const ContactImportPlan plan = PlanContactImport(Input({c, Person("", 2)}), 0, true);
    ASSERT_EQ(plan.records.size(), 2u);
    EXPECT_EQ(plan.records[0].person, std::string(99, 'p'));
    EXPECT_EQ(plan.records[0].comments, std::string(198, 'c'));
    ASSERT_EQ(plan.cuts.size(), 2u);
    EXPECT_EQ(Describe(plan.cuts[0]), "card 1 (line 5): Person: 150 characters, at most 99: cut to 99");
    ASSERT_EQ(plan.problems.size(), 1u);  // the missing person still refuses
}

TEST(ContactImportPlanTest, RefusesToGoOverTwoThousandContacts) {
    EXPECT_TRUE(PlanContactImport(Input({Person("A"), Person("B")}), 1998, false).problems.empty());
    const ContactImportPlan plan = PlanContactImport(Input({Person("A"), Person("B")}), 1999, false);
    ASSERT_EQ(plan.problems.size(), 1u);
    EXPECT_EQ(plan.problems[0].what,
              "the register holds 1999 contacts; 2 more would make 2001, over the limit of 2000");
}

PortableNote Note(int number, Date date, std::string text = "t") {
    return {number, date, kFlagNotChosen, std::move(text)};
}

NoteDateTable Stored(std::vector<Date> dates) {
    NoteDateTable table;
    for (const Date& d : dates) table.entries[static_cast<std::size_t>(table.noteCount++)] = {d.year, d.month, d.day, 1};
    return table;
}

TEST(NoteImportPlanTest, SkipsStoredDatesUnlessReplacing) {
    const std::vector<PortableNote> notes{Note(1, {1998, 11, 25}, "a\nb"), Note(2, {1999, 1, 1})};
    const NoteDateTable stored = Stored({{1998, 11, 25}});
    const NoteImportPlan kept = PlanNoteImport(notes, stored, {});
    ASSERT_EQ(kept.notes.size(), 1u);
    EXPECT_EQ(kept.notes[0].note.date, (Date{1999, 1, 1}));
    ASSERT_EQ(kept.skipped.size(), 1u);
    EXPECT_TRUE(kept.problems.empty());
    const NoteImportPlan replaced = PlanNoteImport(notes, stored, {.replace = true});
    ASSERT_EQ(replaced.notes.size(), 2u);
    EXPECT_TRUE(replaced.notes[0].replaces);
    EXPECT_EQ(replaced.notes[0].note.text, "a\r\nb");
}

TEST(NoteImportPlanTest, RefusesBadDatesDuplicatesWideTextsAndTheLimit) {
    const std::vector<PortableNote> notes{Note(1, {1999, 2, 29}), Note(2, {2000, 2, 29}), Note(3, {2000, 2, 29}),
                                          Note(4, {2001, 1, 1}, std::string(511, 'x'))};
    const NoteImportPlan plan = PlanNoteImport(notes, Stored({}), {});
    std::vector<std::string> described;
    for (const InputProblem& p : plan.problems) described.push_back(Describe(p));
    EXPECT_EQ(described, (std::vector<std::string>{
                             "event 1: date: 1999-02-29 is not a valid date",
                             "event 3: date: a second note for 2000-02-29 (the first is event 2)",
                             "event 4: text: 511 characters, at most 510",
                         }));
    EXPECT_EQ(PlanNoteImport(notes, Stored({}), {.forceCut = true}).cuts.size(), 1u);

    std::vector<Date> full;
    for (int i = 0; i < 499; ++i) full.push_back({1900 + i, 1, 1});
    const std::vector<PortableNote> two{Note(1, {2500, 1, 1}), Note(2, {2500, 1, 2}), Note(3, {1900, 1, 1})};
    const NoteImportPlan over = PlanNoteImport(two, Stored(full), {.replace = true});
    ASSERT_EQ(over.problems.size(), 1u);
    EXPECT_EQ(over.problems[0].what, "the notes file holds 499 notes; 2 new ones would make 501, over the limit of 500");
}

}  // namespace
}  // namespace vantory::datatool
