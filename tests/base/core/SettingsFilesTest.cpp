// Both settings files, byte for byte: what a first run creates, what each
// writer changes, and that a missing, short or unwritable file keeps its bytes.
#include "base/core/OptionsFile.h"
#include "base/core/ParameterFile.h"
#include "base/core/SharedState.h"

#include "base/core/ByteField.h"
#include "tests/support/FailingFileSystem.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace vantory {
namespace {

using testing::FailingFileSystem;
using testing::TempDir;
using Int32At = std::pair<std::size_t, std::int32_t>;

// Both files are built around a block of this size. The tests below expect a reader or an updating
// writer to refuse a file of 1499 bytes.
constexpr std::size_t kBlock = 1500;

// Every byte different from its neighbours and from any value a writer puts.
Bytes Patterned(std::size_t size = kBlock) {
    Bytes b(size);
    // The cast keeps the low eight bits, so the pattern runs 3, 10, 17, 24 and repeats after 256
    // bytes. A block shifted by a few bytes therefore fails the comparison.
    for (std::size_t i = 0; i < size; ++i) b[i] = static_cast<std::uint8_t>(i * 7 + 3);
    return b;
}

// Takes the block by value and patches that copy, so the caller's bytes stay as they were. Only a
// bare pointer goes to WriteInt32, so an offset must leave four bytes inside the block.
Bytes With(Bytes base, const std::vector<Int32At>& changes) {
    for (const auto& [offset, value] : changes) WriteInt32(base.data() + offset, value);
    return base;
}

// Lays the values out as consecutive 32-bit fields: Flags(400, {1, 0, 1}) gives {400, 1}, {404, 0}
// and {408, 1}.
std::vector<Int32At> Flags(std::size_t offset, std::vector<std::int32_t> values) {
    std::vector<Int32At> out;
    for (std::size_t i = 0; i < values.size(); ++i) out.emplace_back(offset + 4 * i, values[i]);
    return out;
}

// Keeps the order of the parts. With applies changes in that order, so for a repeated offset the
// last value would win.
std::vector<Int32At> Join(std::vector<std::vector<Int32At>> parts) {
    std::vector<Int32At> out;
    for (auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// Fills more of the block than the dialog's writer may store. The UpdateAll row then expects
// changes only at 84, in the 16 flags from 88 and in the 7 flags from 400.
OptionsBlock DialogChoices() {
    OptionsBlock chosen;
    chosen.directorColumns = 5;
    for (int i = 0; i < kChoiceCount; ++i) {
        // Buttons get 0, 1, 0, 1 and favourites 1, 0, 1, 0, so a writer that mixed up the two
        // arrays would fail.
        chosen.directorButtons[i] = i % 2;      // 16..19 must not reach the file
        chosen.favourites[i] = (i + 1) % 2;     // nor 7..19
    }
    chosen.contactWidthsSaved = 1;              // nor the contacts fields
    chosen.contactColumnWidths.fill(333);
    return chosen;
}

// A failed ASSERT in a helper returns from the helper only; the calling test is marked failed but
// runs on. Some tests call this twice for one path, so it has to replace a file that is already
// there.
void Write(const std::string& path, const Bytes& bytes) {
    ASSERT_EQ(Files().WriteNew(path, bytes), IoStatus::Ok);
}

// An empty optional is unequal to any Bytes value, so a file that could not be read cannot pass
// for one with empty or zero content.
std::optional<Bytes> Content(const std::string& path) { return Files().ReadAll(path); }

// One writer with its starting file and the exact bytes it may change. The failure test calls run
// twice in one directory, so run must not keep state between calls.
struct SettingsCase {
    const char* name;
    const char* file;
    bool startsMissing;    // else the file starts as Patterned()
    // Describes the writer, not the row's own start: SetHome starts with a file here but would
    // create a missing one. False puts the row into the UpdateOnlyWriter tests.
    bool createsWhenMissing;
    std::function<bool()> run;  // true when it reported success
    std::vector<Int32At> changes;  // on a zero block when starting missing
};

// GoogleTest finds this overload through the argument's namespace and prints the row's name in
// messages instead of a dump of the struct's bytes.
void PrintTo(const SettingsCase& c, std::ostream* os) { *os << c.name; }

// The table is built on the first call, so callers do not depend on the order in which static
// objects are initialized. Rows without startsMissing feed the BlockWriter tests as well.
const std::vector<SettingsCase>& Cases() {
    static const std::vector<SettingsCase> cases = {
        {"ParameterCreated", kParameterFileName, true, true,
         [] { return CreateParameterFileIfMissing() == CreateResult::Created; },
         {{40, 250}, {44, 250}}},
        {"NotesChangedSignal", kParameterFileName, false, false,
         [] {
             // The callback returns true to have the block stored. With false, UpdateParameters
             // also reports Ok but leaves the file alone, so this result must be true for the
             // change to reach the disk.
             return UpdateParameters([](ParameterBlock& b) {
                        b.notesChanged = 1;
                        return true;
                    }) == IoStatus::Ok;
         },
         {{0, 1}}},
        {"SetHome", kParameterFileName, false, true,
         [] {
             ParameterBlock copy;
             // The copy is freshly made while the file is patterned. Since only bytes 40 to 47 may
             // change, the rest of the stored block has to come from the file and not from this
             // copy.
             const auto r = WriteHome(copy, 11, -22);
             return r.status == IoStatus::Ok && !r.notice;
         },
         {{40, 11}, {44, -22}}},
        {"SetHomeCreatesMissingFile", kParameterFileName, true, true,
         [] {
             ParameterBlock copy;
             // With no file to read, the block is built from the copy, whose other fields encode
             // to zero. The caller also gets the notice that a file is being created.
             const auto r = WriteHome(copy, 300, 120);
             return r.status == IoStatus::Ok && r.notice &&
                    *r.notice == UserMessage{"creating parameter file",
                                             "New parameter file will be created",
                                             MessageIcon::Information};
         },
         {{40, 300}, {44, 120}}},
        {"OptionsCreated", kOptionsFileName, true, true,
         [] { return CreateOptionsFileIfMissing() == CreateResult::Created; },
         Join({{{84, 2}},
               Flags(88, {1, 1, 1, 1, 1, 1, 1, 0, 0, 1, 1, 1, 1, 1, 1, 1}),
               Flags(400, {1, 1, 1, 1, 1, 1, 1})})},
        {"UpdateAll", kOptionsFileName, false, false,
         [] { return SaveDirectorChoices(DialogChoices()) == IoStatus::Ok; },
         Join({{{84, 5}},
               Flags(88, {0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1}),
               Flags(400, {1, 0, 1, 0, 1, 0, 1})})},
        {"SetColumnWidths", kOptionsFileName, false, false,
         [] {
             // Stores nine widths at offsets 4 to 36 and sets the flag at offset 0. The reset row
             // after this one expects only that flag to be cleared, with the old widths still in
             // the file.
             return SaveContactColumnWidths({10, 20, 30, 40, 50, 60, 70, 80, 90}) ==
                    IoStatus::Ok;
         },
         Join({{{0, 1}}, Flags(4, {10, 20, 30, 40, 50, 60, 70, 80, 90})})},
        {"ResetColumnWidths", kOptionsFileName, false, false,
         [] { return ForgetContactColumnWidths() == IoStatus::Ok; }, {{0, 0}}},
    };
    return cases;
}

// Copies the matching rows in table order. The parameter is a plain function pointer, so a lambda
// passed here cannot capture anything.
std::vector<SettingsCase> Select(bool (*keep)(const SettingsCase&)) {
    std::vector<SettingsCase> out;
    for (const SettingsCase& c : Cases())
        if (keep(c)) out.push_back(c);
    return out;
}

// Becomes the last part of the test's name, so row names must be unique and use only letters,
// digits and underscores.
std::string CaseName(const ::testing::TestParamInfo<SettingsCase>& info) { return info.param.name; }

class SettingsBytes : public ::testing::TestWithParam<SettingsCase> {
protected:
    // GoogleTest builds a new fixture for each parameter, so one row's files do not carry over to
    // the next.
    TempDir dir_;
};

TEST_P(SettingsBytes, EveryByteAfterward) {
    const SettingsCase& c = GetParam();
    if (!c.startsMissing) Write(c.file, Patterned());
    EXPECT_TRUE(c.run());
    // Compares the whole file, which checks its length too. For SetHome that means 8 new bytes and
    // 1492 untouched ones.
    EXPECT_EQ(Content(c.file), With(c.startsMissing ? Bytes(kBlock) : Patterned(), c.changes));
}

INSTANTIATE_TEST_SUITE_P(All, SettingsBytes, ::testing::ValuesIn(Cases()), CaseName);

// Writers that change a block already on disk.
class BlockWriter : public SettingsBytes {};

// Goes through both ways to fail: first the write stops at 700, inside the 1500-byte block, then
// the write succeeds and the rename fails. Either way the old block must still be complete.
TEST_P(BlockWriter, FailedWriteLeavesTheOldBlock) {
    const SettingsCase& c = GetParam();
    Write(c.file, Patterned());
    for (const bool failRename : {false, true}) {
        // A new object for each pass, so the first pass's write limit does not carry over into the
        // rename pass.
        FailingFileSystem failing;
        failing.FailWritesAfter(failRename ? FailingFileSystem::kUnlimited : 700);
        failing.FailRenames(failRename);
        ScopedFileSystem scope(failing);
        EXPECT_FALSE(c.run());
        EXPECT_EQ(Content(c.file), Patterned()) << (failRename ? "rename" : "write");
    }
}

// On POSIX systems a rename needs write permission on the directory, not on the file it replaces.
// A writer that swaps in a new file must therefore respect the read-only mode itself.
TEST_P(BlockWriter, ReadOnlyFileIsNotReplaced) {
    const SettingsCase& c = GetParam();
    Write(c.file, Patterned());
    std::filesystem::permissions(c.file, std::filesystem::perms::owner_read);
    EXPECT_FALSE(c.run());
    EXPECT_EQ(Content(c.file), Patterned());
}

// The file has 1509 bytes. A writer that stored only its 1500-byte block would cut off the last
// nine.
TEST_P(BlockWriter, LongerFileKeepsItsTail) {
    const SettingsCase& c = GetParam();
    Write(c.file, Patterned(kBlock + 9));
    EXPECT_TRUE(c.run());
    EXPECT_EQ(Content(c.file), With(Patterned(kBlock + 9), c.changes));
}

INSTANTIATE_TEST_SUITE_P(Writers, BlockWriter,
                         ::testing::ValuesIn(Select([](const SettingsCase& c) {
                             // Keeps five rows: NotesChangedSignal, SetHome, UpdateAll,
                             // SetColumnWidths and ResetColumnWidths.
                             return !c.startsMissing;
                         })),
                         CaseName);

// Writers that never create the file.
class UpdateOnlyWriter : public SettingsBytes {};

TEST_P(UpdateOnlyWriter, MissingFileStaysMissing) {
    EXPECT_FALSE(GetParam().run());
    EXPECT_FALSE(Files().Exists(GetParam().file));
}

// At 1499 bytes the fields to be changed would all fit, yet the writer must refuse the file and
// neither pad it nor start it afresh.
TEST_P(UpdateOnlyWriter, ShortFileIsKept) {
    Write(GetParam().file, Patterned(kBlock - 1));
    EXPECT_FALSE(GetParam().run());
    EXPECT_EQ(Content(GetParam().file), Patterned(kBlock - 1));
}

INSTANTIATE_TEST_SUITE_P(Writers, UpdateOnlyWriter,
                         ::testing::ValuesIn(Select([](const SettingsCase& c) {
                             // SetHome drops out here, because it starts a new block when it
                             // cannot read a whole one.
                             return !c.createsWhenMissing;
                         })),
                         CaseName);

// Ten bytes are no valid block, but creation only asks whether the file exists. With writes and
// renames set to fail, Existed also shows that no write was needed to find out.
TEST(SettingsCreation, ExistingFileIsNeverWritten) {
    TempDir dir;
    Write(kParameterFileName, Patterned(10));
    Write(kOptionsFileName, Patterned(10));
    FailingFileSystem noWrites;
    noWrites.FailWritesAfter(0);
    noWrites.FailRenames(true);
    ScopedFileSystem scope(noWrites);
    EXPECT_EQ(CreateParameterFileIfMissing(), CreateResult::Existed);
    EXPECT_EQ(CreateOptionsFileIfMissing(), CreateResult::Existed);
    EXPECT_EQ(Content(kParameterFileName), Patterned(10));
}

TEST(SettingsCreation, UnwritableDirectoryIsSkipped) {
    TempDir dir;
    FailingFileSystem noWrites;
    // Lets the write begin and then break off, so the later check also covers a partly written
    // file left under the real name.
    noWrites.FailWritesAfter(10);
    ScopedFileSystem scope(noWrites);
    EXPECT_EQ(CreateOptionsFileIfMissing(), CreateResult::CouldNotCreate);
    EXPECT_FALSE(Files().Exists(kOptionsFileName));
}

TEST(ParameterFile, ReadModifyWriteSeesTheBlockAndMayDeclineToWrite) {
    TempDir dir;
    Write(kParameterFileName, With(Bytes(kBlock), {{0, 1}, {40, 7}}));
    // The block holds 1 at this field, so -1 would show that the callback never ran.
    std::int32_t seen = -1;
    EXPECT_EQ(UpdateParameters([&](ParameterBlock& b) {
                  seen = b.notesChanged;
                  b.homeX = 99;  // declined below, so never stored
                  return false;
              }),
              IoStatus::Ok);
    EXPECT_EQ(seen, 1);
    ASSERT_TRUE(ReadParameters());
    EXPECT_EQ(ReadParameters()->homeX, 7);
}

TEST(ParameterFile, ReadOnlyWantsAWholeBlock) {
    TempDir dir;
    EXPECT_FALSE(ReadParameters());
    // The home at offset 40 lies well inside these 1499 bytes, but a block that is one byte short
    // is refused as a whole.
    Write(kParameterFileName, With(Bytes(kBlock - 1), {{40, 5}}));
    EXPECT_FALSE(ReadParameters());
    Write(kParameterFileName, With(Bytes(kBlock), {{40, 5}, {44, 6}}));
    const auto block = ReadParameters();
    ASSERT_TRUE(block);
    EXPECT_EQ(std::pair(block->homeX, block->homeY), std::pair(5, 6));
}

TEST(ParameterFile, SetHomeKeepsTheViewCopyWhenNoWholeBlockIsRead) {
    TempDir dir;
    // Bytes 40 to 47 exist in this 100-byte file, yet they are not used. The new block comes from
    // the view's copy, so its notesChanged lands at offset 0 and the old pattern disappears.
    Write(kParameterFileName, Patterned(100));
    ParameterBlock copy;
    copy.notesChanged = 1;  // left from an earlier successful read
    const auto result = WriteHome(copy, 3, 4);
    EXPECT_TRUE(result.notice);
    EXPECT_EQ(Content(kParameterFileName), With(Bytes(kBlock), {{0, 1}, {40, 3}, {44, 4}}));

    // Now a whole block can be read, so the copy takes over the file's contents with the new home
    // on top, and its earlier notesChanged is replaced.
    Write(kParameterFileName, Patterned());
    EXPECT_FALSE(WriteHome(copy, 8, 9).notice);
    // Decode wants a span of fixed length. The temporary from With lives until the end of the full
    // expression, so the span stays valid through Decode and Encode.
    EXPECT_EQ(copy.Encode(), ParameterBlock::Decode(std::span<const std::uint8_t, kBlock>(
                                 With(Patterned(), {{40, 8}, {44, 9}}).data(), kBlock))
                                 .Encode());
}

// The notice comes before the write, and a home that could not be stored
// leaves the view's copy (and so the home it draws) as it was.
TEST(ParameterFile, SetHomeNoticeComesFirstAndAFailureKeepsTheViewCopy) {
    TempDir dir;
    ParameterBlock copy;
    copy.homeX = 60;
    bool existedAtNotice = true;
    // A directory under the file's name makes the write fail without a failing file system.
    ASSERT_TRUE(std::filesystem::create_directory(kParameterFileName));
    const auto failed = WriteHome(copy, 3, 4, [&](const UserMessage&) { existedAtNotice = Files().Exists(kParameterFileName); });
    EXPECT_EQ(failed.status, IoStatus::WriteFailed);
    ASSERT_TRUE(failed.failure);
    EXPECT_EQ(failed.failure->caption, "Something wrong here");
    EXPECT_EQ(copy.homeX, 60);

    std::filesystem::remove(kParameterFileName);
    // The callback looks at the disk while WriteHome is still running, so false means that the
    // notice came before the file existed.
    const auto created = WriteHome(copy, 3, 4, [&](const UserMessage&) { existedAtNotice = Files().Exists(kParameterFileName); });
    EXPECT_FALSE(existedAtNotice);
    EXPECT_FALSE(created.failure);
    EXPECT_EQ(copy.homeX, 3);
}

// Starts from values that no default gives, so a test can tell a field that was read or reset from
// one that was left alone. Index 19 is the last of the favourites.
class OptionsReader : public ::testing::Test {
protected:
    OptionsReader() {
        state_.directorColumns = 7;
        state_.directorButtons[3] = 5;
        state_.favourites[19] = 5;
    }
    TempDir dir_;
    SharedState state_;
};

// Reading goes further than the dialog's writer: 20 buttons from offset 88 and 20 favourites from
// 400. The patterned values must arrive as whole integers, not reduced to 0 or 1.
TEST_F(OptionsReader, CopiesColumnsAndAllFortyFlagsExactly) {
    Bytes file = Patterned();
    Write(kOptionsFileName, file);
    ReadOptions(state_);
    EXPECT_EQ(state_.directorColumns, ReadInt32(file.data() + 84));
    for (int i = 0; i < kChoiceCount; ++i) {
        EXPECT_EQ(state_.directorButtons[i], ReadInt32(file.data() + 88 + 4 * i)) << i;
        EXPECT_EQ(state_.favourites[i], ReadInt32(file.data() + 400 + 4 * i)) << i;
    }
}

TEST_F(OptionsReader, MissingOrShortFileOnlyResetsTheColumns) {
    SharedState expected = state_;
    // The same number of columns that a newly created options file holds at offset 84.
    expected.directorColumns = 2;
    ReadOptions(state_);
    EXPECT_EQ(state_, expected);
    // The first read left 2 here. Without setting 7 again, the second read could do nothing and
    // still pass.
    state_.directorColumns = 7;
    Write(kOptionsFileName, Patterned(kBlock - 1));
    ReadOptions(state_);
    EXPECT_EQ(state_, expected);
}

}  // namespace
}  // namespace vantory
