#pragma once
// The commands of the calendar's bar and of the notes window's bar (each also
// its button picture and hint text); shut-down and help are the commands
// every working window shares (base/core/CommandIds.h).

namespace vantory {

namespace cmd {
// Calendar.
inline constexpr int kCentreOnToday = 1;
inline constexpr int kBackInTime = 30;
inline constexpr int kForwardInTime = 31;

// Notes for a Date.
inline constexpr int kCutNote = 90;
inline constexpr int kCopyNote = 91;
inline constexpr int kPasteNote = 92;
inline constexpr int kSaveNote = 94;
inline constexpr int kRedFlag = 95;
inline constexpr int kBlueFlag = 96;
inline constexpr int kGreenFlag = 97;
inline constexpr int kPurpleFlag = 98;
inline constexpr int kMonthForward = 99;
inline constexpr int kDayForward = 101;
inline constexpr int kMonthBack = 102;
inline constexpr int kDayBack = 103;
inline constexpr int kRemoveNote = 104;
}  // namespace cmd

inline constexpr int kCalendarHelpContext = 1001;  // the calendar's and the notes window's

}  // namespace vantory
