// The export through its options dialog and the save dialog: the worked
// examples byte for byte, the list's order, the file name and the failures.
#include "contacts/core/ContactCommands.h"
#include "tests/contacts/core/ContactFixtures.h"
#include "tests/contacts/gui/ContactWindowFixture.h"
#include "tests/support/FailingFileSystem.h"

#include <QDir>
#include <QFileInfo>

namespace vantory {
namespace {

using testing::Stored;
using testing::Store;

std::string Text(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

class ContactExport : public testing::ContactWindowTest {
protected:
    QString PathOf(const char* name) const { return QDir(QString::fromStdString(dir_.path())).filePath(QString::fromLatin1(name)); }

    // Options as the user sets them: order edits by id, ticks by id.
    using Setting = std::function<void(AExportOPTION&)>;
    // Both handlers are registered before the command is given, because the dialogs open and close
    // while it runs: first the options, then the file name.
    void ExportTo(const QString& fileName, Setting setting) {
        Inside<AExportOPTION>([setting = std::move(setting)](AExportOPTION& d) {
            setting(d);
            d.Button(1)->click();
        });
        Inside<QFileDialog>([fileName](QFileDialog& fd) {
            fd.selectFile(fileName);
            // accept is protected in QFileDialog but public in QDialog. The call is virtual, so
            // the file dialog's own accept still runs.
            static_cast<QDialog&>(fd).accept();
        });
        Window().Command(cmd::kExportContacts);
    }
};

// Category 3, person Jones, phone 555 1234, in that order.
void JonesOrder(AExportOPTION& d) {
    // Edits 301 to 309 stand for the nine fields, and the number typed is the field's place in the
    // export. Fields left at 0 are not exported.
    d.SetEditText(301, QStringLiteral("1"));
    d.SetEditText(302, QStringLiteral("2"));
    d.SetEditText(305, QStringLiteral("3"));
}

struct ExportCase {
    const char* name;
    // Changes to the dialog's default ticks; an empty list keeps them all.
    std::vector<std::pair<int, bool>> ticks;
    QString separator;
    std::string expected;
};

class ContactExportCases : public ContactExport, public ::testing::WithParamInterface<ExportCase> {};

TEST_P(ContactExportCases, WritesTheWorkedExample) {
    Store(kContactsFile, testing::RecordsFile({testing::Contact("3", "Jones", "555 1234")}));
    Open();
    const ExportCase& c = GetParam();
    ExportTo(PathOf("jones.txt"), [&](AExportOPTION& d) {
        JonesOrder(d);
        for (const auto& [id, ticked] : c.ticks) d.SetTicked(id, ticked);
        d.SetEditText(AExportOPTION::kSeparatorEdit, c.separator);
    });
    EXPECT_EQ(Text(Stored(PathOf("jones.txt").toStdString())), c.expected);
    ASSERT_EQ(Captions(), (std::vector<std::string>{"Finished exporting to this file."}));
    // The closing message carries the path of the written file as its text.
    EXPECT_EQ(boxes_.Messages()[0].text, PathOf("jones.txt"));
}

using enum AExportOPTION::Ticks;

// With kNewLine off, a contact takes one line, and kDescribe then puts a heading line on top. The
// heading also has a separator for each of the six unused fields, so "Phone " is followed by
// seven, while the contact's line has only those of its own fields. No semicolon follows the
// category. Padded, "Jones" and 96 spaces take 101 characters, and the phone's 8 with 23 spaces
// take 31.
INSTANTIATE_TEST_SUITE_P(
    Examples, ContactExportCases,
    ::testing::Values(
        ExportCase{"Defaults", {}, {},
                   "Category:     \t3 \r\nPerson:       \tJones \r\nPhone:        \t555 1234 \r\n"
                   "___________________________\r\n"},
        ExportCase{"HeadingAndTabs", {{kNewLine, false}, {kTabAfterItem, true}}, {},
                   "C. \tPerson \tPhone \t\t\t\t\t\t\t\r\n3 \tJones \t555 1234 \t\r\n"},
        ExportCase{"Separator", {{kNewLine, false}, {kDescribe, false}}, QStringLiteral(";"),
                   "3 Jones ;555 1234 ;\r\n"},
        ExportCase{"HeadingAndSeparator", {{kNewLine, false}}, QStringLiteral(";"),
                   "C. Person ;Phone ;;;;;;;\r\n3 Jones ;555 1234 ;\r\n"},
        ExportCase{"Padded", {{kNewLine, false}, {kDescribe, false}, {kPad, true}}, {},
                   "3  Jones" + std::string(96, ' ') + "555 1234" + std::string(23, ' ') + "\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ContactExport, TheSeparatorIsItsWindows1252Byte) {
    Store(kContactsFile, testing::RecordsFile({testing::Contact("3", "Jones", "555 1234")}));
    Open();
    ExportTo(PathOf("sep.txt"), [](AExportOPTION& d) {
        JonesOrder(d);
        d.SetTicked(kNewLine, false);
        d.SetTicked(kDescribe, false);
        // U+00A7 would be two bytes in UTF-8, but the file must hold the single byte A7.
        d.SetEditText(AExportOPTION::kSeparatorEdit, QStringLiteral("\u00a7"));
    });
    // The literal is split after \xa7 because the digits of 555 would otherwise be read as part of
    // the hex escape.
    EXPECT_EQ(Text(Stored(PathOf("sep.txt").toStdString())), "3 Jones \xa7" "555 1234 \xa7\r\n");
}

TEST_F(ContactExport, ContactsComeInTheListsOrderAndNoLineStaysSelected) {
    Open();
    ClickHeading(1);  // Z to A
    // A line is selected before the export, so the checks for no selection below have something to
    // prove.
    Select(1);
    ExportTo(PathOf("order"), [](AExportOPTION& d) {
        d.SetEditText(302, QStringLiteral("1"));
        d.SetTicked(kNewLine, false);
        d.SetTicked(kDescribe, false);
    });
    // "order" becomes "order.TXT".
    EXPECT_EQ(Text(Stored(PathOf("order.TXT").toStdString())),
              std::string(testing::kZebra) + " \r\n" + testing::kGolf + " \r\n" + testing::kAlfa + " \r\n");
    EXPECT_EQ(Window().SelectedIndex(), -1);
    EXPECT_FALSE(List().currentIndex().isValid());
    EXPECT_FALSE(Window().ExportBusy());

    boxes_.Clear();
    // The delete command finds no line to act on, which shows that the window's own selection was
    // cleared along with the list's.
    Window().Command(cmd::kDeleteContact);
    EXPECT_EQ(Captions(), (std::vector<std::string>{"Please select a line"}));
}

TEST_F(ContactExport, TheNextExportProposesTheFileChosenLast) {
    Open();
    ExportTo(PathOf("first.txt"), [](AExportOPTION&) {});
    QString proposed;
    Inside<AExportOPTION>([](AExportOPTION& d) { d.Button(1)->click(); });
    Inside<QFileDialog>([&](QFileDialog& fd) {
        // Read before reject, while the dialog still holds the name it proposed.
        proposed = fd.selectedFiles().value(0);
        fd.reject();
    });
    Window().Command(cmd::kExportContacts);
    EXPECT_EQ(QFileInfo(proposed).absoluteFilePath(), PathOf("first.txt"));
    // Browsing in the file dialog must not move the working directory.
    EXPECT_EQ(QDir::currentPath(), QDir(QString::fromStdString(dir_.path())).absolutePath());
    EXPECT_EQ(Captions().size(), 1u);  // only the first export finished
}

TEST_F(ContactExport, CancelInEitherDialogWritesNothing) {
    Open();
    Inside<AExportOPTION>([&](AExportOPTION& d) {
        EXPECT_TRUE(Window().ExportBusy());
        // Given from inside the open dialog, this second command has to return without showing
        // another, which is why the count below is 1.
        Window().Command(cmd::kExportContacts);  // ignored while the dialog is open
        d.Button(2)->click();
    });
    Window().Command(cmd::kExportContacts);
    EXPECT_EQ(dialogs_.DialogsShown(), 1);
    EXPECT_FALSE(Window().ExportBusy());
    Inside<AExportOPTION>([](AExportOPTION& d) { d.Button(1)->click(); });
    Inside<QFileDialog>([](QFileDialog& fd) { fd.reject(); });
    Window().Command(cmd::kExportContacts);
    // One dialog from the first attempt, then the options and the file dialog of the second.
    EXPECT_EQ(dialogs_.DialogsShown(), 3);
    EXPECT_TRUE(boxes_.Messages().empty());
}

TEST_F(ContactExport, AFailedWriteIsReportedAndLeavesNoFile) {
    Open();
    testing::FailingFileSystem failing;
    failing.FailWritesAfter(10);
    // Installed after the window has opened, so only the export meets the failing writes.
    ScopedFileSystem scope(failing);
    ExportTo(PathOf("full.txt"), [](AExportOPTION&) {});
    EXPECT_EQ(Captions(), (std::vector<std::string>{"Something wrong here"}));
    // The write stops after 10 bytes, and the partial file must be removed again.
    EXPECT_FALSE(QFileInfo::exists(PathOf("full.txt")));
}

TEST_F(ContactExport, TheOptionsDialogOpensWithItsDefaultsEveryTime) {
    Open();
    // The first run changes an edit and a tick and then cancels. The second finds the defaults
    // only if nothing is carried over.
    for (int run = 0; run < 2; ++run) {
        Inside<AExportOPTION>([](AExportOPTION& d) {
            for (int id = 301; id <= 309; ++id) EXPECT_EQ(d.EditText(id), QStringLiteral("0"));
            EXPECT_TRUE(d.EditText(AExportOPTION::kSeparatorEdit).isEmpty());
            EXPECT_FALSE(d.IsTicked(kPad));
            EXPECT_FALSE(d.IsTicked(kTabAfterItem));
            EXPECT_TRUE(d.IsTicked(kNewLine));
            EXPECT_TRUE(d.IsTicked(kDescribe));
            EXPECT_TRUE(d.IsTicked(kTabAfterLabel));
            d.SetEditText(301, QStringLiteral("5"));
            d.SetTicked(kPad, true);
            d.Button(2)->click();
        });
        Window().Command(cmd::kExportContacts);
    }
}

}  // namespace
}  // namespace vantory
