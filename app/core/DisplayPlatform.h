#pragma once
// Which display platform the program asks Qt for. The program places its own
// windows, confines and warps the pointer and raises its clock, none of which
// a Wayland client may do, so in a Wayland session it runs through Xwayland
// (Qt's xcb platform) unless the user asks for Wayland on the command line
// (`-platform wayland`, Qt's own option).
//
// QT_QPA_PLATFORM set for the whole session (as some desktops and guides do
// for every Qt program) naming Wayland is taken as that session default, not
// as a choice for this program: it still runs through Xwayland when there is
// one, and says once how to ask for Wayland. Any other value (xcb, offscreen,
// vnc, ...) is a deliberate choice and stands. Without Xwayland the program
// falls back to Wayland with a one-line notice.

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace vantory {

struct DisplayEnvironment {
    std::optional<std::string> qpaPlatform;     // QT_QPA_PLATFORM
    std::optional<std::string> waylandDisplay;  // WAYLAND_DISPLAY
    std::optional<std::string> sessionType;     // XDG_SESSION_TYPE
    std::optional<std::string> x11Display;      // DISPLAY: Xwayland's in a Wayland session
};

struct DisplayChoice {
    std::optional<std::string> qpaPlatform;  // the QT_QPA_PLATFORM to set; none: leave it
    std::optional<std::string> notice;       // one line for standard error
};

// `arguments` without the program's name.
DisplayChoice ChooseDisplayPlatform(std::span<const std::string> arguments, const DisplayEnvironment& environment);

// Through Xwayland, with Wayland as Qt's fallback should the xcb plugin be missing.
inline constexpr std::string_view kThroughXwayland = "xcb;wayland";

}  // namespace vantory
