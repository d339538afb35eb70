#pragma once
// Command 88: the About box (IntroBox, dialog 900).

class QWidget;

namespace vantory {

// Nothing while aboutBoxOpen is set; otherwise sets it, runs the box modal
// to `owner`'s window only (platform/OwnedDialog.h; null: no owner) and
// clears it when the box ends, however it ends ("ok", Escape, closed).
// Returns true when the box ran.
bool RunAboutBox(QWidget* owner);

}  // namespace vantory
