#pragma once
// The calendar window, client of the frame "Vantory Software - Calendar -
// click on a month": fifteen month boxes with flag dots (the year view), and
// over them the month view of one month, whose day cells open the notes of
// that day. Everything is drawn into off-screen images from the notes table;
// a paint only copies them. The notes window signals changed notes through
// "pelmoset"; the calendar looks at each paint, and also when it is uncovered
// or activated, since Qt shows a raised window from its stored pixels without
// painting.
//
// From the keyboard: a focus month in the year view (arrows, Return or Space
// opens it), a focus day in the month view (arrows, Return opens its notes,
// Escape or Backspace closes the view, PageUp/PageDown step its month). The
// focus mark is drawn only once a key has been used, until the next click.

#include "calendar/gui/FrameExposureWatch.h"
#include "base/gui/TBaseCAL.h"
#include "calendar/core/CalendarLayout.h"
#include "calendar/core/CalendarNoteTable.h"
#include "calendar/gui/CalendarItems.h"
#include "calendar/gui/CalendarPictures.h"
#include "calendar/gui/MonthGrid.h"

#include <QPointer>
#include <memory>

namespace vantory::platform {
class WindowTimers;
}

namespace vantory {

class TCalenderWindow final : public TBaseCAL {
    Q_DISABLE_COPY_MOVE(TCalenderWindow)

public:
    enum class ViewMode { YearView, MonthView };

    explicit TCalenderWindow(QWidget* parent = nullptr);
    ~TCalenderWindow() override;

    void SetupWindow() override;
    bool CanClose() override;

    void DrawYear() override;
    void ShutDown() override;

    // The month view of box `openBox` as it stands now, recorded with its month.
    void DrawMonthView();
    // The month view of another month (the keyboard's month steps).
    void DrawMonthView(std::int32_t year, std::int32_t month);

    // What the window shows.
    ViewMode Mode() const { return viewMode_; }
    const MonthBoxes& Boxes() const { return boxes_; }
    int OpenBox() const { return openBox_; }
    const ShownMonth& Shown() const { return shown_; }
    Date TodayShown() const { return today_; }
    std::int32_t NoteCount() const { return noteCount_; }
    const CalendarNoteTable& Notes() const { return notes_; }
    // The keyboard's focus month (box 1..15) and focus day of the month view.
    int FocusBox() const { return focusBox_; }
    std::int32_t FocusDay() const { return focusDay_; }
    bool FocusMarkShown() const { return keyboardUsed_ && hasFocus(); }
    const platform::Picture& YearImage() const { return yearImage_; }
    const platform::Picture& MonthImage() const { return monthImage_; }

    static constexpr QSize kYearImageSize{650, 490};
    static constexpr QSize kMonthImageSize{400, 400};

protected:
    void PaintScreen(const QRect& area) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool IsClosed() const override { return closed_; }

private:
    static const CommandRow<TCalenderWindow> kCommands[];

    // Re-reads the notes and redraws when "pelmoset" says they changed;
    // true when it did. Never asks for a repaint itself.
    bool RefreshIfNotesChanged();
    // The year view, or the month view over it, into the screen picture.
    void ComposeScreen();
    void Uncovered();
    void MonthHitTest(QPoint point);
    void DayHitTest(QPoint point);
    void OpenBox(int box);
    void OpenNotesAt(std::int32_t day);
    void CloseMonthView();
    // The keys the year view and the month view take before any shortcut.
    bool OwnKey(const QKeyEvent& key) const;
    bool YearViewKey(const QKeyEvent& key);
    bool MonthViewKey(const QKeyEvent& key);
    void MoveFocus(int box, std::int32_t day);
    void StepShownMonth(int months);
    void DrawFocusMark(platform::Picture& screen) const;
    void Navigate(int years);
    void GoBackInTime() { Navigate(-1); }
    void GoForwardInTime() { Navigate(1); }
    void CentreOnToday();
    void ShowHelp();
    void WatchFrameExposure();
    // "Today" follows the date: a timer to the next midnight redraws the
    // boxes with the new day (looked at again when the window is uncovered,
    // as a timer does not run while the machine sleeps).
    void WaitForMidnight();
    void FollowTheDate();

    std::unique_ptr<CalendarPictures> pictures_;
    std::unique_ptr<MonthGridPainter> painter_;
    platform::WindowTimers* timers_ = nullptr;
    Date today_;
    std::int32_t anchorYear_ = 0;
    std::int32_t anchorMonth_ = 0;
    ViewMode viewMode_ = ViewMode::YearView;
    MonthBoxes boxes_{};
    int openBox_ = 0;
    ShownMonth shown_;
    CalendarNoteTable notes_{};
    std::int32_t noteCount_ = 0;
    platform::Picture yearImage_;
    platform::Picture monthImage_;
    platform::Picture compositeImage_;
    bool firstPaintDone_ = false;
    bool closed_ = false;
    int focusBox_ = 3;
    std::int32_t focusDay_ = 1;
    bool keyboardUsed_ = false;
    bool releaseEndsDoubleClick_ = false;
    FrameExposureWatch exposure_;
    CalendarItems items_{*this};
    platform::DrawnAccessibility accessibility_{*this, items_, QAccessible::Client};
};

}  // namespace vantory
