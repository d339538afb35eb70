#include "contacts/core/ContactRecord.h"
#include "contacts/core/SampleContacts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace vantory {
namespace {

std::string FieldAt(const Bytes& file, std::size_t offset) {
    return reinterpret_cast<const char*>(file.data() + offset);
}

TEST(SampleContactsTest, ThreeRecordsWithTheirTextsAndZerosElsewhere) {
    const Bytes file = SampleContactsFile();
    ASSERT_EQ(file.size(), 3u * 890u);

    struct Expected {
        const char* category;
        const char* person;
        const char* ref1;
        std::size_t emailLength;
        std::size_t commentsLength;
    };
    const Expected expected[] = {
        {"4", "Golf-Sampleperson, John", "1999-05-21", 24, 89},
        {"1", "Alfa-Sampleperson, Wendy", "2000-12-15", 18, 192},
        {"2", "Zebra-Demo-person, Bill", "1999-01-07", 24, 0},
    };
    std::size_t textBytes = 0;
    for (std::size_t r = 0; r < 3; ++r) {
        SCOPED_TRACE(r);
        const std::size_t base = r * 890;
        EXPECT_EQ(FieldAt(file, base + 40), expected[r].category);
        EXPECT_EQ(FieldAt(file, base + 42), expected[r].person);
        EXPECT_EQ(FieldAt(file, base + 472), expected[r].ref1);
        const std::string email = FieldAt(file, base + 372);
        EXPECT_EQ(email.size(), expected[r].emailLength);
        EXPECT_TRUE(email.ends_with("@example.com"));
        EXPECT_EQ(FieldAt(file, base + 512).size(), expected[r].commentsLength);
        for (const auto& w : kContactFieldWidths) textBytes += FieldAt(file, base + w.recordOffset).size();
    }
    EXPECT_EQ(FieldAt(file, 890 + 142), "B Sample Organization Only");
    EXPECT_EQ(FieldAt(file, 2 * 890 + 242), "62a Sample Drive, Sample City");
    EXPECT_EQ(FieldAt(file, 342), "(123) 123 12345");
    EXPECT_EQ(FieldAt(file, 2 * 890 + 492), "1999-10-27");
    // Nothing but the texts is non-zero: reserved bytes and field tails stay 0.
    EXPECT_EQ(static_cast<std::size_t>(std::count_if(file.begin(), file.end(), [](auto b) { return b != 0; })),
              textBytes);
}

TEST(ContactRecordTest, FieldsAtTheirOffsetsAndCutToTheirWidths) {
    ContactTexts t;
    t.category = "77";                    // one character fits
    t.person = std::string(150, 'p');      // 99 fit
    t.comments = std::string(400, 'c');    // 299 from the transfer record
    t.ref2 = "r2";
    const ContactRecord r = BuildRecord(t);
    EXPECT_EQ(r.bytes[40], '7');
    EXPECT_EQ(r.bytes[41], 0);
    EXPECT_EQ(r.bytes[42 + 98], 'p');
    EXPECT_EQ(r.bytes[42 + 99], 0);
    EXPECT_EQ(r.bytes[492], 'r');
    EXPECT_EQ(r.bytes[512 + 298], 'c');
    EXPECT_EQ(r.bytes[512 + 299], 0);
}

TEST(ContactRecordTest, TextsWithoutTerminatorAreReadCutToTheSlotWidths) {
    ContactRecord r;
    std::memset(r.bytes.data(), 'x', r.bytes.size());  // no zero anywhere
    const ContactEntry e = EntryFromRecord(r.bytes, 5);
    EXPECT_EQ(e.recordIndex, 5);
    EXPECT_EQ(e.texts.category, "x");
    EXPECT_EQ(e.texts.person, std::string(99, 'x'));
    EXPECT_EQ(e.texts.phone, std::string(29, 'x'));
    EXPECT_EQ(e.texts.ref2, std::string(19, 'x'));
    EXPECT_EQ(e.texts.comments, std::string(199, 'x'));  // over-long comments too
}

TEST(ContactRecordTest, CategoryNumber) {
    const std::pair<const char*, int> cases[] = {
        {"7", 7}, {"0", 0}, {"9", 9}, {"", 0}, {"A", 0}, {"#", 0},
        {" 5", 5}, {"-3", -3}, {"+4", 4}, {"12x", 12}, {"- 1", 0},
    };
    for (const auto& [text, number] : cases) EXPECT_EQ(categoryNumber(text), number) << '"' << text << '"';
}

}  // namespace
}  // namespace vantory
