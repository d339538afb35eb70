// The main frame as the build-main-window step leaves it, and after the main
// window's set-up in an empty working directory.
#include "base/core/SharedState.h"
#include "base/gui/SharedWindows.h"
#include "app/gui/TMainWin.h"
#include "app/gui/VantoryApp.h"
#include "base/gui/VantoryFrame.h"
#include "platform/FrameGeometry.h"
#include "platform/HelpViewer.h"
#include "platform/WindowTimers.h"
#include "tests/app/gui/CreatedMainWindow.h"

#include <QTest>
#include <filesystem>
#include <gtest/gtest.h>

namespace vantory {
namespace {

// The fields first get values that differ from the expected ones, so the test passes only if
// BuildMainWindow really resets them. With fresh state a missing reset could go unnoticed.
TEST(MainFrameBuilt, CaptionStyleIconAndResetState) {
    State().clockOpen = 77;
    State().cyclingOn = 77;
    State().timerSuspended = 0;
    auto frame = VantoryApp::BuildMainWindow();

    EXPECT_EQ(frame->windowTitle(), QStringLiteral("VANTORY SOFTWARE - Desktop"));
    EXPECT_EQ(frame->objectName(), QStringLiteral("Vantory_X"));
    EXPECT_EQ(frame->Client()->objectName(), QStringLiteral("Vantory_M"));
    EXPECT_FALSE(frame->IsResizable());
    // Equal minimum and maximum sizes are what keep the user from resizing the frame.
    EXPECT_EQ(frame->minimumSize(), frame->maximumSize());
    EXPECT_FALSE(frame->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(frame->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(frame->windowIcon().isNull());
    // The frame is still 400 high here. Create() later brings it to its normal height of 184.
    EXPECT_EQ(platform::OuterRect(*frame), QRect(0, 0, 470, 400));

    EXPECT_EQ(Windows().mainWindow.data(), frame->Client());
    EXPECT_EQ(Windows().dialogParent.data(), nullptr);
    const SharedState& s = State();
    EXPECT_EQ(s.clockOpen, 0);
    EXPECT_EQ(s.cyclingOn, 0);
    EXPECT_EQ(s.timerSuspended, 1);
}

using MainWindowSetUp = CreatedMainWindow;

TEST_F(MainWindowSetUp, FrameAtNormalHeightShownWithTimersAndFiles) {
    EXPECT_TRUE(frame_->isVisible());
    EXPECT_EQ(frame_->pos(), QPoint(0, 0));
    // size() leaves out the caption while 184 is the height with it, so the caption height is
    // taken off.
    EXPECT_EQ(frame_->size(), QSize(470, 184 - platform::kLegacyCaptionHeight));
    EXPECT_FALSE(frame_->IsResizable());
    EXPECT_EQ(Windows().mainFrameHandle.data(), frame_.get());

    const platform::WindowTimers& timers = main_->Timers();
    // Intervals are in milliseconds: timer 5 runs every 30 seconds.
    for (auto [id, interval] : {std::pair{3, 1000}, {5, 30000}, {7, 4000}}) {
        EXPECT_TRUE(timers.IsRunning(id)) << id;
        EXPECT_EQ(timers.Interval(id), interval) << id;
    }
    const SharedState& s = State();
    // Building the frame leaves this at 1, and Create() must have cleared it.
    EXPECT_EQ(s.timerSuspended, 0);
    EXPECT_EQ(s.mainWindowState, kMainNormal);
    EXPECT_EQ(s.directorOpen, 0);
    EXPECT_EQ(s.notesForSelectedDate, 0);

    // The folder was empty, so set-up must have created these files at full size: 9 * 550 is 4950
    // bytes and 3 * 890 is 2670.
    for (auto [name, size] : {std::pair{"pelmoset", 1500}, {"pelmopto", 1500}, {"pelmotnf", 9 * 550},
                              {"pelmosee", 3 * 890}})
        EXPECT_EQ(std::filesystem::file_size(name), static_cast<std::uintmax_t>(size)) << name;
}

TEST_F(MainWindowSetUp, InfoPictureHoldsTheEtchedBoxAndNavyText) {
    const platform::Picture& info = main_->InfoPicture();
    ASSERT_EQ(info.Size(), QSize(645, 485));
    EXPECT_EQ(info.Pixel(5, 50), qRgb(128, 128, 128));
    EXPECT_EQ(info.Pixel(456, 50), qRgb(255, 255, 255));
    EXPECT_EQ(info.Pixel(300, 83), qRgb(255, 255, 255));
    // Where the strokes meet, the white one, drawn second, is on top.
    EXPECT_EQ(info.Pixel(455, 21), qRgb(255, 255, 255));
    EXPECT_EQ(info.Pixel(6, 82), qRgb(255, 255, 255));
    EXPECT_EQ(info.Pixel(300, 10), platform::SystemColourValue(platform::SystemColour::ButtonFace).rgb());
    // The shapes of the letters depend on the font, so no single pixel can be named. Pure navy
    // pixels are counted instead, and more than 100 of the 15900 looked at must be found.
    int navy = 0;
    for (int y = 27; y < 80; ++y)
        for (int x = 100; x < 400; ++x) navy += info.Pixel(x, y) == qRgb(0, 0, 128);
    EXPECT_GT(navy, 100);
}

TEST_F(MainWindowSetUp, CloseQueryEndsTimersHooksAndPicture) {
    // Closing does not delete the frame, which the fixture owns, so main_ can still be asked about
    // its timers and picture afterwards.
    EXPECT_TRUE(frame_->close());
    EXPECT_EQ(Windows().mainWindow.data(), nullptr);
    for (int id : {3, 5, 7}) EXPECT_FALSE(main_->Timers().IsRunning(id)) << id;
    EXPECT_TRUE(main_->InfoPicture().IsNull());
    EXPECT_TRUE(main_->CanClose());  // a second run releases nothing
}

}  // namespace
}  // namespace vantory
