/*
 * Finds the frame of a working window and where it opens. The clock is placed from the screen
 * size, the other windows by one of the two positions in their kWindowFrames entry.
 */
#include "base/core/WindowFrames.h"

namespace vantory {

const WindowFrame& FrameOf(WorkingWindow window) {
    for (const WindowFrame& f : kWindowFrames)
        if (f.window == window) return f;
    // Reached only for a value without an entry; the last entry is the clock's.
    return kWindowFrames.back();
}

ScreenPoint ClockPosition(std::int32_t screenWidth, std::int32_t screenHeight) {
    // The clock is 140 wide and 85 high, so it touches the right edge and leaves 40 below: on a
    // 1024 by 768 screen it goes to (884, 643).
    return {screenWidth - 140, screenHeight - 125};
}

ScreenPoint OpeningPosition(WorkingWindow window, const SharedState& s) {
    if (window == WorkingWindow::Clock) return ClockPosition(s.screenWidth, s.screenHeight);
    const WindowFrame& f = FrameOf(window);
    return s.tiling == kRunning ? f.tilingPosition : f.position;
}

}  // namespace vantory
