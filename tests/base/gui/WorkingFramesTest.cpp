// The frames the openers build: caption, outer rectangle, border, bar and edge.
#include "base/core/SharedState.h"
#include "base/gui/GadgetTable.h"
#include "base/gui/VantoryControlBar.h"
#include "base/gui/VantoryFrame.h"
#include "base/gui/VantoryWindow.h"
#include "base/gui/WorkingFrames.h"
#include "platform/FrameGeometry.h"

#include <QCoreApplication>
#include <QPointer>
#include <gtest/gtest.h>
#include <memory>

namespace vantory {
namespace {

TEST(WorkingFrames, EachWindowGetsItsCaptionPlaceBorderAndBar) {
    struct Case {
        WorkingWindow window;
        const char* caption;
        QRect outer;
        bool resizable;
        std::size_t buttons;
    };
    SharedState s;
    // On this screen the clock's expected rectangle ends at 884 + 140 = 1024, the right edge, and
    // at 643 + 85 = 728, 40 pixels above the bottom.
    s.screenWidth = 1024;
    s.screenHeight = 768;
    const Case cases[] = {
        {WorkingWindow::Contacts, "Vantory Software - Contacts", {0, 90, 640, 369}, false, 8},
        {WorkingWindow::Calendar, "Vantory Software - Calendar - click on a month", {2, 90, 620, 416}, false, 5},
        {WorkingWindow::WorldView, "Vantory Software - World Time View", {10, 90, 620, 400}, false, 11},
        {WorkingWindow::Notes, "Vantory Software - Notes for a Date", {20, 90, 545, 300}, true, 14},
        {WorkingWindow::Puzzle, "Puzzle", {75, 80, 517, 491}, false, 19},
        {WorkingWindow::Clock, "Time", {884, 643, 140, 85}, false, 0},
    };
    QWidget owner;
    for (const Case& c : cases) {
        // The frame is a child of `owner`, but the unique_ptr deletes it at the end of each round.
        // Qt then takes it off the parent's list, so `owner` does not delete it again.
        std::unique_ptr<VantoryFrame> frame(BuildWorkingFrame(&owner, c.window, new VantoryWindow, s));
        SCOPED_TRACE(c.caption);
        EXPECT_EQ(frame->windowTitle(), QString::fromLatin1(c.caption));
        EXPECT_EQ(platform::OuterRect(*frame), c.outer);
        EXPECT_EQ(frame->IsResizable(), c.resizable);
        EXPECT_FALSE(frame->HasMaximizeBox());
        EXPECT_TRUE(frame->isWindow());
        EXPECT_EQ(frame->parentWidget(), &owner);
        EXPECT_FALSE(frame->windowIcon().isNull());
        // The clock has no bar, so the round ends before Bars()[0] is read.
        if (c.buttons == 0) {
            EXPECT_TRUE(frame->Bars().empty());
            continue;
        }
        ASSERT_EQ(frame->Bars().size(), 1u);
        const VantoryControlBar& bar = *frame->Bars()[0];
        EXPECT_EQ(bar.Gadgets(), ParseGadgets(BarOf(c.window)));
        EXPECT_EQ(bar.Buttons().size(), c.buttons);
        EXPECT_EQ(bar.Orientation(), c.window == WorkingWindow::Puzzle ? Qt::Vertical : Qt::Horizontal);
    }
}

TEST(WorkingFrames, TilingUsesTheTilingPosition) {
    SharedState s;
    // This one setting moves the Notes frame from (20, 90) in the table above to (260, 330).
    s.tiling = kRunning;
    QWidget owner;
    std::unique_ptr<VantoryFrame> frame(BuildWorkingFrame(&owner, WorkingWindow::Notes, new VantoryWindow, s));
    EXPECT_EQ(frame->pos(), QPoint(260, 330));
}

// A client whose close query can refuse, counting how often it was asked.
class ClosingWindow final : public VantoryWindow {
public:
    bool CanClose() override {
        ++asked;
        return allow;
    }
    // Refuses until a test sets it, so the first close attempt is turned down.
    bool allow = false;
    int asked = 0;
};

TEST(WorkingFrames, CloseAsksTheClientAndDestroysTheFrameWhenAllowed) {
    QWidget owner;
    auto* client = new ClosingWindow;
    // A QPointer and not a unique_ptr: the frame deletes itself after an allowed close, and the
    // pointer turns null when that happens.
    QPointer<VantoryFrame> frame = BuildWorkingFrame(&owner, WorkingWindow::Calendar, client);
    frame->Create();
    EXPECT_FALSE(frame->close());
    EXPECT_TRUE(frame->isVisible());
    client->allow = true;
    EXPECT_TRUE(frame->close());
    // The client is still readable here because deletion is only queued by close(); after the
    // posted events are sent it must not be touched.
    EXPECT_EQ(client->asked, 2);
    // No event loop runs in the test, so the queued deletion has to be delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(frame.isNull());
}

}  // namespace
}  // namespace vantory
