// The notes window in its frame on a fixed today (Thursday 5 March 1998):
// loading, saving, replacing and removing against the bytes of "pelmotnf",
// "pelmo.tmp" and the signal in "pelmoset"; the date steps; the question
// before unsaved text is left; closing under its own box.
#include "calendar/gui/TEditWindow.h"

#include "base/core/CommandIds.h"
#include "base/core/WindowFrames.h"
#include "base/gui/SharedWindows.h"
#include "base/gui/VantoryButtonGadget.h"
#include "base/gui/VantoryControlBar.h"
#include "base/gui/VantoryFrame.h"
#include "calendar/core/DateHelpers.h"
#include "calendar/gui/TNOTESEdit.h"
#include "platform/AccessibleEvents.h"
#include "platform/FrameGeometry.h"
#include "platform/OwnedDialog.h"
#include "tests/calendar/gui/CalendarFixture.h"
#include "tests/support/FailingFileSystem.h"

#include <QAccessible>
#include <QPointer>
#include <QTest>
#include <optional>

namespace vantory {
namespace {

using platform::MessageAnswer;

namespace id {
// The flag buttons run on from kRed: ReportedFlags walks kRed to kRed + 3. The flag number stored
// in a note follows the same order from 1, so kBlue (96) reads back as flag 2 and the button 98 as
// flag 4, the purple one. The numbers also appear in the object names of the gadgets, such as
// "gadget_96".
constexpr int kSave = 94, kBlue = 96, kRed = 95, kDayBack = 103, kMonthBack = 102, kMonthForward = 99,
              kDayForward = 101, kRemove = 104;
}

// Full pixel values with opaque alpha on top, because they are compared whole with what
// Screen().Pixel() returns.
constexpr QRgb kWhite = 0xffffffffu, kPurple = 0xffff00ffu, kBlueInk = 0xff0000ffu;
constexpr int kPanelRight = 424;  // the panel's outline on the right
// A point inside the drawn flag, 8 right and 5 below its corner, so one pixel tells which flag is
// shown. It is white while no flag is set.
const QPoint kPennant = TEditWindow::kFlagAt + QPoint(8, 5);

class NotesWindow : public testing::CalendarFixture {
protected:
    // Tests that call Open() without choosing a date rely on this day being today.
    NotesWindow() : CalendarFixture({1998, 3, 5}) {}

    // `withBar`: the frame carries its tool bar, as the main window builds it.
    void Open(bool withBar = false) {
        window_ = new TEditWindow;
        new TNOTESEdit(window_);
        frame_ = new VantoryFrame(nullptr, QString::fromLatin1(FrameOf(WorkingWindow::Notes).caption), window_);
        // With this attribute an accepted close() posts a deferred deletion. Tests that close the
        // frame must therefore send the DeferredDelete events before frame_ reads as null, whereas
        // a plain delete takes effect at once.
        frame_->setAttribute(Qt::WA_DeleteOnClose);
        if (withBar) {
            auto* bar = new VantoryControlBar(frame_);
            bar->Insert(ParseGadgets(bars::kNotes));
            frame_->Insert(bar, VantoryFrame::Edge::Top);
        }
        // The frame is 28 pixels taller with the bar (278 against 250), which leaves room for it
        // above the notes window.
        frame_->resize(545, withBar ? 278 : 250);
        // Set before Create(), as the state of a window still under construction.
        // OpensOnTodayWithoutANote finds kOpen afterwards, so the window itself moves the state on
        // while it comes up.
        State().notesOpen = kBeingBuilt;
        frame_->Create();
        // A failed ASSERT in a helper returns from Open() alone; the calling test still runs on.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frame_));
        window_->repaint();
    }
    // Leaves the date in the shared state with the request to show it, then opens, so the window
    // picks it up while starting. The date need not exist: 31 April is passed on as it stands and
    // the window has to fit it.
    void OpenAt(Date date) {
        State().selectedYear = date.year;
        State().selectedMonth = date.month;
        State().selectedDay = date.day;
        State().notesForSelectedDate = kShowSelectedDate;
        Open();
    }
    // Takes the window and its edit along with the frame. frame_ turns null once the frame is gone
    // and deleting null does nothing, so a test may close the frame itself or call this between
    // passes of a loop.
    void TearDown() override { delete frame_.data(); }

    TNOTESEdit& Edit() const { return *window_->Edit(); }
    // Appends through real key events. The cursor goes to the end first, so a loaded "today"
    // followed by "!" becomes "today!" and not "!today".
    void Type(const QString& text) {
        Edit().setFocus();
        Edit().moveCursor(QTextCursor::End);
        QTest::keyClicks(&Edit(), text);
    }
    // repaint() paints at once instead of waiting for the event loop, so the pixel read reflects
    // the state the test has just set.
    QRgb Shown(QPoint p) {
        window_->repaint();
        return window_->Screen().Pixel(p);
    }
    // True as soon as one pixel has exactly the blue of the text; blended shades do not count.
    // QRect's bottom() and right() are inclusive, hence the <= in both loops: {320, 120, 100, 18}
    // covers columns 320 to 419 and rows 120 to 137.
    bool InkIn(const QRect& area) {
        window_->repaint();
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (window_->Screen().Pixel(x, y) == kBlueInk) return true;
        return false;
    }
    static const QRect kDefaultLine;

    // Both pointers clear themselves when their object is destroyed. The closing tests use that to
    // prove the window is gone, and TearDown() to avoid deleting twice.
    QPointer<TEditWindow> window_;
    QPointer<VantoryFrame> frame_;
};
// Where the panel tells that the default flag was set. Blue ink turns up here once a note is saved
// without a chosen flag, and the area is blank before that.
const QRect NotesWindow::kDefaultLine{320, 120, 100, 18};

TEST_F(NotesWindow, OpensOnTodayWithoutANote) {
    Open();
    EXPECT_EQ(State().notesOpen, kOpen);
    EXPECT_EQ(window_->NoteDate(), (Date{1998, 3, 5}));
    EXPECT_TRUE(Edit().toPlainText().isEmpty());
    // 99 is the value for "no flag chosen"; the real flags seen in these tests are 1 to 4.
    EXPECT_EQ(window_->CurrentFlag(), 99);
    EXPECT_FALSE(window_->DefaultFlagShown());
    EXPECT_EQ(Shown(kPennant), kWhite);
    EXPECT_EQ(Shown({305, 50}), 0xff000000u);  // the panel's outline
    EXPECT_TRUE(InkIn({330, 80, 90, 18}));      // "Thursday"
    EXPECT_FALSE(InkIn(kDefaultLine));
    // The client beyond the panel and edit has the button face, also grown.
    frame_->resize(800, 500);
    // The resize and the painting that follows arrive as events, so they must run before the pixel
    // is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(Shown({700, 400}), platform::SystemColourValue(platform::SystemColour::ButtonFace).rgb() | 0xff000000u);
}

TEST_F(NotesWindow, TheEditGrowsWithTheFrameAndThePanelStaysBesideIt) {
    Open();
    // What the frame adds around the notes window, measured rather than assumed, so the size
    // expected after the second resize holds whatever the frame's borders come to.
    const QSize bars = frame_->size() - window_->size();
    frame_->resize(platform::OwnSizeForOuter({545, 300}));  // the frame's default size
    QCoreApplication::processEvents();
    EXPECT_EQ(Edit().geometry(), QRect(10, 30, 280, 200));
    EXPECT_EQ(Shown({305, 50}), 0xff000000u);

    // Growth is passed on one for one: 200 wider and 150 taller turns the edit's 280 x 200 into
    // 480 x 350, and the panel's outline moves from column 305 to 505 while its row stays the
    // same.
    frame_->resize(platform::OwnSizeForOuter({545 + 200, 300 + 150}));
    QCoreApplication::processEvents();
    EXPECT_EQ(window_->size(), platform::OwnSizeForOuter({745, 450}) - bars);
    EXPECT_EQ(Edit().geometry(), QRect(10, 30, 480, 350));
    EXPECT_EQ(Shown({505, 50}), 0xff000000u);  // the panel's outline, moved along
    EXPECT_EQ(Shown({305, 50}), platform::SystemColourValue(platform::SystemColour::ButtonFace).rgb() | 0xff000000u);
    EXPECT_TRUE(InkIn({530, 80, 90, 18}));  // "Thursday"

    frame_->resize(300, 200);  // smaller than the default: the edit keeps its size
    QCoreApplication::processEvents();
    EXPECT_EQ(Edit().geometry(), QRect(10, 30, 280, 200));
}

// Uses dates with long weekday and month names, such as Wednesday 30 September 2026. The area
// checked spans columns 306 to 423; the last of them must stay free of ink and the outline at 424
// must stay black, so text running over the edge is caught either way.
TEST_F(NotesWindow, LongDatesStayInsideThePanel) {
    for (const Date date : {Date{2026, 9, 30}, Date{2026, 12, 25}, Date{1998, 11, 28}}) {
        OpenAt(date);
        const QRect line(306, 100, 118, 20);  // the white inside of the panel, the date's rows
        EXPECT_TRUE(InkIn(line)) << date.day << "." << date.month;
        EXPECT_FALSE(InkIn({kPanelRight - 1, line.top(), 1, line.height()})) << date.day << "." << date.month;
        EXPECT_EQ(Shown({kPanelRight, 105}), 0xff000000u);  // the outline stays whole
        // The next OpenAt() overwrites both pointers, so this frame has to go first or nothing
        // would delete it.
        delete frame_.data();
    }
}

TEST_F(NotesWindow, SaveWithoutAFlagStoresPurpleAndSignals) {
    Open();
    Type(QStringLiteral("Dentist"));
    QTest::keyClick(&Edit(), Qt::Key_Return);
    QTest::keyClicks(&Edit(), QStringLiteral("10:30"));
    window_->Command(id::kSave);
    EXPECT_TRUE(InkIn(kDefaultLine));
    EXPECT_FALSE(InkIn({kPanelRight - 1, kDefaultLine.top(), 1, kDefaultLine.height()}));  // clear of the edge

    // The file is compared byte for byte with a freshly built record. The Return key must
    // therefore be stored as "\r\n", and the bytes after the text must match those of a new record
    // too.
    NoteRecord expected;
    expected.SetDate({1998, 3, 5});
    expected.SetFlag(4);
    expected.SetText("Dentist\r\n10:30");
    EXPECT_EQ(Stored(), Bytes(expected.bytes.begin(), expected.bytes.end()));
    EXPECT_EQ(NotesChanged(), 1);
    EXPECT_TRUE(window_->DefaultFlagShown());
    EXPECT_EQ(window_->CurrentFlag(), 4);
    EXPECT_EQ(Shown(kPennant), kPurple);
    EXPECT_TRUE(InkIn(kDefaultLine));
    EXPECT_FALSE(window_->HasUnsavedText());
    EXPECT_TRUE(boxes_->Messages().empty());
}

// The note for the day sits between two others, so the order of the records shows that saving
// rewrites record 1 where it stands and that removing closes the gap without disturbing its
// neighbours.
TEST_F(NotesWindow, ReplaceInPlaceThenRemoveKeepingThePreviousFile) {
    StoreNotes({{{1998, 3, 4}, 1, "before"}, {{1998, 3, 5}, 3, "today"}, {{1998, 3, 6}, 2, "after"}});
    Open();
    EXPECT_EQ(Edit().toPlainText(), QStringLiteral("today"));
    EXPECT_EQ(window_->CurrentFlag(), 3);
    window_->Command(id::kBlue);
    Type(QStringLiteral("!"));
    window_->Command(id::kSave);
    const Bytes replaced = Stored();
    ASSERT_EQ(replaced.size(), 3 * NoteRecord::kSize);
    EXPECT_EQ(NoteRecordAt(replaced, 1).text(), "today!");
    EXPECT_EQ(NoteRecordAt(replaced, 1).flag(), 2);
    EXPECT_EQ(Shown(kPennant), kBlueInk);

    // Clears the signal left by the save, so the 1 expected below can come from the removal alone.
    SetNotesChanged(0);
    Type(QStringLiteral(" unsaved"));
    window_->Command(id::kRemove);
    EXPECT_TRUE(boxes_->Messages().empty());  // Remove asks nothing
    EXPECT_EQ(Stored(), testing::NotesFileOf({{{1998, 3, 4}, 1, "before"}, {{1998, 3, 6}, 2, "after"}}));
    // The previous file holds what was stored just before the removal, "today!" with the blue
    // flag. The typed " unsaved" reached neither file.
    EXPECT_EQ(Stored(kNotesPreviousFile), replaced);
    EXPECT_FALSE(Files().Exists(kNotesWorkFile));
    EXPECT_EQ(NotesChanged(), 1);
    EXPECT_TRUE(Edit().toPlainText().isEmpty());
    EXPECT_EQ(window_->CurrentFlag(), 99);
    EXPECT_EQ(Shown(kPennant), kWhite);
    EXPECT_EQ(window_->NoteCount(), 2);
}

TEST_F(NotesWindow, StepsAcrossMonthAndYearEnds) {
    struct Case {
        Date from;
        int command;
        Date to;
    };
    // Month steps keep the day where they can and otherwise fall to the last day of the month: 31
    // January 1999 goes to 28 February. The step back from 1 March 2000 lands on the leap day. 31
    // April 1998 is first fitted to 30 April, so one day forward gives 1 May.
    const Case cases[] = {
        {{1998, 12, 31}, id::kDayForward, {1999, 1, 1}},   {{1999, 1, 31}, id::kMonthForward, {1999, 2, 28}},
        {{2000, 3, 1}, id::kDayBack, {2000, 2, 29}},       {{1999, 3, 31}, id::kMonthBack, {1999, 2, 28}},
        {{1999, 1, 15}, id::kMonthBack, {1998, 12, 15}},   {{1998, 4, 31}, id::kDayForward, {1998, 5, 1}},
    };
    StoreNotes({{{1999, 1, 1}, 2, "new year"}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        OpenAt(c.from);
        EXPECT_EQ(window_->NoteDate(), FittedDate(c.from));
        window_->Command(c.command);
        EXPECT_EQ(window_->NoteDate(), c.to);
        // Deletes the frame directly, with no close and so no question, before the next case opens
        // its own.
        TearDown();
    }
    // A chosen flag is unsaved as text is: offered, and declined it is not kept.
    OpenAt({1999, 1, 1});
    // Changes the stored flag 2 to red without saving. Stepping away asks once and No drops the
    // change; stepping back finds nothing unsaved, so it asks nothing and reads flag 2 from the
    // file again. That is why a single message is expected.
    window_->Command(id::kRed);
    boxes_->QueueAnswer(MessageAnswer::No);
    window_->Command(id::kDayForward);
    window_->Command(id::kDayBack);
    EXPECT_EQ(window_->CurrentFlag(), 2);
    EXPECT_EQ(Edit().toPlainText(), QStringLiteral("new year"));
    ASSERT_EQ(boxes_->Messages().size(), 1u);
    EXPECT_EQ(boxes_->Messages()[0].text, QStringLiteral("Save the note for 1 January 1999?"));
}

TEST_F(NotesWindow, UnsavedTextIsOfferedForSavingBeforeTheDateChanges) {
    StoreNotes({{{1998, 3, 5}, 1, "old"}});
    Open();
    Type(QStringLiteral(" new"));
    boxes_->QueueAnswer(MessageAnswer::Yes);
    window_->Command(id::kDayForward);
    ASSERT_EQ(boxes_->Messages().size(), 1u);
    EXPECT_EQ(boxes_->Messages()[0].text, QStringLiteral("Save the note for 5 March 1998?"));
    EXPECT_EQ(boxes_->Messages()[0].buttons, platform::MessageButtons::YesNo);
    EXPECT_EQ(NoteRecordAt(Stored(), 0).text(), "old new");
    EXPECT_EQ(window_->NoteDate(), (Date{1998, 3, 6}));

    Type(QStringLiteral("dropped"));
    boxes_->QueueAnswer(MessageAnswer::No);
    window_->Command(id::kMonthForward);
    EXPECT_EQ(window_->NoteDate(), (Date{1998, 4, 6}));
    // Still one record: the Yes above replaced the note of 5 March in place, and "dropped" was not
    // written.
    EXPECT_EQ(Stored().size(), NoteRecord::kSize);

    // A date chosen in the calendar while text is unsaved; 31 April is no day.
    Type(QStringLiteral("more"));
    State().selectedYear = 1998;
    State().selectedMonth = 4;
    State().selectedDay = 31;
    State().notesForSelectedDate = kShowSelectedDate;
    boxes_->QueueAnswer(MessageAnswer::No);
    // Sent by hand, so the check does not depend on the window system really activating the
    // window. On this event the window looks at the request in the shared state, asks about
    // "more", moves to the fitted date and resets the request to 0.
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(window_, &activate);
    QCoreApplication::processEvents();
    EXPECT_EQ(boxes_->Messages().size(), 3u);
    EXPECT_EQ(window_->NoteDate(), (Date{1998, 4, 30}));
    EXPECT_EQ(State().notesForSelectedDate, 0);

    // Raised by the opener without being activated or painted.
    State().selectedDay = 12;
    State().notesForSelectedDate = kShowSelectedDate;
    frame_->raise();
    QCoreApplication::processEvents();
    EXPECT_EQ(window_->NoteDate(), (Date{1998, 4, 12}));
}

TEST_F(NotesWindow, TheCloseBoxAsksFirstAndThenCloses) {
    TBaseMain main;
    // The window asks about unsaved text on closing while a main window is registered. The pointer
    // refers to a local object and is set back to null below, before that object goes out of
    // scope.
    Windows().mainWindow = &main;
    Open();
    Type(QStringLiteral("keep me"));
    boxes_->QueueAnswer(MessageAnswer::Yes);
    frame_->close();
    QCoreApplication::processEvents();
    // processEvents() outside a running event loop leaves deferred deletions waiting, so they are
    // sent explicitly; without this frame_ would not yet be null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(boxes_->Messages().size(), 1u);
    EXPECT_EQ(NoteRecordAt(Stored(), 0).text(), "keep me");
    EXPECT_EQ(State().notesOpen, kClosed);
    EXPECT_TRUE(frame_.isNull());

    // The program ending (the main window gone) is neither asked about nor refused.
    Windows().mainWindow = nullptr;
    boxes_->Clear();
    Open();
    Type(QStringLiteral("lost at exit"));
    EXPECT_TRUE(frame_->close());
    EXPECT_TRUE(boxes_->Messages().empty());
    EXPECT_EQ(State().notesOpen, kClosed);
}

TEST_F(NotesWindow, ShutDownOffersUnsavedTextThenClosesWhateverTheAnswer) {
    for (const MessageAnswer answer : {MessageAnswer::Yes, MessageAnswer::No}) {
        // Each pass starts without a notes file, so its existence at the end depends on this
        // pass's answer alone.
        Files().Remove(kNotesFile);
        Open();
        Type(QStringLiteral("favourites"));
        boxes_->QueueAnswer(answer);
        window_->ShutDown();  // as the main window's Favorites calls it
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(frame_.isNull());
        EXPECT_EQ(State().notesOpen, kClosed);
        EXPECT_EQ(Files().Exists(kNotesFile), answer == MessageAnswer::Yes);
    }
    // The messages are not cleared between passes, so two means one question for each answer.
    EXPECT_EQ(boxes_->Messages().size(), 2u);
}

// The window is destroyed or shut down from inside the event loop of its own question, while
// Command() is still on the stack. Once the box returns, the code there must notice that the
// window is gone before touching it, and must save nothing.
TEST_F(NotesWindow, ShutDownUnderItsOwnQuestionNeverCrashes) {
    boxes_.reset();  // the real box, driven inside its loop
    struct Case {
        const char* name;
        bool deleteFrame;  // else the main window's Favorites shuts it down
    };
    for (const Case c : {Case{"shut down", false}, Case{"frame deleted", true}}) {
        SCOPED_TRACE(c.name);
        Open();
        Type(QStringLiteral("unsaved"));
        platform::OwnedDialogDriver driver;
        // Runs while the box is open, in the middle of the Command() call below.
        driver.QueueAction([&](QDialog&) {
            if (c.deleteFrame) delete frame_.data();
            else window_->ShutDown();
        });
        window_->Command(id::kDayForward);
        EXPECT_EQ(driver.DialogsShown(), 1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(window_.isNull());
        EXPECT_FALSE(Files().Exists(kNotesFile));
        // The shared state is checked after ShutDown() alone; for a frame deleted outright the
        // test asks nothing of it.
        if (!c.deleteFrame) {
            EXPECT_EQ(State().notesOpen, kClosed);
        }
    }
}

// Exit or the main frame's close box asks before the program ends.
TEST_F(NotesWindow, TheEndOfTheProgramOffersUnsavedTextWithCancel) {
    struct Case {
        const char* name;
        bool typeText;  // else only the flag is changed
        MessageAnswer answer;
        bool mayEnd;
        bool saved;
    };
    // Cancel is the one answer that keeps the program running, and Yes the one that saves. The
    // last case changes just the flag, to show that this counts as unsaved as typed text does.
    const Case cases[] = {
        {"yes", true, MessageAnswer::Yes, true, true},     {"no", true, MessageAnswer::No, true, false},
        {"cancel", true, MessageAnswer::Cancel, false, false}, {"flag only", false, MessageAnswer::Yes, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Written anew for each case, since the "yes" cases change the file.
        StoreNotes({{{1998, 3, 5}, 1, "old"}});
        boxes_->Clear();
        Open();
        EXPECT_TRUE(window_->MayEndProgram());  // nothing unsaved: nothing asked
        EXPECT_TRUE(boxes_->Messages().empty());
        if (c.typeText) Type(QStringLiteral(" new"));
        else window_->Command(id::kBlue);
        boxes_->QueueAnswer(c.answer);
        EXPECT_EQ(window_->MayEndProgram(), c.mayEnd);
        ASSERT_EQ(boxes_->Messages().size(), 1u);
        EXPECT_EQ(boxes_->Messages()[0].text, QStringLiteral("Save the note for 5 March 1998?"));
        EXPECT_EQ(boxes_->Messages()[0].buttons, platform::MessageButtons::YesNoCancel);
        // Text and flag are checked apart: saved text gives "old new" with flag 1 kept, and the
        // case with the flag alone gives "old" with flag 2.
        const NoteRecord stored = NoteRecordAt(Stored(), 0);
        EXPECT_EQ(stored.text(), c.saved && c.typeText ? "old new" : "old");
        EXPECT_EQ(stored.flag(), c.saved && !c.typeText ? 2 : 1);
        // No lets the program end but does not clear the change: the text still counts as unsaved
        // in the open window.
        EXPECT_EQ(window_->HasUnsavedText(), !c.saved);
        delete frame_.data();
    }
}

// The window's own question is open (modal to its frame only) when the
// program is asked to end: that question is answered first.
TEST_F(NotesWindow, TheEndOfTheProgramWaitsForAnOpenQuestion) {
    boxes_.reset();
    Open();
    Type(QStringLiteral("unsaved"));
    platform::OwnedDialogDriver driver;
    // Starts empty to tell "never asked" from "refused": an empty optional does not equal false,
    // so the last check also fails if the action did not run.
    std::optional<bool> mayEnd;
    driver.QueueAction([&](QDialog& box) {
        // Must return at once with false and open no second box. The reject() then ends the first
        // box's loop, which lets the Command() below return.
        mayEnd = window_->MayEndProgram();
        box.reject();
    });
    window_->Command(id::kDayForward);
    EXPECT_EQ(driver.DialogsShown(), 1);  // no second box
    EXPECT_EQ(mayEnd, false);
}

TEST_F(NotesWindow, AFailedOrRefusedSaveChangesNothingElse) {
    const std::vector<testing::TestNote> before = {{{1998, 3, 4}, 1, "one"}};
    StoreNotes(before);
    Open();
    Type(QStringLiteral("typed"));
    {
        testing::FailingFileSystem failing;
        const ScopedFileSystem scoped(failing);
        failing.FailWritesAfter(10);
        window_->Command(id::kSave);
    }
    ASSERT_EQ(boxes_->Messages().size(), 1u);
    EXPECT_EQ(boxes_->Messages()[0].caption, QStringLiteral("Something wrong here"));
    EXPECT_EQ(Stored(), testing::NotesFileOf(before));
    EXPECT_EQ(NotesChanged(), 0);
    EXPECT_EQ(window_->NoteCount(), 1);
    EXPECT_TRUE(window_->HasUnsavedText());
    EXPECT_FALSE(window_->DefaultFlagShown());

    // A failed save on a step keeps the date and the text.
    {
        testing::FailingFileSystem failing;
        const ScopedFileSystem scoped(failing);
        failing.FailWritesAfter(10);
        // Yes asks for the save, the save fails, and the step is given up: moving on would lose
        // the text that could not be written.
        boxes_->QueueAnswer(MessageAnswer::Yes);
        window_->Command(id::kDayForward);
    }
    EXPECT_EQ(window_->NoteDate(), (Date{1998, 3, 5}));
    EXPECT_EQ(Edit().toPlainText(), QStringLiteral("typed"));

    // Longer than the record holds (set by the program, not typed): refused whole.
    boxes_->Clear();
    // setPlainText() bypasses the key events, so a text longer than typing allows can reach the
    // save. The file must stay as it was, with no shortened note in it.
    Edit().setPlainText(QString(511, QLatin1Char('x')));
    window_->Command(id::kSave);
    ASSERT_EQ(boxes_->Messages().size(), 1u);
    EXPECT_EQ(Stored(), testing::NotesFileOf(before));
}

TEST_F(NotesWindow, AFailedRemovalShowsWhyAndKeepsTheNoteAndText) {
    const std::vector<testing::TestNote> before = {{{1998, 3, 5}, 2, "stays"}};
    StoreNotes(before);
    Open();
    Type(QStringLiteral(" and this"));
    {
        testing::FailingFileSystem failing;
        const ScopedFileSystem scoped(failing);
        // Removal depends on renaming files, so this stops it at that stage. The stored notes, the
        // signal, the count and the unsaved text must all come through unchanged.
        failing.FailRenames(true);
        window_->Command(id::kRemove);
    }
    ASSERT_EQ(boxes_->Messages().size(), 1u);
    EXPECT_EQ(boxes_->Messages()[0].text, QStringLiteral("Cannot rewrite the file pelmotnf.  The note has not been removed."));
    EXPECT_EQ(Stored(), testing::NotesFileOf(before));
    EXPECT_EQ(NotesChanged(), 0);
    EXPECT_EQ(Edit().toPlainText(), QStringLiteral("stays and this"));
    EXPECT_EQ(window_->CurrentFlag(), 2);
    EXPECT_EQ(window_->NoteCount(), 1);
}

TEST_F(NotesWindow, TheLimitOf500NotesRefusesANewOne) {
    std::vector<testing::TestNote> many;
    // Fills 500 consecutive days from 1 January 1990, which ends in May 1991. None of them is 5
    // March 1998, so the save below would add a 501st record rather than replace one.
    Date d{1990, 1, 1};
    for (int i = 0; i < 500; ++i) {
        many.push_back({d, 1, "n"});
        StepDayForward(d);
    }
    StoreNotes(many);
    const Bytes before = Stored();
    Open();
    Type(QStringLiteral("one too many"));
    window_->Command(id::kSave);
    ASSERT_EQ(boxes_->Messages().size(), 1u);
    EXPECT_EQ(boxes_->Messages()[0].caption, QStringLiteral("More than 500 notes"));
    EXPECT_EQ(Stored(), before);
    EXPECT_EQ(NotesChanged(), 0);
    EXPECT_EQ(Edit().toPlainText(), QStringLiteral("one too many"));
}

// What the flag buttons 95..98 report as checked, in that order.
std::vector<bool> ReportedFlags(QWidget* frame) {
    std::vector<bool> checked;
    // Looks the buttons up by object name, so the frame must have been opened with its bar;
    // without it findChild() yields null and there is no interface to ask.
    for (int id = id::kRed; id <= id::kRed + 3; ++id) {
        auto* button = frame->findChild<VantoryButtonGadget*>(QStringLiteral("gadget_%1").arg(id));
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(button);
        EXPECT_TRUE(face->state().checkable) << id;
        checked.push_back(face->state().checked);
    }
    return checked;
}

// Finds the panel by its role rather than its position among the children, and returns an empty
// string if no child has that role.
QString PanelText(TEditWindow* window) {
    QAccessibleInterface* notes = QAccessible::queryAccessibleInterface(window);
    for (int i = 0; i < notes->childCount(); ++i)
        if (notes->child(i)->role() == QAccessible::StaticText) return notes->child(i)->text(QAccessible::Name);
    return {};
}

TEST_F(NotesWindow, ThePanelAndTheEditReadToAScreenReader) {
    StoreNotes({{{1998, 3, 5}, 2, "Dentist"}});
    // The bar is needed here because the flags are also read from its buttons.
    Open(true);
    QAccessibleInterface* notes = QAccessible::queryAccessibleInterface(window_);
    EXPECT_EQ(notes->text(QAccessible::Name), QStringLiteral("Notes for a Date"));
    ASSERT_EQ(notes->childCount(), 2);
    QAccessibleInterface* edit = notes->child(0);
    EXPECT_EQ(edit->object(), &Edit());
    EXPECT_EQ(edit->text(QAccessible::Name), QStringLiteral("Note"));
    QAccessibleInterface* panel = notes->child(1);
    EXPECT_EQ(panel->text(QAccessible::Name), QStringLiteral("Notes For: Thursday 5 March 1998, blue flag"));
    // Accessible rectangles are in screen coordinates, hence the mapping of the panel's corner.
    EXPECT_EQ(panel->rect(), QRect(window_->mapToGlobal(TEditWindow::kPanel.topLeft()), TEditWindow::kPanel.size()));
    EXPECT_EQ(notes->indexOfChild(panel), 1);
    EXPECT_EQ(ReportedFlags(frame_), (std::vector<bool>{false, true, false, false}));
    auto* blue = frame_->findChild<VantoryButtonGadget*>(QStringLiteral("gadget_96"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(blue)->role(), QAccessible::Button);
}

TEST_F(NotesWindow, EveryJobFromTheKeyboard) {
    StoreNotes({{{1998, 3, 5}, 2, "Dentist"}});
    Open(true);
    // Qt delivers shortcuts to the active window, so the keys below would do nothing if the frame
    // were merely visible.
    frame_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame_));
    Edit().setFocus();
    // Created after the window is up and focused, so the events of opening it are not counted.
    platform::AccessibleEventLog events;
    const auto keys = [this](Qt::Key key, Qt::KeyboardModifiers modifiers) { QTest::keyClick(&Edit(), key, modifiers); };

    keys(Qt::Key_1, Qt::ControlModifier);  // red
    EXPECT_EQ(ReportedFlags(frame_), (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(events.Take(QAccessible::StateChanged).size(), 2U);  // red on, blue off
    keys(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(NoteRecordAt(Stored(), 0).flag(), 1);
    EXPECT_EQ(NoteRecordAt(Stored(), 0).text(), "Dentist");
    EXPECT_EQ(PanelText(window_), QStringLiteral("Notes For: Thursday 5 March 1998, red flag"));

    keys(Qt::Key_Right, Qt::AltModifier);
    EXPECT_EQ(window_->NoteDate(), (Date{1998, 3, 6}));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&Edit())->text(QAccessible::Description),
              QStringLiteral("Notes For: Friday 6 March 1998"));
    // 6 March has no note, so the red flag of the day before must not linger on the buttons.
    EXPECT_EQ(ReportedFlags(frame_), (std::vector<bool>{false, false, false, false}));
    Type(QStringLiteral("Gym"));
    keys(Qt::Key_S, Qt::ControlModifier);  // no flag chosen: purple
    EXPECT_EQ(PanelText(window_), QStringLiteral("Notes For: Friday 6 March 1998, Default Flag Set, purple flag"));
    EXPECT_EQ(ReportedFlags(frame_), (std::vector<bool>{false, false, false, true}));
    EXPECT_FALSE(events.Take(QAccessible::NameChanged).empty());

    keys(Qt::Key_PageDown, Qt::AltModifier);
    EXPECT_EQ(window_->NoteDate(), (Date{1998, 4, 6}));
    // One month back from 6 April is 6 March, and one day back from there is the day with the
    // first note.
    keys(Qt::Key_PageUp, Qt::AltModifier);
    keys(Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(window_->NoteDate(), (Date{1998, 3, 5}));
    EXPECT_EQ(Edit().toPlainText(), QStringLiteral("Dentist"));

    keys(Qt::Key_Delete, Qt::AltModifier);  // Remove
    // The note of 5 March is gone and the "Gym" note of the next day has moved up to record 0.
    ASSERT_EQ(Stored().size(), NoteRecord::kSize);
    EXPECT_EQ(NoteRecordAt(Stored(), 0).text(), "Gym");
    EXPECT_TRUE(Edit().toPlainText().isEmpty());
    EXPECT_TRUE(boxes_->Messages().empty());
}

}  // namespace
}  // namespace vantory
