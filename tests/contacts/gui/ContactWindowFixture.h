/*
 * Puts a contacts file, an options file and cleared global state in place before each test, then
 * leaves opening the window to the test, so that the contacts can be replaced first. Dialog work
 * is queued ahead of the command or click that brings the dialog up, and the checks follow once
 * that call has returned. Results are read back from the bytes of the files, the list's model and
 * the recorded boxes.
 */
#pragma once
// The contacts window opened as its frame opens it, over files in a fresh
// working directory, with every box recorded and every dialog driven.

#include "base/core/FileSystem.h"
#include "base/core/OptionsBlock.h"
#include "base/core/SharedState.h"
#include "contacts/core/ContactRecord.h"
#include "contacts/core/ContactsFile.h"
#include "contacts/core/SampleContacts.h"
#include "contacts/gui/AContactDlg.h"
#include "contacts/gui/AContactShow.h"
#include "contacts/gui/AExportOPTION.h"
#include "contacts/gui/TContactWindow.h"
#include "platform/MessageBox.h"
#include "platform/OwnedDialog.h"
#include "tests/support/TempDir.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QFileDialog>
#include <QHeaderView>
#include <QPointer>
#include <QTest>
#include <QTreeView>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace vantory::testing {

// A file that is missing or cannot be read comes back as empty bytes, so a comparison can't tell
// it from an empty file.
inline Bytes Stored(const std::string& name) { return Files().ReadAll(name).value_or(Bytes{}); }

inline void Store(const std::string& name, const Bytes& bytes) {
    // A failed ASSERT leaves only this helper; the calling test runs on.
    ASSERT_EQ(Files().WriteNew(name, bytes), IoStatus::Ok);
}

inline Bytes WithRecord(Bytes file, const ContactTexts& texts) {
    const ContactRecord r = BuildRecord(texts);
    file.insert(file.end(), r.bytes.begin(), r.bytes.end());
    return file;
}

// The three samples in file order: Golf (4), Alfa (1), Zebra (2).
inline constexpr const char* kGolf = "Golf-Sampleperson, John";
inline constexpr const char* kAlfa = "Alfa-Sampleperson, Wendy";
inline constexpr const char* kZebra = "Zebra-Demo-person, Bill";

class ContactWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        State() = SharedState();
        contactTransfer = ContactTexts();
        Store(kContactsFile, SampleContactsFile());
        const auto options = OptionsBlock::Created().Encode();
        Store(kOptionsFileName, Bytes(options.begin(), options.end()));
    }

    void TearDown() override {
        // The pointer is already null if the window was deleted during the test, and deleting null
        // does nothing.
        delete window_.data();
        FlushDeletes();
        State() = SharedState();
    }

    // No event loop runs between a test's statements, so objects given to deleteLater stay alive
    // until these events are sent by hand.
    static void FlushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // A second call replaces window_ without deleting the first window, so shut that one down and
    // flush before reopening.
    TContactWindow& Open(IconLoader icons = LoadIconResource) {
        window_ = new TContactWindow(nullptr, std::move(icons));
        window_->resize(640, 320);
        window_->SetupWindow();
        window_->show();
        return *window_;
    }
    TContactWindow& Window() { return *window_; }
    QTreeView& List() { return *window_->List(); }

    QString Shown(int row, int column) { return List().model()->index(row, column).data().toString(); }
    std::vector<std::string> Persons() {
        std::vector<std::string> persons;
        for (int r = 0; r < List().model()->rowCount(); ++r) persons.push_back(Shown(r, 1).toStdString());
        return persons;
    }

    void ClickHeading(int column) {
        QHeaderView* header = List().header();
        // The middle of the heading in viewport coordinates: one that starts at 100 and is 60 wide
        // is clicked at x 130.
        const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2, header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
    }
    QPoint SymbolOf(int row) { return List().visualRect(List().model()->index(row, 0)).center(); }
    void RightClick(QPoint at) { QTest::mouseClick(List().viewport(), Qt::RightButton, {}, at); }
    void Select(int row) { QTest::mouseClick(List().viewport(), Qt::LeftButton, {}, SymbolOf(row)); }

    // Queues what to do inside the next dialog, of type D.
    template <class D>
    void Inside(std::function<void(D&)> action) {
        // The action runs later, inside the dialog, so whatever it captures by reference must
        // still be alive then. A dialog of another type fails the test and skips the action.
        dialogs_.QueueAction([action = std::move(action)](QDialog& d) {
            auto* dialog = qobject_cast<D*>(&d);
            ASSERT_NE(dialog, nullptr);
            action(*dialog);
        });
    }
    // The add/amend dialog: fields set (by id), then Apply Changes.
    void ApplyInDialog(std::vector<std::pair<int, QString>> fields) {
        Inside<AContactDlg>([fields = std::move(fields)](AContactDlg& d) {
            for (const auto& [id, text] : fields) d.SetEditText(id, text);
            d.Button(1)->click();
        });
    }

    std::vector<std::string> Captions() const {
        std::vector<std::string> captions;
        for (const auto& m : boxes_.Messages()) captions.push_back(m.caption.toStdString());
        return captions;
    }

    // Declared first, so it is destroyed last, after the recorder and the driver.
    TempDir dir_;
    platform::MessageBoxRecorder boxes_;
    platform::OwnedDialogDriver dialogs_;
    QPointer<TContactWindow> window_;
};

}  // namespace vantory::testing
