// The keys every working window has from its command table: F1 opens its
// help section, Escape and Ctrl+W shut it down as its shut-down button does
// (the notes window asking first about unsaved text), and the buttons of
// keyed commands show their keys in the tool tip. A window that is closing
// answers its commands as handled and runs none.
#include "base/core/CommandIds.h"
#include "base/core/SharedState.h"
#include "base/core/WindowFrames.h"
#include "base/gui/SharedWindows.h"
#include "base/gui/VantoryButtonGadget.h"
#include "base/gui/VantoryControlBar.h"
#include "base/gui/VantoryFrame.h"
#include "base/gui/VantoryWindow.h"
#include "calendar/gui/TNOTESEdit.h"
#include "platform/HelpViewer.h"
#include "platform/MessageBox.h"
#include "platform/TopLevelWindows.h"
#include "resources/StringTable.h"
#include "tests/app/gui/CreatedMainWindow.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace vantory {
namespace {

// One row of the table the tests walk: the command that opens a window, and the ids and help
// section expected of it. The clock has no row here.
struct KeyedWindow {
    int opener;
    WorkingWindow window;
    int shutDown;     // the bar's shut-down command
    int help;         // the bar's help command; 0: the bar has none
    int helpContext;  // the section F1 opens
};

// The notes test takes its row by position, as kWindows[2], so a row put in before it would make
// that test open another window. Calendar and notes share help section 1001.
const KeyedWindow kWindows[] = {
    {cmd::kContacts, WorkingWindow::Contacts, cmd::kShutDownWindow, cmd::kMoreInformation, 1000},
    {cmd::kCalendar, WorkingWindow::Calendar, cmd::kShutDownWindow, cmd::kMoreInformation, 1001},
    {cmd::kNotes, WorkingWindow::Notes, cmd::kShutDownWindow, 0, 1001},
    {cmd::kWorldView, WorkingWindow::WorldView, cmd::kShutDownWindow, cmd::kMoreInformation, 1002},
    {cmd::kPuzzle, WorkingWindow::Puzzle, cmd::kShutDownPuzzle, 124, 1003},
};

struct ShutDownKey {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};
// Every window is tried with both keys, so five rows give ten rounds of opening and closing.
const ShutDownKey kShutDownKeys[] = {{Qt::Key_Escape, Qt::NoModifier}, {Qt::Key_W, Qt::ControlModifier}};

// The length is passed along because a string_view need not end in a zero byte.
QString Hint(int id) {
    const std::string_view text = TooltipText(id);
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

class WindowKeys : public CreatedMainWindow {
protected:
    // Sends the opening command and looks the frame up by its caption. Null means that no such
    // window was found; a function that returns a value cannot use ASSERT, so the callers check
    // for null before they go on.
    QWidget* Open(const KeyedWindow& w) {
        EXPECT_TRUE(main_->Command(w.opener));
        QWidget* frame = platform::FindTopLevelWindow(QString::fromLatin1(FrameOf(w.window).caption));
        if (!frame) return nullptr;
        QApplication::setActiveWindow(frame);
        return frame;
    }
    // Keys go where the user's would: to the focus inside the frame.
    static void Press(QWidget* frame, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // focusWidget() is null while nothing inside the frame has taken the focus; the key then
        // goes to the frame itself.
        QWidget* target = frame->focusWidget() ? frame->focusWidget() : frame;
        QTest::keyClick(target, key, modifiers);
    }
    // Finds a button by its object name, so id 124 is looked up as "gadget_124". Null when the
    // frame has no such button.
    static VantoryButtonGadget* Button(QWidget* frame, int id) {
        return frame->findChild<VantoryButtonGadget*>(QStringLiteral("gadget_%1").arg(id));
    }

    // As a member it exists before the fixture's SetUp and until after TearDown, so questions
    // asked at those times are recorded too.
    platform::MessageBoxRecorder boxes_;
};

TEST_F(WindowKeys, EscapeAndCtrlWShutEveryWorkingWindowDown) {
    for (const KeyedWindow& w : kWindows)
        for (const ShutDownKey& k : kShutDownKeys) {
            SCOPED_TRACE(::testing::Message() << static_cast<int>(w.window) << " key " << k.key);
            QWidget* frame = Open(w);
            ASSERT_NE(frame, nullptr);
            Press(frame, k.key, k.modifiers);
            // The closed window is deleted later, from the event queue. This lets it go before the
            // next round opens the same window again.
            FlushDeletes();
            EXPECT_FALSE(IsOpen(State(), w.window));
            EXPECT_EQ(platform::FindTopLevelWindow(QString::fromLatin1(FrameOf(w.window).caption)), nullptr);
        }
    // Nothing was typed, so even the two closes of the notes window must pass without a question.
    EXPECT_TRUE(boxes_.Messages().empty());
}

TEST_F(WindowKeys, F1OpensTheWindowsHelpSection) {
    for (const KeyedWindow& w : kWindows) {
        SCOPED_TRACE(static_cast<int>(w.window));
        QWidget* frame = Open(w);
        ASSERT_NE(frame, nullptr);
        Press(frame, Qt::Key_F1);
        platform::HelpViewer* viewer = platform::HelpViewer::Current();
        ASSERT_NE(viewer, nullptr);
        // The fragment names the section: for the world view it is "context1002".
        EXPECT_EQ(viewer->Source().fragment(), QStringLiteral("context%1").arg(w.helpContext));
        // Shut before the next round, or a viewer left over from this window could pass for the
        // next one's.
        platform::HelpViewer::Close();
    }
}

TEST_F(WindowKeys, F1OnTheMainFrameOpensTheHelpsContentsAndItsTipSaysSo) {
    QWidget* frame = main_->window();
    QApplication::setActiveWindow(frame);
    Press(frame, Qt::Key_F1);
    platform::HelpViewer* viewer = platform::HelpViewer::Current();
    ASSERT_NE(viewer, nullptr);
    // An empty fragment means the help opened at its start and not at a section.
    EXPECT_TRUE(viewer->Source().fragment().isEmpty());
    platform::HelpViewer::Close();
    EXPECT_EQ(Button(frame, cmd::kHelp)->toolTip(), Hint(cmd::kHelp) + QStringLiteral(" (F1)"));
}

TEST_F(WindowKeys, EscapeInTheNotesAsksAboutUnsavedTextAsTheButtonDoes) {
    QWidget* frame = Open(kWindows[2]);
    ASSERT_NE(frame, nullptr);
    auto* edit = frame->findChild<TNOTESEdit*>();
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    QTest::keyClicks(edit, QStringLiteral("Dentist"));
    // The answer has to be waiting before the key is sent, because the question comes up while the
    // key is being handled. No lets the window close.
    boxes_.QueueAnswer(platform::MessageAnswer::No);
    Press(frame, Qt::Key_Escape);
    FlushDeletes();
    ASSERT_EQ(boxes_.Messages().size(), 1U);
    // Closing this one window offers Yes and No only; closing the whole program adds Cancel.
    EXPECT_EQ(boxes_.Messages()[0].buttons, platform::MessageButtons::YesNo);
    EXPECT_FALSE(IsOpen(State(), WorkingWindow::Notes));
}

TEST_F(WindowKeys, TipsOfKeyedButtonsShowTheKeysAfterTheHint) {
    for (const KeyedWindow& w : kWindows) {
        SCOPED_TRACE(static_cast<int>(w.window));
        QWidget* frame = Open(w);
        ASSERT_NE(frame, nullptr);
        VantoryButtonGadget* shutDown = Button(frame, w.shutDown);
        ASSERT_NE(shutDown, nullptr);
        EXPECT_EQ(shutDown->toolTip(), Hint(w.shutDown) + QStringLiteral(" (Esc, Ctrl+W)"));
        // The keys belong to the tip alone: the accessible name stays the plain hint.
        EXPECT_EQ(shutDown->accessibleName(), Hint(w.shutDown));
        if (w.help) {
            ASSERT_NE(Button(frame, w.help), nullptr);
            EXPECT_EQ(Button(frame, w.help)->toolTip(), Hint(w.help) + QStringLiteral(" (F1)"));
        }
        // A command without a key keeps the plain hint, one with keys shows
        // them; every button of the bar has a handler.
        const VantoryWindow* client = static_cast<VantoryFrame*>(frame)->Client();
        for (VantoryControlBar* bar : static_cast<VantoryFrame*>(frame)->Bars())
            for (VantoryButtonGadget* b : bar->Buttons()) {
                EXPECT_TRUE(client->HandlesCommand(b->Id())) << b->Id();
                const QString keys = client->KeysOf(b->Id());
                // With "F1" as its keys a button must show its hint followed by " (F1)"; with an
                // empty key text it must show the hint and no brackets.
                EXPECT_EQ(b->toolTip(), keys.isEmpty() ? Hint(b->Id()) : Hint(b->Id()) + QStringLiteral(" (%1)").arg(keys))
                    << b->Id();
            }
        static_cast<VantoryFrame*>(frame)->Client()->Command(w.shutDown);
        FlushDeletes();
    }
}

// The client pointer is used after the shut-down, so FlushDeletes may come only at the end of a
// round. The notes row has no help button and sends kMoreInformation in its place.
TEST_F(WindowKeys, AClosingWindowAnswersHandledAndRunsNothing) {
    for (const KeyedWindow& w : kWindows) {
        SCOPED_TRACE(static_cast<int>(w.window));
        QWidget* frame = Open(w);
        ASSERT_NE(frame, nullptr);
        VantoryWindow* client = static_cast<VantoryFrame*>(frame)->Client();
        ASSERT_TRUE(client->Command(w.shutDown));
        // Gone from the screen, not yet deleted: the help stays shut.
        EXPECT_TRUE(client->Command(w.help ? w.help : cmd::kMoreInformation));
        EXPECT_EQ(platform::HelpViewer::Current(), nullptr);
        // A closing window does not say yes to everything: an id it does not know is still
        // reported as not handled.
        EXPECT_FALSE(client->Command(9999));
        FlushDeletes();
    }
}

}  // namespace
}  // namespace vantory
