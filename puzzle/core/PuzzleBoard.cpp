/*
 * Keeps a permutation-like map from cells to pieces, shuffles, swaps or loads it, and derives all
 * correctness from it. Changes to the map end in CheckAll, which rewrites the correct flags, the
 * count, and the incomplete and active states. The solver is the same shuffle with the correct
 * cells locked, so the flags left by one check steer the next tick. The start and stop methods
 * only switch modes and tell the caller which timers to change; the moves come when the caller
 * passes those timers to Tick.
 */
#include "puzzle/core/PuzzleBoard.h"

#include "base/core/Clock.h"

#include <algorithm>
#include <random>

namespace vantory {

PuzzleBoard::PuzzleBoard() {
    // Filled to kMaxPieces, not just to the current level, so the entries are valid before a
    // shuffle or load has run.
    for (std::int32_t n = 0; n < kMaxPieces; ++n) {
        columnSource_[n] = static_cast<std::uint16_t>(n);
        rowSource_[n] = static_cast<std::uint16_t>(n);
    }
    // Layout then makes the first Pieces() entries Silent, since no mode is on yet; the rest stay
    // Wrong.
    announced_.fill(Announced::Wrong);
    Layout();
}

void PuzzleBoard::SetPictureSize(std::int32_t width, std::int32_t height) {
    width_ = std::clamp(width, 0, kMaxPictureSide);
    height_ = std::clamp(height, 0, kMaxPictureSide);
}

std::optional<CheckResult> PuzzleBoard::SetDifficultyAndShuffle(PuzzleDifficulty d,
                                                                std::int64_t epochSeconds) {
    const auto level = DifficultyFromValue(static_cast<std::int32_t>(d));
    if (!level) return std::nullopt;
    // Cleared before the shuffle, or flags from the old grid would lock cells of the new one while
    // the solver is on.
    correct_.fill(0);
    difficulty_ = *level;
    return Shuffle(epochSeconds);
}

std::optional<CheckResult> PuzzleBoard::SetDifficultyAndShuffle(PuzzleDifficulty d) {
    return SetDifficultyAndShuffle(d, Now().epochSeconds);
}

bool PuzzleBoard::IsValidBoard(std::int32_t difficulty, const Sources& columnSource,
                               const Sources& rowSource) {
    const auto level = DifficultyFromValue(difficulty);
    if (!level) return false;
    const auto pieces = static_cast<std::size_t>(GridOf(*level).pieces);
    const auto inBoard = [pieces](std::uint16_t cell) { return cell < pieces; };
    return std::all_of(columnSource.begin(), columnSource.begin() + pieces, inBoard) &&
           std::all_of(rowSource.begin(), rowSource.begin() + pieces, inBoard);
}

std::optional<CheckResult> PuzzleBoard::Load(std::int32_t difficulty, const Sources& columnSource,
                                             const Sources& rowSource) {
    if (!IsValidBoard(difficulty, columnSource, rowSource)) return std::nullopt;
    difficulty_ = static_cast<PuzzleDifficulty>(difficulty);
    columnSource_ = columnSource;
    rowSource_ = rowSource;
    Layout();
    return CheckAll();
}

void PuzzleBoard::Layout() {
    const std::int32_t side = GridSide();
    const std::int32_t cellW = CellWidth();
    const std::int32_t cellH = CellHeight();
    for (std::int32_t n = 0; n < Pieces(); ++n) {
        // Cells are numbered down the columns: on a grid of 4 with cells of 110 x 75, cell 6 is in
        // column 1, row 2, at (110, 150).
        x_[n] = (n / side) * cellW;
        y_[n] = (n % side) * cellH;
    }
    // While solving, the states are kept, so a piece that goes from wrong to right is announced.
    if (!solving_) std::fill_n(announced_.begin(), Pieces(), Announced::Silent);
}

CheckResult PuzzleBoard::Shuffle(std::int64_t epochSeconds) {
    const std::int32_t pieces = Pieces();
    // Whole seconds as the seed: shuffles within one second draw alike.
    std::minstd_rand random(static_cast<std::uint32_t>(epochSeconds));
    // Locks only while solving, so stray correct flags can never leave more
    // cells to fill than pieces to fill them with.
    const auto locked = [this](std::int32_t n) { return solving_ && correct_[n] == 1; };
    std::array<bool, kMaxPieces> taken{};
    for (std::int32_t b = 0; b < pieces; ++b) {
        if (locked(b)) {
            columnSource_[b] = static_cast<std::uint16_t>(b);
            continue;
        }
        std::int32_t d = 0;
        // Draws again until a free piece comes up. This ends because a locked cell holds its own
        // piece: with 5 of 16 locked, 11 cells draw from 11 pieces.
        do {
            d = static_cast<std::int32_t>(random() % static_cast<std::uint32_t>(pieces));
        } while (locked(d) || taken[d]);
        taken[d] = true;
        columnSource_[b] = static_cast<std::uint16_t>(d);
    }
    // A shuffled piece takes its column and row from the same source, whereas a loaded board may
    // have two different arrays.
    std::copy_n(columnSource_.begin(), pieces, rowSource_.begin());
    Layout();
    return CheckAll();
}

std::optional<std::int32_t> PuzzleBoard::HitTest(std::int32_t x, std::int32_t y) const {
    const std::int32_t cellW = CellWidth();
    const std::int32_t cellH = CellHeight();
    for (std::int32_t n = 0; n < Pieces(); ++n) {
        // On cells 110 wide, x = 110 still hits the first column. Pixels left over by the division
        // of the picture size may hit no cell.
        if (x_[n] <= x && x <= x_[n] + cellW && y_[n] <= y && y <= y_[n] + cellH) return n;
    }
    return std::nullopt;
}

std::optional<CheckResult> PuzzleBoard::Swap(std::int32_t s, std::int32_t t) {
    if (!active_) return std::nullopt;
    if (IsCell(s) && IsCell(t)) {
        std::swap(columnSource_[s], columnSource_[t]);
        std::swap(rowSource_[s], rowSource_[t]);
    }
    return CheckAll();
}

CheckResult PuzzleBoard::CheckAll() {
    CheckResult result;
    correctCount_ = 0;
    for (std::int32_t n = 0; n < Pieces(); ++n) {
        // Compares positions, not numbers: the column source need only lie in the cell's column
        // and the row source in its row. On a grid of 4 with non-empty cells, cell 6 is right with
        // column source 4 and row source 2.
        if (x_[columnSource_[n]] == x_[n] && y_[rowSource_[n]] == y_[n]) {
            // Only a step from Wrong to Done is counted. A Silent piece that is right stays Silent
            // and is announced only after it has been wrong at some check.
            if (announced_[n] == Announced::Wrong) {
                announced_[n] = Announced::Done;
                ++result.piecesAnnounced;
            }
            correct_[n] = 1;
            ++correctCount_;
        } else {
            announced_[n] = Announced::Wrong;
            correct_[n] = 0;
        }
    }
    incomplete_ = correctCount_ < Pieces();
    result.puzzleComplete = !incomplete_;
    active_ = true;
    return result;
}

namespace {

// Names a timer to kill only if the mode was on, so stopping twice asks for nothing the second
// time.
ModeChange StopMode(bool& on, std::int32_t timer) {
    ModeChange change;
    if (on) {
        on = false;
        change.killTimer = timer;
    }
    return change;
}

}  // namespace

ModeChange PuzzleBoard::StartRandomMoves() {
    // The other mode is stopped first, so the two never run together. Its timer in killTimer is
    // the sign that it was running.
    ModeChange change = StopSolving();
    change.otherModeStopped = change.killTimer.has_value();
    if (!randomMoves_) {
        randomMoves_ = true;
        change.startTimer = kRandomMovesTimer;
    }
    return change;
}

ModeChange PuzzleBoard::StopRandomMoves() { return StopMode(randomMoves_, kRandomMovesTimer); }

ModeChange PuzzleBoard::StartSolving() {
    ModeChange change = StopRandomMoves();
    change.otherModeStopped = change.killTimer.has_value();
    if (!solving_) {
        // Pieces already in place count as new at the next check, so they are announced as well.
        announced_.fill(Announced::Wrong);
        solving_ = true;
        // Lets the first solver tick pass even on a finished board; with all cells locked, that
        // shuffle moves nothing and just reports.
        incomplete_ = true;
        change.startTimer = kSolvingTimer;
    }
    return change;
}

ModeChange PuzzleBoard::StopSolving() { return StopMode(solving_, kSolvingTimer); }

std::optional<CheckResult> PuzzleBoard::Tick(std::int32_t timerId, std::int64_t epochSeconds) {
    if (timerId != kRandomMovesTimer && timerId != kSolvingTimer) return std::nullopt;
    if (randomMoves_) correct_.fill(0);
    // Random moves go on after a complete board, while the solver's ticks do nothing once a check
    // has found all pieces right.
    if (timerId == kRandomMovesTimer || incomplete_) return Shuffle(epochSeconds);
    return std::nullopt;
}

std::optional<CheckResult> PuzzleBoard::Tick(std::int32_t timerId) {
    return Tick(timerId, Now().epochSeconds);
}

std::int32_t PuzzleBoard::CellX(std::int32_t n) const { return IsCell(n) ? x_[n] : 0; }
std::int32_t PuzzleBoard::CellY(std::int32_t n) const { return IsCell(n) ? y_[n] : 0; }

PuzzleBoard::Point PuzzleBoard::PieceOrigin(std::int32_t n) const {
    if (!IsCell(n)) return {};
    // Column and row come from separate arrays; the entries are below Pieces(), so they need no
    // check of their own.
    return {x_[columnSource_[n]], y_[rowSource_[n]]};
}

bool PuzzleBoard::IsCorrect(std::int32_t n) const { return IsCell(n) && correct_[n] == 1; }

Announced PuzzleBoard::AnnouncedState(std::int32_t n) const {
    return IsCell(n) ? announced_[n] : Announced::Wrong;
}

}  // namespace vantory
