#pragma once
// Per-window timers keyed by the program's timer identifiers (3, 5, 7, 8, 9,
// 19): starting an identifier again restarts it with the new period, as the
// 1998 window timers did. Tests find the object with
// window->findChild<WindowTimers*>() and call Fire(id) instead of waiting.

#include "platform/CurrentWhileAlive.h"

#include <QObject>
#include <functional>
#include <map>

namespace vantory::platform {

class WindowTimers final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WindowTimers)

public:
    using Handler = std::function<void(int id)>;
    inline static constexpr int kMinimumIntervalMs = 10;

    // Child of `owner`, so the timers end with the window.
    WindowTimers(QObject* owner, Handler handler);
    ~WindowTimers() override;

    void Start(int id, int intervalMs);
    void Stop(int id);  // an identifier not running is ignored
    void StopAll();
    bool IsRunning(int id) const;
    int Interval(int id) const;  // 0 when not running

    // Calls the handler for `id` now if that timer is running; returns
    // whether it did.
    bool Fire(int id);

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    struct Entry {
        int qtTimer = 0;  // 0 while manual timers are in force
        int interval = 0;
    };
    Handler handler_;
    std::map<int, Entry> timers_;
};

// While one exists, WindowTimers and FastTimer start no real Qt timers: they
// only record that they run, and ticks come only from Fire(). It can also
// make every FastTimer::Start fail, to reach the failure messages.
class ManualTimers final : public CurrentWhileAlive<ManualTimers> {
public:
    explicit ManualTimers(bool fastTimerStartFails = false) : fastFails_(fastTimerStartFails) {}

    bool FastTimerStartFails() const { return fastFails_; }

private:
    bool fastFails_;
};

}  // namespace vantory::platform
