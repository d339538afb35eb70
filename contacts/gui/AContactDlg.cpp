/*
 * Fills the edits of a contact dialog from the texts it is given and, when button 1 is pressed,
 * collects them again into a result the caller can fetch. Other buttons go to the base dialog and
 * leave the result untouched. The window that owns the dialog can also call in while it runs, to
 * show a reminder or to close it.
 */
#include "contacts/gui/AContactDlg.h"

#include "contacts/core/ContactColumns.h"
#include "contacts/core/ContactDialogTexts.h"
#include "contacts/core/ContactMessages.h"
#include "contacts/gui/ContactFieldIds.h"
#include "contacts/gui/ContactText.h"
#include "platform/MessageBox.h"
#include "platform/OwnedDialog.h"

#include <QLabel>

namespace vantory {

AContactDlg::AContactDlg(const ContactTexts& texts, QWidget* parent)
    : AContactDlgBase(DialogResourceOf(kResourceId), parent) {
    for (int f = 0; f < kContactFieldCount; ++f)
        SetEditText(kContactDialogFields[static_cast<std::size_t>(f)], EditableText(texts[static_cast<ContactField>(f)]));
    // The legend beside the category: each symbol (icons 21..30) named by its digit and colour.
    for (std::size_t image = 0; image < kCategorySymbolNames.size(); ++image)
        if (auto* symbol = findChild<QLabel*>(QStringLiteral("icon_%1").arg(21 + image))) {
            // A string_view need not end in a zero, so its length is passed along.
            const std::string_view name = kCategorySymbolNames[image];
            symbol->setAccessibleName(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
        }
}

void AContactDlg::ButtonPressed(int id) {
    if (id == 1) Apply();
    else ResourceDialog::ButtonPressed(id);
}

void AContactDlg::Apply() {
    std::array<std::string, kContactFieldCount> fields;
    for (std::size_t f = 0; f < fields.size(); ++f) fields[f] = StoredText(EditText(kContactDialogFields[f]));
    // The result and the flag are set before accept() ends the dialog, so a caller that sees it
    // finish finds both ready.
    result_ = TextsFromDialog(fields);
    applied_ = true;
    accept();
}

void AContactDlg::WarnFinishFirst() {
    // One reminder at a time: a call that arrives while the message is up returns at once.
    if (warning_) return;
    warning_ = true;
    platform::ClosingGuard guard(this);
    platform::ShowMessage(this, FinishAddingFirstMessage());
    // Once the dialog is closing, no member is touched any more.
    if (guard.Closing()) return;
    warning_ = false;
}

void AContactDlg::CloseDialog() {
    platform::MarkClosing(this);  // a finish-first message above it goes too
    reject();
}

}  // namespace vantory
