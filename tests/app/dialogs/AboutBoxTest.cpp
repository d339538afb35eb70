// The About box: its texts, and its flag cleared however it ends.
#include "base/core/SharedState.h"
#include "app/dialogs/AboutBox.h"
#include "app/dialogs/IntroBox.h"
#include "platform/OwnedDialog.h"

#include <QAbstractButton>
#include <QDialog>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace vantory {
namespace {

using platform::OwnedDialogDriver;

TEST(IntroBox, VersionLineUninstallSentenceAndOk) {
    IntroBox box;
    EXPECT_EQ(box.windowTitle(), QStringLiteral("Vantory Software"));
    const auto* version = qobject_cast<QLabel*>(box.Control(101));
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->text(), QStringLiteral("Version Number 3.4      Version date 25 November 1998."));
    EXPECT_TRUE(version->alignment().testFlag(Qt::AlignHCenter));
    // The sentence may sit in any label, so all of them are searched.
    bool uninstall = false;
    for (const QLabel* label : box.findChildren<QLabel*>())
        uninstall |= label->text().contains(
            QStringLiteral("How to uninstall this software is described in the help system by pressing MAIN HELP."));
    EXPECT_TRUE(uninstall);
    EXPECT_EQ(box.Button(1)->text(), QStringLiteral("ok"));
    EXPECT_NE(box.findChild<QLabel*>(QStringLiteral("icon_2")), nullptr);
    EXPECT_FALSE(box.windowFlags().testFlag(Qt::WindowCloseButtonHint));
}

TEST(AboutBoxCommand, TwiceInARowOkThenEscapeEachClearingTheFlag) {
    // State() is shared between tests, so it is reset to keep flags from an earlier one out.
    State() = SharedState();
    OwnedDialogDriver driver;
    QWidget owner;
    int results[2] = {};
    int flagsInside[2] = {};
    // Starts true so that an action that never runs fails the check below.
    bool nested = true;
    // The action runs while the box is showing and the outer RunAboutBox has not yet returned.
    // With aboutBoxOpen at 1 the inner call returns false and shows nothing, which is why two
    // dialogs are counted at the end, not three.
    driver.QueueAction([&](QDialog& d) {
        flagsInside[0] = State().aboutBoxOpen;
        nested = RunAboutBox(&owner);  // command 88 again, e.g. from the Director palette
        qobject_cast<IntroBox*>(&d)->Button(1)->click();
        // The result is read here because the dialog is only reachable inside the action.
        results[0] = d.result();
    });
    EXPECT_TRUE(RunAboutBox(&owner));
    EXPECT_EQ(State().aboutBoxOpen, 0);

    driver.QueueAction([&](QDialog& d) {
        flagsInside[1] = State().aboutBoxOpen;
        QTest::keyClick(&d, Qt::Key_Escape);
        results[1] = d.result();
    });
    EXPECT_TRUE(RunAboutBox(&owner));
    EXPECT_EQ(State().aboutBoxOpen, 0);

    EXPECT_FALSE(nested);
    EXPECT_EQ(driver.DialogsShown(), 2);
    EXPECT_EQ(flagsInside[0], 1);
    EXPECT_EQ(flagsInside[1], 1);
    EXPECT_EQ(results[0], QDialog::Accepted);
    EXPECT_EQ(results[1], QDialog::Rejected);
}

TEST(AboutBoxCommand, DestroyedWhileShowingStillClearsTheFlag) {
    State() = SharedState();
    OwnedDialogDriver driver;
    // The box is deleted during the call, so clearing the flag cannot depend on the dialog still
    // existing afterwards.
    driver.QueueAction([](QDialog& d) { d.deleteLater(); });
    EXPECT_TRUE(RunAboutBox(nullptr));
    EXPECT_EQ(State().aboutBoxOpen, 0);
}

}  // namespace
}  // namespace vantory
