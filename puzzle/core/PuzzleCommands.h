#pragma once
// The puzzle bar's commands (each also its button picture and hint text),
// the difficulty each difficulty button sets, and the puzzle's four sounds.

#include "puzzle/core/PuzzleDifficulty.h"

#include <array>
#include <optional>

namespace vantory {

namespace cmd {
inline constexpr int kFinishedPicture = 121;
inline constexpr int kEasy = 122;
inline constexpr int kMedium = 196;
inline constexpr int kHard = 189;
inline constexpr int kVeryHard = 146;
inline constexpr int kSoundOn = 194;
inline constexpr int kSoundOff = 195;
inline constexpr int kTicksOn = 197;
inline constexpr int kTicksOff = 198;
inline constexpr int kRandomMoves = 123;
inline constexpr int kStopRandomMoves = 2;
inline constexpr int kSolve = 199;
inline constexpr int kStopSolving = 200;
inline constexpr int kSavePuzzle = 157;
inline constexpr int kRestorePuzzle = 158;
inline constexpr int kLinkPicture = 162;
inline constexpr int kDefaultPicture = 193;
inline constexpr int kPuzzleHelp = 124;
inline constexpr int kShowPicture = 112;  // no button: the ShowPicture hook
}  // namespace cmd

struct DifficultyButton {
    PuzzleDifficulty difficulty;
    int command;
};
inline constexpr std::array<DifficultyButton, 4> kDifficultyButtons{{
    {PuzzleDifficulty::Easy, cmd::kEasy},
    {PuzzleDifficulty::Medium, cmd::kMedium},
    {PuzzleDifficulty::Hard, cmd::kHard},
    {PuzzleDifficulty::VeryHard, cmd::kVeryHard},
}};

inline constexpr std::optional<PuzzleDifficulty> DifficultyOfCommand(int command) {
    for (const DifficultyButton& b : kDifficultyButtons)
        if (b.command == command) return b.difficulty;
    return std::nullopt;
}

inline constexpr int CommandOfDifficulty(PuzzleDifficulty d) {
    for (const DifficultyButton& b : kDifficultyButtons)
        if (b.difficulty == d) return b.command;
    return cmd::kEasy;
}

inline constexpr int kPuzzleHelpContext = 1003;

inline constexpr const char* kPickUpSound = "korv1.wav";       // a press on an active board
inline constexpr const char* kDropSound = "korv2.wav";         // each drop
inline constexpr const char* kPieceCorrectSound = "korv3.wav";  // each piece newly in place
inline constexpr const char* kCompleteSound = "korv4.wav";      // the puzzle complete, sound on or off

}  // namespace vantory
