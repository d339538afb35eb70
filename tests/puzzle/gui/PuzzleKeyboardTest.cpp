// The puzzle from the keyboard and through its accessible tree: the focus
// cell, the pick-up and swap with a drag's sounds and counts, Escape, the
// marks that only the keyboard brings, and what a screen reader is told.
#include "platform/AccessibleEvents.h"
#include "puzzle/core/PuzzleCommands.h"
#include "puzzle/gui/PuzzleAccessible.h"
#include "tests/puzzle/gui/PuzzleWindowFixture.h"

#include <QAccessibleTableInterface>
#include <QApplication>

namespace vantory {
namespace {

const QString k1 = QStringLiteral("korv1.wav"), k2 = QStringLiteral("korv2.wav"), k3 = QStringLiteral("korv3.wav"),
              k4 = QStringLiteral("korv4.wav");

class PuzzleKeyboardTest : public PuzzleWindowTest {
protected:
    void SetUp() override {
        PuzzleWindowTest::SetUp();
        Paint();
        frame_->activateWindow();
        win_->setFocus();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame_.data()));
        ASSERT_TRUE(win_->hasFocus());
    }
    // An easy board with the pieces of cells 0 and 5 exchanged.
    void RestoreTwoWrong() {
        PuzzleBoard::Sources board = Identity();
        std::swap(board[0], board[5]);
        WriteRecord(0, board);
        Click(cmd::kRestorePuzzle);
        ASSERT_EQ(win_->Board().CorrectCount(), 14);
        sounds_.Clear();
    }
    void Key(Qt::Key key) { QTest::keyClick(win_.data(), key); }
    bool ScreenShowsBoardImage() const {
        return win_->Screen().Image().copy(TPuzzleWin::kShownArea) == win_->BoardImage().copy(TPuzzleWin::kShownArea);
    }
    QAccessibleInterface* Accessible() const { return QAccessible::queryAccessibleInterface(win_.data()); }
    QAccessibleInterface* BoardItem() const { return Accessible()->child(PuzzleItems::kBoardChild); }
    QAccessibleInterface* CellItem(int row, int column) const {
        return BoardItem()->tableInterface()->cellAt(row, column);
    }
};

TEST_F(PuzzleKeyboardTest, PickUpAndSwapWithTheDragsSoundsCountsAndFile) {
    const struct {
        bool soundOn;
        std::vector<QString> sounds;
    } cases[] = {{true, {k1, k2, k3, k3, k4}}, {false, {k4}}};
    for (const auto& c : cases) {
        Click(c.soundOn ? cmd::kSoundOn : cmd::kSoundOff);
        RestoreTwoWrong();
        // From the top left (cell 0) to row 1 of column 1 (cell 5).
        Key(Qt::Key_Home);
        for (int i = 0; i < 4; ++i) Key(Qt::Key_Up);
        Key(Qt::Key_Space);
        ASSERT_EQ(win_->Cursor().Picked(), 0);
        Key(Qt::Key_Down);
        Key(Qt::Key_Right);
        ASSERT_EQ(win_->Cursor().FocusCell(), 5);
        Key(Qt::Key_Return);
        EXPECT_EQ(Sounds(), c.sounds) << c.soundOn;
        EXPECT_EQ(win_->Board().CorrectCount(), 16);
        EXPECT_FALSE(win_->Board().Incomplete());
        EXPECT_FALSE(win_->Cursor().Picked());
        // The file gets the swapped board.
        Click(cmd::kSavePuzzle);
        const PuzzleRecord saved = StoredRecord();
        EXPECT_EQ(saved.Difficulty(), 0);
        EXPECT_EQ(saved.ColumnSource()[0], 0);
        EXPECT_EQ(saved.ColumnSource()[5], 5);
        EXPECT_EQ(win_->StatusText(), QStringLiteral("Total Pieces: 16    Pieces Correct: 16    Pieces Incorrect: 0"));
    }
}

TEST_F(PuzzleKeyboardTest, EscapePutsThePieceBackBeforeItShutsTheWindow) {
    RestoreTwoWrong();
    Key(Qt::Key_Space);
    const auto shortcutOverride = [this] {
        QKeyEvent e(QEvent::ShortcutOverride, Qt::Key_Escape, Qt::NoModifier);
        e.ignore();
        QCoreApplication::sendEvent(win_.data(), &e);
        return e.isAccepted();
    };
    EXPECT_TRUE(shortcutOverride());  // the frame's Escape waits
    Key(Qt::Key_Escape);
    EXPECT_FALSE(win_->Cursor().Picked());
    EXPECT_EQ(Sounds(), std::vector<QString>{k1});  // picked up, put back: no drop, no swap
    EXPECT_EQ(win_->Board().ColumnSource()[0], 5);
    EXPECT_FALSE(shortcutOverride());  // now Escape is the frame's
    Key(Qt::Key_Escape);
    EXPECT_EQ(State().puzzleOpen, 0);
}

TEST_F(PuzzleKeyboardTest, CommandKeysChooseTheBoardAndTheModes) {
    QTest::keyClick(win_.data(), Qt::Key_3);
    EXPECT_EQ(win_->Board().GridSide(), 10);
    EXPECT_TRUE(Checked(cmd::kHard));
    QTest::keyClick(win_.data(), Qt::Key_S, Qt::ShiftModifier);
    EXPECT_FALSE(win_->SoundOn());
    QTest::keyClick(win_.data(), Qt::Key_C);
    EXPECT_TRUE(win_->Board().SolvingOn());
    QTest::keyClick(win_.data(), Qt::Key_F);
    EXPECT_FALSE(win_->Board().Active());
    EXPECT_EQ(Button(cmd::kEasy)->toolTip(), QStringLiteral("Set Puzzle to Easy Mode (1)"));
}

TEST_F(PuzzleKeyboardTest, InactiveBoardTakesNoPickUpAndMarksComeOnlyWithTheKeyboard) {
    // The whole picture: nothing to pick up, not even a sound.
    Key(Qt::Key_Space);
    EXPECT_FALSE(win_->Cursor().Picked());
    EXPECT_TRUE(Sounds().empty());

    RestoreTwoWrong();
    Press({50, 50});  // the mouse takes the marks away
    Release({50, 50});
    EXPECT_FALSE(win_->FocusMarkShown());
    EXPECT_TRUE(ScreenShowsBoardImage());
    Key(Qt::Key_Right);
    EXPECT_TRUE(win_->FocusMarkShown());
    const QRect cell(110, 0, 110, 110);
    EXPECT_EQ(win_->Screen().Pixel(cell.topLeft()), qRgb(0, 0, 0));
    EXPECT_EQ(win_->Screen().Pixel(cell.topLeft() + QPoint(1, 1)), qRgb(255, 255, 255));
    EXPECT_EQ(win_->Screen().Image().copy(cell.adjusted(3, 3, -3, -3)),
              win_->BoardImage().copy(cell.adjusted(3, 3, -3, -3)));
    Key(Qt::Key_Space);
    EXPECT_EQ(win_->Screen().Pixel(cell.topLeft()), qRgb(255, 255, 0));
    win_->clearFocus();  // no focus, no mark
    EXPECT_TRUE(ScreenShowsBoardImage());
    win_->setFocus();
    EXPECT_FALSE(ScreenShowsBoardImage());
    Press({300, 300});  // a press of the mouse ends the keyboard's pick-up
    EXPECT_FALSE(win_->Cursor().Picked());
    Release({300, 300});
    EXPECT_TRUE(ScreenShowsBoardImage());
    // A new difficulty keeps the focus on its board.
    Key(Qt::Key_End);
    for (int i = 0; i < 3; ++i) Key(Qt::Key_Down);
    Click(cmd::kVeryHard);
    EXPECT_EQ(win_->Cursor().Side(), 20);
    EXPECT_EQ(win_->Cursor().FocusCell(), 3 * 20 + 3);
}

TEST_F(PuzzleKeyboardTest, AccessibleTreeCarriesTheStatusAndTheCells) {
    platform::AccessibleEventLog events;
    RestoreTwoWrong();
    QAccessibleInterface* window = Accessible();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->childCount(), 2);
    QAccessibleInterface* status = window->child(PuzzleItems::kStatusChild);
    EXPECT_EQ(status->role(), QAccessible::StaticText);
    EXPECT_EQ(status->text(QAccessible::Name),
              QStringLiteral("Total Pieces: 16    Pieces Correct: 14    Pieces Incorrect: 2"));
    QAccessibleInterface* board = BoardItem();
    EXPECT_EQ(board->role(), QAccessible::Table);
    EXPECT_EQ(window->indexOfChild(board), PuzzleItems::kBoardChild);
    ASSERT_NE(board->tableInterface(), nullptr);
    EXPECT_EQ(board->tableInterface()->rowCount(), 4);
    EXPECT_EQ(board->tableInterface()->columnCount(), 4);
    EXPECT_EQ(board->childCount(), 16);
    // Cell 5 is row 1 of column 1; cell 4 row 0 of column 1.
    const struct {
        int row, column;
        const char* name;
    } cells[] = {{0, 0, "Row 1, column 1, not in place"},
                 {1, 1, "Row 2, column 2, not in place"},
                 {0, 1, "Row 1, column 2, in place"}};
    for (const auto& c : cells) {
        QAccessibleInterface* cell = CellItem(c.row, c.column);
        EXPECT_EQ(cell->role(), QAccessible::Cell);
        EXPECT_EQ(cell->text(QAccessible::Name), QString::fromLatin1(c.name));
        EXPECT_EQ(cell->tableCellInterface()->rowIndex(), c.row);
        EXPECT_EQ(cell->tableCellInterface()->columnIndex(), c.column);
        EXPECT_EQ(cell->rect(), QRect(win_->mapToGlobal(QPoint(c.column * 110, c.row * 110)), QSize(110, 110)));
        EXPECT_EQ(cell->parent(), board);
        EXPECT_EQ(board->indexOfChild(cell), c.row * 4 + c.column) << c.name;
    }
    // The focus cell is focused and sent as the focus.
    events.Take();
    Key(Qt::Key_Down);
    EXPECT_EQ(window->focusChild(), board);
    EXPECT_EQ(board->focusChild(), CellItem(1, 0));
    EXPECT_TRUE(CellItem(1, 0)->state().focused);
    EXPECT_FALSE(CellItem(0, 0)->state().focused);
    EXPECT_EQ(events.Take(QAccessible::Focus), std::vector<QString>{QStringLiteral("Row 2, column 1, in place")});
    // A pick-up selects its cell; the swap renames both cells and the status.
    Key(Qt::Key_Up);
    Key(Qt::Key_Space);
    EXPECT_TRUE(CellItem(0, 0)->state().selected);
    EXPECT_EQ(CellItem(0, 0)->text(QAccessible::Name), QStringLiteral("Row 1, column 1, not in place, picked up"));
    events.Take();
    Key(Qt::Key_Down);
    Key(Qt::Key_Right);
    Key(Qt::Key_Space);
    const std::vector<QString> renamed = events.Take(QAccessible::NameChanged);
    for (const char* name : {"Row 1, column 1, in place", "Row 2, column 2, in place",
                             "Total Pieces: 16    Pieces Correct: 16    Pieces Incorrect: 0"})
        EXPECT_NE(std::find(renamed.begin(), renamed.end(), QString::fromLatin1(name)), renamed.end()) << name;
    EXPECT_FALSE(CellItem(0, 0)->state().selected);
    // A board of another size: the table tells its new shape.
    Click(cmd::kMedium);
    EXPECT_EQ(board->tableInterface()->rowCount(), 8);
    EXPECT_EQ(board->childCount(), 64);
    bool reset = false;
    for (const auto& [type, name] : events.Take()) reset |= type == QAccessible::TableModelChanged;
    EXPECT_TRUE(reset);
}

}  // namespace
}  // namespace vantory
