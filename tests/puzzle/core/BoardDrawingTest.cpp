#include "puzzle/core/BoardDrawing.h"

#include <gtest/gtest.h>

namespace vantory {
namespace {

constexpr std::int64_t kSecond = 914544000;

PuzzleBoard Board(std::int32_t w, std::int32_t h, PuzzleDifficulty d) {
    PuzzleBoard board;
    board.SetPictureSize(w, h);
    board.SetDifficultyAndShuffle(d, kSecond);
    return board;
}

TEST(BoardDrawingTest, TickSizeAndPlaceFollowTheSmallerCellSide) {
    struct Case {
        std::int32_t w, h;
        PuzzleDifficulty d;
        TickPlacement tick;
    };
    const Case cases[] = {
        {440, 440, PuzzleDifficulty::Easy, {20, 45, 45}},      // 110 x 110 cells
        {440, 440, PuzzleDifficulty::Medium, {20, 17, 17}},    // 55: large from 43
        {430, 430, PuzzleDifficulty::Hard, {20, 11, 11}},      // 43 exactly
        {420, 440, PuzzleDifficulty::Hard, {9, 16, 17}},       // 42 x 44: s = 42, small
        {440, 440, PuzzleDifficulty::VeryHard, {9, 6, 6}},     // 22 x 22
        {200, 440, PuzzleDifficulty::VeryHard, {9, 0, 6}},     // 10 x 22: small, centred
        {180, 150, PuzzleDifficulty::VeryHard, {9, 0, 0}},     // 9 x 7: at the corner
    };
    for (const Case& c : cases)
        EXPECT_EQ(TickPlacementOf(Board(c.w, c.h, c.d)), c.tick) << c.w << "x" << c.h;
}

TEST(BoardDrawingTest, DraggedPieceIsNarrowedAtTheRightAndBottomEdges) {
    const PuzzleBoard easy = Board(440, 440, PuzzleDifficulty::Easy);
    // Well inside: the whole cell, three pixels right of the grab.
    EXPECT_EQ(DraggedPieceRect(easy, 100, 100, 10, 20), (PixelRect{93, 80, 110, 110}));
    // Corner at 330: 330 + 110 + 5 > 440, so 440 - 330 - 5 wide; it stops
    // before the last two pixel columns (333 + 105 = 438).
    EXPECT_EQ(DraggedPieceRect(easy, 340, 100, 10, 0), (PixelRect{333, 100, 105, 110}));
    // Bottom: cut to the picture's last row.
    EXPECT_EQ(DraggedPieceRect(easy, 50, 400, 0, 50), (PixelRect{53, 350, 110, 90}));
}

TEST(BoardDrawingTest, PressConfinementExcludesItsRightAndBottomEdges) {
    EXPECT_EQ(PressConfinement(Board(440, 440, PuzzleDifficulty::Easy)), (PixelRect{0, 0, 435, 432}));
    EXPECT_EQ(PressConfinement(Board(180, 150, PuzzleDifficulty::Easy)), (PixelRect{0, 0, 175, 142}));
    // A picture too small to hold the pointer still holds it at one pixel.
    EXPECT_EQ(PressConfinement(Board(4, 6, PuzzleDifficulty::Easy)), (PixelRect{0, 0, 1, 1}));
}

TEST(BoardDrawingTest, StatusLineCountsThePieces) {
    PuzzleBoard board;
    board.SetPictureSize(440, 440);
    PuzzleBoard::Sources sources{};
    for (std::uint16_t n = 0; n < 16; ++n) sources[n] = n;
    std::swap(sources[3], sources[4]);
    std::swap(sources[5], sources[6]);
    std::swap(sources[7], sources[8]);
    std::swap(sources[9], sources[10]);
    std::swap(sources[11], sources[12]);
    std::swap(sources[13], sources[14]);
    std::swap(sources[15], sources[0]);
    ASSERT_TRUE(board.Load(0, sources, sources));
    EXPECT_EQ(StatusLine(board), "Total Pieces: 16    Pieces Correct: 2    Pieces Incorrect: 14      ");
    EXPECT_EQ(StatusLine(Board(440, 440, PuzzleDifficulty::VeryHard)).substr(0, 18), "Total Pieces: 400 ");
}

}  // namespace
}  // namespace vantory
