#include "puzzle/core/PuzzleFile.h"

#include "base/core/SettingsBlockFile.h"
#include "puzzle/core/PicturePath.h"
#include "puzzle/core/PuzzleMessages.h"
#include "puzzle/core/PuzzleRecord.h"

#include <algorithm>
#include <functional>

namespace vantory {

namespace {

// The record, when the file holds a whole one.
std::optional<Bytes> ReadWholeRecord() { return ReadSettingsBlock(kPuzzleFileName, PuzzleRecord::kSize); }

// Read-modify-write of the record at offset 0, by the rules of the settings
// files: never created here, refused when read-only or short.
IoStatus RewriteRecord(const std::function<bool(PuzzleRecord&)>& change) {
    return RewriteSettingsBlock(kPuzzleFileName, PuzzleRecord::kSize,
                                [&change](std::span<std::uint8_t> data) {
                                    PuzzleRecord record(data);
                                    if (!change(record)) return false;
                                    std::copy(record.Bytes().begin(), record.Bytes().end(), data.begin());
                                    return true;
                                });
}

}  // namespace

IoStatus EnsurePuzzleFile() {
    if (Files().Exists(kPuzzleFileName)) return IoStatus::Ok;
    return ReplaceFile(kPuzzleFileName, PuzzleRecord().Bytes());
}

std::string StoredPicturePath() {
    const auto content = ReadWholeRecord();
    if (!content) return {};
    return PuzzleRecord(*content).PicturePath().substr(0, kPictureNameLength);
}

std::optional<UserMessage> SavePuzzle(const PuzzleBoard& board) {
    if (!board.Active()) return std::nullopt;
    if (EnsurePuzzleFile() != IoStatus::Ok) return PuzzleFileErrorMessage();
    const IoStatus status = RewriteRecord([&board](PuzzleRecord& record) {
        record.StoreBoard(board);
        return true;
    });
    return status == IoStatus::Ok ? PuzzleSavedMessage() : PuzzleFileErrorMessage();
}

RestoreResult RestorePuzzle(PuzzleBoard& board) {
    if (EnsurePuzzleFile() != IoStatus::Ok) return {PuzzleFileErrorMessage(), std::nullopt};
    const auto content = ReadWholeRecord();
    // A short record is refused rather than restored from what could be read.
    if (!content) return {PuzzleFileErrorMessage(), std::nullopt};
    const PuzzleRecord record(*content);
    // A record written elsewhere may name cells off the board: refused, so
    // nothing is looked up outside the board's arrays.
    const auto check = board.Load(record.Difficulty(), record.ColumnSource(), record.RowSource());
    if (!check) return {DamagedSavedPuzzleMessage(), std::nullopt};
    return {std::nullopt, check};
}

IoStatus ResetPicturePath() {
    return RewriteRecord([](PuzzleRecord& record) {
        record.ClearPicturePath();
        return true;
    });
}

LinkResult LinkPicturePath(std::string_view folder, std::string_view name) {
    const std::string path = JoinPicturePath(folder, name);
    // The first paint opens only kPictureNameLength bytes: a longer link
    // would be stored and then never found again.
    if (path.size() > kPictureNameLength) return {IoStatus::Ok, PicturePathTooLongMessage()};
    return {RewriteRecord([&path](PuzzleRecord& record) { return record.SetPicturePath(path); }),
            std::nullopt};
}

}  // namespace vantory
