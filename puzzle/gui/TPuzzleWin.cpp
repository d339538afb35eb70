/*
 * Runs the puzzle window: commands, timer ticks, mouse drags and keys become calls on board_, and
 * a changed board goes through RedrawBoard, which draws it into boardImage_, copies that to the
 * screen, plays the sounds and informs the accessible items. The keyboard's marks and the dragged
 * piece are drawn on the screen only, so copying boardImage_ back erases them. SetupWindow has to
 * run before any drawing, and CanClose releases the images again; in between boardImage_ is not
 * null, which is what most handlers test before they work. The picture itself is loaded late, by
 * the first paint or the first command that needs it.
 */
#include "puzzle/gui/TPuzzleWin.h"

#include "puzzle/gui/BoardPainter.h"
#include "puzzle/gui/PuzzleAccessible.h"

#include "base/core/CommandIds.h"
#include "base/gui/SharedWindows.h"
#include "base/gui/WindowClassNames.h"
#include "base/gui/WorkingWindowClose.h"
#include "platform/FileDialog.h"
#include "platform/HelpViewer.h"
#include "platform/MessageBox.h"
#include "platform/OwnedDialog.h"
#include "platform/Pointer.h"
#include "platform/Sound.h"
#include "platform/WindowTimers.h"
#include "puzzle/core/BoardDrawing.h"
#include "puzzle/core/PicturePath.h"
#include "puzzle/core/PuzzleCommands.h"
#include "puzzle/core/PuzzleFile.h"
#include "puzzle/core/PuzzleMessages.h"
#include "resources/Resources.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRegion>
#include <QTimer>

namespace vantory {
namespace {

using platform::Picture;
using platform::SystemColour;

const QColor kFinishedBackground(0, 0, 255);
// The keyboard's marks: the focus cell framed black, white, black so that it
// shows on any picture; a picked-up piece framed yellow.
const QColor kPickedMark(255, 255, 0);
constexpr int kMarkWidth = 3;

// The folder and file the link dialog opens at: the last one chosen. It
// outlives the window on purpose: a puzzle window opened later starts there too.
QString& LastLinkedFile() {
    static QString file;
    return file;
}

QString DefaultPicturePath() {
    EnsureBitmapResources();
    return QStringLiteral(":/bitmaps/83.bmp");
}

TickPictures LoadTick(int imageId, int maskId) {
    return {Picture::Load(BitmapPath(imageId)).Image(), Picture::Load(BitmapPath(maskId)).Image()};
}

}  // namespace

// Where a mode has an on and an off command, both use one letter, with Shift for the off side. The
// last row gives no key.
const CommandRow<TPuzzleWin> TPuzzleWin::kCommands[] = {
    {cmd::kShutDownPuzzle, &TPuzzleWin::ShutDown, "Esc; Ctrl+W"},
    {cmd::kPuzzleHelp, &TPuzzleWin::ShowHelp, "F1"},
    // Arrows, Space, Return, Home and End are the board's own (keyPressEvent).
    {cmd::kFinishedPicture, &TPuzzleWin::ShowFinished, "F"},
    {cmd::kEasy, &TPuzzleWin::ChooseEasy, "1"},
    {cmd::kMedium, &TPuzzleWin::ChooseMedium, "2"},
    {cmd::kHard, &TPuzzleWin::ChooseHard, "3"},
    {cmd::kVeryHard, &TPuzzleWin::ChooseVeryHard, "4"},
    {cmd::kSoundOn, &TPuzzleWin::TurnSoundOn, "S"},
    {cmd::kSoundOff, &TPuzzleWin::TurnSoundOff, "Shift+S"},
    {cmd::kTicksOn, &TPuzzleWin::ShowTicks, "T"},
    {cmd::kTicksOff, &TPuzzleWin::HideTicks, "Shift+T"},
    {cmd::kRandomMoves, &TPuzzleWin::StartRandomMoves, "R"},
    {cmd::kStopRandomMoves, &TPuzzleWin::StopRandomMoves, "Shift+R"},
    {cmd::kSolve, &TPuzzleWin::StartSolving, "C"},
    {cmd::kStopSolving, &TPuzzleWin::StopSolving, "Shift+C"},
    {cmd::kSavePuzzle, &TPuzzleWin::SavePuzzleToFile, "Ctrl+S"},
    {cmd::kRestorePuzzle, &TPuzzleWin::RestorePuzzleFromFile, "Ctrl+R"},
    {cmd::kLinkPicture, &TPuzzleWin::LinkPictureFile, "Ctrl+O"},
    {cmd::kDefaultPicture, &TPuzzleWin::UseDefaultPicture, "Ctrl+D"},
    {cmd::kShowPicture, &TPuzzleWin::ShowPicture},
};

// Only commands, focus and accessible texts are set here. The images wait for SetupWindow; until
// then boardImage_ is null and a paint fills plain button face.
TPuzzleWin::TPuzzleWin(QWidget* parent)
    : TBasePuzzle(parent), timers_(new platform::WindowTimers(this, [this](int id) { OnTimer(id); })) {
    setObjectName(kWorkingWindowClass.toString());
    SetCommands(this, kCommands);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(QStringLiteral("Puzzle"));
    setAccessibleDescription(
        QStringLiteral("Arrow keys move over the board; Space or Return picks a piece up, a second press swaps it "
                       "with the piece under the focus; Escape puts it back."));
}

TPuzzleWin::~TPuzzleWin() {
    // A window deleted without its close query (its owner went first) still
    // gives the pointer back.
    if (dragging_) EndDrag();
}

void TPuzzleWin::SetupWindow() {
    EnsurePuzzleFile();  // a failure shows at save or restore
    // Taken before a drag can change the pointer's shape, since EndDrag puts this one back.
    normalPointer_ = cursor();
    boardImage_ = QImage(kBoardImageSize, QImage::Format_RGB32);
    boardImage_.fill(Qt::black);
    FillPixels(boardImage_, kShownArea, platform::SystemColourValue(SystemColour::ButtonFace));
    statusFont_ = StatusLineFont();
    smallTick_ = LoadTick(41, 42);
    largeTick_ = LoadTick(43, 44);
    State().puzzleOpen = kOpen;
    Windows().appPalette.clear();
    // Only buttons are pressed here. soundOn_ and ticksShown_ are not assigned in this method, so
    // their initial values have to agree with these buttons.
    for (const int id : {cmd::kStopRandomMoves, cmd::kFinishedPicture, cmd::kSoundOn, cmd::kTicksOff,
                         cmd::kStopSolving})
        ShowPressed(id);
}

// ---- pictures -------------------------------------------------------------

bool TPuzzleWin::EnsurePicture(Messages messages) {
    // True means that the caller may go on, not that a picture was loaded: a refused load counts
    // as settled too. False means the window began to close while a message was up. The flag is
    // cleared before loading, so a paint that arrives during the message does not start a second
    // load.
    if (!firstPaintPending_) return true;
    firstPaintPending_ = false;
    return LoadStoredPicture(messages);
}

bool TPuzzleWin::LoadStoredPicture(Messages messages) {
    // The default picture stands in both when no path is stored and when the stored file is
    // refused. LoadPicture returns true after a reported refusal, so loadError_ has to be asked
    // separately.
    const std::string stored = StoredPicturePath();
    if (!stored.empty()) {
        if (!LoadPicture(Source::File, QFile::decodeName(QByteArray::fromStdString(stored)), messages)) return false;
        if (!loadError_) return true;
    }
    return LoadDefaultPicture(messages);
}

bool TPuzzleWin::LoadDefaultPicture(Messages messages) { return LoadPicture(Source::Default, QString(), messages); }

// The result tells whether the window is still open, and loadError_ tells whether the picture was
// read; callers need both. A refusal leaves picture_, the palette and the board's picture size as
// they were, while source_ already names the attempted source.
bool TPuzzleWin::LoadPicture(Source source, const QString& path, Messages messages) {
    // Any load settles the first paint's own.
    firstPaintPending_ = false;
    source_ = source;
    PuzzlePicture read;
    if (source == Source::Default) {
        QFile file(DefaultPicturePath());
        if (file.open(QIODevice::ReadOnly)) read = ReadPuzzlePicture(file);
        else read.refusal = PictureRefusal::CannotOpen;
    } else {
        read = ReadPuzzlePictureFile(path);
    }
    switch (read.refusal) {
    case PictureRefusal::CannotOpen:
        loadError_ = true;
        return Tell(PictureOpenFailedMessage(), messages);
    case PictureRefusal::Incorrect:
        loadError_ = true;
        return Tell(PictureIncorrectMessage(), messages);
    case PictureRefusal::None: break;
    }
    loadError_ = false;
    picture_ = Picture(read.image);
    Windows().appPalette = read.colourTable;
    board_.SetPictureSize(picture_.Width(), picture_.Height());
    return true;
}

// A box cannot run inside a paint: the first paint's message shows after it.
bool TPuzzleWin::Tell(const UserMessage& message, Messages messages) {
    // The message is captured by value because the caller's object is gone when the timer fires.
    // With this as context Qt drops the call if the window has been destroyed, and closed_ covers
    // a window that is closed but still exists. True is returned at once, as nothing has had a
    // chance to close the window yet.
    if (messages == Messages::AfterPaint) {
        QTimer::singleShot(0, this, [this, message] {
            if (!closed_) platform::ShowMessage(this, message);
        });
        return true;
    }
    // The guard is made before the box goes up, so that it can report a close that happens while
    // the box is showing.
    const platform::ClosingGuard guard(this);
    platform::ShowMessage(this, message);
    return !guard.Closing();
}

// ---- painting -------------------------------------------------------------

void TPuzzleWin::PaintScreen(const QRect& area) {
    // Before SetupWindow and after CanClose there is no image, but the window can still be asked
    // to paint.
    if (boardImage_.isNull()) {
        FillScreen(area, platform::SystemColourValue(SystemColour::ButtonFace));
        return;
    }
    // Beyond the shown 440 x 470 the frame's client is plain button face.
    const QRegion beyond = QRegion(area) - QRegion(kShownArea);
    for (const QRect& r : beyond) FillScreen(r, platform::SystemColourValue(SystemColour::ButtonFace));
    // EnsurePicture comes first with AfterPaint, so that the call inside ShowPicture finds the
    // load settled and cannot put up a box during the paint.
    if (firstPaintPending_) {
        EnsurePicture(Messages::AfterPaint);
        ShowPicture();
        return;
    }
    ShowBoardImage(kShownArea);
}

// Puts the picture over the board image without touching board_, so the next RedrawBoard draws the
// board again.
void TPuzzleWin::ShowPicture() {
    if (boardImage_.isNull() || !EnsurePicture()) return;
    CopyPixels(boardImage_, picture_.Image(), picture_.Rect(), QPoint(0, 0));
    ShowBoardImage(kShownArea);
}

// Returns false when nothing was shown, either for want of a board image or because the window is
// closing, so that ShowFinished leaves the buttons alone.
bool TPuzzleWin::ShowFinishedPicture() {
    if (boardImage_.isNull() || !EnsurePicture()) return false;
    CancelPickUp();  // the finished picture has no pieces to swap
    // A picture smaller than the board leaves this background showing to its right and below.
    FillPixels(boardImage_, kBoardArea, kFinishedBackground);
    CopyPixels(boardImage_, picture_.Image(), picture_.Rect(), QPoint(0, 0));
    // ShowFinished stops the random moves beforehand. Linking or resetting a picture does not, and
    // while they run the image changes here without a copy to the screen.
    if (!board_.RandomMovesOn()) ShowBoardImage(kBoardArea);
    board_.Deactivate();
    TellAccessibleBoard();
    return true;
}

void TPuzzleWin::RedrawBoard(const CheckResult& events) {
    if (boardImage_.isNull()) return;
    const BoardTicks ticks{&smallTick_, &largeTick_};
    DrawBoard(boardImage_, picture_.Image(), board_, ticksShown_ ? &ticks : nullptr, statusFont_);
    statusText_ = QString::fromLatin1(StatusLine(board_)).trimmed();
    // Fitted before the copy, because ShowBoardImage may draw the marks at the cursor's cell:
    // after a change to a smaller grid, the old focus cell might no longer exist.
    cursor_.Fit(board_.GridSide());
    ShowBoardImage(kShownArea);
    Announce(events);
    TellAccessibleBoard();
}

// The board image shared, not copied, for the copy to the screen.
void TPuzzleWin::ShowBoardImage(const QRect& area) {
    CopyToScreen(Picture(boardImage_), area, area.topLeft());
    if (FocusMarkShown()) DrawMarks();
}

void TPuzzleWin::TellAccessibleBoard() {
    if (!closed_) items_.BoardChanged(accessibility_);
}

void TPuzzleWin::Announce(const CheckResult& events) {
    // One sound for each announced piece, so a swap that reports two plays it twice. The sound for
    // the complete puzzle does not depend on soundOn_.
    if (soundOn_)
        for (int i = 0; i < events.piecesAnnounced; ++i) Play(kPieceCorrectSound);
    if (events.puzzleComplete) Play(kCompleteSound);
}

void TPuzzleWin::Play(const char* sound) const { platform::PlaySound(QString::fromLatin1(sound)); }

// ---- commands -------------------------------------------------------------

void TPuzzleWin::ShowFinished() {
    // The stop button is not passed on here; it is pressed below, and only once the finished
    // picture has been shown.
    ApplyMode(board_.StopRandomMoves(), 0);
    if (ShowFinishedPicture()) ShowPressed(cmd::kStopRandomMoves);
}

// Starting one mode can stop the other. The second argument is the stop button of that other mode,
// pressed only when the board reports that it was stopped; the two stop commands pass 0 for no
// button.
void TPuzzleWin::StartRandomMoves() { ApplyMode(board_.StartRandomMoves(), cmd::kStopSolving); }
void TPuzzleWin::StopRandomMoves() { ApplyMode(board_.StopRandomMoves(), 0); }
void TPuzzleWin::StartSolving() { ApplyMode(board_.StartSolving(), cmd::kStopRandomMoves); }
void TPuzzleWin::StopSolving() { ApplyMode(board_.StopSolving(), 0); }

void TPuzzleWin::ShowHelp() {
    platform::HelpViewer::ShowContext(this, platform::HelpViewer::kHelpFileName, kPuzzleHelpContext);
}

void TPuzzleWin::SetDifficulty(PuzzleDifficulty difficulty) {
    if (!EnsurePicture()) return;
    // Without a result from the board there is nothing to redraw.
    if (const auto events = board_.SetDifficultyAndShuffle(difficulty)) RedrawBoard(*events);
}

void TPuzzleWin::ApplyMode(const ModeChange& change, int otherStopButton) {
    // Stop goes before start: if a change named the same timer in both, the reverse order would
    // leave it stopped.
    if (change.killTimer) timers_->Stop(*change.killTimer);
    if (change.startTimer) timers_->Start(*change.startTimer, kModeTimerMs);
    if (change.otherModeStopped && otherStopButton != 0) ShowPressed(otherStopButton);
}

// Through the shared references the main window recorded: pressing one
// exclusive button releases the others of its group.
void TPuzzleWin::ShowPressed(int id) {
    // kPuzzleButtonIds and Windows().puzzleButtons run in parallel, so the index of an id is also
    // the index of its button. A button that is not set is skipped.
    for (std::size_t i = 0; i < kPuzzleButtonIds.size(); ++i)
        if (kPuzzleButtonIds[i] == id && Windows().puzzleButtons[i]) Windows().puzzleButtons[i]->setChecked(true);
}

void TPuzzleWin::OnTimer(int id) {
    // After CanClose the image is null and a late tick ends here. A tick that comes before the
    // first paint loads the picture itself.
    if (boardImage_.isNull() || !EnsurePicture()) return;
    if (const auto events = board_.Tick(id)) RedrawBoard(*events);
}

void TPuzzleWin::SavePuzzleToFile() {
    const auto message = SavePuzzle(board_);
    if (message) platform::ShowMessage(this, *message);
}

void TPuzzleWin::RestorePuzzleFromFile() {
    if (!EnsurePicture()) return;
    // A message ends the restore here, with neither a redraw nor a change of button. Otherwise the
    // button is chosen from the difficulty the board holds afterwards, so restoring a hard puzzle
    // over an easy one moves the pressed button too.
    const RestoreResult result = RestorePuzzle(board_);
    if (result.message) {
        platform::ShowMessage(this, *result.message);
        return;
    }
    if (result.check) RedrawBoard(*result.check);
    ShowPressed(CommandOfDifficulty(board_.Difficulty()));
}

void TPuzzleWin::LinkPictureFile() {
    // The window can close during any of the boxes below. One guard therefore spans the whole
    // command and is asked after each of them, before the window's members are used again;
    // LoadPicture answers for its own message by returning false.
    const platform::ClosingGuard guard(this);
    platform::ShowMessage(this, LinkPictureGuidance());
    if (guard.Closing()) return;

    platform::FileRequest request;
    request.mode = platform::FileRequest::Mode::Open;
    request.nameFilters = {QStringLiteral("Bitmap Files (*.BMP *.bmp)")};
    request.defaultSuffix = QStringLiteral("BMP");
    const QFileInfo last(LastLinkedFile());
    if (!LastLinkedFile().isEmpty()) {
        request.directory = last.absolutePath();
        request.fileName = last.fileName();
    }
    const std::optional<QString> chosen = platform::AskFileName(this, request);
    if (guard.Closing() || !chosen) return;
    // Remembered before the load is tried, so the dialog opens at this place again even after a
    // refused file.
    LastLinkedFile() = *chosen;

    if (!LoadPicture(Source::File, *chosen, Messages::Now)) return;
    // A refused file is replaced by the default picture and its path is not handed to
    // LinkPicturePath, so an earlier link is not overwritten by a file that cannot be shown.
    if (loadError_) {
        if (!LoadDefaultPicture(Messages::Now)) return;
    } else {
        // The file system's own bytes, as the first paint opens them again.
        const QFileInfo file(*chosen);
        const LinkResult link = LinkPicturePath(QFile::encodeName(file.absolutePath()).toStdString(),
                                                QFile::encodeName(file.fileName()).toStdString());
        if (link.message) {
            platform::ShowMessage(this, *link.message);
            if (guard.Closing()) return;
        }
    }
    ShowFinishedPicture();
}

void TPuzzleWin::UseDefaultPicture() {
    const platform::ClosingGuard guard(this);
    const auto answer = platform::ShowMessage(this, ResetPictureQuestion(), platform::MessageButtons::YesNo);
    if (guard.Closing() || answer != platform::MessageAnswer::Yes) return;
    ResetPicturePath();  // an unreadable file keeps its path; the picture changes all the same
    if (!LoadDefaultPicture(Messages::Now)) return;
    ShowFinishedPicture();
}

// ---- mouse ----------------------------------------------------------------

QRect TPuzzleWin::ScreenRectOf(int x, int y, int width, int height) const {
    return QRect(mapToGlobal(QPoint(x, y)), QSize(width, height));
}

void TPuzzleWin::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || closed_) return;
    // The mouse takes over from the keyboard: its marks and pick-up go.
    if (keyboardUsed_) {
        // Wiped before the cancel, because WipeMarks asks the cursor for the picked cell to know
        // where the yellow frame stands.
        WipeMarks();
        keyboardUsed_ = false;
        if (cursor_.Cancel()) TellAccessibleBoard();
    }
    if (!board_.Active()) return;
    if (soundOn_) Play(kPickUpSound);
    // Kept from the first press only. A further press during the drag would read the confinement
    // set below, and EndDrag would then restore that instead of the one in force before the drag.
    if (!dragging_) confinementAtPress_ = platform::PointerConfinement();
    // Right and bottom excluded, as the rectangle was meant.
    const PixelRect confine = PressConfinement(board_);
    platform::ConfinePointer(ScreenRectOf(confine.x, confine.y, confine.width, confine.height));
    if (dragging_) return;
    const QPoint at = event->position().toPoint();
    // The pointer moves three pixels left, but grab_ is still measured from the press itself: a
    // press at x 100 in a cell starting at 88 gives a grab of 12, with the pointer now at 97.
    platform::SetPointerPosition(mapToGlobal(QPoint(at.x() - 3, at.y())));
    platform::SetPointerShape(*this, platform::PointerShape::PointingHand);
    platform::CaptureMouse(*this);
    // Moves without the button held reach the window too, so a release that
    // went elsewhere still ends the drag.
    setMouseTracking(true);
    dragging_ = true;
    pressPoint_ = at;
    currentPoint_ = at;
    const auto cell = board_.HitTest(at.x(), at.y());
    // A press outside the cells still starts a drag, with kNoCell, because the pointer is confined
    // and captured by now and EndDrag has to undo that. Such a drag draws no piece and swaps
    // nothing.
    selectedCell_ = cell.value_or(kNoCell);
    grab_ = cell ? at - QPoint(board_.CellX(*cell), board_.CellY(*cell)) : QPoint();
}

void TPuzzleWin::mouseMoveEvent(QMouseEvent* event) {
    if (!dragging_) return;
    // The release went elsewhere (another window took the mouse): the drag
    // ends as a release would, without a swap.
    if (!(event->buttons() & Qt::LeftButton)) {
        EndDrag();
        if (!boardImage_.isNull()) ShowBoardImage(kBoardArea);
        return;
    }
    // The drag itself goes on in these cases, so that the release can still end it; only the
    // drawing is left out.
    if (!board_.Active() || selectedCell_ == kNoCell || boardImage_.isNull()) return;
    currentPoint_ = event->position().toPoint();
    const PixelRect r = DraggedPieceRect(board_, currentPoint_.x(), currentPoint_.y(), grab_.x(), grab_.y());
    const PuzzleBoard::Point from = board_.PieceOrigin(selectedCell_);
    // Copied from the picture straight to the screen, without erasing the previous position. The
    // trail stays until the board image is copied back when the drag ends.
    CopyToScreen(picture_, QRect(from.x, from.y, r.width, r.height), QPoint(r.x, r.y));
}

void TPuzzleWin::mouseReleaseEvent(QMouseEvent* event) {
    if (!dragging_ || event->button() != Qt::LeftButton) return;
    // EndDrag leaves selectedCell_ as it is, and the swap below relies on that.
    EndDrag();
    if (soundOn_) Play(kDropSound);
    const QPoint at = event->position().toPoint();
    if (!board_.Active()) {
        // The finished picture came up meanwhile: only the trail goes.
        if (!boardImage_.isNull()) ShowBoardImage(kBoardArea);
        return;
    }
    // The cell under the pointer is the target, not the one under the dragged piece's corner.
    const auto target = board_.HitTest(at.x(), at.y());
    const std::optional<CheckResult> swapped =
        target && selectedCell_ != kNoCell ? board_.Swap(selectedCell_, *target) : std::nullopt;
    // Nothing swapped: the redraw still checks the board.
    RedrawBoard(swapped ? *swapped : board_.CheckAll());
}

// Reached from a release, from a move without the button, from closing and from the destructor.
// The flag makes a second call do nothing, so a confinement set by someone else since then is not
// overwritten.
void TPuzzleWin::EndDrag() {
    if (!dragging_) return;
    dragging_ = false;
    setMouseTracking(false);
    platform::ConfinePointer(confinementAtPress_);
    setCursor(normalPointer_);
    // The capture is released only while this window still holds it; another window may have taken
    // it during the drag.
    if (platform::MouseCaptureWindow() == this) platform::ReleaseMouse();
}

// ---- keyboard -------------------------------------------------------------
//
// Arrows move the focus cell; Space or Return picks its piece up and a second
// press drops it on the focus cell, swapping the two as a drag does. Escape
// first puts back a piece that is picked up; only with nothing picked up does
// it reach the frame, which shuts the window.

void TPuzzleWin::keyPressEvent(QKeyEvent* event) {
    // Keys of the numeric keypad carry KeypadModifier, so it is let through along with Shift.
    // Combinations with Ctrl, Alt or Meta go to the base class.
    if (closed_ || boardImage_.isNull() || (event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier))) {
        TBasePuzzle::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Left: MoveFocus(0, -1); break;
    case Qt::Key_Right: MoveFocus(0, 1); break;
    case Qt::Key_Up: MoveFocus(-1, 0); break;
    case Qt::Key_Down: MoveFocus(1, 0); break;
    // Home and End ask for a full side of columns and rely on Move to stop at the edge: from
    // column 2 on a side of 4, Home asks for column -2.
    case Qt::Key_Home: MoveFocus(0, -cursor_.Side()); break;
    case Qt::Key_End: MoveFocus(0, cursor_.Side()); break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter: PressFocusCell(); break;
    case Qt::Key_Escape:
        if (!CancelPickUp()) {
            TBasePuzzle::keyPressEvent(event);
            return;
        }
        break;
    default: TBasePuzzle::keyPressEvent(event); return;
    }
    event->accept();
}

bool TPuzzleWin::event(QEvent* event) {
    // Escape with a piece picked up is ours, not the frame's shortcut.
    if (event->type() == QEvent::ShortcutOverride) {
        // Accepting a ShortcutOverride makes Qt deliver the key as an ordinary key press instead
        // of triggering a shortcut. keyPressEvent then gets the Escape and cancels the pick-up.
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier && cursor_.Picked()) {
            event->accept();
            return true;
        }
    }
    return TBasePuzzle::event(event);
}

void TPuzzleWin::focusInEvent(QFocusEvent* event) {
    TBasePuzzle::focusInEvent(event);
    // The marks come back only if the keyboard was in use before; the accessible focus is reported
    // in either case.
    if (keyboardUsed_ && !boardImage_.isNull()) DrawMarks();
    items_.FocusChanged(accessibility_);
}

void TPuzzleWin::focusOutEvent(QFocusEvent* event) {
    TBasePuzzle::focusOutEvent(event);
    // Only the screen is cleaned. keyboardUsed_ and the pick-up stay, so focusInEvent can draw the
    // same marks again.
    if (keyboardUsed_) WipeMarks();
}

void TPuzzleWin::MoveFocus(int rows, int columns) {
    // Read before keyboardUsed_ is set. A mark that appears for the first time has to be reported
    // below even when the cell does not move, as with an arrow key pressed at the edge.
    const bool wasShown = FocusMarkShown();
    keyboardUsed_ = true;
    if (boardImage_.isNull()) return;
    cursor_.Fit(board_.GridSide());
    const QRect old = CellArea(cursor_.FocusCell());
    const bool moved = cursor_.Move(rows, columns);
    // If the old cell is also the picked one, this copy removes its yellow frame as well, and
    // DrawMarks below puts it back.
    if (moved && wasShown) CopyToScreen(Picture(boardImage_), old, old.topLeft());
    DrawMarks();
    if (moved || !wasShown) items_.FocusChanged(accessibility_);
}

void TPuzzleWin::PressFocusCell() {
    keyboardUsed_ = true;
    cursor_.Fit(board_.GridSide());
    // As a press on an inactive board: nothing, not even a sound.
    if (dragging_ || !board_.Active()) {
        CancelPickUp();
        DrawMarks();
        return;
    }
    // The first press only picks up, so drawing the marks is enough. The second names both cells:
    // with 3 picked up and the focus on 7, the board is asked to swap 3 and 7.
    const BoardCursor::Press press = cursor_.PressFocus();
    if (!press.droppedOn) {
        if (soundOn_) Play(kPickUpSound);
        DrawMarks();
        TellAccessibleBoard();
        return;
    }
    if (soundOn_) Play(kDropSound);
    const std::optional<CheckResult> swapped = board_.Swap(press.from, press.to);
    RedrawBoard(swapped ? *swapped : board_.CheckAll());
}

bool TPuzzleWin::CancelPickUp() {
    // Read before Cancel, which forgets the cell whose yellow frame has to be wiped. The result
    // tells Escape whether there was anything to put back.
    const std::optional<std::int32_t> picked = cursor_.Picked();
    if (!cursor_.Cancel()) return false;
    if (!boardImage_.isNull()) {
        const QRect area = CellArea(*picked);
        CopyToScreen(Picture(boardImage_), area, area.topLeft());
        if (FocusMarkShown()) DrawMarks();
    }
    TellAccessibleBoard();
    return true;
}

QRect TPuzzleWin::CellArea(int cell) const {
    // With cells of 110 by 110, row 1 and column 2 give a rectangle at x 220, y 110. The board
    // starts at the window's top-left corner, so the same rectangle serves both the image and the
    // screen.
    return QRect(cursor_.ColumnOf(cell) * board_.CellWidth(), cursor_.RowOf(cell) * board_.CellHeight(),
                 board_.CellWidth(), board_.CellHeight());
}

void TPuzzleWin::DrawMarks() {
    if (boardImage_.isNull() || !FocusMarkShown()) return;
    // Qt's bottom() and right() name the last pixel inside, hence the + 1: from top 0 with height
    // 110 and width 3, the lower strip starts at 109 - 3 + 1 = 107 and covers 107 to 109. The side
    // strips leave out the corners already filled, and a rectangle too small for two strips is
    // skipped.
    const auto frame = [this](const QRect& r, int width, const QColor& colour) {
        if (r.width() < 2 * width || r.height() < 2 * width) return;
        FillScreen(QRect(r.left(), r.top(), r.width(), width), colour);
        FillScreen(QRect(r.left(), r.bottom() - width + 1, r.width(), width), colour);
        FillScreen(QRect(r.left(), r.top() + width, width, r.height() - 2 * width), colour);
        FillScreen(QRect(r.right() - width + 1, r.top() + width, width, r.height() - 2 * width), colour);
    };
    if (const auto picked = cursor_.Picked()) frame(CellArea(*picked), kMarkWidth, kPickedMark);
    QRect focus = CellArea(cursor_.FocusCell());
    // On the picked cell the focus frame moves inside the yellow one so that both show: counted
    // from the edge, pixels 0 to 2 are yellow, 3 black, 4 white and 5 black.
    if (cursor_.Picked() == cursor_.FocusCell())
        focus = focus.adjusted(kMarkWidth, kMarkWidth, -kMarkWidth, -kMarkWidth);
    frame(focus, 1, Qt::black);
    frame(focus.adjusted(1, 1, -1, -1), 1, Qt::white);
    frame(focus.adjusted(2, 2, -2, -2), 1, Qt::black);
}

void TPuzzleWin::WipeMarks() {
    if (boardImage_.isNull()) return;
    const Picture board(boardImage_);
    // Uses the cursor's present cells, so it has to run before the cursor moves or drops its
    // pick-up.
    const QRect focus = CellArea(cursor_.FocusCell());
    CopyToScreen(board, focus, focus.topLeft());
    if (const auto picked = cursor_.Picked()) CopyToScreen(board, CellArea(*picked), CellArea(*picked).topLeft());
}

// ---- closing --------------------------------------------------------------

void TPuzzleWin::ReleaseImages() {
    boardImage_ = QImage();
    picture_ = Picture();
    smallTick_ = {};
    largeTick_ = {};
}

bool TPuzzleWin::CanClose() {
    // A repeated call returns at once, so the cleanup and the report below happen a single time
    // even if a further close query follows ShutDown.
    if (closed_) return true;
    closed_ = true;
    // No tick may draw once the pictures are gone.
    timers_->StopAll();
    Windows().appPalette.clear();
    State().puzzleOpen = kClosed;
    // A drag still under way gives back the pointer, its confinement and the mouse capture before
    // the window goes.
    EndDrag();
    ReleaseImages();
    return ReportWorkingWindowClosed(WorkingWindow::Puzzle);
}

void TPuzzleWin::ShutDown() {
    // The answer is not used, as this command closes in any case. The call comes first so that the
    // timers are stopped and the closing is reported while the window still exists.
    CanClose();
    DestroyWithFrame(*this);
}

}  // namespace vantory
