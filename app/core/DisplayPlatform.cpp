/*
 * Decides from the arguments and environment values alone which platform Qt is asked for, and
 * whether a notice goes with it. The tests run from the strongest wish to the weakest: command
 * line, a session value without Wayland, no sign of Wayland, no X display. What passes them all
 * runs through Xwayland.
 */
#include "app/core/DisplayPlatform.h"

#include <algorithm>

namespace vantory {
namespace {

// A variable that is present but empty counts as not set.
bool Set(const std::optional<std::string>& value) { return value && !value->empty(); }

// Matches anywhere in the value, so a list such as "xcb;wayland" also names Wayland.
bool NamesWayland(std::string_view platforms) { return platforms.find("wayland") != std::string_view::npos; }

// Qt's own option, as "-platform NAME" or "-platform=NAME" (one or two dashes).
bool PlatformOnCommandLine(std::span<const std::string> arguments) {
    return std::any_of(arguments.begin(), arguments.end(), [](const std::string& a) {
        const std::string_view s = a;
        return s == "-platform" || s == "--platform" || s.starts_with("-platform=") || s.starts_with("--platform=");
    });
}

}  // namespace

DisplayChoice ChooseDisplayPlatform(std::span<const std::string> arguments, const DisplayEnvironment& environment) {
    if (PlatformOnCommandLine(arguments)) return {};
    const bool waylandSession = Set(environment.waylandDisplay) || environment.sessionType == "wayland";
    const bool sessionWide = Set(environment.qpaPlatform);
    if (sessionWide && !NamesWayland(*environment.qpaPlatform)) return {};
    // From here on the session is a Wayland one or QT_QPA_PLATFORM names Wayland.
    if (!waylandSession && !sessionWide) return {};
    if (!Set(environment.x11Display)) {
        return {std::nullopt,
                "vantory-desktop: no Xwayland in this session, so the windows run as Wayland clients: "
                "they open where the desktop puts them and the pointer is not moved or held."};
    }
    if (sessionWide) {
        return {std::string(kThroughXwayland),
                "vantory-desktop: running through Xwayland so that it can place its windows "
                "(QT_QPA_PLATFORM=" + *environment.qpaPlatform + " is not followed); "
                "start it with -platform wayland to run as a Wayland client."};
    }
    return {std::string(kThroughXwayland), std::nullopt};
}

}  // namespace vantory
