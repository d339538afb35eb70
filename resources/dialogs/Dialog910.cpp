// Dialog 910: what the contacts export writes and in which order. The nine
// order edits stand one under the other, 16 units apart, each with its label
// on the left and its export length on the right.
#include "resources/dialogs/DialogResource.h"

namespace vantory {
namespace {

using enum ControlKind;

constexpr int kRowsTop = 70;
constexpr int kRowStep = 16;
// Top of row i, counted from 0: row 3 is at 70 + 48 = 118 and the last, row 8, at 198.
constexpr int Row(int i) { return kRowsTop + kRowStep * i; }

// The 2 units centre the 8 unit high label against the 12 unit high edit of the same row.
constexpr ControlResource Name(std::string_view text, int i) { return {RightText, kNoControlId, text, 6, Row(i) + 2, 52, 8}; }
// Starts at "0", which means the item is left out. One digit is enough, since nine items need no
// order number above 9.
constexpr ControlResource Order(int id, int i) {
    // The last two values are the unused picture number and the limit of one byte.
    return {Edit, id, "0", 62, Row(i), 18, 12, kStyleCentred | kStyleDigits, 0, 1};
}
// Plain text for the user to read; changing it does not change any length the export uses.
constexpr ControlResource Length(std::string_view text, int i) { return {Text, kNoControlId, text, 88, Row(i) + 2, 30, 8}; }
// The position is passed as y, not as a row, because these boxes do not keep to the row grid.
constexpr ControlResource Tick(int id, std::string_view text, int y, int height) {
    return {CheckBox, id, text, 150, y, 220, height};
}

// The first four ticks are 18 units apart instead of 16: 70, 88, 106 and 124. The fourth is 20
// high, so it ends at 144 and the fifth can start at Row(5) = 150. The length heading at Row(0) -
// 10 = 60 just clears the help button, which ends at 59, so raising kRowsTop's rows would make
// them overlap.
constexpr ControlResource kControls[] = {
    {Text, kNoControlId,
     "Put a number against the information you wish included, to indicate which order you want the "
     "information to appear in the text file.  Leave 0 if you do not wish the item included at all.  For "
     "example, Category of 1, Person of 0, Organization of 3, Address of 0, Phone of 2, etc...   Would List "
     "the Category, then Phone, then Organization, etc...",
     8, 4, 362, 40},
    {PushButton, 1021, "Click Here for more detailed Help Information", 8, 46, 170, 13},
    {Text, kNoControlId, "(Maximum Length)", 76, Row(0) - 10, 64, 8},
    Name("Category:", 0), Order(301, 0), Length("(2)", 0),
    Name("Person:", 1), Order(302, 1), Length("(100)", 1),
    Name("Organization:", 2), Order(303, 2), Length("(100)", 2),
    Name("Address:", 3), Order(304, 3), Length("(100)", 3),
    Name("Phone:", 4), Order(305, 4), Length("(30)", 4),
    Name("email:", 5), Order(306, 5), Length("(100)", 5),
    Name("Ref 1:", 6), Order(307, 6), Length("(20)", 6),
    Name("Ref 2:", 7), Order(308, 7), Length("(20)", 7),
    Name("Comments:", 8), Order(309, 8), Length("(300)", 8),
    Tick(401, "Pad out each item with spaces to its Maximum length.", Row(0), 12),
    Tick(402, "Put a TAB after each item.", Row(1) + 2, 12),
    Tick(403, "Place each item of information on a new line", Row(2) + 4, 12),
    Tick(404, "Describe each item (in headings or on the left of new lines).", Row(3) + 6, 20),
    Tick(405, "Put a TAB after the item description so that the information lines up.", Row(5), 20),
    {Text, kNoControlId, "Put this special separator character between each item -->", 150, Row(6) + 8, 170, 16},
    {Edit, 350, "", 326, Row(6) + 10, 16, 12, kStyleCentred, 0, 1},
    {Icon, kNoControlId, "", 122, 204, 0, 0, kStyleNone, 2},
    {PushButton, 1, "Export to Text File", 150, 206, 100, 16},
    {PushButton, 2, "Cancel", 270, 206, 80, 16},
};

}  // namespace

extern const DialogResource kDialog910{
    // The zero position puts the frame in the screen's top left corner; both zeros must be written
    // out to reach the topmost flag after them.
    910, "Select Info to Export and the Order", "MS Sans Serif", 8, 378, 229, kControls, DialogPlacement::Explicit, 0, 0,
    true};

}  // namespace vantory
