#include "calendar/gui/MonthGrid.h"

#include "calendar/core/NoteFlag.h"
#include "platform/Fonts.h"

#include <algorithm>

namespace vantory {
namespace {

using platform::Picture;
using platform::RasterOp;

const QString kLeftHelp = QStringLiteral("Left button on day for notes.");
const QString kRightHelp = QStringLiteral("Right button to close.");
constexpr char kWeekLetters[] = "SMTWTFS";

QFont Face(const char* name, int height) { return platform::MakeFont(QString::fromLatin1(name), height); }

}  // namespace

MonthGridPainter::MonthGridPainter(const CalendarPictures& pictures)
    : pictures_(pictures),
      year_{GridLabels(Face("small fonts", 9)), GridLabels(Face("Arial", 14)), GridLabels(Face("Liberation Sans", 9))},
      month_{GridLabels(Face("small fonts", 11)), GridLabels(Face("Arial", 22)), GridLabels(Face("small fonts", 10))},
      help_(FittingHelpFont()),
      face_(platform::SystemColourValue(platform::SystemColour::ButtonFace)),
      highlight_(platform::SystemColourValue(platform::SystemColour::ButtonHighlight)),
      shadow_(platform::SystemColourValue(platform::SystemColour::ButtonShadow)),
      yearStrips_(MakeStrips(kYearBoxGrid, face_)),
      monthStrips_(MakeStrips(kMonthViewGrid, face_)) {}

// Seven cells on the button face, `pitch` apart, each outlined in black.
MonthGridPainter::Strips MonthGridPainter::MakeStrips(const GridVariant& v, QColor face) {
    const auto strip = [&v, face](QRgb fill) {
        Picture picture(6 * v.pitch + v.cellSize, v.cellSize);
        picture.Fill(picture.Rect(), face);
        for (int k = 0; k < 7; ++k) {
            const QRect cell(k * v.pitch, 0, v.cellSize, v.cellSize);
            picture.Fill(cell, Qt::black);
            picture.Fill(cell.adjusted(1, 1, -1, -1), QColor::fromRgb(fill));
        }
        return picture;
    };
    return {strip(kBaseCell), strip(kThisMonthCell), strip(kTodayCell)};
}

void MonthGridPainter::RaisedBox(Picture& image, const QRect& box) const {
    const int x = box.left(), y = box.top(), w = box.width(), h = box.height();
    const int right = x + w, bottom = y + h;
    image.Fill(box, face_);
    image.HorizontalLine(x + 1, y + 1, w - 2, highlight_);
    image.VerticalLine(x + 1, y + 1, h - 2, highlight_);
    image.VerticalLine(right - 1, y + 1, h - 1, shadow_);
    image.HorizontalLine(x + 1, bottom - 1, w - 1, shadow_);
}

// In the current month the cell's colour stays around the flag (mask, then
// pennant); elsewhere the flag on white is copied over the cell.
void MonthGridPainter::Flag(Picture& image, QPoint at, std::int32_t flag, bool thisMonth) const {
    if (thisMonth) {
        image.CopyFrom(pictures_.Mask(), at, RasterOp::And);
        image.CopyFrom(pictures_.Pennant(flag), at, RasterOp::Or);
    } else {
        image.CopyFrom(pictures_.Flag(flag), at);
    }
}

// The first line stays at 110, clear of a sixth row's two cells; when the
// substituted face would run the second into it or past the box, both take
// a smaller size.
GridLabels MonthGridPainter::FittingHelpFont() {
    for (int height = 11; height > 6; --height) {
        GridLabels labels(Face("small fonts", height));
        const int second = std::max(230, 110 + labels.Width(kLeftHelp) + 8);
        if (second + labels.Width(kRightHelp) <= kMonthViewGrid.width - 4) return labels;
    }
    return GridLabels(Face("small fonts", 6));
}

std::pair<int, int> MonthGridPainter::HelpLinePlaces() {
    return {110, std::max(230, 110 + help_.Width(kLeftHelp) + 8)};
}

void MonthGridPainter::Draw(Picture& image, QPoint at, GridKind kind, std::int32_t year, std::int32_t month,
                            const Date& today, const CalendarNoteTable& notes, std::int32_t noteCount,
                            ShownMonth* recorded) {
    const bool monthView = kind == GridKind::MonthView;
    const GridVariant& v = monthView ? kMonthViewGrid : kYearBoxGrid;
    Fonts& fonts = monthView ? month_ : year_;
    const int x = at.x(), y = at.y();
    RaisedBox(image, QRect(x, y, v.width, v.height));

    if (recorded) *recorded = ShownMonth{year, month, {}, {}};
    const std::vector<DayCell> cells = MonthGridCells(v, x, y, year, month, today);
    // The cells of a week row come from one strip of seven, today's from its own.
    const Strips& strips = monthView ? monthStrips_ : yearStrips_;
    const Picture& strip = !cells.empty() && cells.front().thisMonth ? strips.thisMonth : strips.base;
    for (std::size_t i = 0; i < cells.size();) {
        std::size_t end = i + 1;
        while (end < cells.size() && cells[end].rect.top == cells[i].rect.top) ++end;
        const int from = cells[i].rect.left - (x + v.firstLeft);
        const int width = cells[end - 1].rect.left - cells[i].rect.left + v.cellSize;
        image.CopyFrom(strip, QRect(from, 0, width, v.cellSize), QPoint(cells[i].rect.left, cells[i].rect.top));
        i = end;
    }
    for (const DayCell& cell : cells) {
        const QRect r(cell.rect.left, cell.rect.top, v.cellSize, v.cellSize);
        if (cell.today) image.CopyFrom(strips.today, QRect(0, 0, v.cellSize, v.cellSize), r.topLeft());
        if (cell.showsNumber) {
            const int dx = cell.day < 10 ? 4 : 1;
            const QString number = QString::number(cell.day);
            const QPoint numberAt(r.left() + dx, r.top() + 2);
            // A number whose ink would reach the cell's right outline, or the
            // pixel inside it where the digits read as touching it, takes the
            // smaller face with its digits set a column apart.
            if (fonts.numbers.InkWidth(number) <= v.cellSize - dx - 2)
                fonts.numbers.Draw(image, numberAt, number, Qt::black);
            else
                fonts.narrowNumbers.DrawSpaced(image, numberAt, number, Qt::black);
        }
        if (monthView) {
            const std::int32_t flag = FlagForDate({year, month, cell.day}, notes, noteCount);
            if (ShowsFlag(flag)) Flag(image, QPoint(r.left() + 8, r.top() + 15), flag, cell.thisMonth);
            if (recorded) {
                const auto d = static_cast<std::size_t>(cell.day);
                // Recorded relative to the month image, whatever `at` is.
                recorded->cells[d] = {cell.rect.left - x, cell.rect.top - y, cell.rect.right - x,
                                      cell.rect.bottom - y};
                recorded->used[d] = true;
            }
        }
    }

    fonts.title.Draw(image, QPoint(TitleLeft(x, v.titleOffset, month), y + 2),
                     QString::fromStdString(MonthTitle(year, month)), Qt::black);

    // The letters one by one over their columns, so a wider face than the
    // one the layout was made for cannot run them into the next box.
    for (int k = 0; k < 7; ++k) {
        const QString letter(QLatin1Char(kWeekLetters[k]));
        if (monthView)
            fonts.title.Draw(image, QPoint(x + 25 + 45 * k, y + 25), letter, QColor::fromRgb(kWeekdayBlue));
        else
            fonts.numbers.Draw(image, QPoint(x + 9 + 14 * k, y + 14), letter, QColor::fromRgb(kWeekdayBlue));
    }

    if (monthView) {
        const auto [first, second] = HelpLinePlaces();
        const int line = y + v.height - 20;
        help_.Draw(image, QPoint(x + first, line), kLeftHelp, Qt::black);
        help_.Draw(image, QPoint(x + second, line), kRightHelp, Qt::black);
    } else {
        const std::vector<std::int32_t> dots = MonthDotFlags(year, month, notes, noteCount);
        for (std::size_t k = 0; k < dots.size(); ++k)
            image.CopyFrom(pictures_.Dot(dots[k]), QPoint(DotLeft(x, static_cast<int>(k) + 1), y + 100));
    }
}

}  // namespace vantory
