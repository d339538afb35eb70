// The tool bars and dialogs from the keyboard and for assistive technology:
// one Tab stop per bar, arrows along it, a press only where the keyboard put
// the focus; dialog fields named by their labels, check boxes by the button
// pictured beside them, choices reported as radio buttons.
#include "base/gui/GadgetTable.h"
#include "base/gui/ResourceDialog.h"
#include "base/gui/VantoryButtonGadget.h"
#include "base/gui/VantoryControlBar.h"
#include "resources/StringTable.h"

#include <QAccessible>
#include <QApplication>
#include <QGridLayout>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <vector>

namespace vantory {
namespace {

using namespace Qt::StringLiterals;

// A real window with a tool bar and one more Tab stop. The window has to be declared first because
// the other two are created as its children; it also deletes them.
struct Bar {
    QWidget window;
    VantoryControlBar* bar = new VantoryControlBar(&window);
    QWidget* after = new QWidget(&window);  // the next stop of the Tab chain

    explicit Bar(const std::vector<Gadget>& gadgets) {
        after->setFocusPolicy(Qt::TabFocus);
        for (const Gadget& g : gadgets) bar->Insert(g);
        after->move(0, 40);
        window.show();
        window.activateWindow();
        // Keyboard focus is only reported in an active window, so the tests must not start before
        // this. It is an EXPECT because ASSERT returns from the function, which a constructor does
        // not allow.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    // Reads the stops from the focus policies: a button outside the Tab chain has NoFocus. A bar
    // that works as a single stop gives exactly one id.
    std::vector<int> TabStops() const {
        std::vector<int> ids;
        for (const VantoryButtonGadget* b : bar->Buttons())
            if (b->focusPolicy() != Qt::NoFocus) ids.push_back(b->Id());
        return ids;
    }
    // Gives null when the focus is on another kind of widget or nowhere, so tests compare the
    // result before they use it.
    VantoryButtonGadget* Focused() const { return qobject_cast<VantoryButtonGadget*>(QApplication::focusWidget()); }
};

Gadget Button(int id, bool enabled = true) { return {GadgetKind::Command, id, enabled}; }

TEST(ToolBarKeyboard, TheBarIsOneTabStopOnItsFirstUsableButton) {
    Bar b({Button(101, false), Button(102), Button(103)});
    EXPECT_EQ(b.TabStops(), std::vector<int>{102});
    b.bar->Button(101)->setEnabled(true);
    EXPECT_EQ(b.TabStops(), std::vector<int>{102}) << "a stop that stays usable stays";
    // Both 101 and 103 are usable at this point, and the stop goes to the first of them in the
    // bar.
    b.bar->Button(102)->setEnabled(false);
    EXPECT_EQ(b.TabStops(), std::vector<int>{101}) << "a stop that is disabled hands on";
}

// The focus goes from 101 to 103, because 102 is disabled, then to 104, round to 101 and back to
// 104. In a single row, Down does the same as Right.
TEST(ToolBarKeyboard, ArrowsMoveAlongSkippingDisabledAndWrappingAndTabLeavesTheBar) {
    Bar b({Button(101), Button(102, false), Button(103), Button(104)});
    b.bar->Button(101)->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(b.Focused(), b.bar->Button(101));
    EXPECT_TRUE(b.Focused()->ShowsFocusMark());
    QTest::keyClick(b.Focused(), Qt::Key_Right);
    EXPECT_EQ(b.Focused(), b.bar->Button(103));
    QTest::keyClick(b.Focused(), Qt::Key_Down);
    EXPECT_EQ(b.Focused(), b.bar->Button(104));
    QTest::keyClick(b.Focused(), Qt::Key_Right);
    EXPECT_EQ(b.Focused(), b.bar->Button(101)) << "wraps at the end";
    QTest::keyClick(b.Focused(), Qt::Key_Left);
    EXPECT_EQ(b.Focused(), b.bar->Button(104)) << "wraps at the start";
    EXPECT_EQ(b.TabStops(), std::vector<int>{104}) << "the last focused button is the bar's stop";
    QTest::keyClick(b.Focused(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), b.after) << "Tab leaves the bar instead of walking it";
    // The keys that leave the note's edit (where Tab types) lead back from the bar.
    for (const Qt::KeyboardModifiers modifiers :
         {Qt::KeyboardModifiers(Qt::ControlModifier), Qt::ControlModifier | Qt::ShiftModifier}) {
        // The previous key press left the focus on the other widget, so it has to return to the
        // bar for each combination. Forward and backward both end on that widget, as it is the
        // only other stop.
        b.bar->Button(104)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(b.Focused(), Qt::Key_Tab, modifiers);
        EXPECT_EQ(QApplication::focusWidget(), b.after) << modifiers.toInt();
    }
}

TEST(ToolBarKeyboard, UpAndDownGoAcrossTheRowsOfAGrid) {
    // Three columns as the Director's tool box lays them out: 101 102 103 / 104 105.
    QWidget box;
    auto* grid = new QGridLayout(&box);
    std::vector<VantoryButtonGadget*> b;
    for (int i = 0; i < 5; ++i) {
        // The buttons sit in a plain widget without a VantoryControlBar, so arrow movement has to
        // work without the bar. The box owns them as their parent.
        b.push_back(new VantoryButtonGadget(Button(101 + i), &box));
        // Integer division gives the row and the remainder the column: button 105 has i = 4 and
        // lands in row 1, column 1, right below 102.
        grid->addWidget(b.back(), i / 3, i % 3);
    }
    box.show();
    box.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
    const auto focused = [] { return qobject_cast<VantoryButtonGadget*>(QApplication::focusWidget()); };
    b[1]->setFocus(Qt::TabFocusReason);
    QTest::keyClick(focused(), Qt::Key_Down);
    EXPECT_EQ(focused(), b[4]) << "down a row, same column";
    QTest::keyClick(focused(), Qt::Key_Up);
    EXPECT_EQ(focused(), b[1]);
    // Right leads from 102 to 103 in the last column. The second row has no third button, so Down
    // falls back to the next one in order, 104.
    QTest::keyClick(focused(), Qt::Key_Right);
    QTest::keyClick(focused(), Qt::Key_Down);
    EXPECT_EQ(focused(), b[3]) << "nothing below the last column: on to the next button";
}

TEST(ToolBarKeyboard, SpaceAndReturnPressOnlyWhereTheKeyboardPutTheFocus) {
    Bar b({Button(101), Button(102)});
    QSignalSpy pressed(b.bar, &VantoryControlBar::commandSelected);
    // Focus handed over on activation, as a window that just opened gets it:
    // no mark, and a stray Space presses nothing.
    b.bar->Button(102)->setFocus(Qt::ActiveWindowFocusReason);
    // Confirms that the button really has the focus, so the missing presses below are due to how
    // it got there.
    ASSERT_EQ(b.Focused(), b.bar->Button(102));
    EXPECT_FALSE(b.Focused()->ShowsFocusMark());
    QTest::keyClick(b.Focused(), Qt::Key_Space);
    QTest::keyClick(b.Focused(), Qt::Key_Return);
    EXPECT_EQ(pressed.count(), 0);
    QTest::keyClick(b.Focused(), Qt::Key_Left);  // the first arrow shows the mark where it is
    EXPECT_EQ(b.Focused(), b.bar->Button(102));
    EXPECT_TRUE(b.Focused()->ShowsFocusMark());
    QTest::keyClick(b.Focused(), Qt::Key_Space);
    // The mark is showing now, so this Left does move, from 102 to 101, and Return presses 101.
    QTest::keyClick(b.Focused(), Qt::Key_Left);
    QTest::keyClick(b.Focused(), Qt::Key_Return);
    // The signals may arrive during the key clicks or later from the event loop. If both are
    // already in, wait times out and returns false, and the count decides.
    ASSERT_TRUE(pressed.wait(1000) || pressed.count() == 2);
    ASSERT_EQ(pressed.count(), 2);
    EXPECT_EQ(pressed.at(0).at(0).toInt(), 102);
    EXPECT_EQ(pressed.at(1).at(0).toInt(), 101);
}

TEST(ToolBarKeyboard, AClickGivesNoFocus) {
    Bar b({Button(101), Button(102)});
    // Puts the focus somewhere known first, so the check shows that the click did not take it
    // away.
    b.after->setFocus(Qt::TabFocusReason);
    QTest::mouseClick(b.bar->Button(102), Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), b.after);
}

// A string_view need not end in a zero byte, so the length is passed along. fromLatin1 copies the
// characters, so the result does not depend on the view.
QString Hint(int id) {
    const std::string_view text = TooltipText(id);
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

TEST(ToolBarForAssistiveTechnology, ButtonsCanBePressedAndReportTheirState) {
    Bar b({Button(101), {GadgetKind::Exclusive, 108, true}, Button(103, false)});
    EXPECT_EQ(QAccessible::queryAccessibleInterface(b.bar)->role(), QAccessible::ToolBar);
    QAccessibleInterface* command = QAccessible::queryAccessibleInterface(b.bar->Button(101));
    EXPECT_EQ(command->role(), QAccessible::Button);
    EXPECT_FALSE(command->state().checkable);
    QSignalSpy clicked(b.bar->Button(101), &QAbstractButton::clicked);
    ASSERT_TRUE(command->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    // Goes through the accessibility interface as a screen reader would, without mouse or key
    // events. The click is expected before doAction returns.
    command->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clicked.count(), 1);

    // A reported state is heard as checked; the button is drawn as before.
    const QImage drawn = b.bar->Button(101)->grab().toImage();
    // Until now the command was not checkable for assistive technology. The image taken just
    // before must match afterwards, so the report may not alter the drawing.
    b.bar->Button(101)->ReportChecked(true);
    EXPECT_TRUE(command->state().checkable);
    EXPECT_TRUE(command->state().checked);
    EXPECT_EQ(b.bar->Button(101)->grab().toImage(), drawn);

    QAccessibleInterface* exclusive = QAccessible::queryAccessibleInterface(b.bar->Button(108));
    // An exclusive button is announced as a check box, and the press action turns it on as a click
    // would.
    EXPECT_EQ(exclusive->role(), QAccessible::CheckBox);
    exclusive->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(exclusive->state().checked);

    QAccessibleInterface* disabled = QAccessible::queryAccessibleInterface(b.bar->Button(103));
    // A disabled button must not offer the press action at all, instead of offering one that does
    // nothing.
    EXPECT_FALSE(disabled->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
}

TEST(DialogsForAssistiveTechnology, FieldsAreNamedByTheirLabels) {
    ResourceDialog dialog(DialogResourceOf(501), nullptr);
    const std::vector<std::pair<int, QString>> expected{
        {502, u"Category"_s}, {503, u"Name"_s}, {510, u"Organization"_s}, {504, u"Address"_s}, {505, u"Phone"_s},
        {506, u"email"_s}, {507, u"ref 1."_s}, {508, u"ref 2."_s}, {509, u"comments"_s}};
    for (const auto& [id, name] : expected) {
        QAccessibleInterface* field = QAccessible::queryAccessibleInterface(dialog.Control(id));
        // Stops here if the dialog yields no accessible field for the id, before the pointer is
        // used.
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->text(QAccessible::Name), name) << id;
        EXPECT_EQ(field->role(), QAccessible::EditableText) << id;
    }
}

TEST(DialogsForAssistiveTechnology, OptionsBoxesAreNamedByTheirButtonAndChoicesAreRadioButtons) {
    ResourceDialog dialog(DialogResourceOf(890), nullptr);
    // Box 117 stands beside picture 9, box 150 beside picture 50.
    for (const auto& [box, picture] : std::vector<std::pair<int, int>>{{117, 9}, {150, 50}, {114, 7}}) {
        // An empty hint would equal an empty name, and the comparison below could then pass for a
        // box that has no name.
        ASSERT_FALSE(Hint(picture).isEmpty());
        QAccessibleInterface* check = QAccessible::queryAccessibleInterface(dialog.Control(box));
        EXPECT_EQ(check->text(QAccessible::Name), Hint(picture)) << box;
        EXPECT_EQ(check->role(), QAccessible::CheckBox) << box;
    }
    // The radio buttons carry the group's question as their description, so a listener who lands
    // on a single choice learns what it answers.
    for (int id : {101, 111, 182}) {
        QAccessibleInterface* radio = QAccessible::queryAccessibleInterface(dialog.Control(id));
        EXPECT_EQ(radio->role(), QAccessible::RadioButton) << id;
        EXPECT_EQ(radio->text(QAccessible::Description), QStringLiteral("How many Director buttons sideways?")) << id;
    }
    // Opened on the second choice, the keyboard starts there, not on the first.
    {
        // A second dialog keeps this choice and its focus away from the one used in the rest of
        // the test; it is gone at the end of the block. The choice is ticked before show, so it is
        // known when the first focus is given.
        ResourceDialog chosen(DialogResourceOf(890), nullptr);
        chosen.SetTicked(103, true);
        chosen.show();
        chosen.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&chosen));
        EXPECT_EQ(QApplication::focusWidget(), chosen.Control(103));
    }
    // Still one exclusive group, and the arrows choose within it.
    dialog.SetTicked(101, true);
    // Ticking 111 must untick 101 without a separate call, although the test has only set both to
    // true.
    dialog.SetTicked(111, true);
    EXPECT_FALSE(dialog.IsTicked(101));
    EXPECT_TRUE(dialog.IsTicked(111));
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    dialog.Control(111)->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), dialog.Control(111));
    // Up goes from 111 to the choice before it, 110, and ticks it in the same step, so the old
    // choice is cleared without Space being pressed.
    QTest::keyClick(dialog.Control(111), Qt::Key_Up);
    EXPECT_TRUE(dialog.IsTicked(110));
    EXPECT_FALSE(dialog.IsTicked(111));
}

}  // namespace
}  // namespace vantory
