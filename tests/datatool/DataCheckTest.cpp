// The check of a data folder over files written here byte by byte.

#include "datatool/core/CheckReportText.h"
#include "datatool/core/DataCheck.h"

#include "base/core/ByteField.h"
#include "base/core/FileSystem.h"
#include "base/core/OptionsBlock.h"
#include "base/core/ParameterBlock.h"
#include "calendar/core/NoteRecord.h"
#include "contacts/core/ContactRecord.h"
#include "puzzle/core/PuzzleRecord.h"
#include "tests/support/FailingFileSystem.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

namespace vantory::datatool {
namespace {

// Replaces a file of that name, so a test can damage one file of a folder stored before. A failed
// ASSERT returns from this helper only; the test is marked as failed but runs on.
void Store(const char* name, const Bytes& bytes) { ASSERT_EQ(Files().WriteNew(name, bytes), IoStatus::Ok); }

template <std::size_t N>
Bytes BytesOf(const std::array<std::uint8_t, N>& a) {
    return Bytes(a.begin(), a.end());
}

// Lays down all five files in a state that gives no finding. The tests below then replace or
// remove single files, so each finding can be traced to that change.
void StoreCleanFolder() {
    ContactTexts t;
    t.category = "3";
    // GCC 12 at -O2 sees the inlined copy of a literal into a fresh string as an
    // overlapping one, with sizes past any string: a false report.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
#endif
    t.person = "A";
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
    Store("pelmosee", BytesOf(BuildRecord(t).bytes));
    NoteRecord note;
    note.SetDate({1998, 11, 25});
    note.SetFlag(2);
    note.SetText("x");
    Store("pelmotnf", BytesOf(note.bytes));
    Store("pelmoset", BytesOf(ParameterBlock::Created().Encode()));
    Store("pelmopto", BytesOf(OptionsBlock::Created().Encode()));
    Store("pelmopz", Bytes(PuzzleRecord::kSize, 0));
}

// The result points into the report passed in, so the report must be a variable that outlives it.
// An unknown name throws, which the test framework records as a failure.
const FileCheck& FileNamed(const CheckReport& r, const std::string& name) {
    for (const FileCheck& f : r.files)
        if (f.name == name) return f;
    throw std::runtime_error("no " + name);
}

// Puts place and text together as "record 0: ...". A finding about the file as a whole has an
// empty place and stands without the colon.
std::vector<std::string> Whats(const FileCheck& f) {
    std::vector<std::string> out;
    for (const Finding& x : f.findings) out.push_back((x.where.empty() ? "" : x.where + ": ") + x.what);
    return out;
}

TEST(DataCheckTest, AFolderAsTheProgramWritesItIsClean) {
    testing::TempDir dir;
    StoreCleanFolder();
    const CheckReport report = CheckDataFolder();
    // The report's text is added to the message only on failure, and then shows which finding was
    // not expected.
    EXPECT_EQ(report.ExitStatus(), 0) << CheckReportText(report);
    EXPECT_EQ(FileNamed(report, "pelmosee").records, 1u);
    EXPECT_EQ(FileNamed(report, "pelmopto").size, 1500u);
}

// All five files are checked in one run, each with its own damage, so a finding in one must not
// keep the others from being read.
TEST(DataCheckTest, FindsTrailingPiecesTerminatorsAndValuesOutOfRange) {
    testing::TempDir dir;
    StoreCleanFolder();
    ContactTexts t;
    t.category = "x";
    t.person = "B";
    Bytes contacts = BytesOf(BuildRecord(t).bytes);
    // Bytes 472 to 491 are the 20 bytes of the field. Filling every one leaves no room for the
    // zero that ends the text.
    std::fill(contacts.begin() + 472, contacts.begin() + 492, 'r');  // ref1 without its zero
    // GCC 12 at -O2 reports the move of the old 890 bytes into the grown vector
    // as an access past 890 (and, told not to, as a read of nothing): a false report.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Warray-bounds"
#pragma GCC diagnostic ignored "-Wstringop-overread"
#endif
    // The file now has 990 bytes: one whole record of 890 and a piece of 100.
    contacts.resize(contacts.size() + 100, 1);
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
    Store("pelmosee", contacts);

    Bytes notes;
    // One fault for each record: an impossible date, a flag above 4, and a date that the record
    // before it already has.
    for (const auto& [date, flag] : std::vector<std::pair<Date, int>>{{{1998, 2, 30}, 1}, {{1999, 1, 1}, 7}, {{1999, 1, 1}, 2}}) {
        NoteRecord n;
        n.SetDate(date);
        n.SetFlag(flag);
        notes.insert(notes.end(), n.bytes.begin(), n.bytes.end());
    }
    Store("pelmotnf", notes);

    ParameterBlock p = ParameterBlock::Created();
    p.homeX = 900;
    Store("pelmoset", BytesOf(p.Encode()));
    OptionsBlock o = OptionsBlock::Created();
    o.contactColumnWidths[5] = -4;
    o.directorColumns = 15;
    o.favourites[9] = 1;
    Store("pelmopto", BytesOf(o.Encode()));
    Bytes puzzle(PuzzleRecord::kSize, 0);
    WriteUInt16(puzzle.data() + 198, 0);
    // Each cell takes two bytes from offset 200, so cell 3 lies at 206. The value 16 is the first
    // one past the last cell, 15.
    WriteUInt16(puzzle.data() + 200 + 2 * 3, 16);  // easy board: cells 0..15
    std::fill(puzzle.begin() + 2200, puzzle.end(), 'p');
    Store("pelmopz", puzzle);

    const CheckReport report = CheckDataFolder();
    EXPECT_EQ(report.ExitStatus(), 1);
    EXPECT_EQ(FileNamed(report, "pelmosee").trailing, 100u);
    // The lists are compared whole, so an extra finding fails the test as well. What concerns the
    // file comes before what concerns its records.
    EXPECT_EQ(Whats(FileNamed(report, "pelmosee")),
              (std::vector<std::string>{"a trailing piece of 100 bytes after the last whole record (not read)",
                                        "record 0: Category: \"x\" is not a digit 0-9 (shown as 0)",
                                        "record 0: Ref 1: no terminating zero in its 20 bytes"}));
    EXPECT_EQ(Whats(FileNamed(report, "pelmotnf")),
              (std::vector<std::string>{"record 0: date 1998-02-30 is not a valid date",
                                        "record 1: flag 7 is outside 0-4 (no flag shown)",
                                        "record 2: a second note on 1999-01-01 (the first is record 1)"}));
    EXPECT_EQ(Whats(FileNamed(report, "pelmoset")).size(), 1u);
    EXPECT_EQ(Whats(FileNamed(report, "pelmopto")),
              (std::vector<std::string>{"offset 24: email column width -4 is outside 0..32767",
                                        "offset 84: Director columns 15 is not 1..14 or 99",
                                        "offset 436: reserved favourites flag 9 is 1, not 0"}));
    EXPECT_EQ(Whats(FileNamed(report, "pelmopz")),
              (std::vector<std::string>{"offset 206: column source of cell 3 is 16, outside the board's 16 cells",
                                        "offset 2200: picture path: no terminating zero in its 500 bytes"}));
    // The quotes around the x must be escaped in the JSON text, or the string would end early.
    const std::string json = CheckReportJson(report);
    EXPECT_NE(json.find("{\"where\": \"record 0\", \"what\": \"Category: \\\"x\\\" is not a digit 0-9 (shown as 0)\"}"),
              std::string::npos);
}

TEST(DataCheckTest, MissingShortAndUnreadableFiles) {
    testing::TempDir dir;
    StoreCleanFolder();
    ASSERT_TRUE(Files().Remove("pelmopz"));
    CheckReport report = CheckDataFolder();
    EXPECT_EQ(FileNamed(report, "pelmopz").state, FileState::Missing);
    EXPECT_EQ(report.ExitStatus(), 0);  // made when the puzzle window first opens
    // Unlike the puzzle file, this one is expected to be there, so its absence alone raises the
    // status to 1.
    ASSERT_TRUE(Files().Remove("pelmopto"));
    EXPECT_EQ(CheckDataFolder().ExitStatus(), 1);
    // One byte short of the block. The single finding expected below shows that the fields of a
    // short block are not judged as well.
    Store("pelmoset", Bytes(1499, 0));
    report = CheckDataFolder();
    EXPECT_EQ(Whats(FileNamed(report, "pelmoset")),
              (std::vector<std::string>{"shorter than its 1500-byte block: the program reads nothing from it"}));
    EXPECT_EQ(report.ExitStatus(), 1);

    testing::FailingFileSystem failing;
    failing.FailReads(true);
    // Put in place only now, as the files had to be stored and changed with a file system that
    // works.
    ScopedFileSystem scoped(failing);
    report = CheckDataFolder();
    EXPECT_EQ(FileNamed(report, "pelmosee").state, FileState::Unreadable);
    // The options file is still missing, which alone would give 1; a file that cannot be read
    // outweighs that.
    EXPECT_EQ(report.ExitStatus(), 2);
}

}  // namespace
}  // namespace vantory::datatool
