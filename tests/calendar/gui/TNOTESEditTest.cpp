// The notes window's edit control: where it sits and its 510-character
// limit, in which a line break counts as two.
#include "calendar/gui/TNOTESEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace vantory {
namespace {

class NotesEdit : public ::testing::Test {
protected:
    void SetUp() override {
        parent_.resize(545, 280);
        parent_.show();
        edit_ = new TNOTESEdit(&parent_);
        edit_->show();
        edit_->setFocus();
    }

    void Paste(const QString& text) {
        QApplication::clipboard()->setText(text);
        edit_->paste();
    }

    QWidget parent_;
    TNOTESEdit* edit_ = nullptr;
};

TEST_F(NotesEdit, SitsAtItsPlaceEmptyWithBothScrollBars) {
    EXPECT_EQ(edit_->geometry(), QRect(10, 30, 280, 200));
    EXPECT_EQ(edit_->ControlId(), 200);
    EXPECT_TRUE(edit_->toPlainText().isEmpty());
    EXPECT_EQ(edit_->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(edit_->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
}

TEST_F(NotesEdit, TypingStopsAtTheLimitWithLineBreaksCountingTwo) {
    edit_->setPlainText(QString(508, QLatin1Char('a')));
    edit_->moveCursor(QTextCursor::End);
    QTest::keyClick(edit_, Qt::Key_Return);  // 510: fits exactly
    QTest::keyClicks(edit_, QStringLiteral("b"));
    EXPECT_EQ(TNOTESEdit::CountedLength(edit_->toPlainText()), 510);
    EXPECT_FALSE(edit_->toPlainText().contains(QLatin1Char('b')));

    edit_->moveCursor(QTextCursor::End);
    QTest::keyClick(edit_, Qt::Key_Backspace);  // the line break: 508
    QTest::keyClicks(edit_, QStringLiteral("bcd"));
    EXPECT_EQ(edit_->toPlainText(), QString(508, QLatin1Char('a')) + QStringLiteral("bc"));
}

TEST_F(NotesEdit, TabTypesATabAndCtrlTabLeavesTheEditBothWays) {
    auto* before = new QPushButton(&parent_);
    auto* after = new QPushButton(&parent_);
    QWidget::setTabOrder(before, edit_);
    QWidget::setTabOrder(edit_, after);
    before->show();
    after->show();
    parent_.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&parent_));
    edit_->setFocus(Qt::TabFocusReason);
    QTest::keyClick(edit_, Qt::Key_Tab);
    EXPECT_EQ(edit_->toPlainText(), QStringLiteral("\t"));
    EXPECT_TRUE(edit_->hasFocus());
    QTest::keyClick(edit_, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_TRUE(after->hasFocus());
    edit_->setFocus(Qt::TabFocusReason);
    QTest::keyClick(edit_, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(before->hasFocus());
    EXPECT_EQ(edit_->toPlainText(), QStringLiteral("\t"));
}

TEST_F(NotesEdit, APasteIsCutToWhatFitsAndMayReplaceTheSelection) {
    struct Case {
        int before;         // characters already there
        bool selectAll;     // the paste replaces them
        QString pasted;
        int expectedCount;  // as the limit counts
    };
    const Case cases[] = {
        {500, false, QString(20, QLatin1Char('x')), 510},
        {505, false, QStringLiteral("ab\r\ncd\r\nef"), 510},  // "ab" + break + "c"
        {509, false, QStringLiteral("\nz"), 509},              // cut before the break that does not fit
        {510, true, QString(600, QLatin1Char('y')), 510},
        {0, false, QStringLiteral("short"), 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pasted.left(10).toStdString());
        edit_->setPlainText(QString(c.before, QLatin1Char('a')));
        if (c.selectAll) edit_->selectAll();
        else edit_->moveCursor(QTextCursor::End);
        Paste(c.pasted);
        EXPECT_EQ(TNOTESEdit::CountedLength(edit_->toPlainText()), c.expectedCount);
        EXPECT_FALSE(edit_->toPlainText().contains(QLatin1Char('\r')));
    }
}

TEST_F(NotesEdit, EveryWayInKeepsTheLimitAndTheCodePage) {
    struct Case {
        const char* name;
        int before;  // characters already there
        std::function<void(TNOTESEdit&)> insert;
        QString added;  // what went in
    };
    const auto commit = [](const QString& text) {
        return [text](TNOTESEdit& e) {
            QInputMethodEvent im;
            im.setCommitString(text);
            QCoreApplication::sendEvent(&e, &im);
        };
    };
    const Case cases[] = {
        {"Tab at the limit", 510, [](TNOTESEdit& e) { QTest::keyClick(&e, Qt::Key_Tab); }, QString()},
        {"Tab with room", 0, [](TNOTESEdit& e) { QTest::keyClick(&e, Qt::Key_Tab); }, QStringLiteral("\t")},
        {"input method cut to what fits", 508, commit(QStringLiteral("xyz")), QStringLiteral("xy")},
        {"input method outside the code page", 0, commit(QStringLiteral("\u0416b")), QStringLiteral("b")},
        {"typed outside the code page", 0,
          [](TNOTESEdit& e) {
             QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QStringLiteral("\u0416"));
             QCoreApplication::sendEvent(&e, &key);
         },
         QString()},
        {"pasted NUL and outside the code page", 0,
         [](TNOTESEdit& e) {
             QApplication::clipboard()->setText(QStringLiteral("a") + QChar(0) + QStringLiteral("\u0416\u20ACb"));
             e.paste();
         },
         QStringLiteral("a\u20ACb")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        edit_->setPlainText(QString(c.before, QLatin1Char('a')));
        edit_->moveCursor(QTextCursor::End);
        c.insert(*edit_);
        EXPECT_EQ(edit_->NoteText(), QString(c.before, QLatin1Char('a')) + c.added);
        EXPECT_TRUE(edit_->StoredNote().has_value());
    }
}

TEST_F(NotesEdit, ReadsBackEveryCharacterAsTypedWithLineBreaksAsCrLf) {
    edit_->LoadNote("caf\xE9\xA0ok\r\nline two\r\n\x80");
    EXPECT_EQ(edit_->NoteText(), QStringLiteral("caf\u00E9\u00A0ok\nline two\n\u20AC"));
    EXPECT_EQ(edit_->StoredNote(), std::string("caf\xE9\xA0ok\r\nline two\r\n\x80"));
    edit_->moveCursor(QTextCursor::End);
    QTest::keyClick(edit_, Qt::Key_Return, Qt::ShiftModifier);  // a line separator
    EXPECT_EQ(edit_->StoredNote()->substr(edit_->StoredNote()->size() - 2), "\r\n");
    // Text the program put there beyond the limit is not cut: it is refused.
    edit_->setPlainText(QString(511, QLatin1Char('x')));
    EXPECT_FALSE(edit_->StoredNote().has_value());
}

}  // namespace
}  // namespace vantory
