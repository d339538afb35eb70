// Finding lines by what the user types: the sort column's beginning, or a
// text in any field; from a position on, round past the end, case ignored.
#include "contacts/core/ContactFind.h"
#include "contacts/core/PlainTextComparison.h"

#include <gtest/gtest.h>

#include <memory>

namespace vantory {
namespace {

class ContactFindTest : public ::testing::Test {
protected:
    void SetUp() override {
        // In slot order; the lines, sorted by person, show Anna, Bea, bob, Émile.
        const char* persons[] = {"bob", "\xC9mile", "Anna", "Bea"};
        for (const char* person : persons) {
            ContactEntry& e = reg->Slot(reg->entryCount);
            e.texts.person = person;
            e.texts.category = std::to_string(reg->entryCount % 2 + 1);
            e.recordIndex = reg->entryCount++;
        }
        reg->Slot(3).texts.address = "1 Long Road\r\nOld TOWN";
        lines.ShowSlots(reg->entryCount);
        lines.HeadingClicked(1, texts);
        lines.HeadingClicked(1, texts);  // ascending again
    }
    int Position(int slot) const { return lines.PositionOf(slot); }

    std::unique_ptr<ContactRegister> reg = std::make_unique<ContactRegister>();
    PlainTextComparison texts{*reg, CompareIgnoringAsciiCase};
    ContactLines lines;
};

TEST_F(ContactFindTest, TypedLettersFindTheNextLineBeginningWithThemRoundPastTheEnd) {
    struct Case {
        const char* prefix;
        int from;
        int slot;  // -1: none
    };
    const Case cases[] = {
        {"b", 0, 3},                // from the first line on: Bea (case ignored)
        {"B", Position(3) + 1, 0},  // the next one: bob
        {"b", Position(0) + 1, 3},  // round past the end to Bea again
        {"bo", 0, 0},
        {"\xE9", 0, 1},  // e acute typed finds Émile
        {"x", 0, -1},
        {"", 0, -1},
        {"a", 99, 2},  // a start outside the list is the first line
    };
    for (const Case& c : cases) {
        const int found = FindLineStartingWith(*reg, lines, ContactField::Person, c.prefix, c.from);
        EXPECT_EQ(found, c.slot < 0 ? ContactLines::kNoLine : Position(c.slot)) << c.prefix << " from " << c.from;
    }
    // The category column, as text.
    EXPECT_EQ(lines.SlotAt(FindLineStartingWith(*reg, lines, ContactField::Category, "2", 0)) % 2, 1);
}

TEST_F(ContactFindTest, TheFindBoxLooksInEveryFieldAndLeavesTheLinesAlone) {
    const std::vector<int> before = lines.Lines();
    EXPECT_EQ(FindLineHolding(*reg, lines, "old town", 0), Position(3));  // inside the address, across a break
    EXPECT_EQ(FindLineHolding(*reg, lines, "MIL", 0), Position(1));
    EXPECT_EQ(FindLineHolding(*reg, lines, "o", Position(0) + 1), Position(3));
    EXPECT_EQ(FindLineHolding(*reg, lines, "Road\r\nOld", 0), Position(3));
    EXPECT_EQ(FindLineHolding(*reg, lines, "nobody", 0), ContactLines::kNoLine);
    EXPECT_EQ(FindLineHolding(*reg, lines, "", 0), ContactLines::kNoLine);
    EXPECT_EQ(lines.Lines(), before);
    EXPECT_EQ(lines.selectedIndex, ContactLines::kNoLine);
}

}  // namespace
}  // namespace vantory
