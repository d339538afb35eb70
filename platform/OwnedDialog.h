#pragma once
// Runs a dialog modal to its owner's window only. Qt's window modality blocks
// every window whose parent chain reaches the owner, which would freeze the
// working frames and the Director palette; so instead the owner's own input
// (its child widgets, not its child windows) is disabled and its close is
// refused until the dialog ends, however it ends.

#include "platform/CurrentWhileAlive.h"

#include <QDialog>
#include <QPointer>
#include <QtGlobal>
#include <deque>
#include <functional>
#include <utility>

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

// A window that is shut down while one of its dialogs or boxes runs goes away
// under that dialog's loop, with the handler that opened it still on the
// stack. MarkClosing, called before the window is taken away, ends every
// dialog that `window`'s window holds and marks it, so that no further
// dialog shows for it (RunOwnedDialog returns Rejected at once) and its
// handlers can tell, after each nested loop, that they must stop.
void MarkClosing(QWidget* window);
// True for a null widget or one whose window was marked closing.
bool IsClosing(const QWidget* widget);

// Taken by a handler before it runs a nested loop (a message box, a dialog,
// a file dialog). Closing() afterwards: the window went away or is going, so
// the handler returns at once and touches nothing of it.
class ClosingGuard final {
public:
    explicit ClosingGuard(QWidget* window) : window_(window) {}
    bool Closing() const { return IsClosing(window_.data()); }

private:
    QPointer<QWidget> window_;
};

// A dialog on the heap behind a guarded pointer. Run re-parents it to its
// owner's window, so when that window is deleted under the dialog's loop the
// dialog goes with it and the pointer reads null, where a dialog on the stack
// would be deleted twice. Whatever is left is deleted with this object.
template <class Dialog>
class GuardedDialog final {
public:
    template <class... Args>
    explicit GuardedDialog(Args&&... args) : dialog_(new Dialog(std::forward<Args>(args)...)) {}
    // Takes over a dialog made elsewhere.
    struct Adopt {};
    GuardedDialog(Adopt, Dialog* dialog) : dialog_(dialog) {}
    ~GuardedDialog() { delete dialog_.data(); }
    GuardedDialog(const GuardedDialog&) = delete;
    GuardedDialog& operator=(const GuardedDialog&) = delete;

    // The dialog's result; Rejected when it was destroyed or the owner is closing.
    int Run(QWidget* owner) { return dialog_ ? RunOwnedDialog(*dialog_, owner) : QDialog::Rejected; }

    Dialog* get() const { return dialog_.data(); }
    Dialog* operator->() const { return dialog_.data(); }
    explicit operator bool() const { return !dialog_.isNull(); }

private:
    QPointer<Dialog> dialog_;
};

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
