// The notes window's edit control: where it sits and its 510-character
// limit, in which a line break counts as two.
#include "calendar/gui/TNOTESEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTest>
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

}  // namespace
}  // namespace vantory
