#include "calendar/gui/TCalenderWindow.h"

#include "base/core/CommandIds.h"
#include "base/gui/SharedWindows.h"
#include "base/gui/WorkingWindowClose.h"
#include "calendar/core/CalendarCommands.h"
#include "calendar/core/DateHelpers.h"
#include "calendar/core/NotesFile.h"
#include "platform/HelpViewer.h"

#include <QMouseEvent>
#include <QTimer>
#include <QWindow>

namespace vantory {
namespace {

const QRect kShownArea(0, 0, 630, 425);
const QRect kYearArea(0, 0, 640, 480);
const QRect kMonthArea(0, 0, 332, 328);

}  // namespace

const CommandRow<TCalenderWindow> TCalenderWindow::kCommands[] = {
    {cmd::kShutDownWindow, &TCalenderWindow::ShutDown, "Esc; Ctrl+W"},
    {cmd::kMoreInformation, &TCalenderWindow::ShowHelp, "F1"},
    {cmd::kBackInTime, &TCalenderWindow::GoBackInTime},
    {cmd::kForwardInTime, &TCalenderWindow::GoForwardInTime},
    {cmd::kCentreOnToday, &TCalenderWindow::CentreOnToday},
};

TCalenderWindow::TCalenderWindow(QWidget* parent) : TBaseCAL(parent) { SetCommands(this, kCommands); }

TCalenderWindow::~TCalenderWindow() = default;

void TCalenderWindow::SetupWindow() {
    yearImage_ = platform::Picture(kYearImageSize.width(), kYearImageSize.height());
    monthImage_ = platform::Picture(kMonthImageSize.width(), kMonthImageSize.height());
    compositeImage_ = platform::Picture(kYearImageSize.width(), kYearImageSize.height());
    yearImage_.Fill(kYearArea, platform::SystemColour::ButtonFace);
    pictures_ = std::make_unique<CalendarPictures>();
    painter_ = std::make_unique<MonthGridPainter>(*pictures_);
    firstPaintDone_ = false;
    noteCount_ = ReadCalendarNotes(notes_);
    viewMode_ = ViewMode::YearView;
    today_ = Today();
    anchorYear_ = today_.year;
    anchorMonth_ = today_.month;
    WatchFrameExposure();
}

// The frame's native window tells when it is uncovered, the frame when it is
// raised; the window is not painted then.
void TCalenderWindow::WatchFrameExposure() { exposure_.Watch(*this, *this); }

bool TCalenderWindow::CanClose() {
    if (!closed_) {
        closed_ = true;
        painter_.reset();
        pictures_.reset();
        ReportWorkingWindowClosed(WorkingWindow::Calendar);
    }
    return true;
}

void TCalenderWindow::ShutDown() {
    CanClose();
    DestroyWithFrame(*this);
}

void TCalenderWindow::ShowHelp() {
    platform::HelpViewer::ShowContext(this, platform::HelpViewer::kHelpFileName, kCalendarHelpContext);
}

// The month view, if shown, stays with the month it shows.
void TCalenderWindow::Navigate(int years) {
    anchorYear_ += years;
    DrawYear();
    Invalidate();
}

void TCalenderWindow::CentreOnToday() {
    today_ = Today();
    anchorYear_ = today_.year;
    anchorMonth_ = today_.month;
    DrawYear();
    Invalidate();
}

void TCalenderWindow::DrawYear() {
    if (!painter_) return;
    boxes_ = YearBoxes(anchorYear_, anchorMonth_);
    for (const MonthBox& box : boxes_)
        painter_->Draw(yearImage_, QPoint(box.rect.left, box.rect.top), GridKind::YearBox, box.year, box.month, today_,
                       notes_, noteCount_);
}

void TCalenderWindow::DrawMonthView() {
    if (!painter_ || openBox_ < 1 || openBox_ > kMonthBoxCount) return;
    const MonthBox& box = boxes_[static_cast<std::size_t>(openBox_ - 1)];
    painter_->Draw(monthImage_, QPoint(0, 0), GridKind::MonthView, box.year, box.month, today_, notes_, noteCount_,
                   &shown_);
    viewMode_ = ViewMode::MonthView;
}

bool TCalenderWindow::RefreshIfNotesChanged() {
    if (!painter_ || !TakeNotesChangedSignal()) return false;
    notes_ = CalendarNoteTable{};
    noteCount_ = ReadCalendarNotes(notes_);
    if (viewMode_ == ViewMode::MonthView)
        painter_->Draw(monthImage_, QPoint(0, 0), GridKind::MonthView, shown_.year, shown_.month, today_, notes_,
                       noteCount_, &shown_);
    // In the year view too: the signal is gone once read, so the dots must
    // change now.
    DrawYear();
    return true;
}

void TCalenderWindow::ComposeScreen() {
    platform::Picture& screen = Screen();
    screen.Fill(screen.Rect(), platform::SystemColour::ButtonFace);
    if (viewMode_ == ViewMode::MonthView) {
        compositeImage_.CopyFrom(yearImage_, kYearArea, QPoint(0, 0));
        compositeImage_.CopyFrom(monthImage_, kMonthArea, QPoint(kMonthViewLeft, kMonthViewTop));
        screen.CopyFrom(compositeImage_, kShownArea, QPoint(0, 0));
    } else {
        screen.CopyFrom(yearImage_, kShownArea, QPoint(0, 0));
    }
}

void TCalenderWindow::PaintScreen(const QRect& area) {
    if (!painter_) {
        Screen().Fill(Screen().Rect(), platform::SystemColour::ButtonFace);
        return;
    }
    bool changed = false;
    if (!firstPaintDone_) {
        DrawYear();
        firstPaintDone_ = true;
    } else {
        changed = RefreshIfNotesChanged();
    }
    ComposeScreen();
    // The part outside this paint is shown by a later one, asked for once
    // this paint is over.
    if (changed && !area.contains(rect())) QTimer::singleShot(0, this, [this] { Invalidate(); });
}

void TCalenderWindow::Uncovered() {
    if (firstPaintDone_ && RefreshIfNotesChanged()) Invalidate();
}

bool TCalenderWindow::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) Uncovered();
    if (event->type() == QEvent::Show) WatchFrameExposure();
    return TBaseCAL::event(event);
}

bool TCalenderWindow::eventFilter(QObject* watched, QEvent* event) {
    if (exposure_.IsExposure(watched, event))
        Uncovered();
    return TBaseCAL::eventFilter(watched, event);
}

void TCalenderWindow::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::RightButton || closed_) return;
    viewMode_ = ViewMode::YearView;
    CopyToScreen(yearImage_, kShownArea, QPoint(0, 0));
    Invalidate();
}

void TCalenderWindow::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || closed_) return;
    const QPoint point = event->position().toPoint();
    if (viewMode_ == ViewMode::YearView)
        MonthHitTest(point);
    else
        DayHitTest(point);
}

void TCalenderWindow::MonthHitTest(QPoint point) {
    const int b = vantory::MonthHitTest(boxes_, point.x(), point.y());
    if (b > 0 && boxes_[static_cast<std::size_t>(b - 1)].year > 1900) {
        openBox_ = b;
        DrawMonthView();
    }
    Invalidate();
}

// Answered from the month the view shows, which navigation does not change.
void TCalenderWindow::DayHitTest(QPoint point) {
    const std::int32_t d = shown_.DayAt(point.x() - kMonthViewLeft, point.y() - kMonthViewTop);
    if (d == 0) return;
    SharedState& s = State();
    s.selectedYear = shown_.year;
    s.selectedMonth = shown_.month;
    s.selectedDay = d;
    if (TBaseMain* main = Windows().mainWindow) main->OpenNotesForSelectedDate();
}

}  // namespace vantory
