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
    GroupBox,
    EtchedHorizontal,   // a line `width` long
    EtchedVertical,     // a line `height` long
    Icon,               // icon resource `picture`, shown at its own size
    Bitmap,             // button picture `picture`, shown at its own size
};

enum ControlStyle : unsigned {
    kStyleNone = 0,
    kStyleDisabled = 1u << 0,
    kStyleHidden = 1u << 1,
    kStyleGroup = 1u << 2,  // starts a new radio group even right after another
};

inline constexpr int kNoControlId = -1;

struct ControlResource {
    ControlKind kind;
    int id;  // kNoControlId for static decoration
    std::string_view text;
    int x, y, width, height;
    unsigned style = kStyleNone;
    int picture = 0;  // Icon, Bitmap
};

struct DialogResource {
    int id;
    std::string_view caption;
    std::string_view fontFace;
    int fontPoints;
    int width, height;  // of the client area
    std::span<const ControlResource> controls;
};

// The dialogs of the program by resource number; null for an unknown one.
const DialogResource* FindDialogResource(int id);

}  // namespace vantory
