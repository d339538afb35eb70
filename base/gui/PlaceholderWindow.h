#pragma once
// The shared part of a working window whose own contents are not built yet:
// it opens, closes and shuts down as every working window does, so that the
// main window can open, raise, tile, cycle and close it, but it shows only
// its frame's caption on the button face. It is not a finished window.

#include "base/core/WindowFrames.h"
#include "base/core/CommandIds.h"
#include "base/gui/WorkingWindowClose.h"
#include "platform/ScreenWindow.h"

#include <QWidget>

namespace vantory {

// Fills `area` of `window`'s screen with the button face and writes `caption`.
void PaintPlaceholder(platform::ScreenWindow& window, const QRect& area, const char* caption);

template <class Base, WorkingWindow W>
class PlaceholderWindow : public Base {
    Q_DISABLE_COPY_MOVE(PlaceholderWindow)

public:
    explicit PlaceholderWindow(QWidget* parent = nullptr) : Base(parent) {}

    // The World Time View, the Notes and the Puzzle set their open flag in
    // their own set-up; the opener sets that of Contacts and Calendar.
    void SetupWindow() override {
        if constexpr (W == WorkingWindow::WorldView || W == WorkingWindow::Notes || W == WorkingWindow::Puzzle)
            OpenFlagOf(State(), W) = kOpen;
    }

    bool CanClose() override { return ReportWorkingWindowClosed(W); }

    void ShutDown() override {
        CanClose();
        DestroyWithFrame(*this);
    }

    // Of its bar only the shut-down button works.
    bool Command(int id) override {
        if (id != kShutDownCommand) return false;
        ShutDown();
        return true;
    }
    bool HandlesCommand(int id) const override { return id == kShutDownCommand; }

protected:
    static constexpr int kShutDownCommand = W == WorkingWindow::Puzzle ? cmd::kShutDownPuzzle : cmd::kShutDownWindow;

    void PaintScreen(const QRect& area) override { PaintPlaceholder(*this, area, FrameOf(W).caption); }
};

}  // namespace vantory
