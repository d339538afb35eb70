// The dialog builder's edit fields, placement, small icons and keys, on the
// contacts' dialog descriptions 501, 910 and 1201.
#include "base/gui/EditRules.h"
#include "base/gui/ResourceDialog.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace vantory {
namespace {

// The `expected` field tells two failures apart: nullopt means the insertion is refused outright,
// while an empty string means it was acceptable but no room was left. `kept` is the number of
// stored bytes that stay in the field and count against the limit.
struct InsertionCase {
    const char* name;
    QString inserted;
    int kept;
    EditRules rules;
    std::optional<QString> expected;
};

class InsertionCases : public ::testing::TestWithParam<InsertionCase> {};

TEST_P(InsertionCases, TakeWhatTheFileCanHold) {
    const InsertionCase& c = GetParam();
    EXPECT_EQ(AcceptedInsertion(c.inserted, c.kept, c.rules), c.expected);
}

// The three rule values are the byte limit, digits only, and several lines. With 2 bytes kept of
// 5, "abcdef" is cut to 3 characters. "a", a break and "b" take 1 + 2 + 1 = 4 and just fit a limit
// of 4. With a limit of 3, "ab" leaves one byte, too little for the break, so the text ends there.
// A limit of 0 does not cut: "a\nb\nc" needs 7 bytes and passes whole.
INSTANTIATE_TEST_SUITE_P(
    Rules, InsertionCases,
    ::testing::Values(
        InsertionCase{"Latin1AndEuro", QStringLiteral("\u00e9\u20ac"), 0, {}, QStringLiteral("\u00e9\u20ac")},
        InsertionCase{"OutsideTheCodePage", QStringLiteral("a\u4e2d"), 0, {}, std::nullopt},
        InsertionCase{"Emoji", QStringLiteral("\U0001F600"), 0, {}, std::nullopt},
        InsertionCase{"CutAtTheLimit", QStringLiteral("abcdef"), 2, {5, false, false}, QStringLiteral("abc")},
        InsertionCase{"LineBreakTakesTwo", QStringLiteral("a\nb"), 0, {4, false, true}, QStringLiteral("a\nb")},
        InsertionCase{"NoHalfLineBreak", QStringLiteral("ab\ncd"), 0, {3, false, true}, QStringLiteral("ab")},
        InsertionCase{"PastedCrLfIsOneBreak", QStringLiteral("a\r\nb"), 0, {}, std::nullopt},
        InsertionCase{"PastedCrLfInLines", QStringLiteral("a\r\nb\rc"), 0, {0, false, true},
                      QStringLiteral("a\nb\nc")},
        InsertionCase{"DigitsOnly", QStringLiteral("12"), 0, {1, true, false}, QStringLiteral("1")},
        InsertionCase{"NoLetterInDigits", QStringLiteral("x"), 0, {1, true, false}, std::nullopt},
        InsertionCase{"FullField", QStringLiteral("z"), 5, {5, false, false}, QString()}),
    [](const auto& info) { return std::string(info.param.name); });

// The length is 2 + 2 + 2 = 6 for "ab", the break and "cd". QChar::ParagraphSeparator is what a Qt
// text document uses between its blocks, so it must cost the same two bytes as "\n".
TEST(StoredLength, CountsALineBreakAsTwoBytes) {
    EXPECT_EQ(StoredLength(QStringLiteral("ab\ncd")), 6);
    EXPECT_EQ(StoredLength(QString(QChar::ParagraphSeparator)), 2);
}

// A key typed with its text, as a keyboard layout beyond ASCII sends it.
void Type(QWidget* widget, const QString& text) {
    // One press goes out per QChar, so a character beyond the 16-bit range would arrive as two
    // halves. sendEvent delivers before it returns, which is why the event can live on the stack.
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
    }
}

// Uses the base units of the dialog under test, so the expected rectangles follow the font that
// dialog really got.
QRect Pixels(const ResourceDialog& d, int x, int y, int w, int h) {
    const PixelRect r = DialogRectToPixels(x, y, w, h, d.BaseUnits());
    return {r.x, r.y, r.width, r.height};
}

TEST(ResourceDialogEdits, Dialog501FieldsSitAtTheirUnitsAndTakeTheirLimits) {
    ResourceDialog d(DialogResourceOf(501), nullptr);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Add or Amend Contacts"));
    EXPECT_EQ(d.size(), Pixels(d, 0, 0, 199, 208).size());
    EXPECT_TRUE(d.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(d.Control(503)->geometry(), Pixels(d, 50, 20, 140, 14));
    EXPECT_EQ(d.Control(509)->geometry(), Pixels(d, 50, 148, 140, 40));
    EXPECT_EQ(d.Control(1)->geometry(), Pixels(d, 16, 192, 78, 13));
    // Horizontal units scale by base width / 4 and vertical ones by base height / 8: 16 * 6 / 4 =
    // 24, 192 * 13 / 8 = 312, 78 * 6 / 4 = 117, and 13 * 13 / 8 = 21.125 becomes 21. Literal
    // pixels also catch a mistake in the conversion that Pixels() itself relies on.
    EXPECT_EQ(d.Control(1)->geometry(), QRect(24, 312, 117, 21));  // at "MS Sans Serif" 8's 6 x 13
    ASSERT_NE(qobject_cast<QLineEdit*>(d.Control(502)), nullptr);
    EXPECT_EQ(qobject_cast<QLineEdit*>(d.Control(502))->maxLength(), 1);
    ASSERT_NE(qobject_cast<QPlainTextEdit*>(d.Control(504)), nullptr);
    // Tab has to move on to the next control here; a plain text edit would otherwise insert a tab
    // character into the text.
    EXPECT_TRUE(qobject_cast<QPlainTextEdit*>(d.Control(509))->tabChangesFocus());

    // The legend: ten small symbols 12 x 11 units, at their own 16 x 16.
    const QLabel* zero = d.findChild<QLabel*>(QStringLiteral("icon_30"));
    const QLabel* nine = d.findChild<QLabel*>(QStringLiteral("icon_29"));
    ASSERT_NE(zero, nullptr);
    ASSERT_NE(nine, nullptr);
    EXPECT_EQ(zero->geometry(), Pixels(d, 58, 2, 12, 11));
    EXPECT_EQ(nine->geometry(), Pixels(d, 184, 2, 12, 11));
    EXPECT_EQ(zero->pixmap().size(), QSize(16, 16));
}

TEST(ResourceDialogEdits, TypingKeepsToTheCodePageAndTheLimit) {
    ResourceDialog d(DialogResourceOf(501), nullptr);
    d.show();
    // The limit of field 502 is one character, so the second key has no effect.
    QTest::keyClicks(d.Control(502), QStringLiteral("12"));
    EXPECT_EQ(d.EditText(502), QStringLiteral("1"));
    // Each key is judged by itself, so the character outside the code page is lost and its
    // neighbours stay. A paste behaves differently: one such character refuses the whole text, as
    // field 509 shows below.
    Type(d.Control(503), QStringLiteral("A\u4e2d\u00e9"));
    EXPECT_EQ(d.EditText(503), QStringLiteral("A\u00e9"));

    QWidget* address = d.Control(504);  // 99 bytes, Enter makes a new line
    QTest::keyClicks(address, QString(98, u'a'));
    // The 98 letters leave one byte of 99, so the break is refused, yet the later "b" still fits
    // as byte 99. A refused key must not close the field to shorter input.
    QTest::keyClick(address, Qt::Key_Return);  // two bytes: no room
    Type(address, QStringLiteral("\u4e2db"));
    EXPECT_EQ(d.EditText(504), QString(98, u'a') + u'b');

    QWidget* comments = d.Control(509);
    QApplication::clipboard()->setText(QStringLiteral("one\r\ntwo \u4e2d"));
    QTest::keyClick(comments, Qt::Key_V, Qt::ControlModifier);
    EXPECT_TRUE(d.EditText(509).isEmpty());
    // The same text without the foreign character is taken, and its CR LF pair reads back as a
    // single "\n".
    QApplication::clipboard()->setText(QStringLiteral("one\r\ntwo"));
    QTest::keyClick(comments, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(d.EditText(509), QStringLiteral("one\ntwo"));
}

// An input method delivers its text as a commit event and not as key presses, so the code page
// rule has to hold on this path too. The second commit shows that the field still takes valid text
// after a refusal.
TEST(ResourceDialogEdits, AnInputMethodCommitOutsideTheCodePageIsDropped) {
    ResourceDialog d(DialogResourceOf(501), nullptr);
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("\u4e2d"));
    QApplication::sendEvent(d.Control(509), &commit);
    EXPECT_TRUE(d.EditText(509).isEmpty());
    QInputMethodEvent fine;
    fine.setCommitString(QStringLiteral("\u00e9"));
    QApplication::sendEvent(d.Control(509), &fine);
    EXPECT_EQ(d.EditText(509), QStringLiteral("\u00e9"));
}

// Counts the buttons pressed instead of closing.
class PressRecorder final : public ResourceDialog {
public:
    using ResourceDialog::ResourceDialog;
    std::vector<int> pressed;

protected:
    // Leaves out the base class's handling, so the dialog stays open and one test can send several
    // keys. The ids are kept in the order of the presses.
    void ButtonPressed(int id) override { pressed.push_back(id); }
};

TEST(ResourceDialogKeys, EnterPressesButtonOneAndEscapeButtonTwoButEnterInALinesFieldIsANewLine) {
    PressRecorder d(DialogResourceOf(501), nullptr);
    d.show();
    QTest::keyClick(d.Control(503), Qt::Key_Return);
    QTest::keyClick(d.Control(503), Qt::Key_Escape);
    QTest::keyClick(d.Control(504), Qt::Key_Return);
    EXPECT_EQ(d.EditText(504), QStringLiteral("\n"));
    // With button 2 focused, Enter must press that button and not the default button 1. The full
    // record is therefore 1 for Enter in field 503, 2 for Escape and 2 for this Enter; the Enter
    // in field 504 adds a line and no press.
    d.Control(2)->setFocus();
    QTest::keyClick(d.Control(2), Qt::Key_Return);  // a button with the focus is pressed
    EXPECT_EQ(d.pressed, (std::vector<int>{1, 2, 2}));
}

// Field 1203 does not take Enter as text, so it stays empty, and the one press recorded is
// Escape's button 2.
TEST(ResourceDialogKeys, EnterInAFieldOfSeveralLinesWithoutNewLinesReachesTheDialog) {
    PressRecorder d(DialogResourceOf(1201), nullptr);
    d.show();
    QTest::keyClick(d.Control(1203), Qt::Key_Return);  // no default button: nothing
    QTest::keyClick(d.Control(1203), Qt::Key_Escape);
    EXPECT_TRUE(d.EditText(1203).isEmpty());
    EXPECT_EQ(d.pressed, (std::vector<int>{2}));
}

TEST(ResourceDialogPlacement, ExplicitDialogsGoWhereTheirUnitsSay) {
    for (const auto& [id, x, y] : std::vector<std::tuple<int, int, int>>{{501, 200, 21}, {1201, 240, 2}, {910, 0, 0}}) {
        ResourceDialog d(DialogResourceOf(id), nullptr);
        // The position is read after showing, so a move made while the dialog is being shown would
        // be noticed as well.
        d.show();
        EXPECT_EQ(d.pos(), Pixels(d, x, y, 0, 0).topLeft()) << id;
    }
}

TEST(ResourceDialogEdits, Dialog910OrderFieldsAreCentredDigits) {
    ResourceDialog d(DialogResourceOf(910), nullptr);
    auto* order = qobject_cast<QLineEdit*>(d.Control(305));
    ASSERT_NE(order, nullptr);
    EXPECT_EQ(order->text(), QStringLiteral("0"));
    EXPECT_TRUE(order->alignment().testFlag(Qt::AlignHCenter));
    // The initial "0" is removed first, so that the result holds just what the keys added: "x" is
    // refused and "7" stays.
    order->clear();
    QTest::keyClicks(order, QStringLiteral("x7"));
    EXPECT_EQ(order->text(), QStringLiteral("7"));
    // Compares the distance of 16 units between the rows instead of absolute places. With a base
    // height of 13 that is 16 * 13 / 8 = 26 pixels exactly, so rounding the two positions does not
    // change it.
    EXPECT_EQ(d.Control(306)->y() - d.Control(305)->y(), Pixels(d, 0, 16, 0, 0).y());
}

}  // namespace
}  // namespace vantory
