#pragma once
// The 20 ms periodic timer of the plane. It runs on the user-interface thread
// as a precise Qt timer, so a tick can never overlap another tick or the
// window's drawing, and stopping it means no tick arrives afterwards.

#include <QObject>
#include <functional>

class QTimer;

namespace vantory::platform {

class FastTimer final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FastTimer)

public:
    inline static constexpr int kDefaultPeriodMs = 20;

    FastTimer(QObject* owner, std::function<void()> tick);
    ~FastTimer() override;

    // Starts (or restarts) the periodic timer; false when it could not be
    // created, so the caller can report it.
    bool Start(int periodMs = kDefaultPeriodMs);
    void Stop();
    bool IsActive() const { return active_; }
    int Period() const { return period_; }

    // Runs one tick now if the timer is active (test seam); returns whether it did.
    bool Fire();

private:
    std::function<void()> tick_;
    QTimer* timer_;
    bool active_ = false;
    int period_ = 0;
};

}  // namespace vantory::platform
