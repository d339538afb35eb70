// Dialog 890: the Options dialog. Each check box of a button or window has
// that button's picture to its right.
#include "resources/dialogs/DialogResource.h"

namespace vantory {
namespace {

using enum ControlKind;

constexpr int kRadioWidth = 24;
constexpr int kRadioHeight = 10;
constexpr int kBoxSize = 10;
// Measured from the box's left edge: the box is 10 wide, so this leaves a gap of 2 units before
// the picture.
constexpr int kPictureDx = 12;  // picture right of its check box
// Negative, so the picture's top lies 3 units above the top of its box.
constexpr int kPictureDy = -3;

// The default width suits the one- and two-digit labels; a longer text must pass its own, as
// "Maximum width" does with 64.
constexpr ControlResource Radio(int id, std::string_view text, int x, int y, int width = kRadioWidth) {
    return {RadioButton, id, text, x, y, width, kRadioHeight};
}
// The box has no text of its own, because the picture beside it serves as its label.
constexpr ControlResource Box(int id, int x, int y, unsigned style = kStyleNone) {
    return {CheckBox, id, "", x, y, kBoxSize, kBoxSize, style};
}
// Takes the position of the check box, not of the picture: a box at (108, 20) puts the picture at
// (120, 17). Nothing ties the two together, so moving a box means changing both calls. The size is
// 0 x 0 because a bitmap is shown at its own size.
constexpr ControlResource Picture(int picture, int boxX, int boxY) {
    return {Bitmap, kNoControlId, "", boxX + kPictureDx, boxY + kPictureDy, 0, 0, kStyleNone, picture};
}

// The fifteen radio buttons must stay in one unbroken run, since a run forms one group in which a
// single choice holds. Their numbers do not follow the labels: 102 belongs to the hidden group
// box, so "1" is 101 but "2" is 103, and "13" jumps to 180. Likewise a picture number does not
// identify a check box, as picture 50 stands beside both 119 and 150.
constexpr ControlResource kControls[] = {
    {GroupBox, 102, "", 4, 20, 96, 96, kStyleHidden},
    {CentredText, kNoControlId, "How many Director buttons sideways?", 16, 4, 72, 16},
    Radio(101, "1", 12, 28),
    Radio(103, "2", 12, 40),
    Radio(104, "3", 12, 52),
    Radio(105, "4", 12, 64),
    Radio(106, "5", 12, 76),
    Radio(107, "6", 40, 28),
    Radio(108, "7", 40, 40),
    Radio(109, "8", 40, 52),
    Radio(110, "9", 40, 64),
    Radio(111, "10", 40, 76),
    Radio(112, "11", 68, 28),
    Radio(113, "12", 68, 40),
    Radio(180, "13", 68, 52),
    Radio(181, "14", 68, 64),
    Radio(182, "Maximum width", 12, 92, 64),

    {CentredText, kNoControlId, "Include in Director Buttons", 156, 4, 100, 8},
    Box(114, 108, 20, kStyleDisabled), Picture(7, 108, 20),
    Box(117, 108, 40), Picture(9, 108, 40),
    Box(118, 108, 60), Picture(10, 108, 60),
    Box(119, 108, 80), Picture(50, 108, 80),
    Box(120, 108, 100), Picture(53, 108, 100),
    Box(121, 152, 20), Picture(54, 152, 20),
    Box(122, 152, 40), Picture(58, 152, 40),
    Box(123, 152, 60), Picture(80, 152, 60),
    Box(124, 152, 80), Picture(81, 152, 80),
    Box(125, 152, 100), Picture(208, 152, 100),
    Box(126, 204, 20), Picture(108, 204, 20),
    Box(127, 204, 40), Picture(109, 204, 40),
    Box(128, 204, 60), Picture(111, 204, 60),
    Box(129, 204, 80), Picture(256, 204, 80),
    Box(183, 204, 100, kStyleDisabled), Picture(8, 204, 100),
    {Text, kNoControlId, "(always on)", 244, 104, 40, 8},
    Box(157, 260, 20), Picture(85, 260, 20),

    {Text, kNoControlId,
     "If Director Buttons in use, after pressing update, close and reopen them for updates to take effect.",
     4, 124, 312, 12},
    {EtchedHorizontal, kNoControlId, "", 12, 140, 288, 0},
    {EtchedVertical, kNoControlId, "", 100, 4, 0, 113},

    {Bitmap, kNoControlId, "", 8, 148, 0, 0, kStyleNone, 85},
    {Text, kNoControlId,
     "When I press this button, close the Main Window if open and any currently open windows not "
     "ticked below.  Also open any not currently open that are ticked below:",
     36, 148, 268, 16},
    Box(150, 8, 175), Picture(50, 8, 175),
    Box(151, 48, 175), Picture(10, 48, 175),
    Box(152, 92, 175), Picture(53, 92, 175),
    Box(153, 140, 175), Picture(54, 140, 175),
    Box(154, 180, 175), Picture(111, 180, 175),
    Box(155, 220, 175), Picture(256, 220, 175),
    Box(156, 260, 175), Picture(27, 260, 175),

    {DefaultPushButton, 1, "Update All", 208, 204, 44, 14},
    {PushButton, 2, "Cancel", 264, 204, 44, 14},
    {Icon, kNoControlId, "", 4, 196, 0, 0, kStyleNone, 2},
};

}  // namespace

// Leaves out the trailing members, so the dialog is centred on the screen and not kept on top.
// extern is needed because a const object is otherwise local to its file.
extern const DialogResource kDialog890{
    890, "Set Vantory Software Desktop Options", "MS Sans Serif", 8, 315, 223, kControls};

}  // namespace vantory
