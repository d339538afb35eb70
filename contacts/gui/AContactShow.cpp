#include "contacts/gui/AContactShow.h"

#include "contacts/core/ContactColumns.h"
#include "contacts/core/ContactDetails.h"
#include "contacts/core/ContactMessages.h"
#include "contacts/gui/ContactFieldIds.h"
#include "contacts/gui/ContactText.h"
#include "platform/MessageBox.h"
#include "platform/OwnedDialog.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace vantory {

AContactShow::AContactShow(QWidget* parent) : AContactShowBase(DialogResourceOf(kResourceId), parent) {
    for (std::size_t f = 0; f < kExpandedViewFields.size(); ++f) {
        QWidget* field = Control(kExpandedViewFields[f]);
        // Nothing typed here is kept, so nothing can be typed; the text can
        // still be selected and copied, with the mouse or the keyboard.
        if (auto* line = qobject_cast<QLineEdit*>(field)) line->setReadOnly(true);
        if (auto* text = qobject_cast<QPlainTextEdit*>(field)) {
            text->setReadOnly(true);
            text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        }
        // Six fields have no label of their own: their column's title names them.
        if (field && field->accessibleName().isEmpty()) {
            const std::string_view title = kContactColumns[f].title;
            field->setAccessibleName(QString::fromLatin1(title.data(), static_cast<qsizetype>(title.size())));
        }
    }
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
    platform::ShowMessage(this, ExpandedViewTipsMessage());
}

}  // namespace vantory
