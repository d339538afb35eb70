#pragma once
// Every accessibility event the program's own windows send passes through
// Announce: Qt hands it on to a screen reader (when one listens), and the
// test seam AccessibleEventLog, while one lives, keeps its type and the name
// of the item it is about.

#include "platform/CurrentWhileAlive.h"

#include <QAccessible>
#include <QString>
#include <utility>
#include <vector>

namespace vantory::platform {

void Announce(QAccessibleEvent& event);

class AccessibleEventLog final : public CurrentWhileAlive<AccessibleEventLog> {
public:
    using Event = std::pair<QAccessible::Event, QString>;

    void Record(QAccessibleEvent& event);
    std::vector<Event> Take() { return std::exchange(events_, {}); }
    // The names of the events of one type, in order; all others are dropped.
    std::vector<QString> Take(QAccessible::Event type);

private:
    std::vector<Event> events_;
};

}  // namespace vantory::platform
