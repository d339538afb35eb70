#pragma once
// Runs a dialog modal to its owner's window only. Qt's window modality blocks
// every window whose parent chain reaches the owner, which would freeze the
// working frames and the Director palette; so instead the owner's own input
// (its child widgets, not its child windows) is disabled and its close is
// refused until the dialog ends, however it ends.

#include "platform/CurrentWhileAlive.h"

#include <QPointer>
#include <QtGlobal>
#include <deque>
#include <functional>

class QDialog;
class QWidget;

namespace vantory::platform {

// Shows `dialog` above `owner`'s window and runs a local event loop until the
// dialog is accepted, rejected, closed, hidden or destroyed. Returns the
// dialog's result (QDialog::Accepted / Rejected; Rejected when destroyed).
// The dialog is re-parented to the owner's window (keeping its flags) so it
// stays above it. With a null owner the dialog runs without locking anything.
int RunOwnedDialog(QDialog& dialog, QWidget* owner);

// True while a dialog run by RunOwnedDialog holds `window`'s input.
bool IsInputHeldByDialog(const QWidget* window);

// While one exists, each dialog that RunOwnedDialog shows gets the next
// queued action, run inside the dialog's loop once it is shown. An action
// normally ends the dialog (accept(), reject(), close() ...); a dialog that is
// still running after its action, or that finds no action queued, is
// rejected, so a test never blocks.
class OwnedDialogDriver final : public CurrentWhileAlive<OwnedDialogDriver> {
public:
    using Action = std::function<void(QDialog&)>;

    void QueueAction(Action action);
    int DialogsShown() const { return shown_; }

    // Used by RunOwnedDialog.
    Action TakeAction();

private:
    std::deque<Action> actions_;
    int shown_ = 0;
};

}  // namespace vantory::platform
