#include "contacts/core/ContactExport.h"
#include "tests/contacts/core/ContactFixtures.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

namespace vantory {
namespace {

using testing::Contact;

std::string AsText(const Bytes& b) { return std::string(b.begin(), b.end()); }

ExportOptions Ordered(std::initializer_list<std::pair<ContactField, int>> order) {
    ExportOptions o;
    for (const auto& [field, position] : order) o.order[static_cast<std::size_t>(field)] = position;
    return o;
}

// Category 1, person 2, phone 3: the order of the worked examples.
ExportOptions Jones() {
    return Ordered({{ContactField::Category, 1}, {ContactField::Person, 2}, {ContactField::Phone, 3}});
}

template <typename T, typename F>
T With(T o, F change) {
    change(o);
    return o;
}

std::string Export(const ExportOptions& o, const std::vector<ContactTexts>& contacts) {
    std::vector<const ContactTexts*> lines;
    for (const ContactTexts& t : contacts) lines.push_back(&t);
    return AsText(BuildExportText(o, lines));
}

const std::string kLine = "___________________________\r\n";

TEST(ContactExportTest, LayoutCases) {
    const ContactTexts jones = Contact("3", "Jones", "555 1234");
    struct Case {
        const char* name;
        ExportOptions options;
        std::vector<ContactTexts> contacts;
        std::string expected;
    };
    const Case cases[] = {
        {"defaults: a labelled line per item", Jones(), {jones},
         "Category:     \t3 \r\nPerson:       \tJones \r\nPhone:        \t555 1234 \r\n" + kLine},
        {"heading line and TABs",
         With(Jones(), [](auto& o) { o.newLine = false; o.tabAfterItem = true; }), {jones},
         "C. \tPerson \tPhone \t\t\t\t\t\t\t\r\n3 \tJones \t555 1234 \t\r\n"},
        {"separator, no description",
         With(Jones(), [](auto& o) { o.newLine = false; o.describe = false; o.separator = ';'; }), {jones},
         "3 Jones ;555 1234 ;\r\n"},
        {"heading line with separators",
         With(Jones(), [](auto& o) { o.newLine = false; o.separator = ';'; }), {},
         "C. Person ;Phone ;;;;;;;\r\n"},
        {"padded", With(Jones(), [](auto& o) { o.newLine = false; o.describe = false; o.pad = true; }),
         {jones}, "3  Jones" + std::string(96, ' ') + "555 1234" + std::string(23, ' ') + "\r\n"},
        {"nothing chosen, one line: CR LF per contact",
         With(ExportOptions{}, [](auto& o) { o.newLine = false; o.describe = false; }), {jones, jones},
         "\r\n\r\n"},
        {"nothing chosen, defaults: the separator line per contact", ExportOptions{}, {jones, jones},
         kLine + kLine},
        {"padded comments",
         With(Ordered({{ContactField::Comments, 1}}), [](auto& o) { o.newLine = false; o.describe = false; o.pad = true; }),
         {With(ContactTexts{}, [](auto& t) { t.comments = std::string(199, 'c'); })},
         std::string(199, 'c') + std::string(101, ' ') + " \r\n"},
        {"empty category padded",
         With(Ordered({{ContactField::Category, 1}}), [](auto& o) { o.newLine = false; o.describe = false; o.pad = true; }),
         {Contact("", "X")}, "   \r\n"},
        {"text at its length is not padded further",
         With(Ordered({{ContactField::Ref1, 1}}), [](auto& o) { o.newLine = false; o.describe = false; o.pad = true; }),
         {With(ContactTexts{}, [](auto& t) { t.ref1 = std::string(25, 'r'); })}, std::string(25, 'r') + " \r\n"},
        {"shared numbers in item order, gaps closed, labels without TAB",
         With(Ordered({{ContactField::Ref2, 7}, {ContactField::Person, 3}, {ContactField::Category, 3}}),
              [](auto& o) { o.tabAfterLabel = false; }),
         {With(Contact("5", "Lee"), [](auto& t) { t.ref2 = "R"; })},
         "Category:     5 \r\nPerson:       Lee \r\nReference 2:  R \r\n" + kLine},
        {"heading without items still ends every position",
         With(ExportOptions{}, [](auto& o) { o.newLine = false; o.tabAfterItem = true; }), {},
         "\t\t\t\t\t\t\t\t\t\r\n"},
        {"empty register, defaults", ExportOptions{}, {}, ""},
        {"contacts in the given order",
         With(Ordered({{ContactField::Person, 1}}), [](auto& o) { o.newLine = false; o.describe = false; }),
         {Contact("1", "Zed"), Contact("1", "Amy")}, "Zed \r\nAmy \r\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(Export(c.options, c.contacts), c.expected) << c.name;
}

TEST(ContactExportTest, AllItemsPaddedFitTheLineBuffer) {
    ExportOptions o;
    for (int f = 0; f < kContactFieldCount; ++f) o.order[static_cast<std::size_t>(f)] = f + 1;
    o.newLine = false;
    o.describe = false;
    o.pad = o.tabAfterItem = true;
    o.separator = '|';
    EXPECT_EQ(Export(o, {ContactTexts{}}).size(), 800u);  // 801 with the terminating zero
}

TEST(ContactExportTest, ReadsTheDialogTexts) {
    const std::pair<const char*, int> numbers[] = {{"", 0}, {"0", 0}, {"7", 7}, {"12", 1}, {"x", 0}};
    for (const auto& [text, n] : numbers) EXPECT_EQ(OrderNumberFromText(text), n) << text;
    EXPECT_EQ(SeparatorFromText(""), std::nullopt);
    EXPECT_EQ(SeparatorFromText(";-"), ';');
}

TEST(ContactExportTest, WritesTheFileWholeOrReports) {
    testing::TempDir dir;
    const Bytes text = BuildExportText(Jones(), {});
    ASSERT_EQ(Files().WriteNew("out.txt", Bytes{'o', 'l', 'd'}), IoStatus::Ok);
    EXPECT_FALSE(WriteExportFile("out.txt", Bytes{'n', 'e', 'w'}));
    EXPECT_EQ(Files().ReadAll("out.txt"), (Bytes{'n', 'e', 'w'}));

    const auto failure = WriteExportFile("no-such-folder/out.txt", text);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->text, "Cannot write the file no-such-folder/out.txt.  Nothing was exported.");
    EXPECT_EQ(failure->icon, MessageIcon::Error);

    const UserMessage done = ExportFinishedMessage("/home/u/out.txt");
    EXPECT_EQ(done.caption, "Finished exporting to this file.");
    EXPECT_EQ(done.text, "/home/u/out.txt");
}

}  // namespace
}  // namespace vantory
