#include "platform/FrameGeometry.h"
#include "platform/TopLevelWindows.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace vantory::platform {
namespace {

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
    PlaceWindow(&frame, WindowRect(&frame), WindowOrder::Keep, Activation::NoActivate, Visibility::Hide);
    EXPECT_FALSE(frame.isVisible());
    EXPECT_EQ(WindowRect(&frame), QRect(80, 140, 620, 400));

    PlaceWindow(&frame, QRect(0, 0, 470, 90), WindowOrder::Keep, Activation::Activate, Visibility::Show);
    EXPECT_EQ(frame.size(), QSize(470, 70));  // a fixed size is changed too
    PlaceWindow(nullptr, QRect(0, 0, 1, 1), WindowOrder::Top, Activation::Activate, Visibility::Show);
}

TEST(TopLevelWindows, TopmostKeepsVisibility) {
    QWidget palette;
    palette.show();
    SetTopmost(palette, true);
    EXPECT_TRUE(IsTopmost(palette));
    EXPECT_TRUE(palette.isVisible());
    SetTopmost(palette, false);
    EXPECT_FALSE(IsTopmost(palette));
}

}  // namespace
}  // namespace vantory::platform
