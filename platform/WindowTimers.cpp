/*
 * Maps the program's timer identifiers to Qt timers. Start records an entry, timerEvent translates
 * a Qt tick back to its identifier, and Fire runs the handler, so real ticks and manual ones take
 * the same path.
 */
#include "platform/WindowTimers.h"

#include <QTimerEvent>
#include <algorithm>

namespace vantory::platform {

WindowTimers::WindowTimers(QObject* owner, Handler handler) : QObject(owner), handler_(std::move(handler)) {
    setObjectName(QStringLiteral("windowTimers"));
}

WindowTimers::~WindowTimers() { StopAll(); }

void WindowTimers::Start(int id, int intervalMs) {
    // The old Qt timer must be killed before its entry is overwritten, or it would go on ticking
    // with no identifier to stop it by.
    Stop(id);
    Entry entry;
    // A zero or negative period would fire without pause; the 1998 timers
    // raised it to their 10 ms minimum.
    entry.interval = std::max(intervalMs, kMinimumIntervalMs);
    if (!ManualTimers::Current()) entry.qtTimer = startTimer(entry.interval, Qt::CoarseTimer);
    timers_[id] = entry;
}

void WindowTimers::Stop(int id) {
    const auto it = timers_.find(id);
    if (it == timers_.end()) return;
    if (it->second.qtTimer != 0) killTimer(it->second.qtTimer);
    timers_.erase(it);
}

void WindowTimers::StopAll() {
    for (const auto& [id, entry] : timers_) {
        if (entry.qtTimer != 0) killTimer(entry.qtTimer);
    }
    timers_.clear();
}

bool WindowTimers::IsRunning(int id) const { return timers_.count(id) != 0; }

int WindowTimers::Interval(int id) const {
    const auto it = timers_.find(id);
    return it == timers_.end() ? 0 : it->second.interval;
}

bool WindowTimers::Fire(int id) {
    if (!IsRunning(id)) return false;
    if (handler_) handler_(id);
    return true;
}

void WindowTimers::timerEvent(QTimerEvent* event) {
    for (const auto& [id, entry] : timers_) {
        if (entry.qtTimer == event->timerId()) {
            Fire(id);
            // Leaves at once, because the handler may have started or stopped timers and so
            // changed the map being walked.
            return;
        }
    }
    QObject::timerEvent(event);
}

}  // namespace vantory::platform
