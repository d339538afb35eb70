/*
 * Checks how a puzzle moves between a board and its 2700-byte record, and how failures are
 * reported. Difficulty sits at byte 198, the column sources at 200, the row sources at 1000 and
 * the picture path at 2200. Tests put a known record in place with Store, call a save, restore,
 * link or reset, then compare the file through Content. Failure tests install a FailingFileSystem
 * for the rest of their scope, after storing the record where one is needed.
 */
#include "puzzle/core/PuzzleFile.h"

#include "puzzle/core/PuzzleMessages.h"
#include "puzzle/core/PuzzleRecord.h"
#include "tests/support/FailingFileSystem.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <string>

namespace vantory {
namespace {

constexpr std::int64_t kSecond = 914544000;

class PuzzleFileTest : public ::testing::Test {
protected:
    static Bytes Content() { return Files().ReadAll(kPuzzleFileName).value_or(Bytes{}); }
    static void Store(const Bytes& bytes) {
        ASSERT_EQ(Files().WriteNew(kPuzzleFileName, bytes), IoStatus::Ok);
    }
    // A record with every reserved byte and the path set, to see them kept.
    static Bytes MarkedRecord() {
        Bytes bytes(PuzzleRecord::kSize, 0);
        for (std::size_t i = 0; i < 198; ++i) bytes[i] = 0xA5;
        for (std::size_t i = 1800; i < 2200; ++i) bytes[i] = 0x5A;
        PuzzleRecord record(bytes);
        record.SetPicturePath("/pics/sea.bmp");
        return Bytes(record.Bytes().begin(), record.Bytes().end());
    }
    // The fixed second gives the same board for the same difficulty on each call, so tests can
    // build it anew instead of sharing one.
    static PuzzleBoard ShuffledBoard(PuzzleDifficulty d) {
        PuzzleBoard board;
        board.SetPictureSize(440, 440);
        board.SetDifficultyAndShuffle(d, kSecond);
        return board;
    }

    // GoogleTest builds a new fixture object for each test, so each starts with its own directory
    // and no puzzle file.
    testing::TempDir dir_;
};

// Joins the low byte at offset with the high byte after it, so 0x90 0x01 reads as 400.
std::uint16_t At16(const Bytes& b, std::size_t offset) {
    return static_cast<std::uint16_t>(b[offset] | (b[offset + 1] << 8));
}

TEST_F(PuzzleFileTest, EnsureCreatesAZeroRecordAndLeavesAnExistingFileAlone) {
    ASSERT_EQ(EnsurePuzzleFile(), IoStatus::Ok);
    EXPECT_EQ(Content(), Bytes(2700, 0));
    // Three bytes are far too short for a record, and still the file must stay: its existence is
    // enough for Ensure.
    Store(Bytes{1, 2, 3});
    ASSERT_EQ(EnsurePuzzleFile(), IoStatus::Ok);
    EXPECT_EQ(Content(), (Bytes{1, 2, 3}));
}

TEST_F(PuzzleFileTest, SaveWritesTheBoardAtItsOffsetsAndKeepsTheRest) {
    for (const auto d : {PuzzleDifficulty::Easy, PuzzleDifficulty::VeryHard}) {
        Bytes before = MarkedRecord();
        before.push_back(0x77);  // a byte past the record survives too
        Store(before);
        const PuzzleBoard board = ShuffledBoard(d);
        EXPECT_EQ(SavePuzzle(board), PuzzleSavedMessage());

        const Bytes after = Content();
        ASSERT_EQ(after.size(), 2701u);
        EXPECT_EQ(At16(after, 198), static_cast<std::uint16_t>(d));
        // All 400 entries are compared for the easy board too, though it uses 16: the save writes
        // the full arrays, not just the entries in use.
        for (std::size_t i = 0; i < 400; ++i) {
            ASSERT_EQ(At16(after, 200 + 2 * i), board.ColumnSource()[i]) << i;
            ASSERT_EQ(At16(after, 1000 + 2 * i), board.RowSource()[i]) << i;
        }
        EXPECT_TRUE(std::equal(before.begin(), before.begin() + 198, after.begin()));
        EXPECT_TRUE(std::equal(before.begin() + 1800, before.end(), after.begin() + 1800));

        PuzzleBoard restored;
        restored.SetPictureSize(440, 440);
        const RestoreResult result = RestorePuzzle(restored);
        EXPECT_FALSE(result.message);
        EXPECT_EQ(restored.Difficulty(), d);
        EXPECT_EQ(restored.ColumnSource(), board.ColumnSource());
        EXPECT_EQ(restored.CorrectCount(), board.CorrectCount());
    }
}

TEST_F(PuzzleFileTest, SaveOfAnInactiveBoardDoesNothing) {
    PuzzleBoard board = ShuffledBoard(PuzzleDifficulty::Easy);
    board.Deactivate();
    EXPECT_EQ(SavePuzzle(board), std::nullopt);
    EXPECT_FALSE(Files().Exists(kPuzzleFileName));
}

TEST_F(PuzzleFileTest, RestoreWithNothingSavedGivesAnEasyBoardOfTheTopLeftPiece) {
    PuzzleBoard board = ShuffledBoard(PuzzleDifficulty::Hard);
    const RestoreResult result = RestorePuzzle(board);
    EXPECT_FALSE(result.message);
    ASSERT_TRUE(result.check);
    EXPECT_EQ(board.Difficulty(), PuzzleDifficulty::Easy);
    // The new record is all zeros: difficulty 0 is easy, and every cell shows piece 0. Just cell 0
    // matches, so the count is 1.
    EXPECT_EQ(board.CorrectCount(), 1);
    EXPECT_EQ(Content(), Bytes(2700, 0));
}

TEST_F(PuzzleFileTest, RestoreRefusesAHostileRecordAndKeepsTheBoard) {
    struct Case {
        std::uint16_t difficulty;
        std::size_t offset;  // of one cell number to spoil
        std::uint16_t cell;
    };
    const Case cases[] = {
        {4, 200, 0},            // no such level
        {0xFFFF, 200, 0},       // -1
        {0, 200 + 2 * 15, 16},  // easy, column source off the board
        {0, 1000, 16},          // easy, row source off the board
        {3, 1000 + 2 * 399, 400},
        {2, 200 + 2 * 50, 0xFFFF},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offset);
        // A zero record is valid, so each case has a single fault. Entry 15 of an easy board lies
        // at 200 + 2 * 15 = 230, and 16 there is one above the highest cell number. The refused
        // file must stay as it was, without repair.
        Bytes bytes(2700, 0);
        bytes[198] = static_cast<std::uint8_t>(c.difficulty);
        bytes[199] = static_cast<std::uint8_t>(c.difficulty >> 8);
        bytes[c.offset] = static_cast<std::uint8_t>(c.cell);
        bytes[c.offset + 1] = static_cast<std::uint8_t>(c.cell >> 8);
        Store(bytes);
        PuzzleBoard board = ShuffledBoard(PuzzleDifficulty::Medium);
        const auto sources = board.ColumnSource();
        const RestoreResult result = RestorePuzzle(board);
        EXPECT_EQ(result.message, DamagedSavedPuzzleMessage());
        EXPECT_FALSE(result.check);
        EXPECT_EQ(board.Difficulty(), PuzzleDifficulty::Medium);
        EXPECT_EQ(board.ColumnSource(), sources);
        EXPECT_EQ(Content(), bytes);
    }
}

TEST_F(PuzzleFileTest, AShortUnreadableOrReadOnlyFileIsReportedAndNothingWritten) {
    // One byte short of a record is enough to be refused. StoredPicturePath has no status to
    // return, so a failed read looks like an unset path.
    Store(Bytes(2699, 0));
    PuzzleBoard board = ShuffledBoard(PuzzleDifficulty::Easy);
    EXPECT_EQ(RestorePuzzle(board).message, PuzzleFileErrorMessage());
    EXPECT_EQ(SavePuzzle(board), PuzzleFileErrorMessage());
    EXPECT_EQ(ResetPicturePath(), IoStatus::ReadFailed);
    EXPECT_EQ(LinkPicturePath("/a", "b.bmp").status, IoStatus::ReadFailed);
    EXPECT_EQ(StoredPicturePath(), "");
    EXPECT_EQ(Content(), Bytes(2699, 0));

    Store(MarkedRecord());
    testing::FailingFileSystem failing;
    const ScopedFileSystem scoped(failing);
    failing.FailReads(true);
    EXPECT_EQ(SavePuzzle(board), PuzzleFileErrorMessage());
    EXPECT_EQ(RestorePuzzle(board).message, PuzzleFileErrorMessage());
    EXPECT_EQ(StoredPicturePath(), "");
    // Content reads through the same failing file system, so reads must work again before the file
    // can be compared.
    failing.FailReads(false);
    EXPECT_EQ(Content(), MarkedRecord());

    // A read-only file cannot be opened for writing: refused, not replaced.
    failing.MakeFilesReadOnly(true);
    EXPECT_EQ(SavePuzzle(board), PuzzleFileErrorMessage());
    EXPECT_EQ(ResetPicturePath(), IoStatus::OpenFailed);
    EXPECT_EQ(LinkPicturePath("/a", "b.bmp").status, IoStatus::OpenFailed);
    EXPECT_EQ(Content(), MarkedRecord());
}

TEST_F(PuzzleFileTest, AFailedWriteIsReportedAndLeavesTheOldRecord) {
    Store(MarkedRecord());
    testing::FailingFileSystem failing;
    const ScopedFileSystem scoped(failing);
    // The budgets stop the write of a 2700-byte record at its start, part of the way through and
    // at its last byte.
    for (const std::size_t budget : {std::size_t{0}, std::size_t{1000}, std::size_t{2699}}) {
        failing.FailWritesAfter(budget);
        EXPECT_EQ(SavePuzzle(ShuffledBoard(PuzzleDifficulty::Hard)), PuzzleFileErrorMessage());
        EXPECT_EQ(ResetPicturePath(), IoStatus::WriteFailed);
        EXPECT_EQ(LinkPicturePath("/b", "c.bmp").status, IoStatus::WriteFailed);
        EXPECT_EQ(Content(), MarkedRecord()) << budget;
    }
    failing.FailWritesAfter(testing::FailingFileSystem::kUnlimited);
    // The bytes can all be written now and the rename is what fails: the old record has to survive
    // up to that step.
    failing.FailRenames(true);
    EXPECT_EQ(SavePuzzle(ShuffledBoard(PuzzleDifficulty::Hard)), PuzzleFileErrorMessage());
    EXPECT_EQ(Content(), MarkedRecord());
}

TEST_F(PuzzleFileTest, EnsureThatCannotWriteReportsAndLeavesNoPartialFile) {
    testing::FailingFileSystem failing;
    const ScopedFileSystem scoped(failing);
    failing.FailWritesAfter(100);
    EXPECT_EQ(EnsurePuzzleFile(), IoStatus::WriteFailed);
    // A partial file would do lasting harm: Ensure leaves an existing file alone, and a restore
    // refuses a short one.
    EXPECT_FALSE(Files().Exists(kPuzzleFileName));
    PuzzleBoard board = ShuffledBoard(PuzzleDifficulty::Easy);
    EXPECT_EQ(RestorePuzzle(board).message, PuzzleFileErrorMessage());
    EXPECT_EQ(board.Difficulty(), PuzzleDifficulty::Easy);
}

TEST_F(PuzzleFileTest, LinkStoresTheJoinedPathAndResetClearsIt) {
    struct Case {
        const char* folder;
        const char* name;
        const char* stored;
    };
    // The separator follows the folder's style and is left out when the folder already ends in
    // one, so the bare drive root does not get a second backslash.
    const Case cases[] = {
        {R"(C:\PICS)", "SEA.BMP", R"(C:\PICS\SEA.BMP)"},
        {R"(D:\)", "SEA.BMP", R"(D:\SEA.BMP)"},
        {"/a", "b.bmp", "/a/b.bmp"},
        {"/", "b.bmp", "/b.bmp"},
    };
    for (const auto& c : cases) {
        Store(MarkedRecord());
        const LinkResult result = LinkPicturePath(c.folder, c.name);
        EXPECT_EQ(result.status, IoStatus::Ok);
        EXPECT_FALSE(result.message);
        EXPECT_EQ(StoredPicturePath(), c.stored);
        const Bytes bytes = Content();
        // The rest of the old, longer path is zero-filled.
        EXPECT_TRUE(std::all_of(bytes.begin() + 2200 + std::string(c.stored).size(), bytes.end(),
                                [](std::uint8_t b) { return b == 0; }));
        EXPECT_TRUE(std::equal(bytes.begin(), bytes.begin() + 2200, MarkedRecord().begin()));
    }
    ASSERT_EQ(ResetPicturePath(), IoStatus::Ok);
    EXPECT_EQ(StoredPicturePath(), "");
}

TEST_F(PuzzleFileTest, PathLengthLimits) {
    Store(MarkedRecord());
    // Longer than the 250 bytes the first paint opens: refused, old path kept.
    for (const std::size_t length : {248u, 497u}) {
        // The limit covers the joined path: "/p/" adds 3, so 248 gives 251 and is refused, while
        // 247 gives exactly 250 and is stored.
        const LinkResult tooLong = LinkPicturePath("/p", std::string(length, 'n'));
        EXPECT_EQ(tooLong.message, PicturePathTooLongMessage()) << length;
        EXPECT_EQ(StoredPicturePath(), "/pics/sea.bmp") << length;
    }
    ASSERT_EQ(LinkPicturePath("/p", std::string(247, 'n')).status, IoStatus::Ok);
    EXPECT_EQ(StoredPicturePath(), "/p/" + std::string(247, 'n'));

    // A record written elsewhere with a longer path is opened cut to 250 bytes.
    PuzzleRecord record(Content());
    // The record itself accepts what a link refuses: 499 characters and the ending zero just fill
    // the 500-byte field.
    ASSERT_TRUE(record.SetPicturePath("/p/" + std::string(496, 'n')));
    Store(Bytes(record.Bytes().begin(), record.Bytes().end()));
    EXPECT_EQ(StoredPicturePath(), "/p/" + std::string(247, 'n'));
}

TEST_F(PuzzleFileTest, ResetClearsOnlyThePathUpToItsZero) {
    Bytes bytes = MarkedRecord();
    bytes[2200 + 20] = 'x';  // after the zero that ends "/pics/sea.bmp"
    Store(bytes);
    ASSERT_EQ(ResetPicturePath(), IoStatus::Ok);
    Bytes expected = bytes;
    // The path has 13 characters, so its zero is at 2213 and the x at 2220 lies beyond it. Reset
    // clears bytes 2200 to 2212 and stops, unlike a link, which zero-fills to the end of the
    // record.
    std::fill(expected.begin() + 2200, expected.begin() + 2200 + 13, std::uint8_t{0});
    EXPECT_EQ(Content(), expected);
}

TEST_F(PuzzleFileTest, ResetAndLinkNeverCreateTheFile) {
    // Unlike Ensure and a restore, these two need an existing file; a missing one is an error, not
    // a reason to create it.
    EXPECT_EQ(ResetPicturePath(), IoStatus::OpenFailed);
    EXPECT_EQ(LinkPicturePath("/a", "b.bmp").status, IoStatus::OpenFailed);
    EXPECT_FALSE(Files().Exists(kPuzzleFileName));
}

}  // namespace
}  // namespace vantory
