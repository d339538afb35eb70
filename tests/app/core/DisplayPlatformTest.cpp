// The display platform asked of Qt in each kind of session.
#include "app/core/DisplayPlatform.h"

#include <gtest/gtest.h>

#include <vector>

namespace vantory {
namespace {

// One session to try: the arguments and environment go in, the platform and notice are what should
// come out. An expected platform of nullopt means that none is chosen.
struct Case {
    const char* name;
    std::vector<std::string> arguments;
    DisplayEnvironment environment;
    std::optional<std::string> platform;
    bool notice;
};

class DisplayPlatformCases : public ::testing::TestWithParam<Case> {};

TEST_P(DisplayPlatformCases, ChoosesAsTheSessionAndTheUserSay) {
    const Case& c = GetParam();
    const DisplayChoice choice = ChooseDisplayPlatform(c.arguments, c.environment);
    EXPECT_EQ(choice.qpaPlatform, c.platform);
    // Only the presence of a notice is compared, so its wording can change without touching the
    // table.
    EXPECT_EQ(choice.notice.has_value(), c.notice);
}

const std::string kX = std::string(kThroughXwayland);

// The four environment values are the requested platform, the Wayland display, the session type
// and the X display. A Wayland session with an X display gets kX; without one it gets no platform
// and a notice. A platform named in the arguments stands, even wayland, whereas wayland in the
// environment gives way to kX with a notice when there is an X display.
INSTANTIATE_TEST_SUITE_P(
    Sessions, DisplayPlatformCases,
    ::testing::Values(
        Case{"X11Session", {}, {std::nullopt, std::nullopt, "x11", ":0"}, std::nullopt, false},
        Case{"WaylandWithXwayland", {}, {std::nullopt, "wayland-0", "wayland", ":0"}, kX, false},
        Case{"WaylandSocketOnly", {}, {std::nullopt, "wayland-0", std::nullopt, ":1"}, kX, false},
        Case{"WaylandWithoutXwayland", {}, {std::nullopt, "wayland-0", "wayland", std::nullopt}, std::nullopt, true},
        Case{"AskedOnTheCommandLine", {"-platform", "wayland"}, {std::nullopt, "wayland-0", "wayland", ":0"},
             std::nullopt, false},
        Case{"AskedWithEquals", {"--platform=wayland"}, {"wayland", "wayland-0", "wayland", ":0"}, std::nullopt,
             false},
        Case{"SessionWideWayland", {}, {"wayland", "wayland-0", "wayland", ":0"}, kX, true},
        Case{"SessionWideWaylandList", {}, {"wayland;xcb", "wayland-0", "wayland", ":0"}, kX, true},
        Case{"SessionWideWaylandNoXwayland", {}, {"wayland", "wayland-0", "wayland", std::nullopt}, std::nullopt,
             true},
        Case{"OffscreenStands", {}, {"offscreen", "wayland-0", "wayland", ":0"}, std::nullopt, false},
        Case{"XcbStands", {}, {"xcb", "wayland-0", "wayland", ":0"}, std::nullopt, false},
        Case{"EmptyIsUnset", {}, {"", "wayland-0", "wayland", ":0"}, kX, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vantory
