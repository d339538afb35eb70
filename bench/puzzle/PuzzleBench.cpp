// Figures are printed as ratios to plain standard-library work of the same
// size run alongside, so they hold on a busy machine.
#include "bench/BenchMain.h"
#include "puzzle/core/PuzzleBoard.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <numeric>
#include <random>
#include <string>

namespace vantory {
namespace {

constexpr std::int64_t kSecond = 914544000;

PuzzleBoard VeryHardBoard() {
    PuzzleBoard board;
    board.SetPictureSize(440, 440);
    board.SetDifficultyAndShuffle(PuzzleDifficulty::VeryHard, kSecond);
    return board;
}

void BaselineShuffle(benchmark::State& state) {
    std::array<std::int32_t, kMaxPieces> cells{};
    std::iota(cells.begin(), cells.end(), 0);
    std::int64_t t = kSecond;
    for (auto _ : state) {
        std::minstd_rand random(static_cast<std::uint32_t>(++t));
        std::shuffle(cells.begin(), cells.end(), random);
        benchmark::DoNotOptimize(cells.data());
    }
}

void FullShuffle(benchmark::State& state) {
    PuzzleBoard board = VeryHardBoard();
    std::int64_t t = kSecond;
    for (auto _ : state) benchmark::DoNotOptimize(board.SetDifficultyAndShuffle(PuzzleDifficulty::VeryHard, ++t));
}

// Both source arrays of the board, compared with a twin.
void BaselineCompare(benchmark::State& state) {
    std::array<std::uint8_t, 2 * sizeof(PuzzleBoard::Sources)> a{}, b{};
    for (auto _ : state) {
        benchmark::DoNotOptimize(a.data());
        benchmark::DoNotOptimize(b.data());
        benchmark::DoNotOptimize(std::memcmp(a.data(), b.data(), a.size()));
    }
}

void FullCheck(benchmark::State& state) {
    PuzzleBoard board = VeryHardBoard();
    for (auto _ : state) benchmark::DoNotOptimize(board.CheckAll());
}

// A solving tick on a freshly shuffled board, the costliest one: nearly every
// cell is still open. Each iteration ticks a copy of the same board.
void SolverTick(benchmark::State& state) {
    PuzzleBoard start = VeryHardBoard();
    start.StartSolving();
    std::int64_t t = kSecond;
    for (auto _ : state) {
        PuzzleBoard board = start;
        benchmark::DoNotOptimize(board.Tick(kSolvingTimer, ++t));
    }
}

BENCHMARK(BaselineShuffle);
BENCHMARK(FullShuffle);
BENCHMARK(BaselineCompare);
BENCHMARK(FullCheck);
BENCHMARK(SolverTick);

}  // namespace
}  // namespace vantory

int main(int argc, char** argv) {
    return vantory::bench::RunBenchmarks(argc, argv, [](const vantory::bench::RatioReporter& r) {
        r.PrintRatio("full shuffle, 400 pieces (with layout and check)", "FullShuffle", "BaselineShuffle");
        r.PrintRatio("full check, 400 pieces", "FullCheck", "BaselineCompare");
        r.PrintRatio("solver tick, 400 pieces, nearly all open", "SolverTick", "BaselineShuffle");
    });
}
