#pragma once
// A dialog described as data, as the 1998 dialog resources were: the dialog's
// caption, font and size, and each control with its kind, identifier, text,
// rectangle and styles. Positions and sizes are in dialog units. Descriptions
// are kept as JSON files in resources/; the layout of one file:
//
//   { "id": 900, "caption": "Vantory Software",
//     "font": { "face": "MS Sans Serif", "points": 8 },
//     "size": [287, 112],                 width, height
//     "placement": "centred" | "screenTopLeft" | [x, y],
//     "closeBox": false, "topmost": false,
//     "controls": [
//       { "kind": "pushButton", "id": 1, "text": "ok", "rect": [252, 84, 23, 21] },
//       { "kind": "text", "align": "centre", "rect": [4, 4, 280, 72], "text": "..." },
//       { "kind": "edit", "id": 503, "rect": [50, 20, 140, 14],
//         "styles": ["hscroll"], "maxLength": 99 },
//       { "kind": "icon", "picture": ":/icons/2.png", "rect": [16, 84, 0, 0] } ] }
//
// kind: pushButton, defaultPushButton, edit, checkBox, radioButton, text,
// icon, bitmap, etchedHorizontal, etchedVertical, groupBox. "id" may be left
// out for controls nobody addresses. A zero width or height takes the
// control's natural size. styles: disabled, checked, group (starts a new
// radio group), multiline, hscroll, vscroll, wantReturn, readOnly.

#include <QByteArray>
#include <QRect>
#include <QSize>
#include <QString>
#include <optional>
#include <vector>

namespace vantory::platform {

enum class ControlKind {
    PushButton,
    DefaultPushButton,
    Edit,
    CheckBox,
    RadioButton,
    Text,
    Icon,
    Bitmap,
    EtchedHorizontal,
    EtchedVertical,
    GroupBox,
};

enum class TextAlign { Left, Centre, Right };

enum ControlStyle : unsigned {
    kDisabled = 1u << 0,
    kChecked = 1u << 1,
    kGroup = 1u << 2,
    kMultiline = 1u << 3,
    kHorizontalScroll = 1u << 4,
    kVerticalScroll = 1u << 5,
    kWantReturn = 1u << 6,
    kReadOnly = 1u << 7,
};

inline constexpr int kNoControlId = -1;

struct ControlTemplate {
    ControlKind kind = ControlKind::Text;
    int id = kNoControlId;
    QString text;
    QRect units;          // left, top, width, height in dialog units
    TextAlign align = TextAlign::Left;
    unsigned styles = 0;  // ControlStyle bits
    int maxLength = 0;    // edits: characters taken at most; 0 = no limit
    QString picture;      // icon and bitmap: image file or resource path
};

enum class DialogPlacement { Centred, ScreenTopLeft, At };

struct DialogTemplate {
    int id = 0;
    QString caption;
    QString fontFace = QStringLiteral("MS Sans Serif");
    int fontPoints = 8;
    QSize units;  // client width and height in dialog units
    DialogPlacement placement = DialogPlacement::Centred;
    QPoint at;    // dialog units from the screen's top-left, for DialogPlacement::At
    bool closeBox = false;
    bool topmost = false;
    std::vector<ControlTemplate> controls;
};

struct DialogTemplateResult {
    std::optional<DialogTemplate> dialog;
    QString error;  // set when dialog is empty
};

DialogTemplateResult ParseDialogTemplate(const QByteArray& json);
// Reads a file or resource (":/dialogs/900.json") and parses it.
DialogTemplateResult LoadDialogTemplate(const QString& path);

}  // namespace vantory::platform
