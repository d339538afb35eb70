/*
 * Checks the per-window timers, told apart by number, and the single fast timer. While a
 * ManualTimers object lives, the tests deliver ticks themselves through Fire, which returns
 * whether a running timer took the tick. The two real-timer tests leave it out and run the event
 * loop until a tick arrives.
 */
#include "platform/FastTimer.h"
#include "platform/WindowTimers.h"

#include <QCoreApplication>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <vector>

namespace vantory::platform {
namespace {

TEST(WindowTimers, FiresOnlyRunningIdentifiersAndRestartsWithTheNewPeriod) {
    ManualTimers manual;
    QWidget window;
    std::vector<int> fired;
    // The window owns this object as its Qt child and deletes it, so the test does not.
    auto* timers = new WindowTimers(&window, [&](int id) { fired.push_back(id); });
    ASSERT_EQ(window.findChild<WindowTimers*>(), timers);

    timers->Start(3, 1000);
    timers->Start(5, 30000);
    timers->Start(3, 500);  // same identifier: restarted, not doubled
    EXPECT_EQ(timers->Interval(3), 500);
    // A period of 0 is raised to the minimum instead of being refused.
    timers->Start(9, 0);
    EXPECT_EQ(timers->Interval(9), WindowTimers::kMinimumIntervalMs);
    EXPECT_TRUE(timers->Fire(5));
    EXPECT_TRUE(timers->Fire(3));
    EXPECT_FALSE(timers->Fire(7));  // never started
    timers->Stop(5);
    timers->Stop(19);               // not running: ignored
    EXPECT_FALSE(timers->Fire(5));
    EXPECT_FALSE(timers->IsRunning(5));
    EXPECT_EQ(fired, (std::vector<int>{5, 3}));
    timers->StopAll();
    EXPECT_FALSE(timers->IsRunning(3));
}

TEST(WindowTimers, RealTimerDeliversItsIdentifier) {
    QWidget window;
    int fired = 0;
    // Declared after the window, so it is destroyed first and leaves the window's child list
    // before the window deletes its children.
    WindowTimers timers(&window, [&](int id) { fired = id; });
    timers.Start(19, WindowTimers::kMinimumIntervalMs);
    EXPECT_TRUE(QTest::qWaitFor([&] { return fired != 0; }, 1000));
    EXPECT_EQ(fired, 19);
}

TEST(FastTimer, ReportsAFailedStartAndTicksOnlyWhileActive) {
    int ticks = 0;
    QObject owner;
    FastTimer timer(&owner, [&] { ++ticks; });
    {
        // Passing true makes timer starts fail. The block ends this object before the working one
        // below is made.
        ManualTimers failing(true);
        EXPECT_FALSE(timer.Start());
        EXPECT_FALSE(timer.IsActive());
        EXPECT_FALSE(timer.Fire());
    }
    ManualTimers manual;
    EXPECT_TRUE(timer.Start());
    // Start without an argument uses a period of 20.
    EXPECT_EQ(timer.Period(), 20);
    EXPECT_TRUE(timer.Fire());
    timer.Stop();
    EXPECT_FALSE(timer.Fire());
    EXPECT_EQ(ticks, 1);
}

TEST(FastTimer, RealTimerStartsOnTheUserInterfaceThread) {
    int ticks = 0;
    QObject owner;
    FastTimer timer(&owner, [&] { ++ticks; });
    ASSERT_TRUE(timer.Start(1));
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks != 0; }, 1000));
    timer.Stop();
    const int stoppedAt = ticks;
    EXPECT_GE(stoppedAt, 1);
    // A tick still queued when Stop was called would be delivered here and change the count.
    QCoreApplication::processEvents();
    EXPECT_EQ(ticks, stoppedAt);  // no tick after Stop
}

}  // namespace
}  // namespace vantory::platform
