/*
 * Repeats a callback from a Qt timer while active_ is set; under a current ManualTimers, Start
 * sets that flag without starting the Qt timer, so ticks come only from direct calls to Fire.
 */
#include "platform/FastTimer.h"

#include "platform/WindowTimers.h"

#include <QTimer>

namespace vantory::platform {

FastTimer::FastTimer(QObject* owner, std::function<void()> tick)
    : QObject(owner), tick_(std::move(tick)), timer_(new QTimer(this)) {
    setObjectName(QStringLiteral("fastTimer"));
    timer_->setTimerType(Qt::PreciseTimer);
    connect(timer_, &QTimer::timeout, this, [this] { Fire(); });
}

FastTimer::~FastTimer() { Stop(); }

bool FastTimer::Start(int periodMs) {
    // Clears the old state first, so a failed restart leaves the timer inactive with period 0.
    Stop();
    if (const ManualTimers* manual = ManualTimers::Current()) {
        if (manual->FastTimerStartFails()) return false;
    } else {
        timer_->start(periodMs);
        // No event dispatcher on this thread: the timer cannot run.
        if (!timer_->isActive()) return false;
    }
    active_ = true;
    period_ = periodMs;
    return true;
}

void FastTimer::Stop() {
    timer_->stop();
    active_ = false;
    period_ = 0;
}

bool FastTimer::Fire() {
    if (!active_) return false;
    if (tick_) tick_();
    return true;
}

}  // namespace vantory::platform
