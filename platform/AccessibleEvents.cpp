/*
 * Puts an event into the current log, when one lives, before passing it to Qt; the log copies the
 * item's name at that moment, so later changes to the item don't alter the record.
 */
#include "platform/AccessibleEvents.h"

namespace vantory::platform {

void Announce(QAccessibleEvent& event) {
    if (AccessibleEventLog* log = AccessibleEventLog::Current()) log->Record(event);
    QAccessible::updateAccessibility(&event);
}

void AccessibleEventLog::Record(QAccessibleEvent& event) {
    QAccessibleInterface* item = event.accessibleInterface();
    events_.emplace_back(event.type(), item ? item->text(QAccessible::Name) : QString());
}

std::vector<QString> AccessibleEventLog::Take(QAccessible::Event type) {
    std::vector<QString> names;
    for (const Event& e : Take())
        if (e.first == type) names.push_back(e.second);
    return names;
}

}  // namespace vantory::platform
