#pragma once
// DrawMonthGrid: one month into a picture, as a year box (110 x 110, chosen
// day numbers, flag dots below) or as the month view (332 x 328, every number,
// flag pictures in the cells, two help lines). The calendar window's year
// image and month image are drawn only by this.

#include "calendar/core/CalendarLayout.h"
#include "calendar/core/CalendarNoteTable.h"
#include "calendar/gui/CalendarPictures.h"
#include "calendar/gui/GridLabels.h"

#include <QColor>

namespace vantory {

enum class GridKind { YearBox, MonthView };

// The colours of the cells.
inline constexpr QRgb kTodayCell = 0xff00ffffu;      // cyan
inline constexpr QRgb kThisMonthCell = 0xffffffc4u;  // light yellow (255, 255, 196)
inline constexpr QRgb kBaseCell = 0xffffffffu;       // white
inline constexpr QRgb kWeekdayBlue = 0xff0000ffu;

class MonthGridPainter final {
public:
    explicit MonthGridPainter(const CalendarPictures& pictures);

    // Draws the month with the box's top-left corner at `at`. `recorded` (the
    // month view) receives the month and the cells drawn.
    void Draw(platform::Picture& image, QPoint at, GridKind kind, std::int32_t year, std::int32_t month,
              const Date& today, const CalendarNoteTable& notes, std::int32_t noteCount,
              ShownMonth* recorded = nullptr);

    // Where the two help lines of the month view start, x, for a box at x = 0:
    // at 110 and 230 as designed, the second moved right when the face is
    // wider; and their font.
    std::pair<int, int> HelpLinePlaces();
    const QFont& HelpLineFont() const { return help_.Font(); }

private:
    struct Fonts {
        GridLabels numbers, title;
        // A number that the substituted face makes wider than its cell: in
        // the year view Liberation Sans, whose digits are a column narrower.
        GridLabels narrowNumbers;
    };
    struct Strips {
        platform::Picture base, thisMonth, today;
    };
    static Strips MakeStrips(const GridVariant& variant, QColor face);
    static GridLabels FittingHelpFont();
    void RaisedBox(platform::Picture& image, const QRect& box) const;
    void Flag(platform::Picture& image, QPoint at, std::int32_t flag, bool thisMonth) const;

    const CalendarPictures& pictures_;
    Fonts year_, month_;
    GridLabels help_;
    QColor face_, highlight_, shadow_;
    Strips yearStrips_, monthStrips_;
};

}  // namespace vantory
