#include "contacts/gui/AContactShow.h"

#include "contacts/core/ContactDetails.h"
#include "contacts/gui/ContactFieldIds.h"
#include "contacts/gui/ContactText.h"
#include "platform/MessageBox.h"
#include "platform/OwnedDialog.h"

namespace vantory {

AContactShow::AContactShow(QWidget* parent) : AContactShowBase(DialogResourceOf(kResourceId), parent) {
    RefreshFields();
}

void AContactShow::RefreshFields() {
    for (int f = 0; f < kContactFieldCount; ++f)
        SetEditText(kExpandedViewFields[static_cast<std::size_t>(f)],
                    EditableText(contactDetails[static_cast<ContactField>(f)]));
}

void AContactShow::CloseDialog() {
    platform::MarkClosing(this);  // the tips box above it goes too
    reject();
}

void AContactShow::ButtonPressed(int id) {
    if (id != kTipsButton) {
        ResourceDialog::ButtonPressed(id);
        return;
    }
    platform::ShowMessage(
        this,
        QStringLiteral("Tip 1.  With this expanded view window open, select a contact by click on it's Category symbol "
                       "on the left hand end of the line.  Then you can use the UP and DOWN ARROWS to move around "
                       "contacts and show the expanded information.\t"
                       "Tip 2.  You can select text in the expanded information window by swiping the text with the "
                       "mouse, then press CTRL+INSERT buttons to capture the information in the windows clipboard.  "
                       "Then you could go to another application and press SHIFT+INSERT buttons to paste the "
                       "information you captured."),
        QStringLiteral("TIPS"), platform::MessageIcon::Information);
}

}  // namespace vantory
