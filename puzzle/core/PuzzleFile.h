#pragma once
// The puzzle window's uses of the puzzle file "pelmopz" (one PuzzleRecord).
// Every write replaces the whole file atomically, so a failure leaves the old
// record; bytes after the record, should a file have any, are kept. Paths are
// the file's bytes: the window converts them at its boundary.

#include "base/core/FileSystem.h"
#include "base/core/UserMessage.h"
#include "puzzle/core/PuzzleBoard.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vantory {

inline constexpr const char* kPuzzleFileName = "pelmopz";
// The first paint opens at most this much of the stored path.
inline constexpr std::size_t kPictureNameLength = 250;

// Window set-up: a missing file is created as a zero record. An existing
// file is never touched, even when it cannot be read.
IoStatus EnsurePuzzleFile();

// First paint: the stored picture path cut to kPictureNameLength; empty for
// the default picture, also when the file cannot be read whole.
std::string StoredPicturePath();

// Save (only for an active board; nullopt and nothing done otherwise): the
// difficulty and both whole source arrays go into the record, the rest stays.
// Answers "Puzzle Saved.", or the pz103 message when the file could not be
// created, is read-only, or could not be read whole or written.
std::optional<UserMessage> SavePuzzle(const PuzzleBoard& board);

struct RestoreResult {
    std::optional<UserMessage> message;  // set when the restore was refused
    std::optional<CheckResult> check;    // the loaded board's check
};

// Restore: lays out and checks the saved board (modes untouched), creating a
// zero record first when the file is missing. Refused, board unchanged: the
// pz103 message when no whole record can be read, the damaged-puzzle message
// when the record holds a difficulty outside 0..3 or cell numbers outside its
// board.
RestoreResult RestorePuzzle(PuzzleBoard& board);

// Reset to the default picture: clears the stored path. Nothing is written
// when the file is missing or read-only (OpenFailed) or holds no whole
// record (ReadFailed).
IoStatus ResetPicturePath();

struct LinkResult {
    IoStatus status = IoStatus::Ok;
    std::optional<UserMessage> message;  // the path was too long to store
};

// Link a picture: stores folder and name joined by JoinPicturePath. A path
// longer than kPictureNameLength, which the first paint could not open again,
// is refused with a message, the old path kept; an unreadable file keeps its
// old path silently (status only).
LinkResult LinkPicturePath(std::string_view folder, std::string_view name);

}  // namespace vantory
