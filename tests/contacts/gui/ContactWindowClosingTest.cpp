// Shutting the contacts window down while each of its dialogs is up: no
// crash, no dialog left behind, and nothing written afterwards.
#include "base/core/CommandIds.h"
#include "contacts/core/ContactCommands.h"
#include "tests/contacts/gui/ContactWindowFixture.h"

#include <QApplication>
#include <QDir>

namespace vantory {
namespace {

using testing::Stored;

class ContactWindowClosing : public testing::ContactWindowTest {
protected:
    void SetUp() override {
        ContactWindowTest::SetUp();
        Open();
        State().contactsOpen = kOpen;
        before_ = Stored(kContactsFile);
    }
    // The window is gone, every flag is down, no dialog shows and the data
    // files are as they were.
    void ExpectClosedCleanly() {
        FlushDeletes();
        EXPECT_TRUE(window_.isNull());
        EXPECT_EQ(State().contactsOpen, kClosed);
        EXPECT_EQ(State().contactDialogOpen, 0);
        for (QWidget* w : QApplication::topLevelWidgets())
            EXPECT_FALSE(qobject_cast<QDialog*>(w) && w->isVisible()) << w->objectName().toStdString();
        EXPECT_EQ(Stored(kContactsFile), before_);
        EXPECT_EQ(QDir(QString::fromStdString(dir_.path())).entryList(QDir::Files).size(), 2);
    }

    Bytes before_;
};

TEST_F(ContactWindowClosing, UnderTheAddDialog) {
    Inside<AContactDlg>([&](AContactDlg& d) {
        d.SetEditText(503, QStringLiteral("Half typed"));
        Window().Command(cmd::kShutDownWindow);
        EXPECT_FALSE(d.isVisible());
        d.Button(1)->click();  // too late: the window is going
    });
    Window().Command(cmd::kAddContact);
    ExpectClosedCleanly();
}

TEST_F(ContactWindowClosing, UnderTheAmendDialog) {
    Inside<AContactDlg>([&](AContactDlg& d) {
        d.SetEditText(503, QStringLiteral("Changed"));
        Window().ShutDown();
    });
    RightClick(SymbolOf(0));
    ExpectClosedCleanly();
}

TEST_F(ContactWindowClosing, UnderTheExpandedView) {
    Inside<AContactShow>([&](AContactShow& view) {
        Window().ShutDown();
        EXPECT_FALSE(view.isVisible());
    });
    Window().Command(cmd::kExpandedView);
    ExpectClosedCleanly();
}

TEST_F(ContactWindowClosing, UnderTheExportOptionsTheExportIsAbandoned) {
    Inside<AExportOPTION>([&](AExportOPTION& d) {
        Window().ShutDown();
        EXPECT_FALSE(d.isVisible());
        d.Button(1)->click();
    });
    Window().Command(cmd::kExportContacts);
    EXPECT_EQ(dialogs_.DialogsShown(), 1);  // no save dialog followed
    ExpectClosedCleanly();
    EXPECT_TRUE(boxes_.Messages().empty());
}

TEST_F(ContactWindowClosing, UnderTheSaveDialogTheExportIsAbandoned) {
    Inside<AExportOPTION>([](AExportOPTION& d) { d.Button(1)->click(); });
    Inside<QFileDialog>([&](QFileDialog& fd) {
        fd.selectFile(QStringLiteral("never.txt"));
        Window().ShutDown();
        static_cast<QDialog&>(fd).accept();
    });
    Window().Command(cmd::kExportContacts);
    ExpectClosedCleanly();
    EXPECT_TRUE(boxes_.Messages().empty());
}

TEST_F(ContactWindowClosing, ByTheFramesCloseUnderTheAddDialog) {
    Inside<AContactDlg>([&](AContactDlg& d) {
        Window().CanClose();  // the frame's close box runs the close query
        EXPECT_FALSE(d.isVisible());
    });
    Window().Command(cmd::kAddContact);
    EXPECT_EQ(State().contactsOpen, kClosed);
    EXPECT_EQ(State().contactDialogOpen, 0);
    EXPECT_EQ(Stored(kContactsFile), before_);
}

}  // namespace
}  // namespace vantory
