#pragma once
// Command 9: the Options dialog (ADeskOPTION, dialog 890).

class QWidget;

namespace vantory {

// Nothing while optionsDialogOpen is set; otherwise sets it, runs the dialog
// modal to `owner`'s window only (platform/OwnedDialog.h; null: no owner)
// and clears it when the dialog ends, however it ends. "Update All" writes
// the choices to the options file and sets directorColumns. Returns true
// when the dialog ran.
bool RunOptionsDialog(QWidget* owner);

}  // namespace vantory
