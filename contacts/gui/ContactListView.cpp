/*
 * Takes back the cursor Qt sets on focus, judging by the state read before Qt's handler runs.
 */
#include "contacts/gui/ContactListView.h"

namespace vantory {

void ContactListView::focusInEvent(QFocusEvent* event) {
    const bool hadCurrent = currentIndex().isValid();
    QTreeView::focusInEvent(event);
    if (!hadCurrent && selectionModel() && !selectionModel()->hasSelection()) selectionModel()->clearCurrentIndex();
}

}  // namespace vantory
