#include "calendar/gui/TCalenderWindow.h"

#include "base/core/CommandIds.h"
#include "base/gui/SharedWindows.h"
#include "base/gui/WorkingWindowClose.h"
#include "calendar/core/CalendarCommands.h"
#include "calendar/core/DateHelpers.h"
#include "calendar/core/NotesFile.h"
#include "platform/HelpViewer.h"
#include "platform/WindowTimers.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <limits>
#include <utility>
#include <QWindow>

namespace vantory {
namespace {

const QRect kShownArea(0, 0, 630, 425);
const QRect kYearArea(0, 0, 640, 480);
const QRect kMonthArea(0, 0, 332, 328);
constexpr int kBoxesAcross = 5;
constexpr int kFocusBoxAtStart = 3;  // the anchor month
constexpr int kMidnightTimer = 20;
constexpr int kWeek = 7;

int Clamped(int value, int low, int high) { return value < low ? low : value > high ? high : value; }

// An arrow's step: across by one, down or up by a row of `across`.
int ArrowStep(int key, int across) {
    switch (key) {
    case Qt::Key_Left: return -1;
    case Qt::Key_Right: return 1;
    case Qt::Key_Up: return -across;
    case Qt::Key_Down: return across;
    default: return 0;
    }
}

bool Opens(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space; }

}  // namespace

const CommandRow<TCalenderWindow> TCalenderWindow::kCommands[] = {
    {cmd::kShutDownWindow, &TCalenderWindow::ShutDown, "Esc; Ctrl+W"},
    {cmd::kMoreInformation, &TCalenderWindow::ShowHelp, "F1"},
    {cmd::kBackInTime, &TCalenderWindow::GoBackInTime, "PgUp"},
    {cmd::kForwardInTime, &TCalenderWindow::GoForwardInTime, "PgDown"},
    {cmd::kCentreOnToday, &TCalenderWindow::CentreOnToday, "Home"},
};

TCalenderWindow::TCalenderWindow(QWidget* parent) : TBaseCAL(parent) {
    SetCommands(this, kCommands);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(QStringLiteral("Calendar"));
}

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
    focusBox_ = kFocusBoxAtStart;
    WatchFrameExposure();
    if (!timers_) timers_ = new platform::WindowTimers(this, [this](int) { FollowTheDate(); });
    WaitForMidnight();
}

// A second past midnight, so the clock surely reads the new day.
void TCalenderWindow::WaitForMidnight() {
    constexpr std::int64_t kPastMidnightMs = 1000;
    const std::int64_t ms = MillisecondsToMidnight(Now()) + kPastMidnightMs;
    timers_->Start(kMidnightTimer, static_cast<int>(std::min<std::int64_t>(ms, std::numeric_limits<int>::max())));
}

void TCalenderWindow::FollowTheDate() {
    if (closed_ || !painter_) return;
    WaitForMidnight();
    const Date today = Today();
    if (today == today_) return;
    today_ = today;
    DrawYear();
    if (viewMode_ == ViewMode::MonthView) DrawMonthView(shown_.year, shown_.month);
    Invalidate();
}

// The frame's native window tells when it is uncovered, the frame when it is
// raised; the window is not painted then.
void TCalenderWindow::WatchFrameExposure() { exposure_.Watch(*this, *this); }

bool TCalenderWindow::CanClose() {
    if (!closed_) {
        closed_ = true;
        if (timers_) timers_->StopAll();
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
    std::vector<int> boxes;
    for (int b = 1; b <= kMonthBoxCount; ++b) boxes.push_back(b);
    accessibility_.NamesChanged(boxes);
    accessibility_.FocusMoved();
}

void TCalenderWindow::CentreOnToday() {
    today_ = Today();
    anchorYear_ = today_.year;
    anchorMonth_ = today_.month;
    if (viewMode_ == ViewMode::YearView) focusBox_ = kFocusBoxAtStart;
    Navigate(0);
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
    DrawMonthView(box.year, box.month);
}

void TCalenderWindow::DrawMonthView(std::int32_t year, std::int32_t month) {
    if (!painter_) return;
    painter_->Draw(monthImage_, QPoint(0, 0), GridKind::MonthView, year, month, today_, notes_, noteCount_, &shown_);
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
    if (FocusMarkShown()) DrawFocusMark(screen);
}

// Dotted around the focus month, in the gap between the boxes; two pixels
// wide around the focus day, in the gap between the cells.
void TCalenderWindow::DrawFocusMark(platform::Picture& screen) const {
    if (viewMode_ == ViewMode::YearView) {
        const CellRect& r = boxes_[static_cast<std::size_t>(focusBox_ - 1)].rect;
        const QRect mark(r.left - 3, r.top - 3, r.right - r.left + 6, r.bottom - r.top + 6);
        screen.HorizontalLine(mark.left(), mark.top(), mark.width(), Qt::black, platform::LineStyle::Dotted);
        screen.HorizontalLine(mark.left(), mark.bottom(), mark.width(), Qt::black, platform::LineStyle::Dotted);
        screen.VerticalLine(mark.left(), mark.top(), mark.height(), Qt::black, platform::LineStyle::Dotted);
        screen.VerticalLine(mark.right(), mark.top(), mark.height(), Qt::black, platform::LineStyle::Dotted);
        return;
    }
    if (!shown_.used[static_cast<std::size_t>(focusDay_)]) return;
    const CellRect& c = shown_.cells[static_cast<std::size_t>(focusDay_)];
    const QRect cell = QRect(c.left, c.top, c.right - c.left, c.bottom - c.top).translated(kMonthViewLeft, kMonthViewTop);
    const QRect outer = cell.adjusted(-2, -2, 2, 2);
    const QColor blue = QColor::fromRgb(kWeekdayBlue);
    for (const QRect& band : {QRect(outer.left(), outer.top(), outer.width(), 2),
                              QRect(outer.left(), outer.bottom() - 1, outer.width(), 2),
                              QRect(outer.left(), outer.top(), 2, outer.height()),
                              QRect(outer.right() - 1, outer.top(), 2, outer.height())})
        screen.Fill(band, blue);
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
    FollowTheDate();
}

bool TCalenderWindow::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride && OwnKey(*static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    if (event->type() == QEvent::WindowActivate) Uncovered();
    if (event->type() == QEvent::Show) WatchFrameExposure();
    return TBaseCAL::event(event);
}

bool TCalenderWindow::eventFilter(QObject* watched, QEvent* event) {
    if (exposure_.IsExposure(watched, event))
        Uncovered();
    return TBaseCAL::eventFilter(watched, event);
}

// A click hides the keyboard's focus mark: with the mouse the window looks
// as it always did.
void TCalenderWindow::mousePressEvent(QMouseEvent* event) {
    if (keyboardUsed_) {
        keyboardUsed_ = false;
        Invalidate();
    }
    if (event->button() != Qt::RightButton || closed_) return;
    CloseMonthView();
}

void TCalenderWindow::CloseMonthView() {
    const bool wasShown = viewMode_ == ViewMode::MonthView;
    if (wasShown) accessibility_.ItemsRemoved({CalendarItems::kMonthViewKey});
    viewMode_ = ViewMode::YearView;
    CopyToScreen(yearImage_, kShownArea, QPoint(0, 0));
    Invalidate();
    if (wasShown) accessibility_.FocusMoved();
}

// The second click of a double click on a month box lands on the month view
// the first one opened: its release is not a day click.
void TCalenderWindow::mouseDoubleClickEvent(QMouseEvent* event) {
    releaseEndsDoubleClick_ = true;
    TBaseCAL::mouseDoubleClickEvent(event);
}

void TCalenderWindow::mouseReleaseEvent(QMouseEvent* event) {
    const bool endsDoubleClick = std::exchange(releaseEndsDoubleClick_, false);
    if (event->button() != Qt::LeftButton || closed_) return;
    if (endsDoubleClick && viewMode_ == ViewMode::MonthView) return;
    const QPoint point = event->position().toPoint();
    if (viewMode_ == ViewMode::YearView)
        MonthHitTest(point);
    else
        DayHitTest(point);
}

void TCalenderWindow::MonthHitTest(QPoint point) {
    OpenBox(vantory::MonthHitTest(boxes_, point.x(), point.y()));
    Invalidate();
}

// The month view of box b when it holds a year after 1900; the focus day is
// today in today's month, else the first.
void TCalenderWindow::OpenBox(int b) {
    if (b <= 0 || boxes_[static_cast<std::size_t>(b - 1)].year <= 1900) return;
    // A month view already shown is replaced (a click on a box it leaves free).
    if (viewMode_ == ViewMode::MonthView) accessibility_.ItemsRemoved({CalendarItems::kMonthViewKey});
    openBox_ = b;
    focusBox_ = b;
    DrawMonthView();
    focusDay_ = shown_.year == today_.year && shown_.month == today_.month ? today_.day : 1;
    accessibility_.ItemsAdded({CalendarItems::kMonthViewKey});
    accessibility_.FocusMoved();
}

// Answered from the month the view shows, which navigation does not change.
void TCalenderWindow::DayHitTest(QPoint point) {
    const std::int32_t d = shown_.DayAt(point.x() - kMonthViewLeft, point.y() - kMonthViewTop);
    if (d == 0) return;
    focusDay_ = d;  // the keyboard goes on from the day clicked
    OpenNotesAt(d);
}

void TCalenderWindow::OpenNotesAt(std::int32_t d) {
    SharedState& s = State();
    s.selectedYear = shown_.year;
    s.selectedMonth = shown_.month;
    s.selectedDay = d;
    if (TBaseMain* main = Windows().mainWindow) main->OpenNotesForSelectedDate();
}

// Escape and Backspace close the month view, PageUp and PageDown step its
// month: there the window takes them before the frame's shortcuts (which
// shut the window and step the year).
bool TCalenderWindow::OwnKey(const QKeyEvent& key) const {
    if (viewMode_ != ViewMode::MonthView || key.modifiers() != Qt::NoModifier) return false;
    switch (key.key()) {
    case Qt::Key_Escape:
    case Qt::Key_Backspace:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: return true;
    default: return false;
    }
}

void TCalenderWindow::keyPressEvent(QKeyEvent* event) {
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    const bool taken = !closed_ && painter_ && plain &&
                       (viewMode_ == ViewMode::YearView ? YearViewKey(*event) : MonthViewKey(*event));
    if (!taken) {
        TBaseCAL::keyPressEvent(event);
        return;
    }
    if (!keyboardUsed_) {
        keyboardUsed_ = true;
        Invalidate();
    }
    event->accept();
}

bool TCalenderWindow::YearViewKey(const QKeyEvent& key) {
    if (const int step = ArrowStep(key.key(), kBoxesAcross)) {
        const int to = focusBox_ + step;
        MoveFocus(to >= 1 && to <= kMonthBoxCount ? to : focusBox_, focusDay_);
        return true;
    }
    if (Opens(key.key())) {
        OpenBox(focusBox_);
        Invalidate();
        return true;
    }
    return false;
}

bool TCalenderWindow::MonthViewKey(const QKeyEvent& key) {
    if (const int step = ArrowStep(key.key(), kWeek)) {
        const std::int32_t to = focusDay_ + step;
        MoveFocus(focusBox_, to >= 1 && to <= DaysInMonth(shown_.month, shown_.year) ? to : focusDay_);
        return true;
    }
    switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space: OpenNotesAt(focusDay_); return true;
    case Qt::Key_Escape:
    case Qt::Key_Backspace: CloseMonthView(); return true;
    case Qt::Key_PageUp: StepShownMonth(-1); return true;
    case Qt::Key_PageDown: StepShownMonth(1); return true;
    default: return false;
    }
}

void TCalenderWindow::MoveFocus(int box, std::int32_t day) {
    const bool moved = box != focusBox_ || day != focusDay_;
    focusBox_ = box;
    focusDay_ = day;
    Invalidate();
    if (moved) accessibility_.FocusMoved();
}

// The month view shows the month before or after; the year view under it
// stays, as under the bar's arrows.
void TCalenderWindow::StepShownMonth(int months) {
    std::int32_t year = shown_.year;
    std::int32_t month = shown_.month + months;
    if (month < 1) {
        month = 12;
        --year;
    } else if (month > 12) {
        month = 1;
        ++year;
    }
    // Days 29 to 31 come and go with the month.
    const std::int32_t before = DaysInMonth(shown_.month, shown_.year);
    const std::int32_t after = DaysInMonth(month, year);
    std::vector<int> gone, come;
    for (std::int32_t d = after + 1; d <= before; ++d) gone.push_back(CalendarItems::kMonthViewKey + d);
    for (std::int32_t d = before + 1; d <= after; ++d) come.push_back(CalendarItems::kMonthViewKey + d);
    accessibility_.ItemsRemoved(gone);
    DrawMonthView(year, month);
    focusDay_ = Clamped(focusDay_, 1, after);
    Invalidate();
    accessibility_.ItemsAdded(come);
    accessibility_.NamesChanged({CalendarItems::kMonthViewKey});
    accessibility_.FocusMoved();
}

void TCalenderWindow::focusInEvent(QFocusEvent* event) {
    TBaseCAL::focusInEvent(event);
    if (keyboardUsed_) Invalidate();
    accessibility_.FocusMoved();
}

void TCalenderWindow::focusOutEvent(QFocusEvent* event) {
    TBaseCAL::focusOutEvent(event);
    if (keyboardUsed_) Invalidate();
}

}  // namespace vantory
