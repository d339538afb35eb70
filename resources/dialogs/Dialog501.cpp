// Dialog 501: adding or amending a contact. Each edit holds at most what the
// contact's text takes from it; a legend of the ten category symbols runs
// right of the category field.
#include "resources/dialogs/DialogResource.h"

namespace vantory {
namespace {

using enum ControlKind;

constexpr unsigned kOneLine = kStyleAutoHScroll;
// Both flags go together: without kStyleWantReturn, Enter would not start a new line in the field.
constexpr unsigned kLines = kStyleMultiLine | kStyleWantReturn;

// The members are filled by position, so the 0 before the limit is the unused picture number;
// leaving it out would turn the limit into a picture.
constexpr ControlResource Field(int id, int x, int y, int width, int height, int limit, unsigned style = kStyleNone) {
    return {Edit, id, "", x, y, width, height, style, 0, limit};
}
constexpr ControlResource Label(std::string_view text, int x, int y, int width) {
    return {Text, kNoControlId, text, x, y, width, 8};
}
// The 12 x 11 box makes the icon show small; with a 0 x 0 box, as for icon 2 below, it is shown at
// 32 x 32.
constexpr ControlResource Symbol(int icon, int x) { return {Icon, kNoControlId, "", x, 2, 12, 11, kStyleNone, icon}; }

// Limits count stored bytes, and a line break takes two: three address lines of 31 single-byte
// characters need 93 + 4 = 97, which still fits in 99.
constexpr ControlResource kControls[] = {
    {RightText, kNoControlId, "Category", 4, 3, 30, 8},
    Field(502, 36, 1, 16, 12, 1),
    Symbol(30, 58), Symbol(21, 72), Symbol(22, 86), Symbol(23, 100), Symbol(24, 114),
    Symbol(25, 128), Symbol(26, 142), Symbol(27, 156), Symbol(28, 170), Symbol(29, 184),
    Label("Name", 24, 28, 24),
    Field(503, 50, 20, 140, 14, 99, kOneLine),
    Label("Organization", 4, 42, 45),
    Field(510, 50, 40, 140, 13, 99, kOneLine),
    Label("Address", 20, 60, 29),
    Field(504, 50, 59, 140, 36, 99, kLines),
    Label("Phone", 24, 104, 25),
    Field(505, 50, 100, 140, 12, 29),
    Label("email", 24, 120, 25),
    Field(506, 50, 116, 140, 12, 99, kOneLine),
    Label("ref 1.", 24, 136, 25),
    Field(507, 50, 132, 52, 12, 19),
    Label("ref 2.", 108, 136, 27),
    Field(508, 136, 132, 52, 12, 19),
    Label("comments", 8, 152, 41),
    Field(509, 50, 148, 140, 40, 199, kLines | kStyleAutoVScroll),
    {Icon, kNoControlId, "", 12, 164, 0, 0, kStyleNone, 2},
    {PushButton, 1, "Apply Changes", 16, 192, 78, 13},
    {PushButton, 2, "Cancel", 116, 192, 74, 13},
};

}  // namespace

extern const DialogResource kDialog501{
    // Opens with its frame at (200, 21) dialog units and stays above other windows.
    501, "Add or Amend Contacts", "MS Sans Serif", 8, 199, 208, kControls, DialogPlacement::Explicit, 200, 21, true};

}  // namespace vantory
