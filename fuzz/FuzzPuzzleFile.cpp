// "pelmopz": a restore takes only a board whose difficulty is a level and
// whose cell numbers lie on it, so the window never looks a piece up outside
// its arrays; the stored path is cut to what the first paint opens; the
// writers keep every byte that is not theirs.

#include "MemoryFiles.h"
#include "puzzle/core/PuzzleFile.h"
#include "puzzle/core/PuzzleRecord.h"

using namespace vantory;

namespace {

void CheckBoardInRange(const PuzzleBoard& board) {
    const std::int32_t pieces = board.Pieces();
    FUZZ_CHECK(pieces >= 16 && pieces <= static_cast<std::int32_t>(kMaxPieces));
    for (std::int32_t n = 0; n < pieces; ++n) {
        FUZZ_CHECK(board.ColumnSource()[static_cast<std::size_t>(n)] < pieces);
        FUZZ_CHECK(board.RowSource()[static_cast<std::size_t>(n)] < pieces);
        const PuzzleBoard::Point origin = board.PieceOrigin(n);
        FUZZ_CHECK(origin.x >= 0 && origin.x < board.PictureWidth());
        FUZZ_CHECK(origin.y >= 0 && origin.y < board.PictureHeight());
        FUZZ_CHECK(board.CellX(n) >= 0 && board.CellX(n) < board.PictureWidth());
        FUZZ_CHECK(board.CellY(n) >= 0 && board.CellY(n) < board.PictureHeight());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::MemoryFiles files;
    ScopedFileSystem scope(files);
    const Bytes input(data, data + size);
    const bool whole = size >= PuzzleRecord::kSize;
    files.files[kPuzzleFileName] = input;

    const std::string path = StoredPicturePath();
    FUZZ_CHECK(path.size() <= kPictureNameLength);
    FUZZ_CHECK(whole || path.empty());

    PuzzleBoard board;
    board.SetPictureSize(440, 400);
    const RestoreResult restored = RestorePuzzle(board);
    FUZZ_CHECK(restored.check.has_value() != restored.message.has_value());
    if (!whole) FUZZ_CHECK(restored.message.has_value());
    if (restored.check) {
        CheckBoardInRange(board);
        FUZZ_CHECK(board.Swap(0, board.Pieces() - 1).has_value());
        CheckBoardInRange(board);
    } else {
        FUZZ_CHECK(!board.Active());
    }
    FUZZ_CHECK(files.files[kPuzzleFileName] == input);

    // Save the restored (or a fresh) board: only 198..1999 change.
    if (!board.Active()) FUZZ_CHECK(board.SetDifficultyAndShuffle(PuzzleDifficulty::Medium, 898732800));
    const auto saved = SavePuzzle(board);
    FUZZ_CHECK(saved.has_value());
    const Bytes& afterSave = files.files[kPuzzleFileName];
    if (!whole) {
        FUZZ_CHECK(afterSave == input);
        return 0;
    }
    FUZZ_CHECK(afterSave.size() == size);
    FUZZ_CHECK(std::equal(afterSave.begin(), afterSave.begin() + 198, input.begin()));
    FUZZ_CHECK(std::equal(afterSave.begin() + 2000, afterSave.end(), input.begin() + 2000));
    PuzzleBoard again;
    again.SetPictureSize(440, 400);
    const RestoreResult back = RestorePuzzle(again);
    FUZZ_CHECK(back.check && again.ColumnSource() == board.ColumnSource() &&
               again.RowSource() == board.RowSource());

    // Link and reset touch the path field only.
    const LinkResult link = LinkPicturePath("/pictures", "fuzz.bmp");
    FUZZ_CHECK(link.status == IoStatus::Ok && !link.message);
    FUZZ_CHECK(StoredPicturePath() == "/pictures/fuzz.bmp");
    FUZZ_CHECK(ResetPicturePath() == IoStatus::Ok);
    FUZZ_CHECK(StoredPicturePath().empty());
    const Bytes& afterReset = files.files[kPuzzleFileName];
    FUZZ_CHECK(std::equal(afterReset.begin(), afterReset.begin() + 2200, afterSave.begin()));
    return 0;
}
