// The main window's window management: opening or raising each working
// window, the two cascades, the main frame's sizes, the window-closed hook
// and the timers. Windows are found again by their exact caption; every use of
// a window reference is guarded by its open flag.
#include "app/core/Cascade.h"
#include "app/core/MainWindowRules.h"
#include "app/director/Director.h"
#include "app/gui/TMainWin.h"
#include "base/core/OptionsFile.h"
#include "base/core/WindowFrames.h"
#include "base/gui/SharedWindows.h"
#include "base/gui/VantoryControlBar.h"
#include "base/gui/VantoryFrame.h"
#include "base/gui/WorkingFrames.h"
#include "calendar/gui/TCalenderWindow.h"
#include "calendar/gui/TEditWindow.h"
#include "calendar/gui/TNOTESEdit.h"
#include "contacts/gui/TContactWindow.h"
#include "platform/Pointer.h"
#include "platform/TopLevelWindows.h"
#include "puzzle/gui/TPuzzleWin.h"
#include "world/gui/TWorldWin.h"
#include "world/gui/TimeWindow.h"

namespace vantory {
namespace {

using platform::Activation;
using platform::Visibility;
using platform::WindowOrder;

QWidget* FindWindow(WorkingWindow window) {
    return platform::FindTopLevelWindow(QString::fromLatin1(FrameOf(window).caption));
}

// Same position and size, at the top of the window order.
void RaiseUnchanged(QWidget* found, Activation activation, Visibility visibility) {
    platform::PlaceWindow(found, platform::WindowRect(found), WindowOrder::Top, activation, visibility);
}

// The cascades: at `at` with its own size, on top, not activated.
void PlaceOnTop(WorkingWindow window, ScreenPoint at) {
    QWidget* found = FindWindow(window);
    const QRect rect = platform::WindowRect(found);
    platform::PlaceWindow(found, QRect(QPoint(at.x, at.y), rect.size()), WindowOrder::Top, Activation::NoActivate,
                          Visibility::Keep);
}

// A new client of `owner`, recorded in its window reference.
template <class Client, class Base>
Client* NewClient(QPointer<Base>& reference, QWidget* owner) {
    // The reference is filled before the frame is built, so code run by the window's set-up can
    // already reach the client through Windows(). Being a QPointer, it turns null by itself when
    // the client is destroyed.
    auto* client = new Client(owner);
    reference = client;
    return client;
}

// The puzzle window presses and releases these itself.
void KeepPuzzleButtons(const VantoryFrame& frame) {
    // Needs a puzzle frame with at least one bar, since the first is taken unchecked. Slot i of
    // puzzleButtons belongs to entry i of kPuzzleButtonIds, so the two must keep the same order.
    const VantoryControlBar& bar = *frame.Bars().front();
    for (std::size_t i = 0; i < kPuzzleButtonIds.size(); ++i)
        Windows().puzzleButtons[i] = bar.Button(kPuzzleButtonIds[i]);
}

// Leaves the closing work to the client's own ShutDown(). Two guards come first: the open flag
// must be set and the reference must still be alive; if either fails, nothing happens.
void ShutDownWindow(WorkingWindow window) {
    const SharedState& s = State();
    if (!IsOpen(s, window)) return;
    SharedWindows& w = Windows();
    switch (window) {
    case WorkingWindow::Contacts: if (w.contactsWindow) w.contactsWindow->ShutDown(); break;
    case WorkingWindow::Calendar: if (w.calendarWindow) w.calendarWindow->ShutDown(); break;
    case WorkingWindow::WorldView: if (w.worldWindow) w.worldWindow->ShutDown(); break;
    case WorkingWindow::Notes: if (w.notesWindow) w.notesWindow->ShutDown(); break;
    case WorkingWindow::Puzzle: if (w.puzzleWindow) w.puzzleWindow->ShutDown(); break;
    case WorkingWindow::Clock: if (w.clockWindow) w.clockWindow->ShutDown(); break;
    }
}

}  // namespace

bool TMainWin::RaiseIfOpen(WorkingWindow window) {
    if (!IsOpen(State(), window)) return false;
    RaiseUnchanged(FindWindow(window), Activation::Activate, Visibility::Show);
    return true;
}

void TMainWin::ShowWorkingFrame(WorkingWindow window, VantoryWindow* client) {
    VantoryFrame* frame = BuildWorkingFrame(this, window, client);
    // Has to come before Create(), which runs the window's set-up, so that the button references
    // are in place before the puzzle starts working.
    if (window == WorkingWindow::Puzzle) KeepPuzzleButtons(*frame);
    frame->Create();
}

// Contacts and Calendar are flagged open here; the other windows set their
// flag in their own set-up.
void TMainWin::OpenContacts() {
    if (RaiseIfOpen(WorkingWindow::Contacts)) return;
    // Set before the frame is created, so the set-up already runs with the window counted as open.
    State().contactsOpen = kOpen;
    ShowWorkingFrame(WorkingWindow::Contacts, NewClient<TContactWindow>(Windows().contactsWindow, this));
}

void TMainWin::OpenCalendar() {
    if (RaiseIfOpen(WorkingWindow::Calendar)) return;
    State().calendarOpen = kOpen;
    ShowWorkingFrame(WorkingWindow::Calendar, NewClient<TCalenderWindow>(Windows().calendarWindow, this));
}

void TMainWin::OpenWorldView() {
    if (RaiseIfOpen(WorkingWindow::WorldView)) return;
    ShowWorkingFrame(WorkingWindow::WorldView, NewClient<TWorldWin>(Windows().worldWindow, this));
}

void TMainWin::OpenNotes() {
    if (RaiseIfOpen(WorkingWindow::Notes)) return;
    auto* client = NewClient<TEditWindow>(Windows().notesWindow, this);
    // Marks the half-built state before the editor and the frame exist; the window's own set-up
    // moves the flag on from there.
    State().notesOpen = kBeingBuilt;
    new TNOTESEdit(client);
    ShowWorkingFrame(WorkingWindow::Notes, client);
}

void TMainWin::OpenPuzzle() {
    if (RaiseIfOpen(WorkingWindow::Puzzle)) return;
    ShowWorkingFrame(WorkingWindow::Puzzle, NewClient<TPuzzleWin>(Windows().puzzleWindow, this));
}

void TMainWin::OpenClock() {
    SharedState& s = State();
    // Unlike the other openers, this one returns without raising or activating a clock that is
    // already open.
    if (s.clockOpen == kOpen) return;  // the timers keep it on top anyway
    auto* client = NewClient<TimeWindow>(Windows().clockWindow, this);
    const QSize screen = platform::ScreenSize();
    // The screen size is measured afresh at each opening and stored before the frame's set-up
    // runs.
    s.screenWidth = screen.width();
    s.screenHeight = screen.height();
    ShowWorkingFrame(WorkingWindow::Clock, client);
}

void TMainWin::OpenWindow(WorkingWindow window) {
    switch (window) {
    case WorkingWindow::Contacts: OpenContacts(); break;
    case WorkingWindow::Calendar: OpenCalendar(); break;
    case WorkingWindow::WorldView: OpenWorldView(); break;
    case WorkingWindow::Notes: OpenNotes(); break;
    case WorkingWindow::Puzzle: OpenPuzzle(); break;
    case WorkingWindow::Clock: OpenClock(); break;
    }
}

// An open notes window is raised by the opener, as command 54 does.
void TMainWin::OpenNotesForSelectedDate() {
    // Set before OpenNotes(), so the request is in place whether the window is then built or just
    // raised.
    State().notesForSelectedDate = kShowSelectedDate;
    OpenNotes();
}

void TMainWin::TileAll() {
    SharedState& s = State();
    BeginTileAll(s);
    for (std::size_t i = 0; i < kTileAllSteps.size(); ++i) {
        const TileStep& step = kTileAllSteps[i];
        if (!IsOpen(s, step.window)) OpenWindow(step.window);
        // A step that is not placed has its window opened if need be, but takes no position and
        // does not move the cascade on.
        if (!step.placed) continue;
        PlaceOnTop(step.window, TilePosition(s));
        // The position moves on between steps, not after the last one: if the table had five
        // steps, all placed, it would advance four times.
        if (i + 1 < kTileAllSteps.size()) AdvanceTile(s);
    }
    EndTileAll(s);
}

// Brings the open windows in line with the options file, read afresh here. The clock is settled
// first, outside the cascade, then the cascade windows, then the Director, and the main frame
// last. Where the choice and the present state already agree, the clock and the palette are left
// alone.
void TMainWin::ApplyFavourites() {
    SharedState& s = State();
    ReadOptions(s);
    const bool clockChosen = s.favourites[kFavouriteClock] == kChosen;
    if (!IsOpen(s, WorkingWindow::Clock) && clockChosen) OpenClock();
    else if (IsOpen(s, WorkingWindow::Clock) && !clockChosen) ShutDownWindow(WorkingWindow::Clock);

    BeginFavouritesCascade(s);
    for (const FavouriteStep& step : kFavouriteSteps) {
        switch (FavouriteChange(s, step.window, step.favouriteIndex)) {
        case FavouriteAction::Open:
            // The window may be open already; it is then just moved to its new place. Positions
            // are drawn in this branch alone, so windows shut down or kept leave no gap in the
            // cascade.
            if (!IsOpen(s, step.window)) OpenWindow(step.window);
            PlaceOnTop(step.window, NextFavouritePosition(s));
            break;
        case FavouriteAction::ShutDown: ShutDownWindow(step.window); break;
        case FavouriteAction::Keep: break;
        }
    }

    const bool directorChosen = s.favourites[kFavouriteDirector] == kChosen;
    // Set before the palette starts, and also when it is already running. A running palette that
    // is no longer chosen is shut down below, which clears the flag again.
    if (directorChosen) s.directorOnly = 1;
    if (s.directorOpen == 0 && directorChosen) vantory::StartDirector(*this);
    else if (s.directorOpen != 0 && !directorChosen) vantory::ShutDownDirector(*this);

    // Hiding must follow the Director step, because shutting the Director down can bring a hidden
    // main frame back.
    if (ShouldHideAfterFavourites(s)) HideMainWindow();
    // Runs the same restore check as after a single window's closing, since the steps above may
    // have shut windows down.
    WindowClosed();
}

void TMainWin::WindowClosed() {
    if (ShouldRestoreWhenWindowClosed(State())) RestoreMainWindow();
}

void TMainWin::RestoreMainWindow() {
    // The frame goes to the top left corner at its normal size; where it stood before is not
    // remembered.
    platform::PlaceWindow(Windows().mainFrameHandle, QRect(0, 0, kMainFrameWidth, kMainFrameNormalHeight),
                          WindowOrder::Keep, Activation::Activate, Visibility::Show);
    State().mainWindowState = kMainNormal;
}

void TMainWin::ShrinkMainWindow() {
    platform::PlaceWindow(Windows().mainFrameHandle, QRect(0, 0, kMainFrameWidth, kMainFrameShrunkHeight),
                          WindowOrder::Keep, Activation::Activate, Visibility::Show);
    State().mainWindowState = kMainShrunk;
}

void TMainWin::HideMainWindow() {
    QWidget* frame = Windows().mainFrameHandle;
    platform::PlaceWindow(frame, platform::WindowRect(frame), WindowOrder::Keep, Activation::NoActivate,
                          Visibility::Hide);
    // ShutDownDirector goes by this state when it decides whether to bring the main frame back, so
    // it has to be kept in step with each hide and show.
    State().mainWindowState = kMainHidden;
}

void TMainWin::MinimizeMainWindow() {
    // The windows it owns are hidden with it by the window manager.
    if (QWidget* frame = Windows().mainFrameHandle) frame->showMinimized();
    // Minimized is recorded as hidden, so the same paths bring the frame back in both cases.
    State().mainWindowState = kMainHidden;
}

// OnMainWindowTimer decides from the shared state and the timer's id; this method just carries the
// result out, and one tick may ask for several actions.
void TMainWin::EvTimer(int id) {
    const TimerActions actions = OnMainWindowTimer(State(), id);
    // Raised without activation, so a timer does not take the keyboard from the window in use, and
    // with its visibility kept, so a hidden window stays hidden.
    if (actions.raise) RaiseUnchanged(FindWindow(*actions.raise), Activation::NoActivate, Visibility::Keep);
    // Comes after the other raise, so the clock ends up in front when one tick asks for both.
    if (actions.raiseClock) RaiseUnchanged(FindWindow(WorkingWindow::Clock), Activation::NoActivate, Visibility::Keep);
    SharedWindows& w = Windows();
    if (actions.tickClock && w.clockWindow) w.clockWindow->Tick();
    if (actions.redrawWorld && w.worldWindow) w.worldWindow->RedrawAll();
}

}  // namespace vantory
