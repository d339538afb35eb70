#include "contacts/core/ContactOrdering.h"
#include "contacts/core/PlainTextComparison.h"
#include "tests/contacts/core/ContactFixtures.h"

#include <gtest/gtest.h>

#include <memory>

namespace vantory {
namespace {

using testing::Contact;

class ContactOrderingTest : public ::testing::Test {
protected:
    void SetUp() override {
        const ContactTexts contacts[] = {
            Contact("4", "Golf", "3"),  Contact("1", "alfa", "1"), Contact("2", "Zebra", "2"),
            Contact("1", "Bravo", "1"), Contact("A", "ALFA", "4"), Contact("", "Echo", "4"),
        };
        for (const ContactTexts& t : contacts) {
            reg->entries[reg->entryCount].recordIndex = reg->entryCount;
            reg->entries[reg->entryCount++].texts = t;
        }
    }

    std::vector<std::string> Sorted() {
        std::vector<int> lines;
        for (int i = reg->entryCount - 1; i >= 0; --i) lines.push_back(i);
        ordering.Sort(lines, texts);
        std::vector<std::string> persons;
        for (int slot : lines) persons.push_back(reg->entries[slot].texts.person);
        return persons;
    }

    std::unique_ptr<ContactRegister> reg = std::make_unique<ContactRegister>();
    PlainTextComparison texts{*reg, CompareIgnoringAsciiCase};
    ContactOrdering ordering;
};

TEST_F(ContactOrderingTest, OpensByCategoryWithTiesByPerson) {
    ordering.Reset();
    EXPECT_EQ(Sorted(), (std::vector<std::string>{"Echo", "alfa", "Bravo", "Zebra", "Golf", "ALFA"}));
}

TEST_F(ContactOrderingTest, EveryHeadingClickFlipsTheDirection) {
    struct Step {
        int column;
        bool reverse;
        std::vector<std::string> persons;
    };
    // Case-equal texts tie and are broken by person in the same direction;
    // "alfa" and "ALFA" tie on person too and keep their line order.
    const Step steps[] = {
        {1, true, {"Zebra", "Golf", "Echo", "Bravo", "ALFA", "alfa"}},
        {4, false, {"alfa", "Bravo", "Zebra", "Golf", "ALFA", "Echo"}},
        {4, true, {"Echo", "ALFA", "Golf", "Zebra", "Bravo", "alfa"}},
        {0, false, {"Echo", "alfa", "Bravo", "Zebra", "Golf", "ALFA"}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.column);
        ordering.HeadingClicked(s.column);
        EXPECT_EQ(ordering.lastSortColumn(), s.column);
        EXPECT_EQ(ordering.reverseSort(), s.reverse);
        EXPECT_EQ(Sorted(), s.persons);
    }
}

TEST_F(ContactOrderingTest, CompareIsNegativeWhenTheFirstLineComesFirst) {
    EXPECT_LT(ordering.Compare(1, 0, texts), 0);  // category "1" before "4"
    EXPECT_LT(ordering.Compare(1, 4, texts), 0);  // compared as text: "1" before "A"
    EXPECT_GT(ordering.Compare(4, 1, texts), 0);
    ordering.HeadingClicked(1);                    // person, descending
    EXPECT_EQ(ordering.Compare(1, 4, texts), 0);  // "alfa" and "ALFA"
    EXPECT_GT(ordering.Compare(1, 2, texts), 0);  // "alfa" after "Zebra"
}

}  // namespace
}  // namespace vantory
