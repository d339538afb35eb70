#pragma once
// The gadgets of every tool bar, in order, as data. Each bar is written in a
// short notation that reads like its table:
//   "147"  a command button        "x108"  an exclusive button
//   "108-" initially disabled      "|"     one separator, "|8" eight in a row
// Exclusive buttons next to each other form one group.

#include <string_view>
#include <vector>

namespace vantory {

enum class GadgetKind { Command, Exclusive, Separator };

struct Gadget {
    GadgetKind kind = GadgetKind::Separator;
    int id = 0;            // command, picture and hint number; 0 for a separator
    bool enabled = true;   // initial enabled flag

    bool operator==(const Gadget&) const = default;
};

// The gadgets of a bar notation; an empty list for a malformed one.
std::vector<Gadget> ParseGadgets(std::string_view notation);

namespace bars {
inline constexpr std::string_view kMainUpper = "147 | 50 | 53 | 54 | 10 | 111 | 256 | 88 | 208";
inline constexpr std::string_view kMainLower = "27 | 6 | 85 | 7 | 80 | 81 | 9 | 58 | | x108- x109-";
inline constexpr std::string_view kContacts = "148 |2 20 |2 13 |2 18 |8 3 |8 33 | 21 | 22";
inline constexpr std::string_view kCalendar = "148 |2 30 |2 31 |2 1 |2 3";
inline constexpr std::string_view kWorld = "148 |2 251 | 255 |4 x161 x128 |2 x4 x5 |2 25 | 26 |3 3 |19 254";
inline constexpr std::string_view kNotes =
    "148 | 94 | 90 | 91 | 92 | 95 | 96 | 97 | 98 | 103 | 102 | 99 | 101 | 104";
inline constexpr std::string_view kPuzzle =  // the vertical bar on the left edge
    "156 | x121 x122 x196 x189 x146 | x194 x195- | x197- x198- | x123 x2 | x199 x200 | 157 158 | 162 193 124";
}  // namespace bars

// The standard tool-bar window identifier that the main frame's upper bar carries.
inline constexpr int kStandardToolBarId = 32041;

}  // namespace vantory
