// The little clock: its two lines at chosen moments, exactly where and how
// they are drawn, its paint from the image alone, and its close.
#include "base/core/Clock.h"
#include "base/core/SharedState.h"
#include "base/gui/SharedWindows.h"
#include "base/gui/VantoryFrame.h"
#include "base/gui/WorkingFrames.h"
#include "platform/Fonts.h"
#include "world/gui/TimeWindow.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace vantory {
namespace {

// What the clock must show: the button face, the time line in Arial 35 at
// (5, 5), the date in Arial 15 at (19, 42) and the year at (90, 42).
platform::Picture Expected(const char* time, const char* date, const char* year) {
    const QColor face = platform::SystemColourValue(platform::SystemColour::ButtonFace);
    platform::Picture p(140, 80);
    p.Fill(p.Rect(), face);
    const QFont small = platform::MakeFont(QStringLiteral("Arial"), 15);
    // The small lines go down first and the time last. Each call also passes the face colour, so
    // where two texts meet the order can decide which pixels remain.
    p.Text(QPoint(19, 42), QString::fromLatin1(date), small, Qt::black, face);
    p.Text(QPoint(90, 42), QString::fromLatin1(year), small, Qt::black, face);
    p.Text(QPoint(5, 5), QString::fromLatin1(time), platform::MakeFont(QStringLiteral("Arial"), 35), Qt::black,
           face);
    return p;
}

// The shown part of the clock's screen, as far as its window reaches.
QImage Shown(TimeWindow& clock) {
    // Cutting to the window keeps QImage::copy from padding the result with pixels outside it. A
    // 120 by 60 window would give a 120 by 60 image, so the expected picture needs the same cut
    // before the two can be equal.
    const QRect area = QRect(0, 0, 140, 80).intersected(clock.rect());
    return clock.Screen().Image().copy(area);
}

class CountingMain final : public TBaseMain {
public:
    void WindowClosed() override { ++closed; }
    int closed = 0;
};

class LittleClock : public ::testing::Test {
protected:
    void SetUp() override {
        // The state is shared between tests, so it is reset before the window is built. The screen
        // size has to follow, or the reset would wipe it.
        State() = SharedState();
        State().screenWidth = 1024;
        State().screenHeight = 768;
        clock_ = new TimeWindow;
        frame_.reset(BuildWorkingFrame(&owner_, WorkingWindow::Clock, clock_));
    }
    void TearDown() override {
        frame_.reset();
        // The tests point this at a CountingMain on their own stack, which must not be reached
        // from the next test.
        Windows().mainWindow = nullptr;
        State() = SharedState();
    }

    // Declared before useTime_, which refers to it, and so destroyed after it. Both exist before
    // SetUp builds the window.
    FixedClock time_{MakeLocalTime(1998, 12, 1, 9, 5, 7)};
    ScopedClock useTime_{time_};
    QWidget owner_;
    TimeWindow* clock_ = nullptr;
    std::unique_ptr<VantoryFrame> frame_;
};

TEST_F(LittleClock, DrawsTheTimeAndDateLinesOfEachTick) {
    struct Case {
        LocalTime at;
        const char* time;
        const char* date;
        const char* year;
    };
    // Hours and days below ten are padded with a space, minutes and seconds with a zero. The last
    // row covers a leap day.
    const Case cases[] = {
        {MakeLocalTime(1998, 12, 1, 9, 5, 7), " 9:05:07", "Tue Dec  1", "1998"},
        {MakeLocalTime(2026, 12, 22, 14, 0, 0), "14:00:00", "Tue Dec 22", "2026"},
        {MakeLocalTime(1999, 1, 1, 0, 0, 0), " 0:00:00", "Fri Jan  1", "1999"},
        {MakeLocalTime(2000, 2, 29, 23, 59, 9), "23:59:09", "Tue Feb 29", "2000"},
    };
    frame_->Create();
    // The date starts at y 42 and is 15 high, and 42 + 15 = 57. In a lower window the cut would
    // drop part of the date from both images and the comparison would miss it.
    ASSERT_GE(clock_->height(), 57);  // the date line fits in the window
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        time_.Set(c.at);
        clock_->Tick();
        const platform::Picture expected = Expected(c.time, c.date, c.year);
        EXPECT_EQ(Shown(*clock_), expected.Image().copy(QRect(0, 0, 140, 80).intersected(clock_->rect())));
    }
}

TEST_F(LittleClock, SetUpOpensAndTicksOnceAndPaintingNeverReadsTheClock) {
    frame_->Create();
    EXPECT_EQ(State().clockOpen, kOpen);
    EXPECT_EQ(frame_->windowTitle(), QStringLiteral("Time"));
    EXPECT_EQ(clock_->objectName(), QStringLiteral("Vantory_A"));
    // No Tick is called here, so this image comes from Create alone.
    const QImage first = Shown(*clock_);
    EXPECT_EQ(first, Expected(" 9:05:07", "Tue Dec  1", "1998").Image().copy(QRect(QPoint(), first.size())));

    time_.Set(MakeLocalTime(1998, 12, 1, 10, 0, 0));
    clock_->repaint();
    EXPECT_EQ(Shown(*clock_), first);
}

TEST_F(LittleClock, ShutDownClearsTheFlagReportsAndTakesTheFrame) {
    CountingMain main;
    Windows().mainWindow = &main;
    frame_->Create();
    clock_->ShutDown();
    EXPECT_EQ(State().clockOpen, 0);
    EXPECT_EQ(main.closed, 1);
    EXPECT_FALSE(frame_->isVisible());
    clock_->Tick();  // after the close nothing is drawn any more
    // ShutDown leaves the frame to a deferred delete, so the smart pointer must let go or TearDown
    // would delete it again. The QPointer turns null once the frame is gone.
    QPointer<VantoryFrame> frame = frame_.release();
    // No event loop runs here, so deferred deletes have to be delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(frame.isNull());
}

TEST_F(LittleClock, ItsCloseBoxRunsTheSameCloseQuery) {
    CountingMain main;
    Windows().mainWindow = &main;
    frame_->Create();
    EXPECT_TRUE(frame_->close());
    EXPECT_EQ(State().clockOpen, 0);
    EXPECT_EQ(main.closed, 1);
}

TEST_F(LittleClock, ScreenReadersReadTheMinuteAndDateAndEscapeShutsIt) {
    frame_->Create();
    QAccessibleInterface* clock = QAccessible::queryAccessibleInterface(clock_);
    ASSERT_NE(clock, nullptr);
    // Unlike the drawn " 9:05:07", the spoken hour has a leading zero and the seconds are left
    // out.
    EXPECT_EQ(clock->text(QAccessible::Name), QStringLiteral("09:05, Tuesday 1 December 1998"));
    // The seconds tick on, the name (and so what is announced) waits for the minute.
    time_.Set(MakeLocalTime(1998, 12, 1, 9, 5, 59));
    clock_->Tick();
    EXPECT_EQ(clock->text(QAccessible::Name), QStringLiteral("09:05, Tuesday 1 December 1998"));
    time_.Set(MakeLocalTime(1999, 1, 1, 0, 0, 0));
    clock_->Tick();
    EXPECT_EQ(clock->text(QAccessible::Name), QStringLiteral("00:00, Friday 1 January 1999"));

    frame_->activateWindow();
    clock_->setFocus();
    // Activation is asynchronous, so the key waits until the window is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame_.get()));
    QTest::keyClick(clock_, Qt::Key_Escape);
    EXPECT_EQ(State().clockOpen, kClosed);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The frame is already deleted by the line above; release only drops the stale pointer so that
    // TearDown does not delete it twice.
    frame_.release();
}

}  // namespace
}  // namespace vantory
