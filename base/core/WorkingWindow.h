#pragma once
// The six windows the main window opens, and the open flag of each.

#include "base/core/SharedState.h"

#include <cstdint>

namespace vantory {

enum class WorkingWindow { Contacts, Calendar, WorldView, Notes, Puzzle, Clock };

struct ScreenPoint {
    std::int32_t x = 0;
    std::int32_t y = 0;
    bool operator==(const ScreenPoint&) const = default;
};

inline constexpr std::int32_t SharedState::*OpenFlagMember(WorkingWindow w) {
    switch (w) {
    case WorkingWindow::Contacts: return &SharedState::contactsOpen;
    case WorkingWindow::Calendar: return &SharedState::calendarOpen;
    case WorkingWindow::WorldView: return &SharedState::worldOpen;
    case WorkingWindow::Notes: return &SharedState::notesOpen;
    case WorkingWindow::Puzzle: return &SharedState::puzzleOpen;
    case WorkingWindow::Clock: break;
    }
    return &SharedState::clockOpen;
}

inline std::int32_t& OpenFlagOf(SharedState& s, WorkingWindow w) { return s.*OpenFlagMember(w); }
inline std::int32_t OpenFlagOf(const SharedState& s, WorkingWindow w) { return s.*OpenFlagMember(w); }

// Openers, the cascade and the timers compare with 77 exactly: a notes
// window still being built (99) is not yet open for them.
inline bool IsOpen(const SharedState& s, WorkingWindow w) { return OpenFlagOf(s, w) == kOpen; }

}  // namespace vantory
