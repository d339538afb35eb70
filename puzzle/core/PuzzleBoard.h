#pragma once
// The picture puzzle's board: the grid of cells over a picture of up to
// 440 x 440 pixels, which piece each cell shows, the check of which pieces are
// in place, and the two computer players (random moves on timer 8, the solver
// on timer 9). It knows nothing of drawing, sounds or files: operations return
// what the window must report, start or stop.
//
// Invariant, whatever a caller passes: the first Pieces() entries of both
// source arrays are cell numbers below Pieces(), so no lookup leaves an array.

#include "puzzle/core/PuzzleDifficulty.h"

#include <array>
#include <cstdint>
#include <optional>

namespace vantory {

inline constexpr std::int32_t kRandomMovesTimer = 8;
inline constexpr std::int32_t kSolvingTimer = 9;
inline constexpr std::int32_t kModeTimerMs = 2000;
inline constexpr std::int32_t kMaxPictureSide = 440;
inline constexpr std::size_t kCellFlagSlots = 410;  // per-cell flag arrays; the first P are used

// Announcement state of a cell's piece.
enum class Announced : std::uint8_t {
    Wrong = 0,    // wrong at the last check
    Done = 1,     // right, and the piece-correct event was reported
    Silent = 2,   // set by a shuffle outside solving: a piece landing right stays quiet
};

// The events of a full check, for the window to report (sounds).
struct CheckResult {
    std::int32_t piecesAnnounced = 0;  // piece-correct events of this check
    bool puzzleComplete = false;       // the puzzle-complete event

    bool operator==(const CheckResult&) const = default;
};

// What the window does after a mode command. Timers are kRandomMovesTimer or
// kSolvingTimer, started every kModeTimerMs.
struct ModeChange {
    std::optional<std::int32_t> killTimer;
    std::optional<std::int32_t> startTimer;
    bool otherModeStopped = false;  // show the stopped mode's stop button pressed

    bool operator==(const ModeChange&) const = default;
};

class PuzzleBoard {
public:
    using Sources = std::array<std::uint16_t, kMaxPieces>;

    // The window's set-up state: easy, both modes off, inactive, incomplete,
    // every correct flag clear, every cell showing its own piece.
    PuzzleBoard();

    // Sides above 440 are cut to 440, negative ones count as 0. The cell
    // geometry follows at the next layout (shuffle or load).
    void SetPictureSize(std::int32_t width, std::int32_t height);

    // Difficulty commands: clear every correct flag, then shuffle at `d`
    // (a value outside the four levels changes nothing and returns nullopt).
    // The generator is seeded from `epochSeconds`, so two shuffles in the
    // same second give the same board. Without a time, the clock's is used.
    std::optional<CheckResult> SetDifficultyAndShuffle(PuzzleDifficulty d, std::int64_t epochSeconds);
    std::optional<CheckResult> SetDifficultyAndShuffle(PuzzleDifficulty d);

    // A saved board (restore): refused with nullopt, the board unchanged,
    // unless the difficulty is a level and the first P entries of both
    // arrays are cells of it. Entries beyond P are kept as given.
    std::optional<CheckResult> Load(std::int32_t difficulty, const Sources& columnSource,
                                    const Sources& rowSource);
    static bool IsValidBoard(std::int32_t difficulty, const Sources& columnSource,
                             const Sources& rowSource);

    // The first cell, in number order, under the point (both bounds
    // inclusive, so an edge belongs to the lower-numbered cell), or none.
    std::optional<std::int32_t> HitTest(std::int32_t x, std::int32_t y) const;

    // A drop: exchanges the pieces of two cells, then checks the board.
    // nullopt, nothing changed, while the board is inactive. A cell number
    // outside the board or s == t exchanges nothing but still checks.
    std::optional<CheckResult> Swap(std::int32_t s, std::int32_t t);

    // Shuffle, swap and load already end with this check; the window draws
    // from the state it leaves (IsCorrect, CorrectCount) without a second one.
    CheckResult CheckAll();
    // The finished picture is showing: moves are refused until the next
    // shuffle or load.
    void Deactivate() { active_ = false; }

    ModeChange StartRandomMoves();
    ModeChange StopRandomMoves();
    ModeChange StartSolving();
    ModeChange StopSolving();
    // Timers 8 and 9: the shuffle's events, or nullopt when nothing moved.
    std::optional<CheckResult> Tick(std::int32_t timerId, std::int64_t epochSeconds);
    std::optional<CheckResult> Tick(std::int32_t timerId);

    PuzzleDifficulty Difficulty() const { return difficulty_; }
    std::int32_t GridSide() const { return GridOf(difficulty_).side; }
    std::int32_t Pieces() const { return GridOf(difficulty_).pieces; }
    std::int32_t PictureWidth() const { return width_; }
    std::int32_t PictureHeight() const { return height_; }
    std::int32_t CellWidth() const { return width_ / GridSide(); }
    std::int32_t CellHeight() const { return height_ / GridSide(); }

    // Cell n's top-left corner (n below Pieces(); others answer 0).
    std::int32_t CellX(std::int32_t n) const;
    std::int32_t CellY(std::int32_t n) const;
    struct Point {
        std::int32_t x = 0;
        std::int32_t y = 0;
        bool operator==(const Point&) const = default;
    };
    // Top-left corner in the picture of the piece that cell n shows.
    Point PieceOrigin(std::int32_t n) const;

    const Sources& ColumnSource() const { return columnSource_; }
    const Sources& RowSource() const { return rowSource_; }
    bool IsCorrect(std::int32_t n) const;
    Announced AnnouncedState(std::int32_t n) const;
    std::int32_t CorrectCount() const { return correctCount_; }
    bool Incomplete() const { return incomplete_; }
    bool Active() const { return active_; }
    bool RandomMovesOn() const { return randomMoves_; }
    bool SolvingOn() const { return solving_; }

private:
    bool IsCell(std::int32_t n) const { return n >= 0 && n < Pieces(); }
    void Layout();
    CheckResult Shuffle(std::int64_t epochSeconds);

    PuzzleDifficulty difficulty_ = PuzzleDifficulty::Easy;
    std::int32_t width_ = 0;
    std::int32_t height_ = 0;
    std::array<std::int32_t, kMaxPieces> x_{};
    std::array<std::int32_t, kMaxPieces> y_{};
    Sources columnSource_{};
    Sources rowSource_{};
    std::array<std::uint8_t, kCellFlagSlots> correct_{};
    std::array<Announced, kCellFlagSlots> announced_{};
    std::int32_t correctCount_ = 0;
    bool incomplete_ = true;
    bool active_ = false;
    bool randomMoves_ = false;
    bool solving_ = false;
};

}  // namespace vantory
