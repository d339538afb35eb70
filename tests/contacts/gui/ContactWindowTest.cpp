// The contacts window on the sample contacts: its list, its sorting, and
// add, amend and delete checked against the bytes of the files.
#include "contacts/core/ContactColumns.h"
#include "contacts/core/ContactCommands.h"
#include "contacts/core/ContactDetails.h"
#include "base/core/CommandIds.h"
#include "platform/HelpViewer.h"
#include "tests/contacts/core/ContactFixtures.h"
#include "tests/contacts/gui/ContactWindowFixture.h"
#include "tests/support/FailingFileSystem.h"

#include <QApplication>
#include <QFocusEvent>

namespace vantory {
namespace {

using testing::kAlfa;
using testing::kGolf;
using testing::kZebra;
using testing::Stored;
using testing::Store;
using testing::WithRecord;
using platform::MessageAnswer;

class ContactWindow : public testing::ContactWindowTest {};

TEST_F(ContactWindow, OpensInCategoryOrderWithTheColumnsAsDesigned) {
    Open();
    // The file holds categories 4, 1, 2, so the list must show 1, 2, 4 before any heading has been
    // clicked.
    EXPECT_EQ(Persons(), (std::vector<std::string>{kAlfa, kZebra, kGolf}));
    EXPECT_EQ(List().objectName(), QStringLiteral("list_2555"));
    EXPECT_EQ(List().geometry(), TContactWindow::kListArea);
    const QHeaderView* header = List().header();
    for (int c = 0; c < kContactFieldCount; ++c) {
        EXPECT_EQ(header->sectionSize(c), kContactColumns[static_cast<std::size_t>(c)].defaultWidth) << c;
        EXPECT_EQ(List().model()->headerData(c, Qt::Horizontal).toString().toStdString(),
                  kContactColumns[static_cast<std::size_t>(c)].title);
    }
    EXPECT_FALSE(header->stretchLastSection());
    EXPECT_FALSE(header->sectionsMovable());
    // The order comes from the window's own Lines(), so the view's built-in sorting and its arrow
    // stay off; the view must not reorder rows by itself.
    EXPECT_FALSE(header->isSortIndicatorShown());
    EXPECT_FALSE(List().isSortingEnabled());
    EXPECT_EQ(List().palette().color(QPalette::Text), QColor(0, 0, 255));
    EXPECT_EQ(List().palette().color(QPalette::Base), QColor(Qt::white));
    // A chosen line keeps its colour when the focus moves elsewhere, for instance to a dialog.
    EXPECT_EQ(List().palette().color(QPalette::Inactive, QPalette::Highlight),
              List().palette().color(QPalette::Active, QPalette::Highlight));
    EXPECT_EQ(Shown(0, 3), QStringLiteral("245 Sample Drive, Sample City"));

    // Gaining the focus shows no line as chosen.
    QFocusEvent focus(QEvent::FocusIn, Qt::TabFocusReason);
    // QAbstractItemView by itself makes the first item current when it gains the focus and has
    // none, which would look like a choice nobody made.
    QApplication::sendEvent(&List(), &focus);
    EXPECT_EQ(Window().SelectedIndex(), -1);
    EXPECT_FALSE(List().currentIndex().isValid());
}

TEST_F(ContactWindow, EachCategoryShowsItsSymbolAndOthersTheSymbolOfZero) {
    Store(kContactsFile, testing::RecordsFile({testing::Contact("7", "Seven"), testing::Contact("x", "Letter"),
                                               testing::Contact("", "Empty")}));
    Open();
    const auto symbolOf = [&](int row) {
        return List().model()->index(row, 0).data(Qt::DecorationRole).value<QPixmap>().toImage();
    };
    const QImage seven = QPixmap(QStringLiteral(":/icons/27.png")).toImage();
    const QImage zero = QPixmap(QStringLiteral(":/icons/30.png")).toImage();
    // Two null images compare equal, so without this a missing picture would let the checks for
    // zero pass.
    ASSERT_FALSE(zero.isNull());
    // Sorted by category as text: "", "7", "x".
    EXPECT_EQ(symbolOf(0), zero);
    EXPECT_EQ(symbolOf(1), seven);
    EXPECT_EQ(symbolOf(2), zero);
}

TEST_F(ContactWindow, LineBreaksShowAsSpacesAndWindows1252Converts) {
    Store(kContactsFile, testing::RecordsFile({[] {
              // Byte fc is the u with two dots in Windows-1252 but is not valid UTF-8, so the name
              // shows which conversion is used. The CR LF pair in the address must give one space,
              // not two.
              ContactTexts t = testing::Contact("1", "M\xfcller");
              t.address = "Line 1\r\nLine 2";
              return t;
          }()}));
    Open();
    EXPECT_EQ(Shown(0, 1), QStringLiteral("M\u00fcller"));
    EXPECT_EQ(Shown(0, 3), QStringLiteral("Line 1 Line 2"));
}

TEST_F(ContactWindow, HintStripAndTheAreaAroundTheListArePainted) {
    Open();
    const QColor face = platform::SystemColourValue(platform::SystemColour::ButtonFace);
    const platform::Picture& strip = Window().HintStrip();
    EXPECT_EQ(strip.Size(), QSize(644, 25));
    // Each bullet is round: 7 x 7, its corners the face.
    const char* bullet[] = {"..###..", ".#####.", "#######", "#######", "#######", ".#####.", "..###.."};
    for (const int left : {3, 110, 260})
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x < 7; ++x)
                EXPECT_EQ(QColor(strip.Pixel(left + x, y)), bullet[y][x] == '#' ? QColor(Qt::black) : face)
                    << left << ": " << x << "," << y;
    EXPECT_EQ(QColor(strip.Pixel(100, 20)), face);
    int textPixels = 0;
    // The second bullet covers x 110 to 116 and the third starts at 260, so black from 120 to 249
    // belongs to the text. Only the amount is checked, because the shapes depend on the font.
    for (int x = 120; x < 250; ++x)
        for (int y = 0; y < 22; ++y) textPixels += QColor(strip.Pixel(x, y)) == QColor(Qt::black);
    EXPECT_GT(textPixels, 50);

    const QImage shown = Window().grab().toImage();
    EXPECT_EQ(QColor(shown.pixel(100, 20)), face);
    // The window is 640 by 320, so this point is one pixel in from its bottom right corner.
    EXPECT_EQ(QColor(shown.pixel(638, 318)), face);  // beside and below the list
}

struct SortCase {
    // Becomes part of the test's name, so it must be unique here and hold only letters, digits and
    // underscores.
    const char* name;
    // Column numbers from 0, clicked in this order on a freshly opened list.
    std::vector<int> clicks;
    std::vector<std::string> persons;
};

class ContactSortCases : public ContactWindow, public ::testing::WithParamInterface<SortCase> {};

// One direction serves all columns. The first click sorts descending and each later one flips it,
// whichever heading is hit: {1, 4} goes person descending, then phone ascending, and {2, 0, 5}
// ends with email descending.
TEST_P(ContactSortCases, TheDirectionFlipsOnEveryHeadingClick) {
    Open();
    for (int column : GetParam().clicks) ClickHeading(column);
    EXPECT_EQ(Persons(), GetParam().persons);
}

INSTANTIATE_TEST_SUITE_P(
    Clicks, ContactSortCases,
    ::testing::Values(SortCase{"PersonFirstIsZToA", {1}, {kZebra, kGolf, kAlfa}},
                      SortCase{"PersonTwiceIsAToZ", {1, 1}, {kAlfa, kGolf, kZebra}},
                      SortCase{"PersonThenPhoneAscends", {1, 4}, {kAlfa, kGolf, kZebra}},
                      SortCase{"CategoryFirstDescends", {0}, {kGolf, kZebra, kAlfa}},
                      SortCase{"OrganizationFirstDescends", {2}, {kZebra, kAlfa, kGolf}},
                      SortCase{"OrganizationThenCategoryThenEmail", {2, 0, 5}, {kAlfa, kGolf, kZebra}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ContactWindow, TiesBreakByPersonInTheSameDirectionIgnoringCase) {
    Store(kContactsFile, testing::RecordsFile({testing::Contact("1", "bravo", "X"), testing::Contact("1", "Alfa", "x"),
                                               testing::Contact("1", "charlie", "Y")}));
    Open();
    ClickHeading(4);  // phone, descending: Y, then x = X by person Z to A
    // Comparing raw bytes would rank x above Y and Y above X, giving Alfa, charlie, bravo instead.
    EXPECT_EQ(Persons(), (std::vector<std::string>{"charlie", "bravo", "Alfa"}));
}

TEST_F(ContactWindow, TheSortColumnIsRecordedEvenWithOneLine) {
    Store(kContactsFile, testing::RecordsFile({testing::Contact("1", "Only")}));
    Open();
    ClickHeading(5);
    // A sort that returned early for a single line would lose the column and the direction, and
    // the next click would then go the wrong way.
    EXPECT_EQ(Window().Lines().Ordering().lastSortColumn(), 5);
    EXPECT_TRUE(Window().Lines().Ordering().reverseSort());
}

TEST_F(ContactWindow, AfterASortTheSelectedPositionStaysAndDeleteNamesTheContactNowThere) {
    Open();
    Select(0);
    EXPECT_EQ(Window().SelectedIndex(), 0);
    ClickHeading(1);
    // The selection belongs to the row, not the contact. Row 0 was Alfa; after the descending sort
    // by person it is Zebra, so the question below must name Zebra.
    EXPECT_EQ(Window().SelectedIndex(), 0);
    EXPECT_EQ(List().currentIndex().row(), 0);
    // The answer has to be waiting before the command, which shows its box and carries on within
    // the one call.
    boxes_.QueueAnswer(MessageAnswer::No);
    Window().Command(cmd::kDeleteContact);
    ASSERT_EQ(boxes_.Messages().size(), 1u);
    EXPECT_EQ(boxes_.Messages()[0].text,
              QStringLiteral("DELETE: 2 Zebra-Demo-person, Bill C Sample Company Only"));
}

TEST_F(ContactWindow, AddTakesTheDialogsTextsAsTheLastLineAndRecord) {
    Open();
    const Bytes before = Stored(kContactsFile);
    int dialogFlag = 0;
    Inside<AContactDlg>([&](AContactDlg& d) {
        // The flag is up only while the dialog is, so it is read in here and checked after the
        // command has returned.
        dialogFlag = State().contactDialogOpen;
        EXPECT_TRUE(d.EditText(503).isEmpty());
        QTest::keyClicks(d.Control(503), QStringLiteral("Neu"));
        d.Button(1)->click();
    });
    Window().Command(cmd::kAddContact);
    EXPECT_EQ(dialogFlag, 1);
    EXPECT_EQ(State().contactDialogOpen, 0);

    ContactTexts added;
    added.person = "Neu";
    // Fields left untouched in the dialog are stored as one blank, not as empty text. Category is
    // not in this list and keeps the value a new ContactTexts has.
    for (ContactField f : {ContactField::Organization, ContactField::Address, ContactField::Phone, ContactField::Email,
                           ContactField::Ref1, ContactField::Ref2, ContactField::Comments})
        added[f] = " ";
    // Comparing the whole file also proves that the three earlier records did not move or change.
    EXPECT_EQ(Stored(kContactsFile), WithRecord(before, added));
    EXPECT_EQ(contactRegister.entryCount, 4);
    EXPECT_EQ(Persons().back(), "Neu");  // not sorted in
    // The first heading click sorts descending and now takes in the new line: Zebra, Neu, Golf,
    // Alfa.
    ClickHeading(1);
    EXPECT_EQ(Persons().front(), kZebra);
    EXPECT_EQ(Persons()[1], "Neu");

    // Button 2 cancels, so the register stays at 4 entries and the file at 4 records of 890 bytes,
    // 3560 in all.
    Inside<AContactDlg>([](AContactDlg& d) { d.Button(2)->click(); });
    Window().Command(cmd::kAddContact);
    EXPECT_EQ(contactRegister.entryCount, 4);
    EXPECT_EQ(Stored(kContactsFile).size(), 4u * 890);
}

TEST_F(ContactWindow, AddScrollsToTheNewLineInALongList) {
    Store(kContactsFile, testing::NumberedFile(300));
    Open();
    ApplyInDialog({{503, QStringLiteral("Last")}});
    Window().Command(cmd::kAddContact);
    // Rows count from 0: the 300 stored lines fill rows 0 to 299 and the new one is row 300. The
    // whole cell has to be in view, not just a part of it.
    const QRect line = List().visualRect(List().model()->index(300, 1));
    EXPECT_TRUE(List().viewport()->rect().contains(line)) << line.y();
}

TEST_F(ContactWindow, AtTwoThousandContactsAddIsRefusedBeforeAnyDialog) {
    Store(kContactsFile, testing::NumberedFile(2000));
    Open();
    // No dialog action is queued, because the full register must be noticed before the dialog is
    // made.
    Window().Command(cmd::kAddContact);
    EXPECT_EQ(dialogs_.DialogsShown(), 0);
    ASSERT_EQ(Captions(), (std::vector<std::string>{"Current system limitation."}));
    EXPECT_EQ(Stored(kContactsFile).size(), 2000u * 890);
}

TEST_F(ContactWindow, RightClickOnASymbolAmendsThatRecordOnly) {
    Open();
    const Bytes before = Stored(kContactsFile);
    QString shownPerson;
    Inside<AContactDlg>([&](AContactDlg& d) {
        shownPerson = d.EditText(503);
        d.SetEditText(503, QStringLiteral("Alfa, Wendy"));
        // An emptied field is stored as one blank, just as an untouched one is when adding.
        d.SetEditText(509, QString());
        d.Button(1)->click();
    });
    RightClick(SymbolOf(0));  // Alfa, record 1
    EXPECT_EQ(shownPerson, QString::fromLatin1(kAlfa));
    EXPECT_EQ(Window().SelectedIndex(), 0);
    Bytes expected = before;
    // The expected record is built from the register itself, so the two changed texts are checked
    // first; otherwise a wrong register and an equally wrong file would agree.
    ContactTexts amended = contactRegister.Slot(1).texts;
    EXPECT_EQ(amended.person, "Alfa, Wendy");
    EXPECT_EQ(amended.comments, " ");
    const ContactRecord record = BuildRecord(amended);
    // Row 0 shows record 1, which starts at byte 1 x 890. The list row must not be used as the
    // file position: row 0 would overwrite Golf.
    std::copy(record.bytes.begin(), record.bytes.end(), expected.begin() + 890);
    EXPECT_EQ(Stored(kContactsFile), expected);
    EXPECT_EQ(Shown(0, 1), QStringLiteral("Alfa, Wendy"));
}

TEST_F(ContactWindow, ARightClickWhileTheDialogIsOpenLeavesItsContactAlone) {
    Open();
    Inside<AContactDlg>([&](AContactDlg& d) {
        d.SetEditText(503, QStringLiteral("Typed"));
        // This click would normally start amending Alfa. If it changed which record the open
        // dialog works on, the button below would write Typed over Alfa instead of adding it.
        RightClick(SymbolOf(0));
        d.Button(1)->click();
    });
    Window().Command(cmd::kAddContact);
    EXPECT_EQ(dialogs_.DialogsShown(), 1);
    // The three samples fill slots 0 to 2, so the added contact is in slot 3.
    EXPECT_EQ(contactRegister.Slot(3).texts.person, "Typed");
    EXPECT_EQ(contactRegister.Slot(1).texts.person, kAlfa);
    EXPECT_EQ(Stored(kContactsFile).size(), 4u * 890);
}

TEST_F(ContactWindow, RightClickAwayFromASymbolDoesNothing) {
    Open();
    RightClick(List().visualRect(List().model()->index(0, 1)).center());
    // Near the left edge, where the symbols are, but below the last of the three lines.
    RightClick(QPoint(5, List().viewport()->height() - 5));
    EXPECT_EQ(dialogs_.DialogsShown(), 0);
}

TEST_F(ContactWindow, AFailedRewriteShowsItsBoxAndPutsTheOldTextsBack) {
    Open();
    const Bytes before = Stored(kContactsFile);
    testing::FailingFileSystem failing;
    // Switched on only after the window has read its files, so that the rewrite is what fails and
    // not the loading.
    failing.MakeFilesReadOnly(true);
    // Declared after the failing file system, so it is destroyed first and never refers to one
    // that is gone.
    ScopedFileSystem scope(failing);
    ApplyInDialog({{503, QStringLiteral("Never stored")}});
    RightClick(SymbolOf(0));
    EXPECT_EQ(Captions(), (std::vector<std::string>{"Something wrong here"}));
    // Register, list and file must all still hold the old name; a new text left in one of them
    // would no longer match the others.
    EXPECT_EQ(contactRegister.Slot(1).texts.person, kAlfa);
    EXPECT_EQ(Shown(0, 1), QString::fromLatin1(kAlfa));
    EXPECT_EQ(Stored(kContactsFile), before);
}

TEST_F(ContactWindow, DeleteAsksThenRemovesKeepingThePreviousFile) {
    Open();
    const Bytes before = Stored(kContactsFile);
    Select(0);  // Alfa, record 1
    boxes_.QueueAnswer(MessageAnswer::Yes);
    Window().Command(cmd::kDeleteContact);
    ASSERT_EQ(boxes_.Messages().size(), 1u);
    EXPECT_EQ(boxes_.Messages()[0].caption, QStringLiteral("Delete this contact record?"));
    EXPECT_EQ(boxes_.Messages()[0].text, QStringLiteral("DELETE: 1 Alfa-Sampleperson, Wendy B Sample Organization Only"));
    EXPECT_EQ(Stored(kContactsPreviousFile), before);
    // Record 1 is cut out: bytes 0 to 889 stay, bytes 890 to 1779 go, and the rest from 1780 moves
    // up.
    Bytes expected(before.begin(), before.begin() + 890);
    expected.insert(expected.end(), before.begin() + 2 * 890, before.end());
    EXPECT_EQ(Stored(kContactsFile), expected);
    EXPECT_EQ(Persons(), (std::vector<std::string>{kZebra, kGolf}));
    // The selection is dropped rather than passed to the line that moves up, so a second delete
    // can't remove a neighbour by accident.
    EXPECT_EQ(Window().SelectedIndex(), -1);
    EXPECT_FALSE(List().currentIndex().isValid());
    EXPECT_TRUE(List().selectionModel()->selectedRows().isEmpty());

    // Captions() lists every box since the last Clear, so the first question has to go.
    boxes_.Clear();
    Window().Command(cmd::kDeleteContact);
    EXPECT_EQ(Captions(), (std::vector<std::string>{"Please select a line"}));
}

TEST_F(ContactWindow, DeleteAnsweredNoChangesNothing) {
    Open();
    const Bytes before = Stored(kContactsFile);
    Select(1);
    boxes_.QueueAnswer(MessageAnswer::No);
    Window().Command(cmd::kDeleteContact);
    EXPECT_EQ(Stored(kContactsFile), before);
    // The previous file is written only once the answer is yes.
    EXPECT_FALSE(Files().Exists(kContactsPreviousFile));
    EXPECT_EQ(Persons().size(), 3u);
}

TEST_F(ContactWindow, TheExpandedViewFollowsTheSelection) {
    Open();
    QString before, after;
    Inside<AContactShow>([&](AContactShow& view) {
        // Nothing is selected after opening, so the view starts out empty.
        before = view.EditText(1203);
        Select(2);
        after = view.EditText(1203);
        // Moves the selection from row 2, Golf, to row 1, Zebra. The list has to keep taking
        // clicks and keys while the view is up.
        QTest::keyClick(&List(), Qt::Key_Up);
        view.Button(2)->click();
    });
    Window().Command(cmd::kExpandedView);
    EXPECT_TRUE(before.isEmpty());
    EXPECT_EQ(after, QString::fromLatin1(kGolf));
    EXPECT_FALSE(Window().ExpandedViewOpen());
    // The details are global and outlive the view, so they can still be read after it has closed.
    EXPECT_EQ(contactDetails.person, kZebra);  // followed the arrow key
}

TEST_F(ContactWindow, TheExpandedViewWaitsForTheAddDialogAndCloses) {
    Open();
    Inside<AContactDlg>([&](AContactDlg& d) {
        // Refused with a box while the add dialog is up, so the count of dialogs below stays at 1.
        Window().Command(cmd::kExpandedView);
        d.Button(2)->click();
    });
    Window().Command(cmd::kAddContact);
    EXPECT_EQ(Captions(), (std::vector<std::string>{"Please finish adding/amending first."}));
    EXPECT_EQ(dialogs_.DialogsShown(), 1);

    // Adding closes an open view.
    bool viewGone = false;
    Inside<AContactShow>([&](AContactShow&) {
        Inside<AContactDlg>([&](AContactDlg& d) {
            // Read inside the add dialog, since the view has to be gone by the time the dialog
            // shows, not merely after it.
            viewGone = !Window().ExpandedViewOpen();
            d.Button(2)->click();
        });
        Window().Command(cmd::kAddContact);
    });
    Window().Command(cmd::kExpandedView);
    EXPECT_TRUE(viewGone);
}

TEST_F(ContactWindow, WithoutItsFileTheWindowSaysSoAndShowsTheRegisterAsItWas) {
    Open();
    Window().ShutDown();
    // The first window must really be deleted before Open points window_ at a new one.
    FlushDeletes();
    ASSERT_TRUE(Files().Remove(kContactsFile));
    Open();
    EXPECT_EQ(Captions(), (std::vector<std::string>{"Something wrong here"}));
    EXPECT_EQ(boxes_.Messages()[0].text,
              QStringLiteral("Cannot open the file pelmosee.  Exit the program and then try again."));
    // The register is global and still holds what the first window loaded; a failed load must not
    // clear it.
    EXPECT_EQ(Persons(), (std::vector<std::string>{kAlfa, kZebra, kGolf}));
}

TEST_F(ContactWindow, HelpOpensAtTheContactsSection) {
    Open();
    Window().Command(cmd::kMoreInformation);
    platform::HelpViewer* viewer = platform::HelpViewer::Current();
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->Source().fragment(), QStringLiteral("context1000"));
    // The fixture's TearDown does not close the viewer, so without this it would stay open into
    // later tests.
    platform::HelpViewer::Close();
}

TEST_F(ContactWindow, WithoutItsListTheWindowDoesNothing) {
    // An empty picture for icon 25 alone makes building the list fail, which the two boxes below
    // report.
    Open([](int icon) { return icon == 25 ? QPixmap() : LoadIconResource(icon); });
    EXPECT_EQ(Window().List(), nullptr);
    EXPECT_EQ(Captions(), (std::vector<std::string>{"Error", "error"}));
    EXPECT_EQ(boxes_.Messages()[0].text, QStringLiteral("failure 22"));
    EXPECT_EQ(boxes_.Messages()[1].text, QStringLiteral("problem 001 contacts"));
    boxes_.Clear();
    // Kept to show that the two column width commands write nothing when there are no columns to
    // read or set.
    const Bytes options = Stored(kOptionsFileName);
    // Each command still reports itself as handled, though it does nothing and shows no box.
    for (int id : {cmd::kAddContact, cmd::kDeleteContact, cmd::kExpandedView, cmd::kExportContacts,
                   cmd::kSetColumnWidths, cmd::kResetColumnWidths})
        EXPECT_TRUE(Window().Command(id)) << id;
    // Called directly, past the command handling, since each of these must cope with a null list
    // on its own.
    Window().AmendContact();
    Window().RefreshDetails();
    Window().NextExportEntry();
    Window().WriteContact(0);
    EXPECT_TRUE(boxes_.Messages().empty());
    EXPECT_EQ(dialogs_.DialogsShown(), 0);
    EXPECT_EQ(Stored(kOptionsFileName), options);
    // Raised by hand so that the check below sees ShutDown lower it, even in a window without a
    // list.
    State().contactsOpen = kOpen;
    Window().ShutDown();
    EXPECT_EQ(State().contactsOpen, kClosed);
    FlushDeletes();
    EXPECT_TRUE(window_.isNull());
}

}  // namespace
}  // namespace vantory
