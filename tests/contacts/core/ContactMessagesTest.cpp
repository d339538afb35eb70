// The contacts window's own texts that depend on a contact, and the column
// widths its list takes from what the run remembers.
#include "contacts/core/ContactMessages.h"
#include "contacts/core/ContactsRunMemory.h"

#include <gtest/gtest.h>

namespace vantory {
namespace {

TEST(ContactMessages, TheDeleteQuestionNamesTheContactOnOneLineInUtf8) {
    ContactTexts contact;
    contact.category = "3";
    contact.person = "Ren\xE9";                     // Windows-1252 e acute
    contact.organization = "Smith\r\nand\rSons\n";  // every kind of break a space
    contact.phone = "0123";                         // not named
    const UserMessage question = DeleteContactQuestion(contact);
    EXPECT_EQ(question.text, "DELETE: 3 Ren\xC3\xA9 Smith and Sons ");
    EXPECT_EQ(question.caption, "Delete this contact record?");
    EXPECT_EQ(question.icon, MessageIcon::Question);
}

TEST(ContactMessages, TheListTakesTheSavedWidthsInRangeOrTheDefaults) {
    ContactsRunMemory memory;
    memory.contactColumnWidths = {-5, 5000, 50, 0, 1, 2, 3, 4, 4000};
    struct Case {
        std::int32_t saved;
        std::array<int, kContactFieldCount> widths;
    };
    const Case cases[] = {
        {1, {0, 4000, 50, 0, 1, 2, 3, 4, 4000}},
        {0, {18, 110, 60, 40, 100, 105, 75, 75, 800}},
        {2, {18, 110, 60, 40, 100, 105, 75, 75, 800}},  // only 1 means saved
    };
    for (const Case& c : cases) {
        memory.contactWidthsSaved = c.saved;
        EXPECT_EQ(ListColumnWidths(memory), c.widths) << c.saved;
    }
}

}  // namespace
}  // namespace vantory
