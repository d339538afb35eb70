#include "world/gui/TimeWindow.h"

#include "base/core/Clock.h"
#include "base/gui/WindowClassNames.h"
#include "base/gui/WorkingWindowClose.h"
#include "platform/Fonts.h"
#include "world/core/ClockLines.h"

namespace vantory {
namespace {

constexpr int kDateFontHeight = 15;
constexpr int kTimeFontHeight = 35;
constexpr QRect kFilledArea{0, 0, 140, 100};

}  // namespace

TimeWindow::TimeWindow(QWidget* parent) : TBaseTime(parent) {
    setObjectName(kWorkingWindowClass.toString());
}

void TimeWindow::SetupWindow() {
    image_ = platform::Picture(kImageWidth, kImageHeight);
    dateFont_ = platform::MakeFont(QStringLiteral("Arial"), kDateFontHeight);
    timeFont_ = platform::MakeFont(QStringLiteral("Arial"), kTimeFontHeight);
    State().clockOpen = kOpen;
    Tick();
}

void TimeWindow::Tick() {
    if (image_.IsNull()) return;
    const QColor face = platform::SystemColourValue(platform::SystemColour::ButtonFace);
    image_.Fill(kFilledArea, face);

    // Date and time come from one reading, so both change together at midnight.
    const ClockLines lines = ClockLinesOf(Now());
    image_.Text(QPoint(kClockDateX, kClockDateY), QString::fromLatin1(lines.date), dateFont_, Qt::black, face);
    image_.Text(QPoint(kClockYearX, kClockDateY), QString::fromLatin1(lines.year), dateFont_, Qt::black, face);
    image_.Text(QPoint(kClockTimeX, kClockTimeY), QString::fromLatin1(lines.time), timeFont_, Qt::black, face);

    CopyToScreen(image_, kShownArea, QPoint(0, 0));
}

void TimeWindow::PaintScreen(const QRect& area) {
    if (image_.IsNull()) {
        FillScreen(area, platform::SystemColourValue(platform::SystemColour::ButtonFace));
        return;
    }
    CopyToScreen(image_, kShownArea, QPoint(0, 0));
}

bool TimeWindow::CanClose() {
    image_ = platform::Picture();
    return ReportWorkingWindowClosed(WorkingWindow::Clock);
}

void TimeWindow::ShutDown() {
    CanClose();
    DestroyWithFrame(*this);
}

}  // namespace vantory
