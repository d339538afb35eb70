/*
 * Tests ShowMessage along both of its routes. While a MessageBoxRecorder is alive, a call shows
 * nothing: it is recorded and answered from the recorder's queue. Without one a real QMessageBox
 * runs, and an action queued on OwnedDialogDriver clicks its buttons from inside the loop. The
 * other tests check that a box is wide enough for its caption and that answers map to fixed
 * numbers.
 */
#include "platform/MessageBox.h"

#include "platform/OwnedDialog.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QMessageBox>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace vantory::platform {
namespace {

TEST(MessageBoxRecorder, RecordsEachCallAndGivesTheQueuedAnswersInOrder) {
    QWidget owner;
    MessageBoxRecorder recorder;
    // One answer for three calls: the first takes No, and the other two find the queue empty and
    // get their defaults, Ok and Yes.
    recorder.QueueAnswer(MessageAnswer::No);
    EXPECT_EQ(ShowMessage(&owner, QStringLiteral("Delete?"), QStringLiteral("Contacts"),
                          MessageIcon::Question, MessageButtons::YesNo),
              MessageAnswer::No);
    EXPECT_EQ(ShowMessage(nullptr, QStringLiteral("saved"), QStringLiteral("Notes"),
                          MessageIcon::Information),
              MessageAnswer::Ok);  // nothing queued: the default button
    EXPECT_EQ(ShowMessage(nullptr, QStringLiteral("Sure?"), QStringLiteral("x"), MessageIcon::Question,
                          MessageButtons::YesNo),
              MessageAnswer::Yes);

    ASSERT_EQ(recorder.Messages().size(), 3u);
    const RecordedMessage& first = recorder.Messages()[0];
    EXPECT_EQ(first.owner, &owner);
    EXPECT_EQ(first.text, QStringLiteral("Delete?"));
    EXPECT_EQ(first.caption, QStringLiteral("Contacts"));
    EXPECT_EQ(first.icon, MessageIcon::Question);
    EXPECT_EQ(first.buttons, MessageButtons::YesNo);
    // The second call named no buttons, so this is the default set.
    EXPECT_EQ(recorder.Messages()[1].buttons, MessageButtons::Ok);
}

struct CaptionCase {
    const char* text;
    const char* caption;
    MessageButtons buttons;
};

// Captions longer than their texts, which the title bar used to cut.
TEST(MessageBoxSize, WideEnoughForItsCaption) {
    for (const CaptionCase& c : {CaptionCase{"/home/user/contacts.txt", "Finished exporting to this file.", MessageButtons::Ok},
                                 CaptionCase{"Elm, Ann", "Delete this contact record?", MessageButtons::YesNo},
                                 CaptionCase{"Cannot open pelmoset", "New parameter file will be created", MessageButtons::Ok}}) {
        const QString caption = QString::fromLatin1(c.caption);
        // The box has no parent to delete it, so the test owns it.
        std::unique_ptr<QMessageBox> box(
            MakeMessageBox(nullptr, QString::fromLatin1(c.text), caption, MessageIcon::Information, c.buttons));
        // show() returns at once, unlike exec(), so the width can be read here with no one to
        // answer the box.
        box->show();
        QFont bold = box->font();
        bold.setBold(true);
        // Measured in bold, the wider case for a title. The result must be strictly larger, so
        // that something is left over beside the words.
        EXPECT_GT(CaptionWidth(caption), QFontMetrics(bold).horizontalAdvance(caption)) << c.caption;
        EXPECT_GE(box->width(), CaptionWidth(caption)) << c.caption;
    }
}

TEST(MessageBoxRecorder, ACoreMessageKeepsItsTextsAndIcon) {
    MessageBoxRecorder recorder;
    // The text is UTF-8: the bytes C3 A9 must arrive as the single character é, where a Latin-1
    // reading would make two characters of them. The full stop after them also ends the hex
    // escape, which would otherwise run on through further hex digits.
    ShowMessage(nullptr, UserMessage{"Cannot write the file caf\xC3\xA9.", "Something wrong here",
                                     MessageIcon::Error});
    ASSERT_EQ(recorder.Messages().size(), 1u);
    EXPECT_EQ(recorder.Messages()[0].text, QStringLiteral(u"Cannot write the file caf\u00e9."));
    EXPECT_EQ(recorder.Messages()[0].caption, QStringLiteral("Something wrong here"));
    EXPECT_EQ(recorder.Messages()[0].icon, MessageIcon::Error);
}

TEST(MessageBoxRecorder, InnerRecorderTakesOverAndHandsBack) {
    MessageBoxRecorder outer;
    {
        MessageBoxRecorder inner;
        ShowMessage(nullptr, QStringLiteral("a"), QStringLiteral("b"));
        EXPECT_EQ(inner.Messages().size(), 1u);
    }
    ShowMessage(nullptr, QStringLiteral("c"), QStringLiteral("d"));
    // Still one: message "a" went to the inner recorder alone, and "c" reached this one once the
    // inner had been destroyed.
    EXPECT_EQ(outer.Messages().size(), 1u);
    EXPECT_EQ(MessageBoxRecorder::Current(), &outer);
}

// These are the values of IDOK, IDYES, IDNO and IDCANCEL in the Windows API, so code that compares
// plain numbers keeps working.
TEST(MessageBox, AnswerCodesAreTheClassicOnes) {
    EXPECT_EQ(AnswerCode(MessageAnswer::Ok), 1);
    EXPECT_EQ(AnswerCode(MessageAnswer::Yes), 6);
    EXPECT_EQ(AnswerCode(MessageAnswer::No), 7);
    EXPECT_EQ(AnswerCode(MessageAnswer::Cancel), 2);
}

// The real box, driven inside its loop: the answer is the button clicked.
TEST(MessageBox, RealBoxAnswersTheClickedButton) {
    QWidget owner;
    owner.show();
    OwnedDialogDriver driver;
    // Filled inside the action and checked after it. If the action never ran, this would stay
    // empty and the test would fail, although the checks inside the action had been skipped.
    QString shownText;
    driver.QueueAction([&](QDialog& dialog) {
        auto& box = static_cast<QMessageBox&>(dialog);
        shownText = box.text();
        EXPECT_EQ(box.windowTitle(), QStringLiteral("Contacts"));
        EXPECT_EQ(box.icon(), QMessageBox::Question);
        box.button(QMessageBox::Yes)->click();
    });
    // Each box shown takes the next action in the queue, so this one belongs to the second
    // ShowMessage.
    driver.QueueAction({});  // closed without a button
    EXPECT_EQ(ShowMessage(&owner, QStringLiteral("Delete?"), QStringLiteral("Contacts"),
                          MessageIcon::Question, MessageButtons::YesNo),
              MessageAnswer::Yes);
    EXPECT_EQ(shownText, QStringLiteral("Delete?"));
    // Yes and No offer no Cancel, so closing the box counts as the refusal.
    EXPECT_EQ(ShowMessage(&owner, QStringLiteral("Delete?"), QStringLiteral("Contacts"),
                          MessageIcon::Question, MessageButtons::YesNo),
              MessageAnswer::No);
}

// A box that can also be cancelled: closed without a button it is cancelled.
TEST(MessageBox, RealBoxWithCancel) {
    QWidget owner;
    owner.show();
    struct Case {
        // Empty means that no button is clicked and the box is closed as it stands.
        std::optional<QMessageBox::StandardButton> click;
        MessageAnswer answer;
    };
    for (const Case c : {Case{QMessageBox::Yes, MessageAnswer::Yes}, Case{QMessageBox::No, MessageAnswer::No},
                         Case{QMessageBox::Cancel, MessageAnswer::Cancel}, Case{std::nullopt, MessageAnswer::Cancel}}) {
        // A new driver for each case, so no action or count carries over from the one before.
        OwnedDialogDriver driver;
        driver.QueueAction([&](QDialog& dialog) {
            if (c.click) static_cast<QMessageBox&>(dialog).button(*c.click)->click();
        });
        EXPECT_EQ(ShowMessage(&owner, QStringLiteral("Save?"), QStringLiteral("Notes"), MessageIcon::Question,
                              MessageButtons::YesNoCancel),
                  c.answer);
    }
}

}  // namespace
}  // namespace vantory::platform
