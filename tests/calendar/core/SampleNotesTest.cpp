/*
 * Checks the notes file that SampleNotesFile builds for a given day. Both tests build its bytes in
 * memory and read them back record by record through NoteRecordAt: one compares dates and flags,
 * the other the text and the zero bytes around it.
 */
#include "calendar/core/SampleNotes.h"

#include "calendar/core/NoteRecord.h"

#include <gtest/gtest.h>

#include <vector>

namespace vantory {
namespace {

constexpr char kSampleText[] =
    "This is a sample note automatically\r\n"
    "created the first time you run this\r\n"
    "software.  You can delete this note by\r\n"
    "clicking on the trash button and EXIT.";

TEST(SampleNotesTest, DatesRestartOnDayTwoOnceTheyPass26) {
    struct Case {
        const char* name;
        Date today;
        std::vector<Date> dates;
    };
    // The gap grows by one day per note: 20, 21, 23, 26 March, then 26 + 4 = 30 passes 26 and
    // becomes 2 April. Today itself is kept even past 26, as 31 December shows.
    const Case cases[] = {
        {"20th of a month",
         {1998, 3, 20},
         {{1998, 3, 20}, {1998, 3, 21}, {1998, 3, 23}, {1998, 3, 26}, {1998, 4, 2},
          {1998, 4, 7}, {1998, 4, 13}, {1998, 4, 20}, {1998, 5, 2}}},
        {"31 December",
         {1998, 12, 31},
         {{1998, 12, 31}, {1999, 1, 2}, {1999, 1, 4}, {1999, 1, 7}, {1999, 1, 11},
          {1999, 1, 16}, {1999, 1, 22}, {1999, 2, 2}, {1999, 2, 10}}},
        {"20 November runs into January",
         {1998, 11, 20},
         {{1998, 11, 20}, {1998, 11, 21}, {1998, 11, 23}, {1998, 11, 26}, {1998, 12, 2},
          {1998, 12, 7}, {1998, 12, 13}, {1998, 12, 20}, {1999, 1, 2}}},
    };
    // Flags cycle through 1 to 4, so the ninth note is back at 1.
    const std::int32_t flags[] = {1, 2, 3, 4, 1, 2, 3, 4, 1};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Bytes file = SampleNotesFile(c.today);
        // Fatal, so a short file ends the test before the loop reads nine records.
        ASSERT_EQ(file.size(), 9 * NoteRecord::kSize);
        for (std::size_t n = 0; n < 9; ++n) {
            const NoteRecord record = NoteRecordAt(file, n);
            EXPECT_EQ(record.date(), c.dates[n]) << "note " << n;
            EXPECT_EQ(record.flag(), flags[n]) << "note " << n;
        }
    }
}

TEST(SampleNotesTest, EveryRecordHoldsOnlyTheTextAfterItsHeader) {
    const Bytes file = SampleNotesFile({1998, 3, 20});
    // Leaves out the literal's terminating zero, so the byte after the text must be zero too.
    constexpr std::size_t kTextLength = sizeof kSampleText - 1;
    for (std::size_t n = 0; n < 9; ++n) {
        const NoteRecord record = NoteRecordAt(file, n);
        EXPECT_EQ(record.text(), kSampleText);
        for (std::size_t i = NoteRecord::kReservedOffset; i < NoteRecord::kSize; ++i) {
            const bool inText =
                i >= NoteRecord::kTextOffset && i < NoteRecord::kTextOffset + kTextLength;
            if (!inText) {
                ASSERT_EQ(record.bytes[i], 0) << "note " << n << " byte " << i;
            }
        }
    }
}

}  // namespace
}  // namespace vantory
