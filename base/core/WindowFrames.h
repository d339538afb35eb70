#pragma once
// The frames the main window builds for its working windows: the caption is
// also the key by which it finds an open window again. Sizes are outer sizes.

#include "base/core/CommandIds.h"
#include "base/core/SharedState.h"
#include "base/core/WorkingWindow.h"

#include <array>
#include <cstdint>

namespace vantory {

struct WindowFrame {
    WorkingWindow window;
    std::int32_t command;  // the main window's command that opens it
    const char* caption;
    std::int32_t width;
    std::int32_t height;
    ScreenPoint position;        // the clock's depends on the screen: ClockPosition
    ScreenPoint tilingPosition;  // while `tiling` is 77
    bool resizable;
};

inline constexpr std::array<WindowFrame, 6> kWindowFrames{{
    {WorkingWindow::Contacts, cmd::kContacts, "Vantory Software - Contacts", 640, 369, {0, 90}, {40, 90}, false},
    {WorkingWindow::Calendar, cmd::kCalendar, "Vantory Software - Calendar - click on a month", 620, 416,
     {2, 90}, {10, 90}, false},
    {WorkingWindow::WorldView, cmd::kWorldView, "Vantory Software - World Time View", 620, 400, {10, 90},
     {20, 90}, false},
    {WorkingWindow::Notes, cmd::kNotes, "Vantory Software - Notes for a Date", 545, 300, {20, 90},
     {260, 330}, true},
    {WorkingWindow::Puzzle, cmd::kPuzzle, "Puzzle", 517, 491, {75, 80}, {90, 80}, false},
    {WorkingWindow::Clock, cmd::kClock, "Time", 140, 85, {0, 0}, {0, 0}, false},
}};

const WindowFrame& FrameOf(WorkingWindow window);

// Bottom right of the screen, tiling or not.
ScreenPoint ClockPosition(std::int32_t screenWidth, std::int32_t screenHeight);

// Where the opener puts a new frame: its tiling position while a cascade is
// opening windows, else its own (the clock from the screen size in `s`).
ScreenPoint OpeningPosition(WorkingWindow window, const SharedState& s);

// The main frame's placements (commands 80 and 81), at (0, 0).
inline constexpr std::int32_t kMainFrameWidth = 470;
inline constexpr std::int32_t kMainFrameNormalHeight = 184;
inline constexpr std::int32_t kMainFrameShrunkHeight = 90;  // caption and both bars

}  // namespace vantory
