/*
 * Draws a small digital clock into an off-screen image and copies it to the screen. Set-up creates
 * the image and fonts and runs the first tick; each tick redraws the image from one clock reading,
 * and a paint merely copies what the last tick left. A null image marks the time before set-up and
 * after closing, and both ticking and painting test for it.
 */
#include "world/gui/TimeWindow.h"

#include "base/core/Clock.h"
#include "base/core/CommandIds.h"
#include "base/gui/WindowClassNames.h"
#include "base/gui/WorkingWindowClose.h"
#include "platform/Fonts.h"
#include "world/core/ClockLines.h"

#include <QDate>
#include <QLocale>

namespace vantory {
namespace {

constexpr int kDateFontHeight = 15;
constexpr int kTimeFontHeight = 35;
// Covers the whole shown area and 20 rows below it, so no digits of the previous tick remain
// visible.
constexpr QRect kFilledArea{0, 0, 140, 100};

}  // namespace

const CommandRow<TimeWindow> TimeWindow::kCommands[] = {
    {cmd::kShutDownWindow, &TimeWindow::ShutDown, "Esc; Ctrl+W"},
};

TimeWindow::TimeWindow(QWidget* parent) : TBaseTime(parent) {
    setObjectName(kWorkingWindowClass.toString());
    SetCommands(this, kCommands);
    // Focus lets a screen reader read the time when the clock is activated.
    setFocusPolicy(Qt::StrongFocus);
}

QString TimeWindow::SpokenTime(const LocalTime& t) {
    const QLocale english(QLocale::English, QLocale::UnitedKingdom);
    // Hour and minute are padded to two digits, so 9:05 is spoken from "09:05".
    return QStringLiteral("%1:%2, %3")
        .arg(t.hour, 2, 10, QLatin1Char('0'))
        .arg(t.minute, 2, 10, QLatin1Char('0'))
        .arg(english.toString(QDate(t.year, t.month, t.day), QStringLiteral("dddd d MMMM yyyy")));
}

void TimeWindow::SetupWindow() {
    image_ = platform::Picture(kImageWidth, kImageHeight);
    dateFont_ = platform::MakeFont(QStringLiteral("Arial"), kDateFontHeight);
    timeFont_ = platform::MakeFont(QStringLiteral("Arial"), kTimeFontHeight);
    State().clockOpen = kOpen;
    // Comes last because a tick needs the image and both fonts; it also fills the image before the
    // first paint can copy it.
    Tick();
}

void TimeWindow::Tick() {
    if (image_.IsNull()) return;
    const QColor face = platform::SystemColourValue(platform::SystemColour::ButtonFace);
    image_.Fill(kFilledArea, face);

    // Date and time come from one reading, so both change together at midnight.
    const LocalTime now = Now();
    const ClockLines lines = ClockLinesOf(now);
    image_.Text(QPoint(kClockDateX, kClockDateY), QString::fromLatin1(lines.date), dateFont_, Qt::black, face);
    image_.Text(QPoint(kClockYearX, kClockDateY), QString::fromLatin1(lines.year), dateFont_, Qt::black, face);
    image_.Text(QPoint(kClockTimeX, kClockTimeY), QString::fromLatin1(lines.time), timeFont_, Qt::black, face);

    CopyToScreen(image_, kShownArea, QPoint(0, 0));
    // Setting the name tells the screen reader; only a new minute does.
    const QString spoken = SpokenTime(now);
    // The spoken text has no seconds, so of the ticks within one minute only the first changes the
    // name.
    if (spoken != accessibleName()) setAccessibleName(spoken);
}

void TimeWindow::PaintScreen(const QRect& area) {
    if (image_.IsNull()) {
        FillScreen(area, platform::SystemColourValue(platform::SystemColour::ButtonFace));
        return;
    }
    CopyToScreen(image_, kShownArea, QPoint(0, 0));
}

bool TimeWindow::CanClose() {
    // Dropping the image turns any later tick into a no-op and leaves a later paint just the
    // button face.
    image_ = platform::Picture();
    return ReportWorkingWindowClosed(WorkingWindow::Clock);
}

void TimeWindow::ShutDown() {
    CanClose();
    DestroyWithFrame(*this);
}

}  // namespace vantory
