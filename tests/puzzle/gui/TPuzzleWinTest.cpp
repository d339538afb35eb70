/*
 * Drives the puzzle window through its buttons, mouse events and timers, and checks what it draws,
 * plays, says and stores. Most cases write a puzzle file with a known arrangement and restore it,
 * because a board begun from a difficulty button has no arrangement the test knows beforehand.
 * Drawing is checked in two places: BoardImage, which holds the board, and Screen, which also
 * shows a piece being dragged and must agree with the board again after the drop. Other cases
 * close the window under a drag, a file dialog or a message box, and expect the running handler to
 * stop.
 */
#include "platform/HelpViewer.h"
#include "puzzle/core/BoardDrawing.h"
#include "puzzle/core/PuzzleCommands.h"
#include "puzzle/core/PuzzleMessages.h"
#include "resources/Resources.h"
#include "tests/puzzle/gui/PuzzleWindowFixture.h"
#include "tests/puzzle/gui/TestBitmaps.h"

#include <QFile>
#include <QFileDialog>
#include <set>
#include <sys/stat.h>

namespace vantory {
namespace {

const QString k1 = QStringLiteral("korv1.wav"), k2 = QStringLiteral("korv2.wav"), k3 = QStringLiteral("korv3.wav"),
              k4 = QStringLiteral("korv4.wav");

platform::Picture DefaultPicture() {
    // The picture sits in the program's resources, so these must be set up before the path can be
    // opened.
    EnsureBitmapResources();
    return platform::Picture(QImage(QStringLiteral(":/bitmaps/83.bmp")));
}

// Cell n's centre on a 440 x 440 picture of grid side g.
QPoint Centre(int n, int g) {
    // Cells are numbered down the columns: n / g is the column and n % g the row. With g = 4 a
    // cell is 110 wide, so cell 1 has its centre at (55, 165), below cell 0, and cell 5 at (165,
    // 165).
    const int cell = 440 / g;
    return {(n / g) * cell + cell / 2, (n % g) * cell + cell / 2};
}

// The picture's piece that cell n shows, against what the board image holds there.
bool CellShowsItsPiece(const TPuzzleWin& win, int n) {
    // Tells only whether the drawing agrees with the board, not whether the piece is in its right
    // place: a wrong piece passes when it is the one the board has there.
    const PuzzleBoard& b = win.Board();
    const PuzzleBoard::Point from = b.PieceOrigin(n);
    const QImage piece = win.CurrentPicture().Image().copy(from.x, from.y, b.CellWidth(), b.CellHeight());
    return win.BoardImage().copy(b.CellX(n), b.CellY(n), b.CellWidth(), b.CellHeight()) == piece;
}

TEST_F(PuzzleWindowTest, OpensWithTheDefaultPictureWholeAndItsButtonsPressed) {
    // Read before Paint, so these states come from the opening alone and not from the first paint.
    for (const int id : {2, 121, 194, 198, 200}) EXPECT_TRUE(Checked(id)) << id;
    for (const int id : {122, 196, 189, 146, 195, 197, 123, 199}) EXPECT_FALSE(Checked(id)) << id;
    EXPECT_EQ(State().puzzleOpen, kOpen);
    Paint();
    const platform::Picture expected = DefaultPicture();
    EXPECT_EQ(win_->CurrentPicture().Image(), expected.Image());
    for (const QPoint at : {QPoint(0, 0), QPoint(100, 300), QPoint(439, 439)})
        EXPECT_EQ(win_->Screen().Pixel(at), expected.Pixel(at));
    EXPECT_EQ(Windows().appPalette.size(), 256);
    // Nothing to drag until a difficulty is chosen: not even a sound.
    Press({50, 50});
    Release({200, 50});
    EXPECT_FALSE(win_->Board().Active());
    EXPECT_TRUE(Sounds().empty());
}

TEST_F(PuzzleWindowTest, ButtonsShowTheModesAndTheRestoredDifficulty) {
    Paint();
    Click(cmd::kRandomMoves);
    // The two timers exclude each other: starting one mode must stop the other's timer and press
    // its stop button too.
    EXPECT_TRUE(Timers().IsRunning(kRandomMovesTimer));
    EXPECT_EQ(Timers().Interval(kRandomMovesTimer), 2000);
    Click(cmd::kSolve);  // stops the random moves and shows it
    EXPECT_FALSE(Timers().IsRunning(kRandomMovesTimer));
    EXPECT_TRUE(Timers().IsRunning(kSolvingTimer));
    EXPECT_TRUE(Checked(cmd::kStopRandomMoves));
    EXPECT_TRUE(Checked(cmd::kSolve));
    Click(cmd::kRandomMoves);  // and the other way round
    EXPECT_FALSE(Timers().IsRunning(kSolvingTimer));
    EXPECT_TRUE(Checked(cmd::kStopSolving));
    Click(cmd::kFinishedPicture);
    EXPECT_FALSE(Timers().IsRunning(kRandomMovesTimer));
    EXPECT_TRUE(Checked(cmd::kStopRandomMoves));
    // Showing the finished picture also gives up the board, not just the timers.
    EXPECT_FALSE(win_->Board().Active());

    // The difficulty stored in the file chooses the button. Going from 3 to 1 shows that a second
    // restore moves the press from one button to another.
    for (const auto& [difficulty, button] : {std::pair{3, cmd::kVeryHard}, std::pair{1, cmd::kMedium}}) {
        WriteRecord(difficulty, Identity());
        Click(cmd::kRestorePuzzle);
        EXPECT_TRUE(Checked(button)) << difficulty;
        EXPECT_FALSE(Checked(cmd::kFinishedPicture));
    }
    Click(cmd::kSoundOff);
    Click(cmd::kTicksOn);
    EXPECT_FALSE(win_->SoundOn());
    EXPECT_TRUE(win_->TicksShown());
    EXPECT_FALSE(Checked(cmd::kSoundOn));
    EXPECT_FALSE(Checked(cmd::kTicksOff));
}

// The off buttons read as live: their words in their on button's ink, never
// the mid grey of a disabled button.
TEST(PuzzleButtons, OffButtonsWearTheirOnButtonsInk) {
    const auto inks = [](int id) {
        const QImage picture(BitmapPath(id));
        std::set<QRgb> colours;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (qAlpha(picture.pixel(x, y)) == 255) colours.insert(picture.pixel(x, y) | 0xff000000u);
        return colours;
    };
    for (const auto& [on, off] : {std::pair{cmd::kSoundOn, cmd::kSoundOff}, std::pair{cmd::kTicksOn, cmd::kTicksOff},
                                  std::pair{cmd::kSolve, cmd::kStopSolving}}) {
        const std::set<QRgb> offInks = inks(off);
        EXPECT_FALSE(offInks.empty()) << off;
        EXPECT_EQ(offInks.count(qRgb(128, 128, 128)), 0u) << off;
        EXPECT_EQ(offInks, inks(on)) << off;
    }
}

TEST_F(PuzzleWindowTest, DragThatCompletesTheBoardPlaysItsSoundsInOrder) {
    // With the sound off k4 is still played: finishing the puzzle is heard either way. With it on,
    // k3 comes twice, once for each of the two pieces that the swap puts right.
    const struct {
        bool soundOn;
        std::vector<QString> sounds;
    } cases[] = {{true, {k1, k2, k3, k3, k4}}, {false, {k4}}};
    for (const auto& c : cases) {
        Paint();
        PuzzleBoard::Sources board = Identity();
        // One swap makes two cells wrong, so 16 - 2 = 14 are correct and a single drag from cell 0
        // to cell 5 completes the board.
        std::swap(board[0], board[5]);
        WriteRecord(0, board);
        Click(c.soundOn ? cmd::kSoundOn : cmd::kSoundOff);
        Click(cmd::kRestorePuzzle);
        EXPECT_EQ(win_->Board().CorrectCount(), 14);
        // Leaves out what the clicks and the restore may have played, so that the list starts with
        // the press.
        sounds_.Clear();

        // Taken before the press, because the press replaces the confinement and the release must
        // bring this one back.
        const QRect before = platform::PointerConfinement();
        Press(Centre(0, 4));
        EXPECT_TRUE(win_->Dragging());
        EXPECT_EQ(platform::MouseCaptureWindow(), win_.data());
        // Held inside the picture less its last 5 columns and 8 rows.
        EXPECT_EQ(platform::PointerConfinement(), QRect(win_->mapToGlobal(QPoint(0, 0)), QSize(435, 432)));
        MoveHeld({120, 130});
        MoveHeld(Centre(5, 4));
        Release(Centre(5, 4));

        EXPECT_EQ(Sounds(), c.sounds) << c.soundOn;
        EXPECT_FALSE(win_->Board().Incomplete());
        EXPECT_FALSE(win_->Dragging());
        EXPECT_EQ(platform::MouseCaptureWindow(), nullptr);
        EXPECT_EQ(platform::PointerConfinement(), before);
        // A solved board with no ticks must equal the picture pixel for pixel, in the board image
        // and on the screen.
        EXPECT_EQ(win_->BoardImage().copy(0, 0, 440, 440), win_->CurrentPicture().Image());
        EXPECT_EQ(win_->Screen().Image().copy(0, 0, 440, 440), win_->CurrentPicture().Image());
    }
}

TEST_F(PuzzleWindowTest, ADragEndsCleanlyWhenTheButtonIsNoLongerHeldOrTheWindowCloses) {
    Paint();
    PuzzleBoard::Sources board = Identity();
    std::swap(board[0], board[5]);
    WriteRecord(0, board);
    Click(cmd::kRestorePuzzle);
    // The confinement in force at the press is the one given back.
    const QRect atPress = platform::ScreenRect().adjusted(10, 10, -10, -10);
    platform::ConfinePointer(atPress);

    Press(Centre(0, 4));
    MoveHeld({80, 80});
    // A move with no button held is the only sign the window gets that the release happened
    // elsewhere, and it has to end the drag there.
    Mouse(QEvent::MouseMove, {120, 120}, Qt::NoButton, Qt::NoButton);  // released elsewhere
    EXPECT_FALSE(win_->Dragging());
    EXPECT_EQ(platform::MouseCaptureWindow(), nullptr);
    EXPECT_EQ(platform::PointerConfinement(), atPress);
    EXPECT_EQ(win_->cursor().shape(), Qt::ArrowCursor);
    Release(Centre(5, 4));  // too late: nothing swaps
    EXPECT_EQ(win_->Board().ColumnSource()[0], 5);
    // The piece drawn under the pointer must be wiped as well, so the screen is the plain board
    // again.
    EXPECT_EQ(win_->Screen().Image().copy(0, 0, 440, 440), win_->BoardImage().copy(0, 0, 440, 440));

    // Sets up both a running timer and a drag, so that ShutDown has to undo the two together.
    Click(cmd::kRandomMoves);
    Press(Centre(0, 4));
    EXPECT_EQ(win_->cursor().shape(), Qt::PointingHandCursor);
    win_->ShutDown();
    EXPECT_EQ(platform::MouseCaptureWindow(), nullptr);
    EXPECT_EQ(platform::PointerConfinement(), atPress);
    EXPECT_EQ(State().puzzleOpen, 0);
    EXPECT_TRUE(Windows().appPalette.isEmpty());
    // No tick draws once the pictures are gone.
    EXPECT_FALSE(Timers().IsRunning(kRandomMovesTimer));
    EXPECT_FALSE(Timers().Fire(kRandomMovesTimer));
    FlushDeletes();
    EXPECT_TRUE(frame_.isNull());
}

// The press puts the pointer 3 pixels left of the press point, and a move
// draws the held piece where the pointer holds it: the grab offset inside the
// cell kept, shifted right by those 3 pixels.
TEST_F(PuzzleWindowTest, ThePieceFollowsThePointerByItsGrabOffset) {
    Paint();
    PuzzleBoard::Sources board = Identity();
    // Cell 1 now holds the piece of cell 5, cut from (110, 110), so drawing the wrong piece would
    // show.
    std::swap(board[1], board[5]);
    WriteRecord(0, board);
    Click(cmd::kRestorePuzzle);
    // The offset is the press less the cell's corner: 30 - 0 and 150 - 110.
    const QPoint press(30, 150);  // inside cell 1 (0, 110, 110, 110): grabbed at (30, 40)
    Press(press);
    EXPECT_EQ(platform::PointerPosition(), win_->mapToGlobal(QPoint(27, 150)));

    const PuzzleBoard::Point from = win_->Board().PieceOrigin(1);
    const QImage piece = win_->CurrentPicture().Image().copy(from.x, from.y, 110, 110);
    // If the two pieces looked alike, the comparison after the move could pass with either one.
    ASSERT_NE(piece, win_->CurrentPicture().Image().copy(0, 110, 110, 110));  // not the piece that belongs there
    MoveHeld({200, 250});
    // The piece's corner lands at (173, 210), and its 110 x 110 pixels end at (283, 320), well
    // inside the picture, so the whole piece can be compared.
    EXPECT_EQ(win_->Screen().Image().copy(200 - 30 + 3, 250 - 40, 110, 110), piece);
    Release({200, 250});
}

// Only the button that started the drag ends it: another one let go drops
// nothing, and the drag goes on to its own release.
TEST_F(PuzzleWindowTest, ReleasingAnotherButtonNeitherDropsNorEndsTheDrag) {
    Paint();
    PuzzleBoard::Sources board = Identity();
    std::swap(board[0], board[5]);
    WriteRecord(0, board);
    Click(cmd::kRestorePuzzle);
    Press(Centre(0, 4));
    // Drops the sound of the press, so the check after the loop hears only what the other buttons
    // cause.
    sounds_.Clear();
    for (const Qt::MouseButton other : {Qt::RightButton, Qt::MiddleButton}) {
        // The left button is reported as still held; otherwise the window could take this for the
        // end of the drag.
        Mouse(QEvent::MouseButtonRelease, Centre(1, 4), other, Qt::LeftButton);
        EXPECT_TRUE(win_->Dragging()) << other;
        EXPECT_EQ(win_->Board().ColumnSource()[0], 5) << other;
        EXPECT_EQ(platform::MouseCaptureWindow(), win_.data()) << other;
    }
    EXPECT_TRUE(Sounds().empty());
    // The same drag then completes the board, which shows that the earlier releases left it whole.
    MoveHeld(Centre(5, 4));
    Release(Centre(5, 4));
    EXPECT_FALSE(win_->Dragging());
    EXPECT_FALSE(win_->Board().Incomplete());
}

TEST_F(PuzzleWindowTest, TicksSitOnCorrectPiecesAtTheirSizeForEachDifficulty) {
    Paint();
    Click(cmd::kTicksOn);
    const platform::Picture large(QImage(BitmapPath(43)));
    const platform::Picture small(QImage(BitmapPath(41)));
    for (const int d : {0, 1, 2, 3}) {
        // The grid sides are 4, 8, 10 and 20, which divide 440 into cells of 110, 55, 44 and 22
        // pixels.
        const int g = GridOf(static_cast<PuzzleDifficulty>(d)).side;
        PuzzleBoard::Sources board = Identity();
        // Cell 1 is the second in the first column and cell g the first in the second column, so
        // the loop below meets a right piece at 0, a wrong one at 1 and a right one in the last
        // cell.
        std::swap(board[1], board[g]);  // two wrong pieces, no tick on them
        WriteRecord(d, board);
        Click(cmd::kRestorePuzzle);
        // Asked for after the restore, since the placement depends on the cell size of the board
        // now in the window.
        const TickPlacement tick = TickPlacementOf(win_->Board());
        EXPECT_EQ(tick.side, d <= 2 ? 20 : 9) << d;  // 110, 55, 44: large; 22: small
        const platform::Picture& sprite = tick.side == 20 ? large : small;
        const int cell = 440 / g;
        for (const int n : {0, 1, g * g - 1}) {
            // The cell's corner, counted down the columns as in Centre, plus the tick's offset
            // inside the cell.
            const QPoint corner((n / g) * cell + tick.offsetX, (n % g) * cell + tick.offsetY);
            const QImage drawn = win_->BoardImage().copy(QRect(corner, sprite.Size()));
            if (n == 1) {
                // The bare piece has to fill the whole cell; a tick drawn on it would change some
                // of its pixels.
                EXPECT_TRUE(CellShowsItsPiece(*win_, n)) << d;
                continue;
            }
            // Where the tick's image is lime, the board is lime.
            for (int y = 0; y < sprite.Height(); ++y)
                for (int x = 0; x < sprite.Width(); ++x)
                    if (sprite.Pixel(x, y) == qRgb(0, 255, 0)) {
                        ASSERT_EQ(drawn.pixel(x, y), qRgb(0, 255, 0)) << "difficulty " << d << " cell " << n;
                    }
        }
    }
}

TEST_F(PuzzleWindowTest, SaveAndRestoreGoThroughTheFileBytes) {
    Paint();
    Click(cmd::kSavePuzzle);  // nothing to save before a board exists
    EXPECT_TRUE(boxes_.Messages().empty());
    Click(cmd::kEasy);
    // A copy, because the window's own board changes with the later clicks.
    const PuzzleBoard saved = win_->Board();
    Click(cmd::kSavePuzzle);
    ASSERT_EQ(boxes_.Messages().size(), 1u);
    EXPECT_EQ(boxes_.Messages()[0].text, QStringLiteral("Puzzle Saved."));
    // Read back from the disk, so the saved bytes are tested and not the window's memory of them.
    const PuzzleRecord record = StoredRecord();
    EXPECT_EQ(record.Difficulty(), 0);
    EXPECT_EQ(record.ColumnSource(), saved.ColumnSource());
    EXPECT_EQ(record.RowSource(), saved.RowSource());

    // Puts the very hard board at another time than the saved one. It stands between save and
    // restore so that an easy board afterwards can only have come from the file.
    NextSecond();
    Click(cmd::kVeryHard);
    Click(cmd::kRestorePuzzle);
    EXPECT_EQ(win_->Board().Difficulty(), PuzzleDifficulty::Easy);
    EXPECT_EQ(win_->Board().ColumnSource(), saved.ColumnSource());
    EXPECT_EQ(win_->Board().CorrectCount(), saved.CorrectCount());
    // The drawing has to follow the restored sources too: all 16 cells are compared with the
    // picture.
    for (int n = 0; n < 16; ++n) EXPECT_TRUE(CellShowsItsPiece(*win_, n)) << n;
}

TEST_F(PuzzleWindowTest, RestoreBeforeTheFirstPaintLoadsThePictureFirst) {
    PuzzleBoard::Sources board = Identity();
    std::swap(board[0], board[1]);
    WriteRecord(0, board);
    // Called directly on the window. The restore cannot draw its cells without the picture, so it
    // has to load it itself.
    win_->Command(cmd::kRestorePuzzle);  // no event processed yet: no paint
    EXPECT_EQ(win_->CurrentPicture().Size(), QSize(440, 440));
    EXPECT_EQ(win_->Board().CorrectCount(), 14);
    EXPECT_TRUE(Sounds().empty());
    Paint();  // the paint shows the restored board, not the whole picture
    // Cell 0 holds the piece cut from (0, 110). An origin with y = 0 would mean that the paint had
    // put the first piece back and lost the swap.
    EXPECT_FALSE(CellShowsItsPiece(*win_, 0) && win_->Board().PieceOrigin(0).y == 0);
    EXPECT_EQ(win_->Screen().Image().copy(0, 0, 440, 440), win_->BoardImage().copy(0, 0, 440, 440));
}

TEST_F(PuzzleWindowTest, LinkAndDefaultPictureChangeOnlyThePath) {
    Paint();
    ASSERT_TRUE(testing::WriteFile(InTemp(QStringLiteral("sea.bmp")), testing::Bitmap({300, 200, 8})));
    ASSERT_TRUE(testing::WriteFile(InTemp(QStringLiteral("deep.bmp")), testing::Bitmap({30, 20, 24})));
    // The action runs once the dialog is up, and the click does not return until the dialog
    // closes, so it must be queued before the click.
    const auto choose = [this](const QString& path) {
        dialogs_.QueueAction([path](QDialog& d) {
            auto& fd = static_cast<QFileDialog&>(d);
            fd.selectFile(path);
            d.accept();
        });
    };
    // Starts with another path in the file, so that a replaced path can be told from one that was
    // merely kept.
    WriteRecord(0, Identity(), "/old/picture.bmp");
    const Bytes before = Files().ReadAll(kPuzzleFileName).value();

    choose(InTemp(QStringLiteral("sea.bmp")));
    Click(cmd::kLinkPicture);
    EXPECT_EQ(Captions(), (std::vector<QString>{QStringLiteral("Guidelines for loading your own graphic")}));
    EXPECT_EQ(StoredRecord().PicturePath(), QFile::encodeName(InTemp(QStringLiteral("sea.bmp"))).toStdString());
    // Everything else in the record stays as it was.
    const Bytes after = Files().ReadAll(kPuzzleFileName).value();
    // The first 2200 bytes take in the difficulty and both source tables, which end at 1800. The
    // path is left out, being the part meant to change.
    EXPECT_TRUE(std::equal(before.begin(), before.begin() + 2200, after.begin()));
    EXPECT_EQ(win_->CurrentPicture().Size(), QSize(300, 200));
    EXPECT_FALSE(win_->Board().Active());  // the finished picture, on blue
    // The picture is 300 wide, so x = 350 lies beside it, where only the background shows.
    EXPECT_EQ(win_->Screen().Pixel(350, 100), qRgb(0, 0, 255));
    // The puzzle file is found by a bare name, so a file dialog that moved the current directory
    // would send later reads and writes elsewhere.
    EXPECT_EQ(QDir::currentPath().toStdString(), dir_.path());

    boxes_.Clear();
    choose(InTemp(QStringLiteral("deep.bmp")));
    Click(cmd::kLinkPicture);
    EXPECT_EQ(boxes_.Messages().back().text, QString::fromStdString(PictureIncorrectMessage().text));
    EXPECT_EQ(win_->CurrentPicture().Size(), QSize(440, 440));  // the default again
    // The refused file falls back to the default on the screen only; the stored path keeps the
    // last picture that was accepted.
    EXPECT_EQ(StoredRecord().PicturePath(), QFile::encodeName(InTemp(QStringLiteral("sea.bmp"))).toStdString());

    // Longer than the 250 bytes the first paint opens: used, not stored.
    QString deep = InTemp(QString(120, QLatin1Char('d')));
    ASSERT_TRUE(QDir().mkpath(deep + QLatin1Char('/') + QString(120, QLatin1Char('e'))));
    deep += QLatin1Char('/') + QString(120, QLatin1Char('e')) + QStringLiteral("/sea.bmp");
    ASSERT_TRUE(QFile::copy(InTemp(QStringLiteral("sea.bmp")), deep));
    boxes_.Clear();
    choose(deep);
    Click(cmd::kLinkPicture);
    EXPECT_EQ(boxes_.Messages().back().text, QString::fromStdString(PicturePathTooLongMessage().text));
    // The window showed the 440 x 440 default before this, so 300 x 200 proves that the picture
    // was loaded in spite of the message.
    EXPECT_EQ(win_->CurrentPicture().Size(), QSize(300, 200));
    EXPECT_EQ(StoredRecord().PicturePath(), QFile::encodeName(InTemp(QStringLiteral("sea.bmp"))).toStdString());

    // Reset: No keeps both, Yes clears the path and brings the default back.
    boxes_.QueueAnswer(platform::MessageAnswer::No);
    Click(cmd::kDefaultPicture);
    EXPECT_EQ(win_->CurrentPicture().Size(), QSize(300, 200));
    EXPECT_FALSE(StoredRecord().PicturePath().empty());
    boxes_.QueueAnswer(platform::MessageAnswer::Yes);
    Click(cmd::kDefaultPicture);
    EXPECT_EQ(StoredRecord().PicturePath(), "");
    EXPECT_EQ(win_->CurrentPicture().Image(), DefaultPicture().Image());
}

// Leaves the opening to the test, because the stored path is read at the first paint and has to be
// in the file by then.
class StoredPictureTest : public PuzzleWindowTest {
protected:
    void SetUp() override {}  // each case writes the file first
};

TEST_F(StoredPictureTest, FirstPaintOpensTheStoredPictureOrSaysWhyNot) {
    const QString fifo = InTemp(QStringLiteral("pipe.bmp"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    ASSERT_TRUE(testing::WriteFile(InTemp(QStringLiteral("deep.bmp")), testing::Bitmap({30, 20, 24})));
    // 30000 x 20000 pixels at 8 bits would be 600 MB; written sparse, the file takes little room
    // on the disk.
    ASSERT_TRUE(testing::WriteSparseBitmap(InTemp(QStringLiteral("huge.bmp")), {30000, 20000, 8}, 2));
    ASSERT_TRUE(testing::WriteFile(InTemp(QStringLiteral("small.bmp")), testing::Bitmap({180, 150, 4})));
    const struct {
        const char* name;
        QSize picture;
        std::optional<UserMessage> message;
    } cases[] = {
        {"small.bmp", {180, 150}, std::nullopt},
        {"huge.bmp", {440, 440}, std::nullopt},
        {"missing.bmp", {440, 440}, PictureOpenFailedMessage()},
        {"pipe.bmp", {440, 440}, PictureOpenFailedMessage()},
        {"deep.bmp", {440, 440}, PictureIncorrectMessage()},
    };
    for (const auto& c : cases) {
        boxes_.Clear();
        // Written before Open, so that this case's path and not the one before it meets the first
        // paint.
        WriteRecord(0, Identity(), QFile::encodeName(InTemp(QString::fromLatin1(c.name))).toStdString());
        Open();
        Paint();
        EXPECT_EQ(win_->CurrentPicture().Size(), c.picture) << c.name;
        ASSERT_EQ(boxes_.Messages().size(), c.message ? 1u : 0u) << c.name;
        if (c.message) {
            EXPECT_EQ(boxes_.Messages()[0].text, QString::fromStdString(c.message->text)) << c.name;
        }
        // The picture must have reached the screen as well, not only the window's memory.
        EXPECT_EQ(win_->Screen().Pixel(5, 5), win_->CurrentPicture().Pixel(5, 5)) << c.name;
        // Each case opens its own window, so the old one has to be closed and deleted before Open
        // replaces the pointers to it.
        win_->ShutDown();
        FlushDeletes();
    }
}

TEST_F(PuzzleWindowTest, ComputerSolvesOverItsTicksAndMovesAtRandom) {
    Paint();
    Click(cmd::kHard);
    Click(cmd::kSolve);
    int ticks = 0;
    // The bound keeps a solver that makes no headway from hanging the test; the check after the
    // loop then reports it.
    while (win_->Board().Incomplete() && ticks < 2000) {
        NextSecond();
        // Fire gives false for a timer that does not run, so this also proves that solving goes on
        // until the board is complete.
        ASSERT_TRUE(Timers().Fire(kSolvingTimer));
        ++ticks;
    }
    EXPECT_FALSE(win_->Board().Incomplete()) << ticks << " ticks";
    const auto count = [this](const QString& sound) {
        const std::vector<QString> played = Sounds();
        return std::count(played.begin(), played.end(), sound);
    };
    EXPECT_EQ(count(k4), 1);
    EXPECT_EQ(Sounds().back(), k4);
    // Solving announces every piece once as it comes (or already is) right.
    EXPECT_EQ(count(k3), 100);
    EXPECT_EQ(win_->BoardImage().copy(0, 0, 440, 440), win_->CurrentPicture().Image());
    NextSecond();
    // The result is left unchecked: whether the timer has stopped does not matter here, only that
    // k4 is not played again.
    Timers().Fire(kSolvingTimer);  // a solved board stays solved
    EXPECT_EQ(count(k4), 1);

    Click(cmd::kRandomMoves);
    std::vector<PuzzleBoard::Sources> seen;
    for (int i = 0; i < 3; ++i) {
        NextSecond();
        ASSERT_TRUE(Timers().Fire(kRandomMovesTimer));
        seen.push_back(win_->Board().ColumnSource());
        // The board and its drawing are compared after every tick, for all 10 x 10 cells, so a
        // move that changed only one of them fails at once.
        for (int n = 0; n < 100; ++n) ASSERT_TRUE(CellShowsItsPiece(*win_, n)) << n;
    }
    // Only neighbouring ticks are compared, since a later move may undo an earlier one and bring
    // back an old arrangement.
    EXPECT_NE(seen[0], seen[1]);
    EXPECT_NE(seen[1], seen[2]);
}

TEST_F(PuzzleWindowTest, RedrawWipesTheTrailInTheStripsBesideTheCells) {
    Paint();
    ASSERT_TRUE(testing::WriteFile(InTemp(QStringLiteral("odd.bmp")), testing::Bitmap({437, 437, 8})));
    dialogs_.QueueAction([this](QDialog& d) {
        auto& fd = static_cast<QFileDialog&>(d);
        fd.selectFile(InTemp(QStringLiteral("odd.bmp")));
        d.accept();
    });
    Click(cmd::kLinkPicture);
    Click(cmd::kHard);  // 43 x 43 cells, a 7-pixel strip at the right and bottom
    const platform::Picture& picture = win_->CurrentPicture();
    // 400 / 43 gives 9 both ways, hence cell 9 * 10 + 9 = 99 with its corner at (387, 387).
    Press({400, 400});  // cell 99, grabbed 13 pixels from its corner
    // The held piece is drawn from (420 - 13 + 3, 425 - 13) = (410, 412) and is 43 pixels wide and
    // high, so it runs over both strips, which start at 430.
    MoveHeld({420, 425});
    // The piece reached into the strips on the screen.
    EXPECT_NE(win_->Screen().Image().copy(430, 412, 5, 25), picture.Image().copy(430, 412, 5, 25));
    // (420, 425) is still inside cell 99, which ends at 430, so the piece goes back where it was
    // and only the redraw is tested.
    Release({420, 425});
    EXPECT_EQ(win_->Screen().Image().copy(0, 0, 437, 437), win_->BoardImage().copy(0, 0, 437, 437));
    // The strips belong to no cell. Redrawing the cells alone would leave the trail in them, so
    // they are compared with the picture separately.
    EXPECT_EQ(win_->Screen().Image().copy(430, 0, 7, 437), picture.Image().copy(430, 0, 7, 437));
    EXPECT_EQ(win_->Screen().Image().copy(0, 430, 437, 7), picture.Image().copy(0, 430, 437, 7));
}

TEST_F(PuzzleWindowTest, ShutDownUnderItsFileDialogStopsTheLink) {
    Paint();
    // The window is shut down while its own handler still waits for the dialog, and on return that
    // handler must not load or store anything.
    dialogs_.QueueAction([this](QDialog&) { win_->ShutDown(); });
    Click(cmd::kLinkPicture);
    EXPECT_EQ(boxes_.Messages().size(), 1u);  // only the guidance
    EXPECT_EQ(State().puzzleOpen, 0);
    // Only now is the window deleted; while the handler was on its way out, the object still had
    // to exist.
    FlushDeletes();
    EXPECT_TRUE(win_.isNull());
}

TEST_F(PuzzleWindowTest, MoreInformationOpensTheHelpAtThePuzzle) {
    // Sent without a paint, as the help needs neither picture nor board.
    Click(cmd::kPuzzleHelp);
    ASSERT_NE(platform::HelpViewer::Current(), nullptr);
    EXPECT_EQ(platform::HelpViewer::Current()->Source().fragment(), QStringLiteral("context1003"));
    // The viewer is not part of the window, so the frame's end would not close it for the next
    // test.
    platform::HelpViewer::Close();
}

}  // namespace
}  // namespace vantory

namespace vantory {
namespace {

// Real boxes this time, each answered by shutting the window down (as the
// Favorites or the Director palette may): the handler under the box must
// stop without touching the window.
TEST(PuzzleShutDownUnderBox, EachCommandStopsWhenTheWindowGoesUnderItsBox) {
    for (const int command : {cmd::kEasy, cmd::kRestorePuzzle, cmd::kFinishedPicture, cmd::kLinkPicture,
                              cmd::kDefaultPicture, cmd::kSavePuzzle}) {
        // A new directory, puzzle file and window for each command, since every round ends with
        // its window gone. No box recorder is installed, so the boxes are real dialogs and reach
        // the driver.
        testing::TempDir dir;
        platform::ManualTimers timers;
        platform::SoundRecorder sounds;
        platform::OwnedDialogDriver dialogs;
        // A stored picture that is gone: the first load shows a box.
        PuzzleWindowTest::WriteRecord(0, PuzzleWindowTest::Identity(), "/nowhere/gone.bmp");
        QPointer<TPuzzleWin> win = new TPuzzleWin;
        QPointer<VantoryFrame> frame = BuildWorkingFrame(nullptr, WorkingWindow::Puzzle, win);
        Windows().puzzleWindow = win.data();
        frame->Create();
        if (command == cmd::kSavePuzzle) win->Command(cmd::kEasy);  // a board to save (and the picture's box)
        // Queued only after the board for the save exists, so its picture's box does not use one
        // up. One action should be enough; the others close further boxes, so that a handler that
        // goes on fails the count below instead of waiting.
        for (int i = 0; i < 3; ++i)
            dialogs.QueueAction([win](QDialog&) {
                // The pointer is null once the window is deleted, so a later box finds nothing
                // left to shut down.
                if (win) win->ShutDown();
            });
        // The count does not start at zero for the save, where making the board has already shown
        // a box.
        const int shownBefore = dialogs.DialogsShown();
        win->Command(command);
        EXPECT_EQ(dialogs.DialogsShown(), shownBefore + 1) << command;  // no box after the first
        // ShutDown leaves the deletion to the event loop, so window and frame last until the
        // command has returned and go here.
        FlushDeletes();
        EXPECT_TRUE(win.isNull()) << command;
        EXPECT_TRUE(frame.isNull()) << command;
        EXPECT_EQ(State().puzzleOpen, 0) << command;
    }
}

}  // namespace
}  // namespace vantory
