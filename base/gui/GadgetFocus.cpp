/*
 * Implements the roving tab stop by rewriting the focus policies of a row's buttons. The row is
 * looked up afresh from the parent widget on each call, so no list has to be kept in step with it.
 * Both movement functions first pick a target, then make it the tab stop and finally give it the
 * focus.
 */
#include "base/gui/GadgetFocus.h"

#include "base/gui/VantoryButtonGadget.h"

#include <QList>

namespace vantory {
namespace {

// The row's buttons in the order they were inserted (the order of creation).
QList<VantoryButtonGadget*> Row(QWidget& row) {
    return row.findChildren<VantoryButtonGadget*>(QString(), Qt::FindDirectChildrenOnly);
}

void MakeTabStop(const QList<VantoryButtonGadget*>& row, const VantoryButtonGadget* stop) {
    for (VantoryButtonGadget* button : row) button->setFocusPolicy(button == stop ? Qt::TabFocus : Qt::NoFocus);
}

}  // namespace

void KeepTabStop(QWidget& row) {
    const QList<VantoryButtonGadget*> buttons = Row(row);
    // An enabled holder keeps the stop, so the user's place in the row survives. With no enabled
    // button the policies stay as they are.
    for (VantoryButtonGadget* button : buttons)
        if (button->focusPolicy() == Qt::TabFocus && button->isEnabled()) return MakeTabStop(buttons, button);
    for (VantoryButtonGadget* button : buttons)
        if (button->isEnabled()) return MakeTabStop(buttons, button);
}

void TakeTabStop(VantoryButtonGadget& button) {
    if (QWidget* row = button.parentWidget()) MakeTabStop(Row(*row), &button);
}

void MoveGadgetFocus(VantoryButtonGadget& from, int step) {
    QWidget* parent = from.parentWidget();
    if (!parent || step == 0) return;
    const QList<VantoryButtonGadget*> buttons = Row(*parent);
    const auto count = buttons.size();
    const auto at = buttons.indexOf(&from);
    if (at < 0) return;
    const qsizetype direction = step > 0 ? 1 : -1;
    qsizetype i = at;
    for (int left = step > 0 ? step : -step; left > 0;) {
        // Adding count keeps the index from going negative: from 0 back in a row of 4, (0 - 1 + 4)
        // % 4 = 3. Only enabled buttons use up a step, and coming round to the start ends the
        // search.
        i = (i + direction + count) % count;
        if (i == at) break;  // no other enabled button
        if (buttons[i]->isEnabled()) --left;
    }
    if (i == at) return;
    MakeTabStop(buttons, buttons[i]);
    buttons[i]->setFocus(Qt::TabFocusReason);
}

void MoveGadgetFocusAcrossRows(VantoryButtonGadget& from, int direction) {
    QWidget* parent = from.parentWidget();
    if (!parent || direction == 0) return;
    const QList<VantoryButtonGadget*> buttons = Row(*parent);
    const QRect at = from.geometry();
    VantoryButtonGadget* nearest = nullptr;
    int nearestDistance = 0;
    for (VantoryButtonGadget* b : buttons) {
        const QRect r = b->geometry();
        const bool sameColumn = r.left() <= at.center().x() && at.center().x() <= r.right();
        // Distance is the gap between facing edges, so buttons of the same row, or on the wrong
        // side, give zero or less and are skipped.
        const int distance = direction < 0 ? at.top() - r.bottom() : r.top() - at.bottom();
        if (b == &from || !b->isEnabled() || !sameColumn || distance <= 0) continue;
        if (!nearest || distance < nearestDistance) {
            nearest = b;
            nearestDistance = distance;
        }
    }
    if (!nearest) return MoveGadgetFocus(from, direction);
    MakeTabStop(buttons, nearest);
    nearest->setFocus(Qt::TabFocusReason);
}

}  // namespace vantory
