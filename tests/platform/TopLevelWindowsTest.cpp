/*
 * Checks finding top-level windows by caption, placing them by outer rectangle and keeping them on
 * top. An outer rectangle includes a caption 20 pixels high that the widget's own size leaves out,
 * so heights differ by 20 between the two while widths agree. PlaceWindow and WindowRect both
 * speak in outer rectangles, which lets a rectangle read from a window be passed back unchanged.
 */
#include "platform/FrameGeometry.h"
#include "platform/TopLevelWindows.h"

#include <QPointer>
#include <QWidget>
#include <gtest/gtest.h>
#include <vector>

namespace vantory::platform {
namespace {

// Returns the widget's address so that a caller can chain show() or leave the window hidden.
QWidget* Titled(QWidget& w, const char* caption) {
    w.setWindowTitle(QString::fromLatin1(caption));
    return &w;
}

TEST(TopLevelWindows, CaptionSearchFindsOnlyVisibleWindowsWithTheExactCaption) {
    QWidget main, hidden, longer;
    Titled(main, "VANTORY SOFTWARE - Desktop")->show();
    Titled(hidden, "Time");
    Titled(longer, "Time zone")->show();
    QWidget child(&main);  // not a top-level window
    Titled(child, "Puzzle")->show();

    EXPECT_EQ(FindTopLevelWindow(QStringLiteral("VANTORY SOFTWARE - Desktop")), &main);
    // Same words in another case must not match.
    EXPECT_EQ(FindTopLevelWindow(QStringLiteral("vantory software - desktop")), nullptr);
    EXPECT_EQ(FindTopLevelWindow(QStringLiteral("Time")), nullptr);
    EXPECT_EQ(FindTopLevelWindow(QStringLiteral("Time"), WindowSearch::IncludeHidden), &hidden);
    EXPECT_EQ(FindTopLevelWindow(QStringLiteral("Puzzle"), WindowSearch::IncludeHidden), nullptr);
    hidden.show();
    EXPECT_EQ(FindTopLevelWindow(QStringLiteral("Time")), &hidden);
}

TEST(FrameGeometry, OwnAreaIsTheOuterHeightLessTheLegacyCaption) {
    QWidget frame;
    SetOuterRect(frame, QRect(0, 0, 470, 184));
    // 184 - 20 = 164; the position is not shifted by the caption.
    EXPECT_EQ(frame.size(), QSize(470, 164));
    EXPECT_EQ(frame.pos(), QPoint(0, 0));
    EXPECT_EQ(OuterRect(frame), QRect(0, 0, 470, 184));
    EXPECT_EQ(OwnSizeForOuter({140, 85}), QSize(140, 65));
    EXPECT_EQ(OuterSizeForOwn({620, 380}), QSize(620, 400));
}

TEST(TopLevelWindows, PlacingByTheReadRectangleKeepsTheWindowWhereItIs) {
    QWidget frame;
    frame.setFixedSize(OwnSizeForOuter({620, 400}));  // a frame without a sizing border
    PlaceWindow(&frame, QRect(80, 140, 620, 400), WindowOrder::Top, Activation::NoActivate,
                Visibility::Show);
    EXPECT_TRUE(frame.isVisible());
    EXPECT_EQ(WindowRect(&frame), QRect(80, 140, 620, 400));
    // Passing back the rectangle just read must change nothing. If reading and placing disagreed
    // about the caption, the window would shrink or drift with each round.
    PlaceWindow(&frame, WindowRect(&frame), WindowOrder::Keep, Activation::NoActivate, Visibility::Hide);
    EXPECT_FALSE(frame.isVisible());
    EXPECT_EQ(WindowRect(&frame), QRect(80, 140, 620, 400));

    PlaceWindow(&frame, QRect(0, 0, 470, 90), WindowOrder::Keep, Activation::Activate, Visibility::Show);
    // The own height is 90 - 20 = 70, although setFixedSize above had pinned it to 380.
    EXPECT_EQ(frame.size(), QSize(470, 70));  // a fixed size is changed too
    // A null window must be ignored; the test passes by not crashing.
    PlaceWindow(nullptr, QRect(0, 0, 1, 1), WindowOrder::Top, Activation::Activate, Visibility::Show);
}

// The main window raises the clock unchanged every second: that must not
// start anything new on the window (once it started a 40-a-second poll).
TEST(TopLevelWindows, RaisingUnchangedStartsNothingNew) {
    QWidget frame(nullptr, Qt::FramelessWindowHint);  // as under a server without a window manager
    PlaceWindow(&frame, QRect(80, 140, 140, 85), WindowOrder::Top, Activation::NoActivate, Visibility::Show);
    // Taken after the first placement, so whatever that one creates counts as already there.
    // QPointer turns null when its object is deleted, which catches a child replaced by a new one
    // even though the number stays the same.
    std::vector<QPointer<QObject>> before;
    for (QObject* o : frame.findChildren<QObject*>()) before.emplace_back(o);

    for (int second = 0; second < 3; ++second)
        PlaceWindow(&frame, WindowRect(&frame), WindowOrder::Top, Activation::NoActivate, Visibility::Keep);

    EXPECT_EQ(frame.findChildren<QObject*>().size(), static_cast<qsizetype>(before.size()));
    for (const QPointer<QObject>& o : before) EXPECT_FALSE(o.isNull());
    EXPECT_EQ(WindowRect(&frame), QRect(80, 140, 140, 85));
}

TEST(TopLevelWindows, TopmostKeepsVisibility) {
    QWidget palette;
    palette.show();
    // Changing window flags in Qt hides a widget, so a switch made that way has to show it again.
    SetTopmost(palette, true);
    EXPECT_TRUE(IsTopmost(palette));
    EXPECT_TRUE(palette.isVisible());
    SetTopmost(palette, false);
    EXPECT_FALSE(IsTopmost(palette));
}

}  // namespace
}  // namespace vantory::platform
