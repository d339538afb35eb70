#include "contacts/core/ContactDialogTexts.h"
#include "contacts/core/ContactExport.h"
#include "contacts/core/ContactLines.h"
#include "contacts/core/PlainTextComparison.h"

#include <gtest/gtest.h>

#include <memory>

namespace vantory {
namespace {

TEST(ContactDialogTexts, CategoryKeepsItsFirstByteAndEmptyTextsBecomeASpace) {
    std::array<std::string, kContactFieldCount> fields;
    // GCC 12 at -O2 takes the inlined copy into a default-constructed string for a
    // read of uninitialized bytes: a false report.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
    fields[0] = "12";
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
    fields[1] = "Jones";
    const ContactTexts t = TextsFromDialog(fields);
    EXPECT_EQ(t.category, "1");
    EXPECT_EQ(t.person, "Jones");
    for (ContactField f : {ContactField::Organization, ContactField::Address, ContactField::Phone, ContactField::Email,
                           ContactField::Ref1, ContactField::Ref2, ContactField::Comments})
        EXPECT_EQ(t[f], " ");
    fields[0].clear();
    EXPECT_EQ(TextsFromDialog(fields).category, "");
}

TEST(ContactDialogTexts, LongTextsAreCutToWhatEachFieldTakes) {
    std::array<std::string, kContactFieldCount> fields;
    fields[1] = std::string(150, 'p');
    fields[4] = std::string(40, '5');
    fields[8] = std::string(250, 'c');
    const ContactTexts t = TextsFromDialog(fields);
    EXPECT_EQ(t.person, std::string(99, 'p'));
    EXPECT_EQ(t.phone, std::string(29, '5'));
    EXPECT_EQ(t.comments, std::string(199, 'c'));
}

TEST(ContactDialogTexts, ACutNeverLeavesHalfALineBreak) {
    EXPECT_EQ(CutText("ab\r\ncd", 3), "ab");
    EXPECT_EQ(CutText("ab\r\ncd", 4), "ab\r\n");
    EXPECT_EQ(CutText("ab\rcd", 3), "ab\r");  // a lone CR is the user's own
    EXPECT_EQ(CutText("abc", 5), "abc");
}

class ContactLinesTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* person : {"b", "c", "a"}) {
            reg->Slot(reg->entryCount).texts.person = person;
            reg->Slot(reg->entryCount).recordIndex = reg->entryCount;
            ++reg->entryCount;
        }
        lines.ShowSlots(reg->entryCount);
    }
    std::unique_ptr<ContactRegister> reg = std::make_unique<ContactRegister>();
    PlainTextComparison texts{*reg, CompareIgnoringAsciiCase};
    ContactLines lines;
};

TEST_F(ContactLinesTest, TheExportCursorWalksTheLinesInOrderThenStops) {
    lines.HeadingClicked(1, texts);  // c, b, a
    lines.selectedIndex = 0;
    std::vector<int> walked;
    for (int slot; (slot = lines.NextExportEntry()) != ContactLines::kNoLine;) walked.push_back(slot);
    EXPECT_EQ(walked, (std::vector<int>{1, 0, 2}));
    EXPECT_EQ(lines.selectedIndex, ContactLines::kExportDone);
}

TEST_F(ContactLinesTest, TheExportTakesTheLinesInTheListsOrder) {
    lines.HeadingClicked(1, texts);  // c, b, a
    lines.HeadingClicked(1, texts);  // a, b, c
    lines.Append(0);                 // b again, last until the next sort
    std::vector<std::string> exported;
    for (const ContactTexts* t : ContactsInListOrder(*reg, lines)) exported.push_back(t->person);
    EXPECT_EQ(exported, (std::vector<std::string>{"a", "b", "c", "b"}));
    EXPECT_EQ(lines.selectedIndex, ContactLines::kNoLine);  // the cursor is left alone

    lines.ShowSlots(0);
    EXPECT_TRUE(ContactsInListOrder(*reg, lines).empty());
}

TEST_F(ContactLinesTest, AppendedLinesStayLastUntilTheNextSort) {
    lines.Sort(texts);
    lines.Append(7);
    EXPECT_EQ(lines.SlotAt(3), 7);
    EXPECT_EQ(lines.PositionOf(7), 3);
    EXPECT_EQ(lines.SlotAt(4), ContactLines::kNoLine);
    EXPECT_EQ(lines.PositionOf(9), ContactLines::kNoLine);
}

}  // namespace
}  // namespace vantory
