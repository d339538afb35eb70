#pragma once
// The puzzle window: the client of the "Puzzle" frame. It shows the picture,
// lets the user drag a piece onto another to swap them, redraws the board
// after every change with ticks on correct pieces and a status line, plays
// the puzzle's sounds, and turns its vertical bar's commands into the board's
// operations and the picture and saved-game operations.
//
// What the window shows is its board image (the board in its top-left
// 440 x 440, the status line below); a dragged piece is drawn straight onto
// the screen over it and wiped by the redraw after the drop.

#include "base/gui/TBasePuzzle.h"
#include "platform/Picture.h"
#include "puzzle/core/BoardCursor.h"
#include "puzzle/core/PuzzleBoard.h"
#include "puzzle/gui/BoardPainter.h"
#include "puzzle/gui/PuzzleAccessible.h"
#include "puzzle/gui/PuzzlePictureReader.h"

#include <QCursor>
#include <QFont>
#include <QImage>
#include <QRect>

class QKeyEvent;
class QMouseEvent;

namespace vantory {

struct UserMessage;
namespace platform {
class WindowTimers;
}

class TPuzzleWin final : public TBasePuzzle {
    Q_DISABLE_COPY_MOVE(TPuzzleWin)

public:
    explicit TPuzzleWin(QWidget* parent = nullptr);
    ~TPuzzleWin() override;

    void SetupWindow() override;
    bool CanClose() override;
    void ShowPicture() override;
    void ShutDown() override;

    static constexpr QSize kBoardImageSize{480, 500};
    static constexpr QRect kShownArea{0, 0, 440, 470};
    static constexpr QRect kBoardArea{0, 0, 440, 440};
    static constexpr QRect kStatusArea{0, 440, 440, 30};

    // For tests: what the window works from.
    const PuzzleBoard& Board() const { return board_; }
    const QImage& BoardImage() const { return boardImage_; }
    const platform::Picture& CurrentPicture() const { return picture_; }
    bool SoundOn() const { return soundOn_; }
    bool TicksShown() const { return ticksShown_; }
    bool Dragging() const { return dragging_; }
    // The keyboard's focus cell and pick-up; the marks show once a key moved them.
    const BoardCursor& Cursor() const { return cursor_; }
    bool FocusMarkShown() const { return keyboardUsed_ && hasFocus(); }
    // The status line as last drawn; empty before the first board.
    const QString& StatusText() const { return statusText_; }

protected:
    void PaintScreen(const QRect& area) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool IsClosed() const override { return closed_; }
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    static const CommandRow<TPuzzleWin> kCommands[];
    enum class Source { Default, File };
    enum class Messages { Now, AfterPaint };

    // Each answers false when the window was shut down under one of its
    // boxes: the caller returns at once and touches nothing more.
    // The picture for commands and ticks that come before the first paint.
    bool EnsurePicture(Messages messages = Messages::Now);
    bool LoadStoredPicture(Messages messages);
    // Replaces the picture, or leaves it and sets loadError_ with a message.
    bool LoadPicture(Source source, const QString& path, Messages messages);
    bool LoadDefaultPicture(Messages messages);
    bool Tell(const UserMessage& message, Messages messages);

    void SetDifficulty(PuzzleDifficulty difficulty);
    bool ShowFinishedPicture();
    void RedrawBoard(const CheckResult& events);
    void Announce(const CheckResult& events);
    void ApplyMode(const ModeChange& change, int otherStopButton);
    void ShowPressed(int id);
    void OnTimer(int id);

    // Command handlers.
    void ChooseEasy() { SetDifficulty(PuzzleDifficulty::Easy); }
    void ChooseMedium() { SetDifficulty(PuzzleDifficulty::Medium); }
    void ChooseHard() { SetDifficulty(PuzzleDifficulty::Hard); }
    void ChooseVeryHard() { SetDifficulty(PuzzleDifficulty::VeryHard); }
    void ShowFinished();
    void TurnSoundOn() { soundOn_ = true; }
    void TurnSoundOff() { soundOn_ = false; }
    void ShowTicks() { ticksShown_ = true; }
    void HideTicks() { ticksShown_ = false; }
    void StartRandomMoves();
    void StopRandomMoves();
    void StartSolving();
    void StopSolving();
    void SavePuzzleToFile();
    void RestorePuzzleFromFile();
    void LinkPictureFile();
    void UseDefaultPicture();
    void ShowHelp();

    void Play(const char* sound) const;
    QRect ScreenRectOf(int x, int y, int width, int height) const;
    void ShowBoardImage(const QRect& area);
    void EndDrag();
    // The keyboard's pick-up and drop: the same sounds, swap and redraw as a drag.
    void PressFocusCell();
    bool CancelPickUp();
    void MoveFocus(int rows, int columns);
    // Focus and pick-up marks are drawn onto the screen only, over the board image.
    void DrawMarks();
    void WipeMarks();
    QRect CellArea(int cell) const;
    void TellAccessibleBoard();
    void ReleaseImages();

    PuzzleBoard board_;
    platform::WindowTimers* timers_;
    QImage boardImage_;          // RGB32; null before set-up and after the close query
    platform::Picture picture_;  // null until the first load
    TickPictures smallTick_;
    TickPictures largeTick_;
    QFont statusFont_;
    Source source_ = Source::Default;
    bool loadError_ = false;
    bool soundOn_ = true;
    bool ticksShown_ = false;
    bool firstPaintPending_ = true;
    bool closed_ = false;

    bool dragging_ = false;
    QPoint pressPoint_;
    QPoint currentPoint_;
    int selectedCell_ = kNoCell;
    QPoint grab_;
    QRect confinementAtPress_;
    QCursor normalPointer_;

    BoardCursor cursor_;
    bool keyboardUsed_ = false;  // a key moved the focus since the last press of the mouse
    QString statusText_;
    PuzzleItems items_{*this};
    platform::DrawnAccessibility accessibility_{*this, items_, QAccessible::Client};

    static constexpr int kNoCell = 999;
};

}  // namespace vantory
