#pragma once
// The little clock: the client of the plain frame "Time" at the bottom right
// of the screen. Each Tick (once at set-up, then every message of the main
// window's timer 3) reads the local clock once and draws the time with
// seconds in large digits and the date below it into its image; the paint
// only copies the image, so uncovering the clock never reads the clock.
// Its accessible name is the time to the minute and the date, so a screen
// reader hears of a change at most once a minute. Escape or Ctrl+W shuts it.

#include "base/core/Clock.h"
#include "base/gui/TBaseTime.h"
#include "platform/Picture.h"

#include <QFont>

namespace vantory {

class TimeWindow final : public TBaseTime {
    Q_DISABLE_COPY_MOVE(TimeWindow)

public:
    explicit TimeWindow(QWidget* parent = nullptr);

    void SetupWindow() override;
    bool CanClose() override;
    void Tick() override;
    void ShutDown() override;

    // "14:30, Tuesday 1 December 1998".
    static QString SpokenTime(const LocalTime& t);

    static constexpr int kImageWidth = 150;
    static constexpr int kImageHeight = 110;
    static constexpr QRect kShownArea{0, 0, 140, 80};  // the part copied to the screen

protected:
    void PaintScreen(const QRect& area) override;

private:
    static const CommandRow<TimeWindow> kCommands[];

    platform::Picture image_;  // null before set-up and after the close query
    QFont dateFont_;           // made at set-up, not at every tick
    QFont timeFont_;
};

}  // namespace vantory
