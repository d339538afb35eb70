// The contacts window from the keyboard and for a screen reader: amend,
// delete and add by key (checked against "pelmosee"), lines found by typing
// and by the find box without the file or the list's order changing, and the
// names and texts the list and the dialogs give to assistive technology.
#include "contacts/core/ContactColumns.h"
#include "contacts/core/ContactCommands.h"
#include "contacts/core/ContactDetails.h"
#include "contacts/gui/ContactFieldIds.h"
#include "contacts/gui/ContactFindBox.h"
#include "tests/contacts/gui/ContactWindowFixture.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace vantory {
namespace {

using platform::MessageAnswer;
using testing::kAlfa;
using testing::kGolf;
using testing::kZebra;
using testing::Stored;

// The samples open in category order: Alfa (1), Zebra (2), Golf (4); file
// order Golf, Alfa, Zebra.
class ContactKeyboard : public testing::ContactWindowTest {
protected:
    // Keys go to the focused widget, so the window is made active and the list given the focus
    // before any key is sent.
    TContactWindow& OpenActive() {
        Open();
        QApplication::setActiveWindow(window_);
        List().setFocus();
        return Window();
    }
    // Sends the key to whatever has the focus, as a real keyboard would, and to the list if
    // nothing has.
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &List();
        QTest::keyClick(target, key, modifiers);
    }
    // Typed letters each start a new search unless `together`.
    void Type(const QString& letters, bool together) {
        // Letters typed within this many milliseconds form one search text: 60000 keeps them
        // together, and 0 makes each start afresh. The setting belongs to the whole application,
        // so it is put back afterwards.
        QApplication::setKeyboardInputInterval(together ? 60000 : 0);
        QTest::keyClicks(&List(), letters);
        QApplication::setKeyboardInputInterval(400);
    }
    // Column 1 holds the person. Without a selected line the result is an empty string.
    QString SelectedPerson() { return Window().SelectedIndex() < 0 ? QString() : Shown(Window().SelectedIndex(), 1); }
    // Null as long as the window has no find box among its children.
    ContactFindBox* FindBox() { return Window().findChild<ContactFindBox*>(); }
};

TEST_F(ContactKeyboard, ReturnDoubleClickMenuAndShiftF10AmendTheSelectedLineOnly) {
    struct Way {
        const char* name;
        std::function<void()> amend;
    };
    const Way ways[] = {
        {"Return", [this] { Key(Qt::Key_Return); }},
        {"Enter", [this] { Key(Qt::Key_Enter); }},
        {"Menu", [this] { Key(Qt::Key_Menu); }},
        {"Shift+F10", [this] { Key(Qt::Key_F10, Qt::ShiftModifier); }},
        {"double click",
         [this] {
             QTest::mouseDClick(List().viewport(), Qt::LeftButton, {},
                                List().visualRect(List().model()->index(1, 2)).center());
         }},
    };
    for (const Way& w : ways) {
        SCOPED_TRACE(w.name);
        OpenActive();
        const Bytes before = Stored(kContactsFile);
        // The count of dialogs is compared with this starting value, so each way must open exactly
        // one more.
        const int shown = dialogs_.DialogsShown();
        Key(Qt::Key_Down);
        Key(Qt::Key_Down);  // Zebra, record 2
        ASSERT_EQ(SelectedPerson(), QString::fromLatin1(kZebra));
        // Set up before the key is pressed, because the dialog opens and closes while the key is
        // handled.
        ApplyInDialog({{503, QStringLiteral("Zebra, Keyed")}});
        w.amend();
        EXPECT_EQ(dialogs_.DialogsShown(), shown + 1);
        Bytes expected = before;
        const ContactRecord record = BuildRecord(contactRegister.Slot(2).texts);
        std::copy(record.bytes.begin(), record.bytes.end(), expected.begin() + 2 * 890);
        EXPECT_EQ(contactRegister.Slot(2).texts.person, "Zebra, Keyed");
        EXPECT_EQ(Stored(kContactsFile), expected);
        EXPECT_EQ(Persons(), (std::vector<std::string>{kAlfa, "Zebra, Keyed", kGolf}));
        // Each way needs the unamended samples, so the fixture is rebuilt by hand. The last SetUp
        // is matched by the TearDown that googletest runs itself.
        TearDown();
        SetUp();
    }
}

TEST_F(ContactKeyboard, WithoutASelectedLineReturnAmendsNothing) {
    OpenActive();
    Key(Qt::Key_Return);
    Key(Qt::Key_Menu);
    EXPECT_EQ(dialogs_.DialogsShown(), 0);
}

TEST_F(ContactKeyboard, DeleteAsksThenRemovesTheSelectedContact) {
    OpenActive();
    Key(Qt::Key_Down);  // Alfa, record 1
    // The answer has to be waiting before the key is pressed, since the question comes up while
    // the key is handled.
    boxes_.QueueAnswer(MessageAnswer::Yes);
    Key(Qt::Key_Delete);
    ASSERT_EQ(Captions(), (std::vector<std::string>{"Delete this contact record?"}));
    EXPECT_EQ(boxes_.Messages()[0].buttons, platform::MessageButtons::YesNo);
    const Bytes sample = SampleContactsFile();
    // Alfa is record 1, so what remains is bytes 0 to 889 and everything from 1780 on.
    Bytes expected(sample.begin(), sample.begin() + 890);
    expected.insert(expected.end(), sample.begin() + 2 * 890, sample.end());
    EXPECT_EQ(Stored(kContactsFile), expected);
    EXPECT_EQ(Stored(kContactsPreviousFile), sample);
}

TEST_F(ContactKeyboard, InsertAndCtrlNAddAContact) {
    const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {{Qt::Key_Insert, Qt::NoModifier},
                                                              {Qt::Key_N, Qt::ControlModifier}};
    for (const auto& [key, modifiers] : keys) {
        SCOPED_TRACE(key);
        OpenActive();
        ApplyInDialog({{502, QStringLiteral("3")}, {503, QStringLiteral("Keyed In")}});
        Key(key, modifiers);
        ContactTexts added;
        added.category = "3";
        added.person = "Keyed In";
        // Fields 2 and up were left empty in the dialog, and an empty field is stored as a single
        // space.
        for (int f = 2; f < kContactFieldCount; ++f) added[static_cast<ContactField>(f)] = " ";
        EXPECT_EQ(Stored(kContactsFile), testing::WithRecord(SampleContactsFile(), added));
        // Rebuilt so that the second key also starts from the three samples and adds one record,
        // not a second copy.
        TearDown();
        SetUp();
    }
}

TEST_F(ContactKeyboard, TypedLettersMoveToTheNextLineOfTheSortColumnAndChangeNothing) {
    ContactTexts gamma;
    gamma.category = "3";
    gamma.person = "Gamma, Ann";
    // A second name beginning with G, needed to see a repeated letter move on. It is stored before
    // the window opens so that the list loads it.
    testing::Store(kContactsFile, testing::WithRecord(SampleContactsFile(), gamma));
    const Bytes before = Stored(kContactsFile);
    OpenActive();
    // The list opens sorted by category, so the digit is matched against that column's text even
    // though a symbol is drawn there.
    Type(QStringLiteral("4"), false);  // the category column, as text
    EXPECT_EQ(SelectedPerson(), QString::fromLatin1(kGolf));
    ClickHeading(1);  // by person, Z to A: Zebra, Golf, Gamma, Alfa
    List().setFocus();
    struct Step {
        const char* typed;
        bool together;
        const char* selected;
    };
    const Step steps[] = {
        {"a", false, kAlfa},        {"z", false, kZebra},        // round past the end
        {"g", false, kGolf},        {"g", false, "Gamma, Ann"},  // the next line with the same letter
        {"ga", true, "Gamma, Ann"},                              // "g" finds Golf, "ga" goes on to Gamma
        {"gx", true, "Gamma, Ann"},                              // no line begins with "gx": the selection stays
    };
    // The steps build on each other: each search starts from the line the previous one left
    // selected, so their order matters.
    for (const Step& step : steps) {
        Type(QString::fromLatin1(step.typed), step.together);
        EXPECT_EQ(SelectedPerson(), QString::fromLatin1(step.selected)) << step.typed;
    }
    // Searching moves the selection only; the lines stay in their sorted order.
    EXPECT_EQ(Persons(), (std::vector<std::string>{kZebra, kGolf, "Gamma, Ann", kAlfa}));
    EXPECT_EQ(Stored(kContactsFile), before);
    EXPECT_EQ(dialogs_.DialogsShown(), 0);
}

// The headings take no focus, so without these keys a keyboard user could
// never sort, and letters would only ever search the category column.
TEST_F(ContactKeyboard, CtrlAndAColumnsNumberSortAsAClickOnItsHeading) {
    const Bytes before = Stored(kContactsFile);
    OpenActive();
    // One direction is shared by all columns and turns round with each key: Z to A, A to Z, Z to
    // A, A to Z. So the third step lists the categories as 4, 2, 1, and each step depends on those
    // before it.
    const struct {
        Qt::Key key;
        std::vector<std::string> persons;
    } steps[] = {
        {Qt::Key_2, {kZebra, kGolf, kAlfa}},  // by person, Z to A first
        {Qt::Key_2, {kAlfa, kGolf, kZebra}},  // and round again
        {Qt::Key_1, {kGolf, kZebra, kAlfa}},  // by category, the order turned round once more
        {Qt::Key_9, {kZebra, kAlfa, kGolf}},  // by comments, A to Z: Zebra has none
    };
    for (const auto& step : steps) {
        Key(step.key, Qt::ControlModifier);
        EXPECT_EQ(Persons(), step.persons) << step.key;
    }
    Key(Qt::Key_2, Qt::ControlModifier);
    // Sorted by person again, the letter finds Golf. In the category column no text begins with
    // "g".
    Type(QStringLiteral("g"), false);
    EXPECT_EQ(SelectedPerson(), QString::fromLatin1(kGolf));
    EXPECT_EQ(Stored(kContactsFile), before);
    EXPECT_EQ(dialogs_.DialogsShown(), 0);
}

TEST_F(ContactKeyboard, CtrlFFindsTheTextInAnyColumnAndF3FindsAgain) {
    OpenActive();
    const Bytes before = Stored(kContactsFile);
    Key(Qt::Key_F, Qt::ControlModifier);
    // Looked up only after Ctrl+F, and asserted below because later steps use it.
    ContactFindBox* box = FindBox();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->Field()->accessibleName(), QStringLiteral("Find what:"));
    QTest::keyClicks(box->Field(), QStringLiteral("sample drive"));  // the address, case ignored
    QTest::keyClick(box->Field(), Qt::Key_Return);
    EXPECT_EQ(SelectedPerson(), QString::fromLatin1(kAlfa));
    // The typing happened in the find box, so the main window is made active again before F3 is
    // sent to the focused widget.
    QApplication::setActiveWindow(window_);
    Key(Qt::Key_F3);
    EXPECT_EQ(SelectedPerson(), QString::fromLatin1(kZebra));
    Key(Qt::Key_F3);
    EXPECT_EQ(SelectedPerson(), QString::fromLatin1(kGolf));

    // Golf, the last line, is selected at this point, so finding Zebra shows that the search goes
    // round to the top.
    box->Field()->setText(QStringLiteral("1999-10-27"));  // Zebra's Ref 2
    QTest::keyClick(box->Field(), Qt::Key_Return);
    EXPECT_EQ(SelectedPerson(), QString::fromLatin1(kZebra));
    box->Field()->setText(QStringLiteral("nobody"));
    QTest::keyClick(box->Field(), Qt::Key_Return);
    // A text that is not found brings one message and leaves the selection where it was. The
    // earlier searches brought none.
    EXPECT_EQ(Captions(), (std::vector<std::string>{"Find"}));
    EXPECT_EQ(SelectedPerson(), QString::fromLatin1(kZebra));

    // Escape in the box hides the box only.
    QApplication::setActiveWindow(box);
    QTest::keyClick(box->Field(), Qt::Key_Escape);
    EXPECT_FALSE(box->isVisible());
    EXPECT_TRUE(Window().isVisible());
    EXPECT_FALSE(platform::IsClosing(&Window()));
    EXPECT_EQ(Persons(), (std::vector<std::string>{kAlfa, kZebra, kGolf}));
    EXPECT_EQ(Stored(kContactsFile), before);
}

TEST_F(ContactKeyboard, TheKeysOfTheBarsCommandsAreNamedInTheWindowsTable) {
    Open();
    // A command with several keys lists them separated by commas, and one without a key gives an
    // empty text.
    EXPECT_EQ(Window().KeysOf(cmd::kAddContact), QStringLiteral("Ins, Ctrl+N"));
    EXPECT_EQ(Window().KeysOf(cmd::kDeleteContact), QStringLiteral("Del"));
    EXPECT_TRUE(Window().KeysOf(cmd::kExpandedView).isEmpty());
}

TEST_F(ContactKeyboard, TheListIsNamedAndItsSymbolColumnGivesTheCategoryAsText) {
    Open();
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(&List());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->text(QAccessible::Name), QStringLiteral("Contacts"));
    // The drawn hint strip above it, read out with the list.
    EXPECT_EQ(list->text(QAccessible::Description),
              QStringLiteral("Right Click start of line to amend. Click column heading to sort, click again to reverse "
                             "sort. Move the seperator between column headings for column width."));
    QAccessibleTableInterface* table = list->tableInterface();
    ASSERT_NE(table, nullptr);
    const char* categories[] = {"1", "2", "4"};
    // Lines come in category order, so the cells of column 0 must read 1, 2 and 4 from the top.
    for (int row = 0; row < 3; ++row) {
        QAccessibleInterface* cell = table->cellAt(row, 0);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->text(QAccessible::Name), QString::fromLatin1(categories[row])) << row;
    }
    EXPECT_EQ(table->cellAt(0, 1)->text(QAccessible::Name), QString::fromLatin1(kAlfa));
    // What is drawn stays the symbol: column 0 shows no text.
    EXPECT_FALSE(List().model()->index(0, 0).data(Qt::DisplayRole).isValid());
}

// A category that is not a digit 1 to 9 is drawn as the 0 symbol, and heard so.
TEST_F(ContactKeyboard, AnEmptyOrOtherCategoryIsHeardAsTheZeroItShows) {
    Bytes file = SampleContactsFile();
    for (const char* category : {"", "x"}) {
        ContactTexts texts;
        texts.category = category;
        // The common prefix lets the loop below pick these two contacts out of the list.
        texts.person = std::string("Other ") + category;
        file = testing::WithRecord(file, texts);
    }
    testing::Store(kContactsFile, file);
    Open();
    int others = 0;
    for (int row = 0; row < List().model()->rowCount(); ++row) {
        // The samples have digit categories and are passed over.
        if (!Shown(row, 1).startsWith(QStringLiteral("Other"))) continue;
        ++others;
        EXPECT_EQ(List().model()->index(row, 0).data(Qt::AccessibleTextRole).toString(), QStringLiteral("0"))
            << Shown(row, 1).toStdString();
    }
    // Guards the loop: if no line had matched, the checks inside it would never have run.
    EXPECT_EQ(others, 2);
}

// A widget without an accessible interface gives an empty name, so it fails the comparison instead
// of stopping the test.
QString AccessibleName(QWidget* widget) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    return iface ? iface->text(QAccessible::Name) : QString();
}

TEST_F(ContactKeyboard, TheDialogsFieldsAndTheLegendAreNamed) {
    AContactDlg dialog(ContactTexts{});
    // The names follow the order of kContactDialogFields, so a change of order there needs the
    // same change here.
    const char* dialogNames[] = {"Category", "Name",   "Organization", "Address", "Phone",
                                 "email",    "ref 1.", "ref 2.",       "comments"};
    for (std::size_t f = 0; f < kContactDialogFields.size(); ++f)
        EXPECT_EQ(AccessibleName(dialog.Control(kContactDialogFields[f])), QString::fromLatin1(dialogNames[f])) << f;
    // The symbols are found by object name, icon_21 to icon_30. Image 0 is category 1 and so on,
    // with category 0 last: index 6 is category 7 and index 9 is category 0.
    for (int image = 0; image < 10; ++image) {
        auto* symbol = dialog.findChild<QWidget*>(QStringLiteral("icon_%1").arg(21 + image));
        ASSERT_NE(symbol, nullptr) << image;
        EXPECT_EQ(AccessibleName(symbol).toStdString(), kCategorySymbolNames[static_cast<std::size_t>(image)]);
    }
    EXPECT_EQ(kCategorySymbolNames[6], "Category 7, red and yellow check");
    EXPECT_EQ(kCategorySymbolNames[9], "Category 0, dark red");

    AContactShow view(nullptr);
    // The view has its own wording, "Person" and "Comments" where the dialog says "Name" and
    // "comments", so the two lists cannot be shared.
    const char* viewNames[] = {"Category", "Person", "Organization", "Address", "Phone",
                               "email",    "ref 1.", "ref 2.",       "Comments"};
    for (std::size_t f = 0; f < kExpandedViewFields.size(); ++f)
        EXPECT_EQ(AccessibleName(view.Control(kExpandedViewFields[f])), QString::fromLatin1(viewNames[f])) << f;
}

TEST_F(ContactKeyboard, TheExpandedViewsFieldsTakeNoTyping) {
    // The view takes its texts from this global, so it is filled before the view is built.
    // Starting from empty texts removes what an earlier test may have left.
    contactDetails = ContactTexts{};
    contactDetails.phone = "Shown";
    contactDetails.comments = "Kept";
    AContactShow view(nullptr);
    // Index 4 is the phone and 8 the comments, the two fields given a text above.
    for (const int id : {kExpandedViewFields[4], kExpandedViewFields[8]}) {
        QWidget* field = view.Control(id);
        field->setFocus();
        QTest::keyClicks(field, QStringLiteral("typed"));
        // Backspace is tried as well as letters, since a field could refuse new text and still let
        // existing text be deleted.
        QTest::keyClick(field, Qt::Key_Backspace);
    }
    EXPECT_EQ(view.EditText(kExpandedViewFields[4]), QStringLiteral("Shown"));
    EXPECT_EQ(view.EditText(kExpandedViewFields[8]), QStringLiteral("Kept"));
}

}  // namespace
}  // namespace vantory
