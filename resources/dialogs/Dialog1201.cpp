// Dialog 1201: the expanded view of one contact. Its fields can be selected
// and copied from; nothing typed into them is read back.
#include "resources/dialogs/DialogResource.h"

namespace vantory {
namespace {

using enum ControlKind;

constexpr ControlResource Field(int id, int x, int y, int width, int height, unsigned style = kStyleNone) {
    return {Edit, id, "", x, y, width, height, style};
}

constexpr ControlResource kControls[] = {
    {CentredText, kNoControlId, "Category", 12, 6, 34, 8},
    Field(1202, 48, 4, 20, 12),
    {PushButton, 101, "Tips", 164, 2, 26, 14},
    Field(1203, 4, 20, 185, 12, kStyleMultiLine),
    Field(1210, 4, 36, 185, 12, kStyleMultiLine),
    Field(1204, 4, 52, 185, 12, kStyleMultiLine | kStyleWantReturn),
    Field(1205, 4, 68, 185, 12),
    Field(1206, 4, 84, 185, 12),
    {Text, kNoControlId, "ref 1.", 12, 101, 23, 8},
    Field(1207, 36, 100, 52, 12),
    {Text, kNoControlId, "ref 2.", 110, 101, 21, 8},
    Field(1208, 132, 100, 52, 12),
    Field(1209, 4, 116, 185, 40, kStyleMultiLine | kStyleWantReturn),
    {PushButton, 2, "Close", 4, 164, 185, 13},
};

}  // namespace

extern const DialogResource kDialog1201{
    1201, "Expanded Contact Details", "MS Sans Serif", 8, 193, 181, kControls, DialogPlacement::Explicit, 240, 2, true};

}  // namespace vantory
