#pragma once
// A dialog resource as data: the dialog's caption, font and size and its
// controls, every position and size in dialog units (x in quarters of the
// font's average character width, y in eighths of its height). The builder
// in base/gui turns one into a window. Texts are UTF-8.

#include <span>
#include <string_view>

namespace vantory {

enum class ControlKind {
    PushButton,
    DefaultPushButton,  // pressed by Enter
    RadioButton,        // automatic; a run of radio buttons is one group
    CheckBox,           // automatic
    Text,               // left-aligned, wrapped
    CentredText,
    RightText,          // right-aligned, one line
    GroupBox,
    EtchedHorizontal,   // a line `width` long
    EtchedVertical,     // a line `height` long
    Icon,               // icon resource `picture`: 32 x 32, or small (its own size) in a given box
    Bitmap,             // button picture `picture`, shown at its own size
    Edit,               // an edit field; its kind of text from the edit styles below
};

enum ControlStyle : unsigned {
    kStyleNone = 0,
    kStyleDisabled = 1u << 0,
    kStyleHidden = 1u << 1,
    kStyleGroup = 1u << 2,  // starts a new radio group even right after another
    // Edit fields.
    kStyleMultiLine = 1u << 3,    // several lines; Tab moves the focus on
    kStyleWantReturn = 1u << 4,   // Enter makes a new line instead of pressing the default button
    kStyleAutoHScroll = 1u << 5,  // scrolls sideways as the text grows
    kStyleAutoVScroll = 1u << 6,  // scrolls down as the lines grow, with a scroll bar
    kStyleCentred = 1u << 7,
    kStyleDigits = 1u << 8,       // takes digits only
};

// How a dialog is placed when first shown.
enum class DialogPlacement {
    Centred,   // on the screen
    Explicit,  // top left of its frame at (x, y) dialog units from the screen's top left
};

inline constexpr int kNoControlId = -1;

struct ControlResource {
    ControlKind kind;
    int id;  // kNoControlId for static decoration
    std::string_view text;
    int x, y, width, height;
    unsigned style = kStyleNone;
    int picture = 0;  // Icon, Bitmap
    // Edit: the most bytes the field holds once stored (a line break counts
    // as its two bytes CR LF); 0 for no limit.
    int limit = 0;
};

struct DialogResource {
    int id;
    std::string_view caption;
    std::string_view fontFace;
    int fontPoints;
    int width, height;  // of the client area
    std::span<const ControlResource> controls;
    DialogPlacement placement = DialogPlacement::Centred;
    int x = 0, y = 0;     // with DialogPlacement::Explicit
    bool topmost = false;  // kept above the other windows
};

// The dialogs of the program by resource number; null for an unknown one.
const DialogResource* FindDialogResource(int id);

}  // namespace vantory
