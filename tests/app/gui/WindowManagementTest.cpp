// The main window's commands on the real windows: opening or raising each
// working window, the cascades, the main frame's sizes, closing and its
// report, the timers and close-down. Timers are fired through their seam and
// the clock is fixed.
#include "base/core/Clock.h"
#include "base/core/OptionsFile.h"
#include "base/core/SharedState.h"
#include "base/core/WindowFrames.h"
#include "base/core/CommandIds.h"
#include "base/gui/SharedWindows.h"
#include "app/gui/TMainWin.h"
#include "app/gui/VantoryApp.h"
#include "base/gui/VantoryButtonGadget.h"
#include "base/gui/VantoryControlBar.h"
#include "base/gui/VantoryFrame.h"
#include "calendar/gui/TNOTESEdit.h"
#include "platform/FrameGeometry.h"
#include "platform/HelpViewer.h"
#include "platform/MessageBox.h"
#include "platform/OwnedDialog.h"
#include "platform/Pointer.h"
#include "platform/TopLevelWindows.h"
#include "platform/WindowTimers.h"
#include "tests/app/gui/CreatedMainWindow.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace vantory {
namespace {

QString CaptionOf(WorkingWindow window) { return QString::fromLatin1(FrameOf(window).caption); }

// Null when no such window is found. The tests count on that directly after a shut-down, before
// FlushDeletes has deleted the object.
QWidget* Find(WorkingWindow window) { return platform::FindTopLevelWindow(CaptionOf(window)); }

int CountWindows(const QString& caption) {
    int count = 0;
    // Each comparison adds 0 or 1. Hidden windows are left out, so a closed window still waiting
    // for its deletion does not count as a second one.
    for (QWidget* w : QApplication::topLevelWidgets()) count += w->isVisible() && w->windowTitle() == caption;
    return count;
}


// The captions of the top-level windows brought to the top, in order.
class RaiseLog final : public QObject {
public:
    // A filter on the application sees the events of every widget, so the log needs no list of
    // windows. It records from its construction on, which is why the tests create it just before
    // the step they watch.
    RaiseLog() { qApp->installEventFilter(this); }
    ~RaiseLog() override { qApp->removeEventFilter(this); }

    // Without the clock, which every timer message brings to the top.
    std::vector<QString> WorkingWindows() const {
        std::vector<QString> out;
        for (const QString& c : raised)
            if (c != QStringLiteral("Time")) out.push_back(c);
        return out;
    }

    // A window raised twice is listed twice, so comparing the whole list also catches a raise too
    // many.
    std::vector<QString> raised;

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        // Qt sends this event when a widget's place in the stacking order changes. Child widgets
        // get it too, hence the isWindow() test below.
        if (event->type() == QEvent::ZOrderChange && object->isWidgetType()) {
            auto* w = static_cast<QWidget*>(object);
            if (w->isWindow()) raised.push_back(w->windowTitle());
        }
        // False passes the event on to its receiver; the log only watches.
        return false;
    }
};

// Saves the given favourites and leaves the other options as they were read. A failed ASSERT
// leaves only this function, and the test that called it goes on.
void WriteFavourites(std::initializer_list<int> chosen) {
    std::optional<OptionsBlock> block = ReadOptionsBlock();
    ASSERT_TRUE(block);
    // Cleared first, so that choices saved earlier do not stay beside the new ones.
    block->favourites = {};
    for (int index : chosen) block->favourites[index] = kChosen;
    ASSERT_EQ(SaveDirectorChoices(*block), IoStatus::Ok);
}

// The clock is fixed before the set-up, which dates the sample notes.
class MainWindowCommands : public CreatedMainWindow {
protected:
    // A failed ASSERT ends this helper and not the test, so tests that need the window afterwards
    // check for it themselves.
    void Press(int id) { ASSERT_TRUE(main_->Command(id)) << id; }
    // Runs the timer's work at once, without waiting for real time to pass.
    void Fire(int timer) { main_->Timers().Fire(timer); }
    QRect MainFrameRect() const { return platform::OuterRect(*frame_); }

    // The test framework constructs the whole fixture before it calls SetUp, so a member is early
    // enough to fix the time. It must stand before useClock_, which refers to it: members are
    // built in this order and destroyed in the reverse one.
    FixedClock clock_{MakeLocalTime(1998, 12, 1, 9, 5, 7)};
    ScopedClock useClock_{clock_};
};

struct OpenCase {
    int command;
    WorkingWindow window;
    QPoint position;  // the clock's comes from the screen size
};

// Holds all six working windows, so other tests walk it as well when they mean every window. The
// clock's position is left empty and worked out where it is needed.
const OpenCase kOpenCases[] = {
    {cmd::kContacts, WorkingWindow::Contacts, {0, 90}},   {cmd::kCalendar, WorkingWindow::Calendar, {2, 90}},
    {cmd::kWorldView, WorkingWindow::WorldView, {10, 90}}, {cmd::kNotes, WorkingWindow::Notes, {20, 90}},
    {cmd::kPuzzle, WorkingWindow::Puzzle, {75, 80}},      {cmd::kClock, WorkingWindow::Clock, {}},
};

// Tells whether the shared reference to a window is set. Unlike the open flag, which falls at the
// shut-down itself, it is expected to be clear only once FlushDeletes has run.
bool ReferenceSet(WorkingWindow window) {
    const SharedWindows& w = Windows();
    switch (window) {
    case WorkingWindow::Contacts: return w.contactsWindow;
    case WorkingWindow::Calendar: return w.calendarWindow;
    case WorkingWindow::WorldView: return w.worldWindow;
    case WorkingWindow::Notes: return w.notesWindow;
    case WorkingWindow::Puzzle: return w.puzzleWindow;
    case WorkingWindow::Clock: return w.clockWindow;
    }
    return false;
}

TEST_F(MainWindowCommands, EachOpenerBuildsOneWindowAndASecondPressRaisesIt) {
    const QSize screen = platform::ScreenSize();
    for (const OpenCase& c : kOpenCases) {
        SCOPED_TRACE(c.command);
        Press(c.command);
        ASSERT_TRUE(IsOpen(State(), c.window));
        EXPECT_TRUE(ReferenceSet(c.window));
        QWidget* window = Find(c.window);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->parentWidget(), main_);
        // The clock sits in the lower right corner: on a screen of 1024 by 768 it is expected at
        // (884, 643).
        const QPoint expected = c.window == WorkingWindow::Clock ? QPoint(screen.width() - 140, screen.height() - 125)
                                                                 : c.position;
        EXPECT_EQ(window->pos(), expected);

        // Created after the first press, so that only what the second press raises is in the log.
        RaiseLog log;
        Press(c.command);
        EXPECT_EQ(CountWindows(CaptionOf(c.window)), 1);
        // The clock is left alone: the timers keep it on top anyway.
        if (c.window != WorkingWindow::Clock) EXPECT_EQ(log.raised, std::vector<QString>{CaptionOf(c.window)});
        else EXPECT_TRUE(log.raised.empty());
    }
}

TEST_F(MainWindowCommands, OpenersKeepThePuzzleButtonsAndGiveTheNotesItsEdit) {
    Press(cmd::kPuzzle);
    // The references must stand in the order of kPuzzleButtonIds, since both are read with the
    // same index.
    for (std::size_t i = 0; i < kPuzzleButtonIds.size(); ++i) {
        ASSERT_TRUE(Windows().puzzleButtons[i]) << i;
        EXPECT_EQ(Windows().puzzleButtons[i]->Id(), kPuzzleButtonIds[i]);
        // window() gives the top-level window a button lies in, so this shows that the buttons
        // belong to the puzzle's frame.
        EXPECT_EQ(Windows().puzzleButtons[i]->window(), Find(WorkingWindow::Puzzle));
    }

    Press(cmd::kNotes);
    EXPECT_EQ(State().notesOpen, kOpen);  // 99 while built, 77 after its set-up
    auto* edit = Windows().notesWindow->findChild<TNOTESEdit*>();
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->ControlId(), 200);
    // The position counts from the edit's parent widget and not from the screen.
    EXPECT_EQ(edit->geometry(), QRect(10, 30, 280, 200));
}

TEST_F(MainWindowCommands, OpenNotesForSelectedDateMarksTheDateAndOpensOrRaises) {
    main_->OpenNotesForSelectedDate();
    EXPECT_EQ(State().notesForSelectedDate, kShowSelectedDate);
    EXPECT_TRUE(IsOpen(State(), WorkingWindow::Notes));

    // Put back by hand, so that the check below proves the second call sets the mark again
    // although the window is already open.
    State().notesForSelectedDate = 0;
    RaiseLog log;
    main_->OpenNotesForSelectedDate();
    EXPECT_EQ(State().notesForSelectedDate, kShowSelectedDate);
    EXPECT_EQ(CountWindows(CaptionOf(WorkingWindow::Notes)), 1);
    // Exactly one entry: the open window is raised once, and no other window is touched.
    EXPECT_EQ(log.raised, std::vector<QString>{CaptionOf(WorkingWindow::Notes)});
}

struct TileCase {
    bool directorRunning;
    int firstY;
};

TEST_F(MainWindowCommands, TileAllOpensEveryWindowAndCascadesThemWithThePuzzleOnTop) {
    // The windows stay open between the two rounds. The first therefore checks that they are built
    // in place, and the second that windows already open are moved to a new start.
    for (const TileCase& c : {TileCase{false, 90}, TileCase{true, 0}}) {
        SCOPED_TRACE(c.directorRunning);
        State().directorOpen = c.directorRunning ? kShowing : 0;  // only the start of the cascade reads it
        RaiseLog log;
        Press(cmd::kTileAll);

        // In the order of the cascade, which sets the positions: the puzzle comes last and so lies
        // on top.
        const WorkingWindow cascade[] = {WorkingWindow::Calendar, WorkingWindow::WorldView, WorkingWindow::Notes,
                                         WorkingWindow::Contacts, WorkingWindow::Puzzle};
        for (int i = 0; i < 5; ++i) {
            ASSERT_TRUE(IsOpen(State(), cascade[i])) << i;
            // Each window stands 70 to the right of and 50 below the one before. The puzzle, at
            // index 4, is expected at (290, 290) when the cascade starts at 90 and at (290, 200)
            // when it starts at 0.
            EXPECT_EQ(Find(cascade[i])->pos(), QPoint(10 + 70 * i, c.firstY + 50 * i)) << i;
        }
        ASSERT_TRUE(IsOpen(State(), WorkingWindow::Clock));
        const QSize screen = platform::ScreenSize();
        EXPECT_EQ(Find(WorkingWindow::Clock)->pos(), QPoint(screen.width() - 140, screen.height() - 125));
        ASSERT_FALSE(log.raised.empty());
        EXPECT_EQ(log.raised.back(), QStringLiteral("Puzzle"));
        // The tiling mark must be down again when the command returns.
        EXPECT_EQ(State().tiling, 0);
        for (const OpenCase& o : kOpenCases) EXPECT_EQ(CountWindows(CaptionOf(o.window)), 1);
    }
    // The flag was set by hand with no director behind it, so it is cleared before the fixture is
    // taken down.
    State().directorOpen = 0;
}

TEST_F(MainWindowCommands, FavouritesCloseTheOthersCascadeTheChosenFromTheCornerAndHideTheMainFrame) {
    WriteFavourites({kFavouriteCalendar, kFavouriteNotes});
    // Not among the favourites, so there is an open window for the command to close.
    Press(cmd::kContacts);
    Press(cmd::kFavourites);
    FlushDeletes();

    EXPECT_EQ(State().contactsOpen, 0);
    EXPECT_EQ(Find(WorkingWindow::Contacts), nullptr);
    EXPECT_FALSE(Windows().contactsWindow);
    ASSERT_TRUE(IsOpen(State(), WorkingWindow::Calendar));
    ASSERT_TRUE(IsOpen(State(), WorkingWindow::Notes));
    EXPECT_EQ(Find(WorkingWindow::Calendar)->pos(), QPoint(0, 0));
    // This cascade starts in the corner at (0, 0) and takes the same steps, 70 across and 50 down,
    // so the second window stands at (70, 50).
    EXPECT_EQ(Find(WorkingWindow::Notes)->pos(), QPoint(70, 50));
    EXPECT_EQ(State().clockOpen, 0);
    EXPECT_EQ(State().directorOpen, 0);
    EXPECT_FALSE(frame_->isVisible());
    EXPECT_EQ(State().mainWindowState, kMainHidden);
}

// The counterpart of the test above: the open windows still close, but with no favourite to show
// in its place the main frame stays on the screen.
TEST_F(MainWindowCommands, FavouritesWithNothingChosenCloseEverythingAndKeepTheMainFrame) {
    WriteFavourites({});
    Press(cmd::kClock);
    Press(cmd::kPuzzle);
    Press(cmd::kFavourites);
    FlushDeletes();
    EXPECT_EQ(State().clockOpen, 0);
    EXPECT_EQ(State().puzzleOpen, 0);
    EXPECT_TRUE(frame_->isVisible());
    EXPECT_EQ(State().mainWindowState, kMainNormal);
}

TEST_F(MainWindowCommands, ShrinkThenNormalSize) {
    Press(cmd::kShrink);
    // Only the height changes, from 184 to 90; the corner and the width of 470 stay.
    EXPECT_EQ(MainFrameRect(), QRect(0, 0, 470, 90));
    EXPECT_EQ(State().mainWindowState, kMainShrunk);
    Press(cmd::kNormalSize);
    EXPECT_EQ(MainFrameRect(), QRect(0, 0, 470, 184));
    EXPECT_EQ(State().mainWindowState, kMainNormal);
    EXPECT_TRUE(frame_->isVisible());
}

TEST_F(MainWindowCommands, ClosingTheLastWindowShowsAHiddenMainFrameAndLeavesAShrunkOne) {
    struct Case {
        int command;  // brings the main frame to its state while the contacts window is open
        QRect expected;
        std::int32_t state;
    };
    WriteFavourites({kFavouriteContacts});  // favourites hide the main frame
    const Case cases[] = {
        {cmd::kFavourites, {0, 0, 470, 184}, kMainNormal},
        {cmd::kMinimize, {0, 0, 470, 184}, kMainNormal},
        {cmd::kShrink, {0, 0, 470, 90}, kMainShrunk},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        Press(cmd::kContacts);
        // Contacts is the saved favourite, so the favourites command leaves this window open as
        // the other two commands do.
        Press(c.command);
        ASSERT_TRUE(IsOpen(State(), WorkingWindow::Contacts));
        // Without this a command that did nothing would let the first two cases pass, because they
        // expect the normal state at the end.
        ASSERT_NE(State().mainWindowState, kMainNormal);

        // The clock is open as well: closing the contacts window is not yet the last close.
        Press(cmd::kClock);
        Find(WorkingWindow::Contacts)->close();
        // One window is still open, so the main frame has to stay as the command left it.
        EXPECT_NE(State().mainWindowState, kMainNormal);
        Find(WorkingWindow::Clock)->close();

        EXPECT_EQ(State().contactsOpen, 0);
        // The report of the last close is acted on within close(), so the state is checked without
        // handling further events. A hidden or minimized frame comes back to normal, and a shrunk
        // one keeps its 90.
        EXPECT_EQ(State().mainWindowState, c.state);
        EXPECT_TRUE(frame_->isVisible());
        EXPECT_FALSE(frame_->isMinimized());
        EXPECT_EQ(MainFrameRect(), c.expected);
        // Undoes the shrunk case, so that each round starts from the normal size.
        Press(cmd::kNormalSize);
        FlushDeletes();
    }
}

TEST_F(MainWindowCommands, ShutDownClearsEachOpenFlagAndTakesTheWindowAway) {
    // Calls ShutDown on the window object itself, with no button or command between. The reference
    // must be set, which the loop asserts before it calls this.
    const auto shutDown = [](WorkingWindow window) {
        SharedWindows& w = Windows();
        switch (window) {
        case WorkingWindow::Contacts: w.contactsWindow->ShutDown(); break;
        case WorkingWindow::Calendar: w.calendarWindow->ShutDown(); break;
        case WorkingWindow::WorldView: w.worldWindow->ShutDown(); break;
        case WorkingWindow::Notes: w.notesWindow->ShutDown(); break;
        case WorkingWindow::Puzzle: w.puzzleWindow->ShutDown(); break;
        case WorkingWindow::Clock: w.clockWindow->ShutDown(); break;
        }
    };
    for (const OpenCase& c : kOpenCases) {
        SCOPED_TRACE(c.command);
        Press(c.command);
        ASSERT_TRUE(ReferenceSet(c.window));
        shutDown(c.window);
        // The flag and the window on the screen go at once, but the object stays until
        // FlushDeletes. That is why the reference is checked only after it.
        EXPECT_EQ(OpenFlagOf(State(), c.window), 0);
        EXPECT_EQ(Find(c.window), nullptr);
        FlushDeletes();
        EXPECT_FALSE(ReferenceSet(c.window));
        // The next command builds a new window rather than looking for the old one.
        Press(c.command);
        EXPECT_EQ(CountWindows(CaptionOf(c.window)), 1);
    }
}

TEST_F(MainWindowCommands, TheShutDownButtonOfEachBarClosesItsWindow) {
    for (const OpenCase& c : kOpenCases) {
        if (c.window == WorkingWindow::Clock) continue;  // no bar
        SCOPED_TRACE(c.command);
        Press(c.command);
        auto* frame = qobject_cast<VantoryFrame*>(Find(c.window));
        ASSERT_NE(frame, nullptr);
        // The puzzle's bar has its shut-down button under id 156, the other bars under 148.
        VantoryButtonGadget* button = frame->Bars().front()->Button(c.window == WorkingWindow::Puzzle ? 156 : 148);
        ASSERT_NE(button, nullptr);
        // click() does nothing on a disabled button, so this tells a disabled button apart from
        // one whose command fails.
        EXPECT_TRUE(button->isEnabled());
        button->click();
        // click() runs the button's handler before it returns, so no events need handling first.
        EXPECT_EQ(OpenFlagOf(State(), c.window), 0);
        EXPECT_EQ(Find(c.window), nullptr);
        FlushDeletes();
    }
}

TEST_F(MainWindowCommands, CyclingRaisesTheWindowsInTurnAndContinuesWhereItStopped) {
    const QString calendar = CaptionOf(WorkingWindow::Calendar), world = CaptionOf(WorkingWindow::WorldView),
                  notes = CaptionOf(WorkingWindow::Notes), contacts = CaptionOf(WorkingWindow::Contacts),
                  puzzle = CaptionOf(WorkingWindow::Puzzle);
    platform::BeepCounter beeps;
    Press(cmd::kCycle);
    // Starting the cycle beeps four times and stopping it another four, which makes the total of 8
    // below.
    EXPECT_EQ(beeps.Count(), 4);
    EXPECT_EQ(State().cyclingOn, kRunning);
    // Starting the cycle also opens the windows; none was opened by this test before.
    for (const OpenCase& o : kOpenCases) EXPECT_TRUE(IsOpen(State(), o.window));
    {
        RaiseLog log;
        // Six firings for five windows, so the last one shows that the turn goes back to the
        // calendar.
        for (int i = 0; i < 6; ++i) Fire(7);
        // The list without the clock is compared, as the clock may be raised at the same firings.
        EXPECT_EQ(log.WorkingWindows(), (std::vector<QString>{calendar, world, notes, contacts, puzzle, calendar}));
    }
    Press(cmd::kStopCycling);
    EXPECT_EQ(beeps.Count(), 8);
    EXPECT_EQ(State().cyclingOn, 0);
    {
        RaiseLog log;
        Fire(7);
        EXPECT_TRUE(log.WorkingWindows().empty());
        // A firing after the stop must not move the position on: it stays at the calendar, raised
        // last.
        EXPECT_EQ(State().cyclePosition, kCycleCalendar);
    }
    // The next cycle goes on from position 1; a closed window's turn is skipped.
    Press(cmd::kCycle);
    // The world view's turn is next, so closing it makes the first firing below raise nothing; the
    // second goes on to the notes.
    Windows().worldWindow->ShutDown();
    RaiseLog log;
    Fire(7);
    Fire(7);
    EXPECT_EQ(log.WorkingWindows(), std::vector<QString>{notes});
    EXPECT_EQ(State().cyclePosition, kCycleNotes);
}

TEST_F(MainWindowCommands, TimersTickTheClockAndKeepItOnTopUnlessSuspended) {
    Press(cmd::kClock);
    // Images in Qt share their pixels until one of them changes. The copy keeps this picture apart
    // from what the clock draws later.
    const QImage before = Windows().clockWindow->Screen().Image().copy();
    // One second later, so a clock that redraws must show another picture than before.
    clock_.Set(MakeLocalTime(1998, 12, 1, 9, 5, 8));

    State().timerSuspended = 1;
    RaiseLog log;
    Fire(3);
    EXPECT_TRUE(log.raised.empty());
    EXPECT_EQ(Windows().clockWindow->Screen().Image(), before);

    // The time stays the same from here, so the new picture comes only from the timer being let
    // through again.
    State().timerSuspended = 0;
    Fire(3);
    EXPECT_EQ(log.raised, std::vector<QString>{QStringLiteral("Time")});
    EXPECT_NE(Windows().clockWindow->Screen().Image(), before);
}

TEST_F(MainWindowCommands, DirectorOnlyHidesTheMainFrameUntilTheDirectorShutsDown) {
    Press(cmd::kDirectorOnly);
    EXPECT_EQ(State().directorOpen, kShowing);
    EXPECT_EQ(State().directorOnly, 1);
    EXPECT_FALSE(frame_->isVisible());
    EXPECT_EQ(State().mainWindowState, kMainHidden);

    // Shown again while the palette runs, it hides instead of painting.
    Press(cmd::kNormalSize);
    ASSERT_TRUE(frame_->isVisible());
    // This only asks for a paint. The rounds of events below bring it, five at most, so a frame
    // that fails to hide ends in a failed check and not in an endless loop.
    main_->Invalidate();
    // The paint comes once the window is exposed again, the hide just after it.
    for (int i = 0; i < 5 && frame_->isVisible(); ++i) QCoreApplication::processEvents();
    EXPECT_FALSE(frame_->isVisible());
    EXPECT_EQ(State().mainWindowState, kMainHidden);

    // The director's shut-down has to bring the main frame back, at its normal size and place.
    Press(cmd::kShutDownDirector);
    FlushDeletes();
    EXPECT_EQ(State().directorOpen, 0);
    EXPECT_TRUE(frame_->isVisible());
    EXPECT_EQ(MainFrameRect(), QRect(0, 0, 470, 184));
}

TEST_F(MainWindowCommands, OptionsAndAboutHoldOnlyTheMainFrameWhileTheyShow) {
    Press(cmd::kContacts);
    QWidget* contacts = Find(WorkingWindow::Contacts);
    ASSERT_NE(contacts, nullptr);
    for (int command : {cmd::kOptions, cmd::kAbout}) {
        SCOPED_TRACE(command);
        // Set up before the command, which returns only when its dialog has ended; nothing after
        // Press could reach the dialog any more.
        platform::OwnedDialogDriver driver;
        // These facts hold only while the dialog shows, so the action notes them and the test
        // checks them afterwards. They start as false, so an action that did not run fails the
        // test.
        bool held = false, closeRefused = false, contactsUsable = false;
        driver.QueueAction([&](QDialog& dialog) {
            held = platform::IsInputHeldByDialog(frame_.get());
            // close() returns false when the window refuses, so the negation records the refusal.
            closeRefused = !frame_->close();
            contactsUsable = contacts->isEnabled() && !platform::IsInputHeldByDialog(contacts);
            // Ends the dialog; without it Press would not return.
            dialog.reject();
        });
        Press(command);
        EXPECT_EQ(driver.DialogsShown(), 1);
        EXPECT_TRUE(held);
        EXPECT_TRUE(closeRefused);
        EXPECT_TRUE(contactsUsable);
        EXPECT_FALSE(platform::IsInputHeldByDialog(frame_.get()));
        EXPECT_TRUE(frame_->isVisible());
    }
    EXPECT_EQ(State().optionsDialogOpen, 0);
    EXPECT_EQ(State().aboutBoxOpen, 0);
}

TEST_F(MainWindowCommands, CloseDownEndsTheHooksTimersAndHelp) {
    Press(cmd::kHelp);
    ASSERT_NE(platform::HelpViewer::Current(), nullptr);
    EXPECT_TRUE(platform::HelpViewer::Current()->isVisible());
    Press(cmd::kContacts);
    Press(cmd::kCloseDown);
    FlushDeletes();

    EXPECT_FALSE(Windows().mainWindow);
    EXPECT_FALSE(frame_->isVisible());
    // The main window object is still there after the close-down, so its timers can be asked.
    for (int id : {3, 5, 7}) EXPECT_FALSE(main_->Timers().IsRunning(id)) << id;
    EXPECT_EQ(platform::HelpViewer::Current(), nullptr);
    // A window closing afterwards no longer calls back.
    State().mainWindowState = kMainHidden;
    // Closing the last window shows a hidden main frame while the program runs. With the state set
    // to hidden, a frame that stays away proves that the close is no longer reported.
    Find(WorkingWindow::Contacts)->close();
    EXPECT_FALSE(frame_->isVisible());
}

// Unsaved notes keep the program running when the question is cancelled.
TEST_F(MainWindowCommands, CloseDownAsksForUnsavedNotesFirst) {
    platform::MessageBoxRecorder boxes;
    Press(cmd::kNotes);
    auto* edit = Windows().notesWindow->findChild<TNOTESEdit*>();
    ASSERT_NE(edit, nullptr);
    edit->setPlainText(QStringLiteral("typed before exit"));

    boxes.QueueAnswer(platform::MessageAnswer::Cancel);
    Press(cmd::kCloseDown);
    FlushDeletes();
    ASSERT_EQ(boxes.Messages().size(), 1u);
    // Cancel is offered here because the close-down can still be called off; shutting the notes
    // window alone asks with Yes and No.
    EXPECT_EQ(boxes.Messages()[0].buttons, platform::MessageButtons::YesNoCancel);
    EXPECT_TRUE(Windows().mainWindow);
    EXPECT_TRUE(frame_->isVisible());
    EXPECT_EQ(State().notesOpen, kOpen);

    // The close box of the main frame asks the same; No lets the program end.
    boxes.QueueAnswer(platform::MessageAnswer::No);
    // close() returns true once the frame accepts. The recorder keeps the earlier question, so the
    // count goes from 1 to 2.
    EXPECT_TRUE(frame_->close());
    EXPECT_EQ(boxes.Messages().size(), 2u);
    EXPECT_FALSE(Windows().mainWindow);
}

}  // namespace
}  // namespace vantory
