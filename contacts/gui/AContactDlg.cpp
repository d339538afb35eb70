#include "contacts/gui/AContactDlg.h"

#include "contacts/core/ContactDialogTexts.h"
#include "contacts/gui/ContactFieldIds.h"
#include "contacts/gui/ContactText.h"
#include "platform/MessageBox.h"
#include "platform/OwnedDialog.h"

namespace vantory {

AContactDlg::AContactDlg(const ContactTexts& texts, QWidget* parent)
    : AContactDlgBase(DialogResourceOf(kResourceId), parent) {
    for (int f = 0; f < kContactFieldCount; ++f)
        SetEditText(kContactDialogFields[static_cast<std::size_t>(f)], EditableText(texts[static_cast<ContactField>(f)]));
}

void AContactDlg::ButtonPressed(int id) {
    if (id == 1) Apply();
    else ResourceDialog::ButtonPressed(id);
}

void AContactDlg::Apply() {
    std::array<std::string, kContactFieldCount> fields;
    for (std::size_t f = 0; f < fields.size(); ++f) fields[f] = StoredText(EditText(kContactDialogFields[f]));
    result_ = TextsFromDialog(fields);
    applied_ = true;
    accept();
}

void AContactDlg::WarnFinishFirst() {
    if (warning_) return;
    warning_ = true;
    platform::ClosingGuard guard(this);
    platform::ShowMessage(this, QStringLiteral("Please finish adding or amending contacts before opening the EXPANDED view box."),
                          QStringLiteral("Please finish adding/amending first."), platform::MessageIcon::Information);
    if (guard.Closing()) return;
    warning_ = false;
}

void AContactDlg::CloseDialog() {
    platform::MarkClosing(this);  // a finish-first message above it goes too
    reject();
}

}  // namespace vantory
