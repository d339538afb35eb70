/*
 * Tests RunOwnedDialog, which waits for a dialog to end and meanwhile blocks input to the owner's
 * window alone, leaving the program's other windows usable. The fixture builds a small set of
 * windows. Each test queues actions on OwnedDialogDriver, which run inside the dialog's loop in
 * the order the dialogs appear, and then calls RunOwnedDialog. State is checked twice: in the
 * action while the owner is held, and after the call when it must be free again.
 */
#include "platform/OwnedDialog.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QTest>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

namespace vantory::platform {
namespace {

// A main frame with a tool bar and a client, a working frame owned by it and
// an unrelated top-level window, as the program has them.
class OwnedDialogTest : public ::testing::Test {
protected:
    OwnedDialogTest() {
        toolBar = new QWidget(&mainFrame);
        client = new QWidget(&mainFrame);
        // Disabled before any dialog runs, to show that a release brings back the earlier state
        // rather than enabling every child.
        disabledAlready = new QWidget(&mainFrame);
        disabledAlready->setEnabled(false);
        // Qt::Window makes this a window of its own although mainFrame is its parent, so it has to
        // be shown separately and must not be held along with its parent.
        workingFrame = new QWidget(&mainFrame, Qt::Window);
        workingClient = new QWidget(workingFrame);
        mainFrame.show();
        workingFrame->show();
        palette.show();
    }

    // Checks, from inside the dialog's loop, that only the owner is held.
    void ExpectOwnerHeld(QDialog& dialog) {
        EXPECT_TRUE(IsInputHeldByDialog(&mainFrame));
        EXPECT_FALSE(toolBar->isEnabled());
        EXPECT_FALSE(client->isEnabled());
        EXPECT_TRUE(workingFrame->isEnabled());
        EXPECT_TRUE(workingClient->isEnabled());
        EXPECT_TRUE(palette.isEnabled());
        EXPECT_TRUE(dialog.isEnabled());
        EXPECT_TRUE(dialog.isVisible());
        // Real modality would also block workingFrame and palette, which must stay usable.
        EXPECT_FALSE(dialog.isModal());
        EXPECT_FALSE(mainFrame.close());  // the close request is refused
        EXPECT_TRUE(mainFrame.isVisible());
    }

    void ExpectOwnerReleased() {
        EXPECT_FALSE(IsInputHeldByDialog(&mainFrame));
        EXPECT_TRUE(toolBar->isEnabled());
        EXPECT_TRUE(client->isEnabled());
        EXPECT_FALSE(disabledAlready->isEnabled());  // left as it was
    }

    QWidget mainFrame;
    QWidget palette;
    // These widgets belong to their Qt parents and go when mainFrame is destroyed, so the fixture
    // needs no clean-up.
    QWidget* toolBar;
    QWidget* client;
    QWidget* disabledAlready;
    QWidget* workingFrame;
    QWidget* workingClient;
};

// One way for a dialog to end, with the code RunOwnedDialog must then return.
struct Ending {
    const char* name;
    std::function<void(QDialog&)> end;
    int result;
};
void PrintTo(const Ending& e, std::ostream* os) { *os << e.name; }

class OwnedDialogEndings : public OwnedDialogTest, public ::testing::WithParamInterface<Ending> {};

TEST_P(OwnedDialogEndings, OwnerIsHeldWhileRunningAndReleasedHoweverTheDialogEnds) {
    // Disabling a widget in Qt disables its children too, so holding client could take this dialog
    // with it. ExpectOwnerHeld checks that it stays enabled.
    QDialog dialog(client);  // parented to a widget that gets disabled
    OwnedDialogDriver driver;
    bool acted = false;
    driver.QueueAction([&](QDialog& shown) {
        acted = true;
        EXPECT_EQ(&shown, &dialog);
        ExpectOwnerHeld(shown);
        GetParam().end(shown);
    });
    EXPECT_EQ(RunOwnedDialog(dialog, client), GetParam().result);
    // Without this the test could pass with none of the checks in the action having run.
    EXPECT_TRUE(acted);
    EXPECT_FALSE(dialog.isVisible());
    ExpectOwnerReleased();
    // The same request that was refused during the dialog must now succeed.
    EXPECT_TRUE(mainFrame.close());
}

// Hiding sets no result of its own, yet must end the loop as a rejection. done(5) shows that other
// codes pass through unchanged, and noAction leaves it to the driver to end the dialog. The names
// become parts of test names, so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    OwnedDialog, OwnedDialogEndings,
    ::testing::Values(
        Ending{"accept", [](QDialog& d) { d.accept(); }, QDialog::Accepted},
        Ending{"reject", [](QDialog& d) { d.reject(); }, QDialog::Rejected},
        Ending{"close", [](QDialog& d) { d.close(); }, QDialog::Rejected},
        Ending{"hide", [](QDialog& d) { d.hide(); }, QDialog::Rejected},
        Ending{"escape", [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }, QDialog::Rejected},
        Ending{"doneCode", [](QDialog& d) { d.done(5); }, 5},
        Ending{"noAction", [](QDialog&) {}, QDialog::Rejected}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OwnedDialogTest, TheFocusGoesBackWhereItWasWhenTheOwnerIsReleased) {
    // Holding the owner disables the widget with the keyboard focus, which
    // loses it; a keyboard user must find it there again afterwards.
    client->setFocusPolicy(Qt::StrongFocus);
    // The tool bar can take the focus as well, so there is a wrong place for it to end up when
    // client is disabled.
    toolBar->setFocusPolicy(Qt::StrongFocus);
    QApplication::setActiveWindow(&mainFrame);
    client->setFocus();
    ASSERT_EQ(mainFrame.focusWidget(), client);
    QDialog dialog(&mainFrame);
    OwnedDialogDriver driver;
    driver.QueueAction([](QDialog& shown) { shown.accept(); });
    RunOwnedDialog(dialog, &mainFrame);
    EXPECT_EQ(mainFrame.focusWidget(), client);
}

TEST_F(OwnedDialogTest, DestroyingTheDialogWhileItRunsReleasesTheOwner) {
    // On the heap because the action deletes it; a local dialog would be destroyed a second time
    // at the end of the scope.
    auto* dialog = new QDialog(&mainFrame);
    OwnedDialogDriver driver;
    driver.QueueAction([](QDialog& shown) { delete &shown; });
    // The dialog is gone by now, so no result can be read from it, and the run must answer
    // Rejected without touching it.
    EXPECT_EQ(RunOwnedDialog(*dialog, &mainFrame), QDialog::Rejected);
    ExpectOwnerReleased();
}

TEST_F(OwnedDialogTest, NestedDialogsReleaseOnlyWhenTheOuterEnds) {
    QDialog outer(&mainFrame);
    QDialog inner(&mainFrame);
    OwnedDialogDriver driver;
    // The first action serves outer and starts inner, which takes the second action and ends. The
    // main frame then still has to be held, because outer is running: a release by the inner run
    // must not undo the outer one's hold.
    driver.QueueAction([&](QDialog& shown) {
        RunOwnedDialog(inner, &mainFrame);
        EXPECT_FALSE(toolBar->isEnabled());
        shown.accept();
    });
    driver.QueueAction([](QDialog& shown) { shown.accept(); });
    EXPECT_EQ(RunOwnedDialog(outer, &mainFrame), QDialog::Accepted);
    EXPECT_EQ(driver.DialogsShown(), 2);
    ExpectOwnerReleased();
}

// Counts the mouse presses that reach it.
class PressCounter final : public QWidget {
public:
    using QWidget::QWidget;
    // Tells a press that was swallowed from one that was delivered, which isEnabled() can't show
    // for a widget that is only deafened.
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent*) override { ++presses; }
};

TEST_F(OwnedDialogTest, WindowsHangingBelowTheClientStayUsable) {
    // As in the program: the working frames are Qt children of the main
    // frame's client, so the client must not be disabled, only deafened.
    auto* mainClient = new PressCounter(&mainFrame);
    auto* frameBelowClient = new QWidget(mainClient, Qt::Window);
    auto* buttonInFrame = new PressCounter(frameBelowClient);
    frameBelowClient->show();
    // No parent here, so the owner is known only from the second argument of RunOwnedDialog.
    QDialog dialog;
    OwnedDialogDriver driver;
    driver.QueueAction([&](QDialog& shown) {
        EXPECT_TRUE(frameBelowClient->isEnabled());
        EXPECT_TRUE(buttonInFrame->isEnabled());
        QTest::mouseClick(mainClient, Qt::LeftButton);
        QTest::mouseClick(buttonInFrame, Qt::LeftButton);
        // The tool bar has no window below it, so it is disabled in the ordinary way.
        EXPECT_FALSE(toolBar->isEnabled());
        shown.accept();
    });
    RunOwnedDialog(dialog, &mainFrame);
    // The click on the client was swallowed and the one on the button in its frame got through.
    // After the release a further click must raise the client's count from 0 to 1.
    EXPECT_EQ(mainClient->presses, 0);
    EXPECT_EQ(buttonInFrame->presses, 1);
    QTest::mouseClick(mainClient, Qt::LeftButton);
    EXPECT_EQ(mainClient->presses, 1);
}

TEST_F(OwnedDialogTest, WorkingFrameCanOwnADialogWithoutHoldingTheMainFrame) {
    QDialog dialog;
    OwnedDialogDriver driver;
    driver.QueueAction([&](QDialog& shown) {
        EXPECT_TRUE(IsInputHeldByDialog(workingFrame));
        EXPECT_FALSE(workingClient->isEnabled());
        EXPECT_TRUE(toolBar->isEnabled());
        shown.accept();
    });
    // The owner given is a child widget, but what is held is the window it sits in, workingFrame.
    // The main frame above that window stays free.
    RunOwnedDialog(dialog, workingClient);
    EXPECT_TRUE(workingClient->isEnabled());
}

// No minimise or maximise box; above our own topmost windows; and a window
// manager that minimises it anyway (taking the owner along) gets both back.
TEST_F(OwnedDialogTest, ADialogIsNeverLeftMinimisedNorUnderATopmostWindow) {
    QWidget topmost(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint);
    // Two rounds with the same owner: the dialog may stay on top only while another topmost window
    // is visible.
    for (const bool topmostShown : {false, true}) {
        SCOPED_TRACE(topmostShown);
        topmost.setVisible(topmostShown);
        // Asks for both buttons, so that their absence later shows they were taken away.
        QDialog dialog(nullptr, Qt::Dialog | Qt::WindowMinMaxButtonsHint);
        OwnedDialogDriver driver;
        Qt::WindowFlags shownFlags;
        bool dialogBack = false;
        driver.QueueAction([&](QDialog& shown) {
            // Copied while the dialog is up, since these are the flags it is really shown with.
            shownFlags = shown.windowFlags();
            // Minimises the owner and then the dialog, as a window manager would that takes both
            // down together.
            mainFrame.showMinimized();
            shown.showMinimized();
            // Lets the state changes be delivered, and the dialog be brought back, before its
            // state is read.
            QApplication::processEvents();
            dialogBack = shown.isVisible() && !shown.isMinimized();
            shown.reject();
        });
        RunOwnedDialog(dialog, client);
        EXPECT_FALSE(shownFlags.testFlag(Qt::WindowMinimizeButtonHint));
        EXPECT_FALSE(shownFlags.testFlag(Qt::WindowMaximizeButtonHint));
        EXPECT_TRUE(shownFlags.testFlag(Qt::WindowCloseButtonHint));
        EXPECT_EQ(shownFlags.testFlag(Qt::WindowStaysOnTopHint), topmostShown);
        EXPECT_TRUE(dialogBack);
        EXPECT_TRUE(mainFrame.isVisible());
        EXPECT_FALSE(mainFrame.isMinimized());
    }
}

// An owner that was minimised before the dialog stays so.
TEST_F(OwnedDialogTest, AnOwnerMinimisedBeforeTheDialogStaysMinimised) {
    mainFrame.showMinimized();
    QDialog dialog;
    OwnedDialogDriver driver;
    // Nothing is queued, so the driver ends the dialog by itself. Unlike in the test before, the
    // frame was minimised ahead of the run, so the run has nothing to restore.
    RunOwnedDialog(dialog, client);
    EXPECT_TRUE(mainFrame.isMinimized());
}

}  // namespace
}  // namespace vantory::platform
