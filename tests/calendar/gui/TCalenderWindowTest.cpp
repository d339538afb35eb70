// The calendar window on a fixed today (Sunday 15 March 1998): the fifteen
// boxes and their colours, the dots, the month view's cells and flags, the day
// hit test, and the refresh when the notes window has changed the notes.
#include "calendar/gui/TCalenderWindow.h"

#include "base/core/CommandIds.h"
#include "base/gui/SharedWindows.h"
#include "calendar/core/SampleNotes.h"
#include "calendar/gui/MonthGrid.h"
#include "platform/AccessibleEvents.h"
#include "platform/Fonts.h"
#include "platform/HelpViewer.h"
#include "platform/WindowTimers.h"
#include "tests/calendar/gui/CalendarFixture.h"

#include <QAccessible>
#include <QPointer>
#include <QTest>

namespace vantory {
namespace {

using platform::SystemColour;
using platform::SystemColourValue;

constexpr QRgb kRed = 0xffff0000u, kBlue = 0xff0000ffu, kGreenDot = 0xff008000u, kPurple = 0xffff00ffu;
constexpr QRgb kBlack = 0xff000000u, kBlueInk = 0xff0000ffu;
constexpr int kCentre = 1, kBack = 30, kForward = 31;

QRgb Face(SystemColour c) { return SystemColourValue(c).rgb() | 0xff000000u; }

class FakeMain final : public TBaseMain {
public:
    void OpenNotesForSelectedDate() override { dates.push_back({State().selectedYear, State().selectedMonth, State().selectedDay}); }
    std::vector<Date> dates;
};

class CalendarWindow : public testing::CalendarFixture {
protected:
    CalendarWindow() : CalendarFixture({1998, 3, 15}) {}

    void SetUp() override {
        StoreNotes({{{1998, 3, 5}, 1, "red"},
                    {{1998, 3, 20}, 4, "purple"},
                    {{1998, 4, 10}, 2, "blue"},
                    {{1998, 4, 11}, 0, "no flag"},
                    {{1998, 4, 12}, 7, "odd flag"}});
        Windows().mainWindow = &main_;
        window_ = new TCalenderWindow;
        window_->resize(620, 370);
        window_->show();
        window_->SetupWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_));
        window_->repaint();
    }
    void TearDown() override {
        delete window_.data();
        Windows().mainWindow = nullptr;
    }

    // A year-box day cell of box b (1..15) in column `col`, row `row`.
    QPoint YearCell(int b, int col, int row) const {
        const MonthBox& box = window_->Boxes()[static_cast<std::size_t>(b - 1)];
        return {box.rect.left + 6 + 14 * col, box.rect.top + 25 + 14 * row};
    }
    void Release(QPoint at) { QTest::mouseRelease(window_, Qt::LeftButton, {}, at); }
    void OpenBox(int b) {
        const MonthBox& box = window_->Boxes()[static_cast<std::size_t>(b - 1)];
        Release(QPoint(box.rect.left + 50, box.rect.top + 60));
        window_->repaint();
    }
    QRgb Shown(QPoint p) const { return window_->Screen().Pixel(p); }
    QAccessibleInterface* Accessible() const { return QAccessible::queryAccessibleInterface(window_); }
    // The name of the item that has the focus inside the calendar, deepest first.
    QString FocusName() const {
        QAccessibleInterface* item = Accessible()->focusChild();
        while (item && item->focusChild()) item = item->focusChild();
        return item ? item->text(QAccessible::Name) : QString();
    }
    void TakeFocus() {
        window_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_));
        window_->setFocus();
        ASSERT_TRUE(window_->hasFocus());
    }

    FakeMain main_;
    QPointer<TCalenderWindow> window_;
};

TEST_F(CalendarWindow, BoxesAndCellColoursForAFixedToday) {
    EXPECT_EQ(window_->Boxes()[2].month, 3);  // the anchor in the third box
    EXPECT_EQ(window_->Boxes()[0].month, 1);
    EXPECT_EQ(window_->Boxes()[14].year, 1999);

    struct Case {
        const char* name;
        QPoint at;
        QRgb colour;
    };
    const Case cases[] = {
        {"today, 15 March", YearCell(3, 0, 2) + QPoint(10, 1), kTodayCell},
        {"16 March", YearCell(3, 1, 2) + QPoint(5, 5), kThisMonthCell},
        {"10 February", YearCell(2, 2, 1) + QPoint(5, 5), kBaseCell},
        {"16 March 1999, same month another year", YearCell(15, 2, 2) + QPoint(5, 5), kBaseCell},
        {"a cell's outline", YearCell(3, 1, 2), kBlack},
        {"the gap between two boxes", {125, 60}, Face(SystemColour::ButtonFace)},
        {"raised edge, top", {40, 11}, Face(SystemColour::ButtonHighlight)},
        {"raised edge, right", {119, 60}, Face(SystemColour::ButtonShadow)},
        {"raised edge, bottom", {60, 119}, Face(SystemColour::ButtonShadow)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(window_->YearImage().Pixel(c.at), c.colour);
        EXPECT_EQ(Shown(c.at), c.colour);
    }
}

// After midnight the new day is today, in the year view and the month view;
// the window waits for each midnight on a timer, never by polling.
TEST_F(CalendarWindow, TodayFollowsTheDate) {
    platform::ManualTimers manual;
    clock_.Set(MakeLocalTime(1998, 3, 15, 23, 59, 30));
    window_->SetupWindow();
    window_->repaint();
    auto* timers = window_->findChild<platform::WindowTimers*>();
    ASSERT_NE(timers, nullptr);
    EXPECT_EQ(timers->Interval(20), 31000);  // half a minute, and a second past midnight
    clock_.Set(MakeLocalTime(1998, 3, 16, 0, 0, 1));
    ASSERT_TRUE(timers->Fire(20));
    EXPECT_EQ(window_->TodayShown(), (Date{1998, 3, 16}));
    EXPECT_EQ(timers->Interval(20), (24 * 3600 - 1) * 1000 + 1000);
    window_->repaint();
    EXPECT_EQ(Shown(YearCell(3, 1, 2) + QPoint(10, 1)), kTodayCell);
    EXPECT_EQ(Shown(YearCell(3, 0, 2) + QPoint(5, 5)), kThisMonthCell);

    // The month view of the month on screen follows too; a day the timer
    // missed (the machine slept) is seen when the window is uncovered.
    OpenBox(3);
    clock_.Set(MakeLocalTime(1998, 3, 17, 8, 0, 0));
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(window_, &activate);
    EXPECT_EQ(window_->TodayShown(), (Date{1998, 3, 17}));
    EXPECT_EQ(window_->Mode(), TCalenderWindow::ViewMode::MonthView);
}

TEST_F(CalendarWindow, TwoDigitDayNumbersKeepAPixelClearOfTheCellEdge) {
    int numbers = 0;
    for (const MonthBox& box : window_->Boxes()) {
        for (const DayCell& cell : MonthGridCells(kYearBoxGrid, box.rect.left, box.rect.top, box.year, box.month,
                                                  {1998, 3, 15})) {
            if (!cell.showsNumber || cell.day < 10) continue;
            ++numbers;
            const QPoint at(cell.rect.left, cell.rect.top);
            bool inked = false;
            for (int y = 1; y < 11; ++y) {
                EXPECT_NE(Shown(at + QPoint(10, y)), kBlack) << box.month << "/" << cell.day << " row " << y;
                for (int x = 1; x < 10; ++x) inked = inked || Shown(at + QPoint(x, y)) == kBlack;
            }
            EXPECT_TRUE(inked) << box.month << "/" << cell.day;
        }
    }
    EXPECT_GT(numbers, 30);
}

TEST_F(CalendarWindow, DotsOnePerFlagColourOfTheMonth) {
    // March: red and purple; April: only blue (no dot for 0 or 7).
    const QPoint march(250, 10), april(370, 10);
    const QRgb face = Face(SystemColour::ButtonFace);
    EXPECT_EQ(Shown(march + QPoint(75, 101)), kRed);
    EXPECT_EQ(Shown(march + QPoint(74, 100)), kBlack);  // the dot's frame
    EXPECT_EQ(Shown(march + QPoint(84, 101)), kPurple);
    EXPECT_EQ(Shown(march + QPoint(93, 101)), face);
    EXPECT_EQ(Shown(april + QPoint(75, 101)), kBlue);
    EXPECT_EQ(Shown(april + QPoint(84, 101)), face);
}

TEST_F(CalendarWindow, DotsOfTheFirstRunSamples) {
    // From 15 March 1998: 15, 16, 18, 21, 25 March and 2, 8, 15, 23 April, flags 1..4 round.
    ASSERT_EQ(Files().WriteNew(kNotesFile, SampleNotesFile({1998, 3, 15})), IoStatus::Ok);
    SetNotesChanged(1);
    window_->repaint();
    const QRgb order[] = {kRed, kBlue, kGreenDot, kPurple};
    for (const int x : {250, 370}) {
        for (int k = 1; k <= 4; ++k)
            EXPECT_EQ(Shown(QPoint(DotLeft(x, k) + 1, 111)), order[k - 1]) << x << " dot " << k;
    }
    EXPECT_EQ(Shown(QPoint(DotLeft(490, 1) + 1, 111)), Face(SystemColour::ButtonFace));
}

TEST_F(CalendarWindow, MonthViewDrawsEveryDayWithItsFlag) {
    OpenBox(3);
    ASSERT_EQ(window_->Mode(), TCalenderWindow::ViewMode::MonthView);
    EXPECT_EQ(window_->Shown().year, 1998);
    EXPECT_EQ(window_->Shown().month, 3);
    EXPECT_EQ(window_->Shown().cells[1], (CellRect{10, 55, 53, 98}));

    const platform::Picture& month = window_->MonthImage();
    // 5 March (column 4, row 0): mask and pennant keep the yellow cell around the flag.
    const QPoint flag5(190 + 8, 55 + 15);
    EXPECT_EQ(month.Pixel(flag5 + QPoint(8, 5)), kRed);
    EXPECT_EQ(month.Pixel(flag5 + QPoint(4, 10)), kBlack);  // the pole
    EXPECT_EQ(month.Pixel(flag5 + QPoint(22, 17)), kThisMonthCell);
    // 15 March, today: cyan; 20 March purple.
    EXPECT_EQ(month.Pixel(QPoint(10 + 40, 145 + 40)), kTodayCell);
    EXPECT_EQ(month.Pixel(QPoint(235 + 8 + 8, 145 + 15 + 5)), kPurple);
    // On the screen at (140, 25), over the year view.
    EXPECT_EQ(Shown(flag5 + QPoint(140 + 8, 25 + 5)), kRed);
    EXPECT_EQ(Shown(QPoint(5, 5)), window_->YearImage().Pixel(5, 5));

    // April, not the current month: the flag on white is copied; 11 and 12 show none.
    QTest::mousePress(window_, Qt::RightButton, {}, QPoint(5, 5));
    OpenBox(4);
    EXPECT_EQ(window_->Shown().month, 4);
    const QPoint flag10(235 + 8, 100 + 15);  // 1 April is a Wednesday
    EXPECT_EQ(month.Pixel(flag10 + QPoint(8, 5)), kBlue);
    EXPECT_EQ(month.Pixel(flag10 + QPoint(22, 17)), kBaseCell);
    EXPECT_EQ(month.Pixel(QPoint(280 + 16, 100 + 20)), kBaseCell);
    EXPECT_EQ(month.Pixel(QPoint(10 + 16, 145 + 20)), kBaseCell);
}

TEST_F(CalendarWindow, TheHelpLinesNeverOverlapInTheSubstitutedFace) {
    const CalendarPictures pictures;
    MonthGridPainter painter(pictures);
    const auto [first, second] = painter.HelpLinePlaces();
    EXPECT_EQ(first, 110);  // clear of the sixth row's cells, which end at 98
    const QFont& font = painter.HelpLineFont();
    const int firstWidth = platform::TextCellSize(QStringLiteral("Left button on day for notes."), font).width();
    const int secondWidth = platform::TextCellSize(QStringLiteral("Right button to close."), font).width();
    EXPECT_GT(second, first + firstWidth);
    EXPECT_LE(second + secondWidth, kMonthViewGrid.width);
    EXPECT_GE(first, 0);
}

TEST_F(CalendarWindow, DayHitTestAtTheCellEdges) {
    OpenBox(3);
    struct Case {
        QPoint at;  // in the month image
        std::vector<Date> opened;
    };
    const Case cases[] = {
        {{190 + 43, 55 + 43}, {{1998, 3, 5}}},  // right and bottom edge of day 5
        {{190 + 44, 60}, {}},                   // between 5 and 6
        {{100, 30}, {}},                        // the weekday letters
        {{150, 5}, {}},                         // the title
        {{10, 235}, {{1998, 3, 29}}},
    };
    for (const Case& c : cases) {
        main_.dates.clear();
        Release(c.at + QPoint(kMonthViewLeft, kMonthViewTop));
        EXPECT_EQ(main_.dates, c.opened) << c.at.x() << "," << c.at.y();
        EXPECT_EQ(window_->Mode(), TCalenderWindow::ViewMode::MonthView);
    }
    EXPECT_EQ(window_->FocusDay(), 29);  // the keyboard goes on from the last day clicked

    QTest::mousePress(window_, Qt::RightButton, {}, QPoint(300, 300));
    EXPECT_EQ(window_->Mode(), TCalenderWindow::ViewMode::YearView);
    window_->repaint();
    EXPECT_EQ(Shown(QPoint(300, 200)), window_->YearImage().Pixel(300, 200));
}

// A double click opens what its first click opens, and nothing more.
TEST_F(CalendarWindow, ADoubleClickOpensOnce) {
    // As the window system delivers it: a click, a press, the double click, a release.
    const auto doubleClick = [this](QPoint at) {
        QTest::mouseClick(window_, Qt::LeftButton, {}, at);
        QTest::mousePress(window_, Qt::LeftButton, {}, at);
        QTest::mouseDClick(window_, Qt::LeftButton, {}, at);
        QTest::mouseRelease(window_, Qt::LeftButton, {}, at);
    };
    const MonthBox& box = window_->Boxes()[2];
    doubleClick(QPoint(box.rect.left + 50, box.rect.top + 60));
    EXPECT_EQ(window_->Mode(), TCalenderWindow::ViewMode::MonthView);
    EXPECT_TRUE(main_.dates.empty());
    doubleClick(QPoint(10, 235) + QPoint(kMonthViewLeft, kMonthViewTop));
    EXPECT_EQ(main_.dates, (std::vector<Date>{{1998, 3, 29}}));
}

TEST_F(CalendarWindow, TheMonthViewKeepsItsMonthWhenTheYearMoves) {
    clock_.Set(MakeLocalTime(2000, 3, 15));
    window_->Command(kCentre);  // centre on today: March 2000
    OpenBox(2);                               // February 2000
    ASSERT_EQ(window_->Shown().year, 2000);
    window_->Command(kForward);  // forward: box 2 now holds February 2001
    EXPECT_EQ(window_->Boxes()[1].year, 2001);
    EXPECT_EQ(window_->Mode(), TCalenderWindow::ViewMode::MonthView);

    // 1 February 2000 is a Tuesday: day 29 in the fifth row, column 2.
    Release(QPoint(kMonthViewLeft + 100 + 20, kMonthViewTop + 55 + 4 * 45 + 20));
    EXPECT_EQ(main_.dates, (std::vector<Date>{{2000, 2, 29}}));

    // A refresh redraws the month it shows, not the box's new one.
    SetNotesChanged(1);
    window_->repaint();
    EXPECT_EQ(window_->Shown().year, 2000);
    EXPECT_EQ(window_->Shown().month, 2);
}

TEST_F(CalendarWindow, ChangedNotesAreSeenWhenUncoveredOrPainted) {
    struct Case {
        const char* name;
        bool monthView;
        bool byActivation;  // else by a paint
    };
    const Case cases[] = {{"year view, activated", false, true},
                          {"year view, painted", false, false},
                          {"month view, activated", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        if (c.monthView) OpenBox(3);
        StoreNotes({{{1998, 3, 5}, 1, "red"}, {{1998, 3, 7}, 3, "green"}, {{1998, 3, 20}, 4, "purple"}});
        SetNotesChanged(1);
        if (c.byActivation) {
            QEvent activate(QEvent::WindowActivate);
            QCoreApplication::sendEvent(window_, &activate);
        } else {
            window_->repaint();
        }
        EXPECT_EQ(NotesChanged(), 0);
        EXPECT_EQ(window_->NoteCount(), 3);
        // The dots of March now: red, green, purple.
        EXPECT_EQ(window_->YearImage().Pixel(250 + 84, 111), kGreenDot);
        EXPECT_EQ(window_->YearImage().Pixel(250 + 93, 111), kPurple);
        if (c.monthView) {
            EXPECT_EQ(window_->MonthImage().Pixel(280 + 16, 55 + 20), 0xff00ff00u);  // 7 March's flag
        } else {
            QCoreApplication::processEvents();
            EXPECT_EQ(Shown(QPoint(250 + 84, 111)), kGreenDot);
        }
    }
}

TEST_F(CalendarWindow, NavigationAndShutDown) {
    window_->Command(kBack);
    window_->Command(kBack);
    EXPECT_EQ(window_->Boxes()[0].year, 1996);
    EXPECT_EQ(window_->Boxes()[0].month, 1);
    window_->Command(kForward);
    window_->Command(kCentre);
    EXPECT_EQ(window_->Boxes()[2].year, 1998);
    EXPECT_EQ(window_->Boxes()[2].month, 3);

    window_->Command(cmd::kMoreInformation);
    ASSERT_TRUE(platform::HelpViewer::Current());
    EXPECT_EQ(platform::HelpViewer::Current()->Source().fragment(), QStringLiteral("context1001"));
    platform::HelpViewer::Close();

    State().calendarOpen = kOpen;
    window_->Command(cmd::kShutDownWindow);
    EXPECT_EQ(State().calendarOpen, kClosed);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window_.isNull());
}

TEST_F(CalendarWindow, TheYearViewReadsAsMonthsOfNamedDays) {
    QAccessibleInterface* calendar = Accessible();
    ASSERT_TRUE(calendar);
    EXPECT_EQ(calendar->text(QAccessible::Name), QStringLiteral("Calendar"));
    ASSERT_EQ(calendar->childCount(), kMonthBoxCount);
    QAccessibleInterface* march = calendar->child(2);
    EXPECT_EQ(march->role(), QAccessible::List);
    EXPECT_EQ(march->text(QAccessible::Name), QStringLiteral("March 1998"));
    EXPECT_EQ(march->text(QAccessible::Description), QStringLiteral("current month, red and purple flags"));
    EXPECT_EQ(calendar->child(3)->text(QAccessible::Description), QStringLiteral("blue flag"));  // 0 and 7 draw none
    EXPECT_EQ(calendar->child(0)->text(QAccessible::Description), QString());
    EXPECT_EQ(calendar->child(1)->childCount(), 28);
    EXPECT_EQ(calendar->indexOfChild(march), 2);

    struct Case {
        int box, day;
        const char* name;
    };
    const Case cases[] = {
        {3, 15, "Sunday 15 March 1998, today"},
        {3, 5, "Thursday 5 March 1998, note with red flag"},
        {4, 10, "Friday 10 April 1998, note with blue flag"},
        {4, 11, "Saturday 11 April 1998"},
        {4, 12, "Sunday 12 April 1998"},
        {15, 31, "Wednesday 31 March 1999"},
    };
    for (const Case& c : cases) {
        QAccessibleInterface* box = calendar->child(c.box - 1);
        QAccessibleInterface* day = box->child(c.day - 1);
        ASSERT_TRUE(day && day->isValid()) << c.name;
        EXPECT_EQ(day->text(QAccessible::Name), QString::fromLatin1(c.name));
        EXPECT_EQ(day->role(), QAccessible::ListItem);
        EXPECT_EQ(day->parent(), box);
        EXPECT_EQ(box->indexOfChild(day), c.day - 1);
    }
    // 15 March 1998, a Sunday: third row, first column; found again by its place.
    QAccessibleInterface* today = march->child(14);
    const QPoint cell = window_->mapToGlobal(YearCell(3, 0, 2));
    EXPECT_EQ(today->rect(), QRect(cell, QSize(12, 12)));
    EXPECT_EQ(calendar->childAt(cell.x() + 5, cell.y() + 5), march);
    EXPECT_EQ(march->childAt(cell.x() + 5, cell.y() + 5), today);
}

TEST_F(CalendarWindow, TheMonthViewJoinsTheTreeWhileShown) {
    platform::AccessibleEventLog events;
    OpenBox(3);
    QAccessibleInterface* calendar = Accessible();
    ASSERT_EQ(calendar->childCount(), kMonthBoxCount + 1);
    QAccessibleInterface* view = calendar->child(0);
    EXPECT_EQ(view->text(QAccessible::Name), QStringLiteral("March 1998"));
    EXPECT_EQ(view->text(QAccessible::Description),
              QStringLiteral("Left button on day for notes. Right button to close."));
    ASSERT_EQ(view->childCount(), 31);
    EXPECT_EQ(view->child(19)->text(QAccessible::Name), QStringLiteral("Friday 20 March 1998, note with purple flag"));
    EXPECT_EQ(view->child(0)->rect(), QRect(window_->mapToGlobal(QPoint(kMonthViewLeft + 10, kMonthViewTop + 55)),
                                            QSize(43, 43)));
    EXPECT_EQ(calendar->child(3), Accessible()->child(3));  // one interface per item
    EXPECT_EQ(events.Take(QAccessible::ObjectCreated), (std::vector<QString>{QStringLiteral("March 1998")}));

    // April has a day less: day 31 is told to go before it goes.
    window_->setFocus();
    QTest::keyClick(window_, Qt::Key_PageDown);
    const std::vector<platform::AccessibleEventLog::Event> stepped = events.Take();
    ASSERT_FALSE(stepped.empty());
    EXPECT_EQ(stepped.front(), (platform::AccessibleEventLog::Event{QAccessible::ObjectDestroyed,
                                                                    QStringLiteral("Tuesday 31 March 1998")}));
    EXPECT_EQ(view->childCount(), 30);

    QTest::mousePress(window_, Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_EQ(calendar->childCount(), kMonthBoxCount);
    EXPECT_FALSE(view->isValid());
    EXPECT_EQ(events.Take(QAccessible::ObjectDestroyed), (std::vector<QString>{QStringLiteral("April 1998")}));
}

TEST_F(CalendarWindow, EveryJobFromTheKeyboard) {
    TakeFocus();
    State().calendarOpen = kOpen;
    platform::AccessibleEventLog events;
    EXPECT_EQ(FocusName(), QStringLiteral("March 1998"));
    struct Step {
        Qt::Key key;
        const char* focus;
    };
    const Step steps[] = {
        {Qt::Key_Right, "April 1998"},
        {Qt::Key_Down, "September 1998"},
        {Qt::Key_Down, "February 1999"},
        {Qt::Key_Down, "February 1999"},  // the last row
        {Qt::Key_Up, "September 1998"},
        {Qt::Key_Up, "April 1998"},
        {Qt::Key_Left, "March 1998"},
        {Qt::Key_Return, "Sunday 15 March 1998, today"},  // the month view starts at today
        {Qt::Key_Left, "Saturday 14 March 1998"},
        {Qt::Key_Up, "Saturday 7 March 1998"},
        {Qt::Key_Up, "Saturday 7 March 1998"},  // the first week
        {Qt::Key_PageDown, "Tuesday 7 April 1998"},
        {Qt::Key_PageUp, "Saturday 7 March 1998"},
        {Qt::Key_Escape, "March 1998"},
        {Qt::Key_Space, "Sunday 15 March 1998, today"},
        {Qt::Key_Backspace, "March 1998"},
    };
    for (const Step& s : steps) {
        QTest::keyClick(window_, s.key);
        EXPECT_EQ(FocusName(), QString::fromLatin1(s.focus)) << s.focus;
    }
    const std::vector<QString> focus = events.Take(QAccessible::Focus);
    ASSERT_FALSE(focus.empty());
    EXPECT_EQ(focus.front(), QStringLiteral("April 1998"));
    EXPECT_EQ(focus.back(), QStringLiteral("March 1998"));

    // Return on a day opens its notes; the month view stays.
    QTest::keyClick(window_, Qt::Key_Return);
    QTest::keyClick(window_, Qt::Key_Right);
    QTest::keyClick(window_, Qt::Key_Return);
    EXPECT_EQ(main_.dates, (std::vector<Date>{{1998, 3, 16}}));
    EXPECT_EQ(window_->Mode(), TCalenderWindow::ViewMode::MonthView);
    QAccessibleInterface* day = Accessible()->focusChild()->focusChild();
    EXPECT_TRUE(day->state().focused);

    // In the year view PageUp and PageDown step the year, as the bar's arrows.
    QTest::keyClick(window_, Qt::Key_Escape);
    QTest::keyClick(window_, Qt::Key_PageUp);
    EXPECT_EQ(window_->Boxes()[2].year, 1997);
    EXPECT_EQ(FocusName(), QStringLiteral("March 1997"));
    EXPECT_FALSE(events.Take(QAccessible::NameChanged).empty());

    // Escape closed only the month view so far; in the year view it shuts the window.
    EXPECT_EQ(State().calendarOpen, kOpen);
    QTest::keyClick(window_, Qt::Key_Escape);
    EXPECT_EQ(State().calendarOpen, kClosed);
}

TEST_F(CalendarWindow, TheFocusMarkComesWithTheKeyboardAndGoesWithAClick) {
    TakeFocus();
    window_->repaint();
    const QImage mouseLook = window_->Screen().Image();

    QTest::keyClick(window_, Qt::Key_Right);  // April 1998, box 4 at (370, 10)
    window_->repaint();
    EXPECT_EQ(Shown(QPoint(367, 7)), kBlack);
    EXPECT_EQ(Shown(QPoint(368, 7)), Face(SystemColour::ButtonFace));  // dotted
    EXPECT_EQ(Shown(QPoint(482, 61)), kBlack);

    QTest::mousePress(window_, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(window_, Qt::LeftButton, {}, QPoint(5, 5));
    window_->repaint();
    EXPECT_EQ(window_->Screen().Image(), mouseLook);

    // In the month view around the focus day: 1 April 1998 is a Wednesday.
    QTest::keyClick(window_, Qt::Key_Return);
    window_->repaint();
    const QPoint cell(kMonthViewLeft + 145, kMonthViewTop + 55);
    EXPECT_EQ(Shown(cell + QPoint(-2, 20)), kBlueInk);
    EXPECT_EQ(Shown(cell + QPoint(44, 20)), kBlueInk);
    EXPECT_EQ(Shown(cell + QPoint(0, 20)), kBlack);  // the cell's own outline stays
}

}  // namespace
}  // namespace vantory
