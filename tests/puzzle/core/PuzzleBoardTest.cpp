/*
 * Checks the puzzle board's rules in memory, with no window or file. Helpers build boards from a
 * known arrangement, so a test decides which cells are wrong and reads the effect from the counts,
 * the sources and the returned CheckResult. Time enters as a second passed to the shuffle or to
 * Tick, or through a fixed clock, which makes shuffles repeatable. Where correct pieces or
 * geometry matter, the picture size is set before the board is loaded or shuffled.
 */
#include "puzzle/core/PuzzleBoard.h"

#include "base/core/Clock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <vector>

namespace vantory {
namespace {

constexpr std::int64_t kSecond = 914544000;  // any fixed moment

// Every cell holds its own piece, which is the solved arrangement. The array is filled past an
// easy board's 16 entries too, so it serves all four difficulties.
PuzzleBoard::Sources Identity() {
    PuzzleBoard::Sources s{};
    std::iota(s.begin(), s.end(), std::uint16_t{0});
    return s;
}

// The same array serves as column and row source, so a piece moves as a whole. EXPECT_TRUE is used
// because a failing ASSERT_TRUE returns void, which a function returning a board cannot do.
PuzzleBoard BoardOf(PuzzleDifficulty d, std::int32_t w, std::int32_t h,
                    const PuzzleBoard::Sources& sources = Identity()) {
    PuzzleBoard board;
    board.SetPictureSize(w, h);
    EXPECT_TRUE(board.Load(static_cast<std::int32_t>(d), sources, sources));
    return board;
}

// Sorts a copy of the first Pieces() entries; in a permutation, entry i must then be i. A
// duplicate breaks the match: {0, 2, 2, 3} fails at i = 1.
bool IsPermutation(const PuzzleBoard& board) {
    std::vector<std::uint16_t> cells(board.ColumnSource().begin(),
                                     board.ColumnSource().begin() + board.Pieces());
    std::sort(cells.begin(), cells.end());
    for (std::size_t i = 0; i < cells.size(); ++i)
        if (cells[i] != i) return false;
    return true;
}

// Cells are numbered down the columns: cell n lies in column n / side and row n % side. Cell sizes
// are rounded down, so Hard at width 437 has 43-pixel columns and cell 90, in column 9, starts at
// 9 * 43 = 387.
TEST(PuzzleBoardTest, CellGeometry) {
    struct Case {
        PuzzleDifficulty d;
        std::int32_t w, h, cell, x, y, cellW, cellH;
    };
    const Case cases[] = {
        {PuzzleDifficulty::Easy, 440, 440, 1, 0, 110, 110, 110},
        {PuzzleDifficulty::Easy, 440, 440, 4, 110, 0, 110, 110},
        {PuzzleDifficulty::Medium, 440, 440, 63, 385, 385, 55, 55},
        {PuzzleDifficulty::Hard, 437, 440, 90, 387, 0, 43, 44},
        {PuzzleDifficulty::VeryHard, 440, 440, 21, 22, 22, 22, 22},
        {PuzzleDifficulty::VeryHard, 15, 440, 399, 0, 418, 0, 22},  // narrower than the grid
        {PuzzleDifficulty::Easy, 900, 1200, 15, 330, 330, 110, 110},  // cut to 440
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell);
        const PuzzleBoard board = BoardOf(c.d, c.w, c.h);
        EXPECT_EQ(board.CellX(c.cell), c.x);
        EXPECT_EQ(board.CellY(c.cell), c.y);
        EXPECT_EQ(board.CellWidth(), c.cellW);
        EXPECT_EQ(board.CellHeight(), c.cellH);
    }
}

// A shared edge belongs to the cell on its left or above it: with 110-pixel cells, x = 110 is
// still column 0 and x = 111 is column 1. The outer edge counts too, so ten columns of 43 pixels
// end at 430, which hits cell 90, while 431 hits nothing.
TEST(PuzzleBoardTest, HitTestTakesTheLowerCellOnAnEdgeAndNoneOutsideTheCells) {
    struct Case {
        PuzzleDifficulty d;
        std::int32_t w, x, y;
        std::optional<std::int32_t> cell;
    };
    const Case cases[] = {
        {PuzzleDifficulty::Easy, 440, 0, 110, 0},  // edge between cells 0 and 1
        {PuzzleDifficulty::Easy, 440, 0, 111, 1},
        {PuzzleDifficulty::Easy, 440, 110, 0, 0},
        {PuzzleDifficulty::Easy, 440, 111, 0, 4},
        {PuzzleDifficulty::Easy, 440, 439, 439, 15},
        {PuzzleDifficulty::Easy, 440, 441, 0, std::nullopt},
        {PuzzleDifficulty::Easy, 440, -1, 0, std::nullopt},
        {PuzzleDifficulty::Hard, 437, 430, 0, 90},
        {PuzzleDifficulty::Hard, 437, 431, 0, std::nullopt},  // the strip of no cell
        {PuzzleDifficulty::Hard, 437, 436, 200, std::nullopt},
        {PuzzleDifficulty::VeryHard, 15, 0, 23, 1},  // 0-pixel columns
        {PuzzleDifficulty::VeryHard, 15, 1, 23, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        EXPECT_EQ(BoardOf(c.d, c.w, 440).HitTest(c.x, c.y), c.cell);
    }
}

TEST(PuzzleBoardTest, ShufflesInOneSecondAreEqualAndEachIsAPermutation) {
    const FixedClock clock(MakeLocalTime(1998, 11, 25, 10, 30, 5));
    const ScopedClock scoped(clock);
    PuzzleBoard first, second, later;
    ASSERT_TRUE(first.SetDifficultyAndShuffle(PuzzleDifficulty::VeryHard));
    ASSERT_TRUE(second.SetDifficultyAndShuffle(PuzzleDifficulty::VeryHard));
    // The first two shuffles take their second from the scoped clock; this one is given the next
    // second. With 400 pieces, an equal order by chance is practically impossible.
    ASSERT_TRUE(later.SetDifficultyAndShuffle(PuzzleDifficulty::VeryHard, clock.Now().epochSeconds + 1));
    EXPECT_EQ(first.ColumnSource(), second.ColumnSource());
    EXPECT_NE(first.ColumnSource(), later.ColumnSource());
    EXPECT_TRUE(IsPermutation(first));
    EXPECT_TRUE(std::equal(first.ColumnSource().begin(), first.ColumnSource().begin() + 400,
                           first.RowSource().begin()));
}

TEST(PuzzleBoardTest, PiecesLandingRightInAShuffleAreNotAnnounced) {
    for (std::int64_t t = kSecond; t < kSecond + 50; ++t) {
        PuzzleBoard board;
        board.SetPictureSize(440, 440);
        const auto check = board.SetDifficultyAndShuffle(PuzzleDifficulty::Easy, t);
        ASSERT_TRUE(check);
        EXPECT_EQ(check->piecesAnnounced, 0);
        EXPECT_TRUE(board.Active());
        EXPECT_EQ(board.Incomplete(), board.CorrectCount() < 16);
    }
}

TEST(PuzzleBoardTest, SwappingTheLastTwoWrongPiecesAnnouncesBothAndCompletes) {
    auto sources = Identity();
    std::swap(sources[0], sources[5]);
    PuzzleBoard board = BoardOf(PuzzleDifficulty::Easy, 440, 440, sources);
    EXPECT_EQ(board.CorrectCount(), 14);
    EXPECT_TRUE(board.Incomplete());

    // Cells 0 and 5 hold each other's piece, so one swap rights both: 14 + 2 = 16. The piece of
    // cell 1 was right from the load on and stays Silent.
    EXPECT_EQ(board.Swap(0, 5), (CheckResult{2, true}));
    EXPECT_EQ(board.CorrectCount(), 16);
    EXPECT_FALSE(board.Incomplete());
    EXPECT_EQ(board.AnnouncedState(0), Announced::Done);
    EXPECT_EQ(board.AnnouncedState(1), Announced::Silent);
}

TEST(PuzzleBoardTest, SwapChangesNothingOnAnInactiveBoardOrForCellsOffTheBoard) {
    auto sources = Identity();
    std::swap(sources[0], sources[5]);
    PuzzleBoard board = BoardOf(PuzzleDifficulty::Easy, 440, 440, sources);
    // 16 is one past the last easy cell and -1 is below the first. An active board answers with a
    // result of zero announcements, while an inactive one gives no result at all.
    for (const auto& [s, t] : {std::pair{0, 16}, {-1, 5}, {5, 5}}) {
        EXPECT_EQ(board.Swap(s, t), (CheckResult{0, false}));
        EXPECT_EQ(board.ColumnSource(), sources);
    }
    board.Deactivate();
    EXPECT_FALSE(board.Swap(0, 5));
    EXPECT_EQ(board.ColumnSource(), sources);
    EXPECT_FALSE(board.Active());
}

TEST(PuzzleBoardTest, OnAPictureNarrowerThanTheGridOnlyTheRowsDecide) {
    auto sources = Identity();
    std::swap(sources[3], sources[23]);  // same row, other column
    const PuzzleBoard sameRow = BoardOf(PuzzleDifficulty::VeryHard, 15, 440, sources);
    EXPECT_EQ(sameRow.CorrectCount(), 400);
    // Entry 3 held 23 after the first swap. Now cell 3 holds piece 4, and cell 4 holds piece 23
    // from row 3, so both are in the wrong row: 400 - 2 = 398. Cell 23 still holds piece 3 of its
    // own row.
    std::swap(sources[3], sources[4]);
    const PuzzleBoard otherRow = BoardOf(PuzzleDifficulty::VeryHard, 15, 440, sources);
    EXPECT_EQ(otherRow.CorrectCount(), 398);
}

TEST(PuzzleBoardTest, LoadRefusesABoardOffItsGridAndKeepsTheOldOne) {
    struct Case {
        std::int32_t difficulty;
        std::size_t entry;
        std::uint16_t value;
        bool inColumn;
    };
    // The first two cases leave the sources intact, so the difficulty alone is at fault. The
    // others put a number too high for the board into an entry it uses, such as 16 in the last
    // entry of an easy board.
    const Case cases[] = {
        {4, 0, 0, true},       {-1, 0, 0, true},       {0, 15, 16, true},
        {0, 3, 16, false},     {3, 399, 400, true},    {2, 99, 65535, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.difficulty);
        PuzzleBoard board = BoardOf(PuzzleDifficulty::Medium, 440, 440);
        auto column = Identity(), row = Identity();
        (c.inColumn ? column : row)[c.entry] = c.value;
        EXPECT_FALSE(board.Load(c.difficulty, column, row));
        EXPECT_EQ(board.Difficulty(), PuzzleDifficulty::Medium);
        EXPECT_EQ(board.ColumnSource(), Identity());
    }
    // Entries past the board mean nothing and are kept as given.
    auto column = Identity();
    column[16] = 65535;
    PuzzleBoard board;
    EXPECT_TRUE(board.Load(0, column, column));
    EXPECT_EQ(board.ColumnSource()[16], 65535);
}

TEST(PuzzleBoardTest, DifficultyOutsideTheFourLevelsChangesNothing) {
    PuzzleBoard board;
    EXPECT_FALSE(board.SetDifficultyAndShuffle(static_cast<PuzzleDifficulty>(4), kSecond));
    EXPECT_FALSE(board.Active());
    EXPECT_EQ(board.Pieces(), 16);
}

TEST(PuzzleBoardTest, SolverLocksEveryRightPieceAndFinishesTheBoard) {
    PuzzleBoard board;
    board.SetPictureSize(440, 440);
    ASSERT_TRUE(board.SetDifficultyAndShuffle(PuzzleDifficulty::VeryHard, kSecond));
    board.StartSolving();
    std::int32_t announced = 0;
    std::int64_t t = kSecond;
    // The bound of 20000 ticks makes a solver that does not finish fail the test instead of
    // hanging it.
    while (board.Incomplete() && t < kSecond + 20000) {
        const PuzzleBoard before = board;
        const auto check = board.Tick(kSolvingTimer, ++t);
        ASSERT_TRUE(check);
        announced += check->piecesAnnounced;
        for (std::int32_t n = 0; n < 400; ++n) {
            // A piece that was right before the tick is locked: it must keep its source and stay
            // right, while the others may move.
            if (!before.IsCorrect(n)) continue;
            ASSERT_EQ(board.ColumnSource()[n], before.ColumnSource()[n]) << n;
            ASSERT_TRUE(board.IsCorrect(n)) << n;
        }
        ASSERT_TRUE(IsPermutation(board));
    }
    EXPECT_FALSE(board.Incomplete());
    EXPECT_EQ(announced, 400);  // each piece once, those right at the start included
    EXPECT_FALSE(board.Tick(kSolvingTimer, ++t));  // a finished board stays as it is
    EXPECT_TRUE(board.SolvingOn());
}

TEST(PuzzleBoardTest, ADifficultyCommandDuringSolvingShufflesTheWholeBoardAfresh) {
    PuzzleBoard board;
    board.SetPictureSize(440, 440);
    ASSERT_TRUE(board.SetDifficultyAndShuffle(PuzzleDifficulty::Easy, kSecond));
    board.StartSolving();
    for (std::int64_t t = kSecond + 1; board.Incomplete() && t < kSecond + 200; ++t)
        board.Tick(kSolvingTimer, t);
    ASSERT_FALSE(board.Incomplete());  // every piece locked

    PuzzleBoard fresh;
    fresh.SetPictureSize(440, 440);
    ASSERT_TRUE(fresh.SetDifficultyAndShuffle(PuzzleDifficulty::Easy, kSecond + 500));
    // Every piece is locked by now. Equality with a new board shuffled at the same second shows
    // that the command ignores the locks, yet leaves the solving mode on.
    ASSERT_TRUE(board.SetDifficultyAndShuffle(PuzzleDifficulty::Easy, kSecond + 500));
    EXPECT_EQ(board.ColumnSource(), fresh.ColumnSource());
    EXPECT_TRUE(board.SolvingOn());
    EXPECT_EQ(board.Incomplete(), fresh.Incomplete());
}

TEST(PuzzleBoardTest, RandomMoveTicksShuffleTheWholeBoardAtItsDifficulty) {
    PuzzleBoard board;
    board.SetPictureSize(440, 440);
    ASSERT_TRUE(board.SetDifficultyAndShuffle(PuzzleDifficulty::Hard, kSecond));
    board.StartRandomMoves();
    PuzzleBoard fresh;
    fresh.SetPictureSize(440, 440);
    ASSERT_TRUE(fresh.SetDifficultyAndShuffle(PuzzleDifficulty::Hard, kSecond + 7));
    // The tick must give the same order as a difficulty command at the same second and level, so a
    // fresh board supplies the expected result.
    ASSERT_TRUE(board.Tick(kRandomMovesTimer, kSecond + 7));
    EXPECT_EQ(board.ColumnSource(), fresh.ColumnSource());
    EXPECT_FALSE(board.Tick(5, kSecond + 8));
}

TEST(PuzzleBoardTest, EachModeStopsTheOtherAndStartsOnce) {
    enum Command { StartMoves, StopMoves, StartSolve, StopSolve };
    struct Step {
        Command command;
        ModeChange change;
        bool movesOn, solvingOn;
    };
    // The steps run in order on one board, so each expectation depends on those before it. A
    // ModeChange names the timer to stop, the timer to start, and whether one mode replaced the
    // other; starting a running mode or stopping an idle one gives an empty change.
    const Step steps[] = {
        {StopMoves, {}, false, false},
        {StartMoves, {std::nullopt, kRandomMovesTimer, false}, true, false},
        {StartMoves, {}, true, false},
        {StartSolve, {kRandomMovesTimer, kSolvingTimer, true}, false, true},
        {StartSolve, {}, false, true},
        {StartMoves, {kSolvingTimer, kRandomMovesTimer, true}, true, false},
        {StopSolve, {}, true, false},
        {StopMoves, {kRandomMovesTimer, std::nullopt, false}, false, false},
        {StartSolve, {std::nullopt, kSolvingTimer, false}, false, true},
        {StopSolve, {kSolvingTimer, std::nullopt, false}, false, false},
    };
    PuzzleBoard board;
    int i = 0;
    for (const auto& s : steps) {
        SCOPED_TRACE(i++);
        ModeChange change;
        switch (s.command) {
            case StartMoves: change = board.StartRandomMoves(); break;
            case StopMoves: change = board.StopRandomMoves(); break;
            case StartSolve: change = board.StartSolving(); break;
            case StopSolve: change = board.StopSolving(); break;
        }
        EXPECT_EQ(change, s.change);
        EXPECT_EQ(board.RandomMovesOn(), s.movesOn);
        EXPECT_EQ(board.SolvingOn(), s.solvingOn);
    }
}

}  // namespace
}  // namespace vantory
