#include "platform/OwnedDialog.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>
#include <vector>

namespace vantory::platform {

namespace {

const char* const kHoldCount = "vantoryDialogHolds";
const char* const kClosing = "vantoryClosing";

// The dialogs whose loops are running, innermost last, with the window each holds.
struct RunningDialog {
    QPointer<QWidget> window;
    QPointer<QDialog> dialog;
};
std::vector<RunningDialog>& Running() {
    static std::vector<RunningDialog> running;
    return running;
}

// Keeps `dialog` in the running list for the lifetime of its loop.
class RunningEntry final {
public:
    RunningEntry(QWidget* window, QDialog* dialog) : dialog_(dialog) { Running().push_back({window, dialog}); }
    ~RunningEntry() {
        auto& running = Running();
        for (auto it = running.begin(); it != running.end();) {
            if (it->dialog == dialog_ || !it->dialog) it = running.erase(it);
            else ++it;
        }
    }
    RunningEntry(const RunningEntry&) = delete;
    RunningEntry& operator=(const RunningEntry&) = delete;

private:
    QDialog* dialog_;
};

// Refuses the owner window's close while a dialog holds it.
class CloseRefuser final : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Close) {
            event->ignore();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

bool HoldsWindows(const QWidget& widget) {
    for (QObject* child : widget.children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (w && (w->isWindow() || HoldsWindows(*w))) return true;
    }
    return false;
}

// Swallows the user's input to every widget inside the held window. It covers
// the widgets that cannot be disabled because windows hang below them.
class InputBlocker final : public QObject {
public:
    explicit InputBlocker(QWidget* window) : window_(window) { qApp->installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::ContextMenu:
            break;
        default:
            return false;
        }
        auto* widget = qobject_cast<QWidget*>(watched);
        return widget && window_ && widget->window() == window_;
    }

private:
    QPointer<QWidget> window_;
};

// Holds the owner window's input for its lifetime and refuses its close.
// Its own child widgets are disabled, except those that windows hang below:
// the main window owns the working frames as Qt children, and disabling it
// would disable them all; those widgets only lose their input. Whatever was
// already disabled stays as it was.
class InputHold final {
public:
    explicit InputHold(QWidget* window) : window_(window) {
        if (!window) return;
        // Disabling takes the keyboard focus away; it comes back at the end.
        focus_ = window->focusWidget();
        DisableOwnWidgets(*window);
        blocker_ = new InputBlocker(window);
        refuser_ = new CloseRefuser(window);
        window->installEventFilter(refuser_);
        window->setProperty(kHoldCount, window->property(kHoldCount).toInt() + 1);
    }
    ~InputHold() {
        for (const QPointer<QWidget>& widget : disabled_) {
            if (widget) widget->setEnabled(true);
        }
        if (window_ && focus_ && focus_->isEnabled() && focus_->isVisible() && !window_->focusWidget())
            focus_->setFocus(Qt::OtherFocusReason);
        if (window_) {
            window_->setProperty(kHoldCount, window_->property(kHoldCount).toInt() - 1);
            delete refuser_;  // removes the filter with it
        }
        delete blocker_;
    }
    InputHold(const InputHold&) = delete;
    InputHold& operator=(const InputHold&) = delete;

private:
    void DisableOwnWidgets(QWidget& parent) {
        for (QObject* child : parent.children()) {
            auto* widget = qobject_cast<QWidget*>(child);
            if (!widget || widget->isWindow()) continue;
            if (HoldsWindows(*widget)) {
                DisableOwnWidgets(*widget);
            } else if (widget->isEnabled()) {
                widget->setEnabled(false);
                disabled_.emplace_back(widget);
            }
        }
    }

    QPointer<QWidget> window_;
    QPointer<QWidget> focus_;  // the window's focus widget when the hold began
    QPointer<CloseRefuser> refuser_;
    QPointer<InputBlocker> blocker_;
    std::vector<QPointer<QWidget>> disabled_;
};

// Ends the local loop when the dialog is hidden by any means.
class HideWatcher final : public QObject {
public:
    HideWatcher(QEventLoop& loop, QObject* parent) : QObject(parent), loop_(loop) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Minimised is not ended: MinimiseRefuser brings it back.
        if (event->type() == QEvent::Hide && !static_cast<QWidget*>(watched)->isMinimized()) loop_.quit();
        return QObject::eventFilter(watched, event);
    }

private:
    QEventLoop& loop_;
};

// A dialog is never minimised: a window manager that offers the button
// anyway takes the owner's window down with it (one transient group), and
// the program would be left without a visible window.
class MinimiseRefuser final : public QObject {
public:
    MinimiseRefuser(QWidget* owner, QObject* parent) : QObject(parent), owner_(owner) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::WindowStateChange) {
            auto* dialog = static_cast<QWidget*>(watched);
            if (dialog->isMinimized()) {
                QTimer::singleShot(0, dialog, [dialog, owner = owner_] {
                    if (owner && owner->isMinimized()) owner->showNormal();
                    dialog->showNormal();
                    dialog->raise();
                    dialog->activateWindow();
                });
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QWidget> owner_;
};

// A title, a system menu and a close box, never a minimise or maximise box;
// above our own topmost windows (the Director palette) while any is shown,
// since a dialog under one cannot be used. A topmost dialog lifts nothing:
// the next dialog opened after it would keep the stays-on-top layer, and the
// keyboard would not come back to the window the dialogs held.
Qt::WindowFlags DialogFlags(const QDialog& dialog) {
    Qt::WindowFlags flags = dialog.windowFlags() | Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    flags &= ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    for (const QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && !qobject_cast<const QDialog*>(w) && w->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
            flags |= Qt::WindowStaysOnTopHint;
    return flags;
}

// The owner shown as it was before the dialog: a window manager may have
// minimised it along with the dialog.
void ShowOwnerAgain(QWidget* window, bool wasShown) {
    if (window && wasShown && window->isMinimized()) window->showNormal();
}

}  // namespace

void OwnedDialogDriver::QueueAction(Action action) { actions_.push_back(std::move(action)); }

OwnedDialogDriver::Action OwnedDialogDriver::TakeAction() {
    ++shown_;
    if (actions_.empty()) return {};
    Action action = std::move(actions_.front());
    actions_.pop_front();
    return action;
}

bool IsInputHeldByDialog(const QWidget* window) {
    return window && window->property(kHoldCount).toInt() > 0;
}

void MarkClosing(QWidget* window) {
    if (!window) return;
    QWidget* top = window->window();
    top->setProperty(kClosing, true);
    // Innermost first; each loop ends once control is back in it.
    std::vector<QPointer<QDialog>> held;
    for (const RunningDialog& entry : Running())
        if (entry.window == top && entry.dialog) held.emplace_back(entry.dialog);
    for (auto it = held.rbegin(); it != held.rend(); ++it)
        if (*it) (*it)->reject();
}

bool IsClosing(const QWidget* widget) {
    return !widget || widget->window()->property(kClosing).toBool();
}

int RunOwnedDialog(QDialog& dialog, QWidget* owner) {
    if (owner && IsClosing(owner)) return QDialog::Rejected;
    QWidget* window = owner ? owner->window() : nullptr;
    const Qt::WindowFlags flags = DialogFlags(dialog);
    if (window && dialog.parentWidget() != window)
        dialog.setParent(window, flags);
    else if (dialog.windowFlags() != flags)
        dialog.setWindowFlags(flags);
    const QPointer<QWidget> ownerWindow(window);
    const bool ownerShown = window && window->isVisible() && !window->isMinimized();
    dialog.setWindowModality(Qt::NonModal);
    dialog.setResult(QDialog::Rejected);

    QPointer<QDialog> guard(&dialog);
    QEventLoop loop;
    InputHold hold(window);
    RunningEntry entry(window, &dialog);
    auto* watcher = new HideWatcher(loop, &dialog);
    dialog.installEventFilter(watcher);
    auto* minimiseRefuser = new MinimiseRefuser(window, watcher);
    dialog.installEventFilter(minimiseRefuser);
    QObject::connect(&dialog, &QDialog::finished, &loop, &QEventLoop::quit);
    QObject::connect(&dialog, &QObject::destroyed, &loop, &QEventLoop::quit);

    dialog.show();
    dialog.raise();
    dialog.activateWindow();

    if (OwnedDialogDriver* driver = OwnedDialogDriver::Current()) {
        OwnedDialogDriver::Action action = driver->TakeAction();
        QTimer::singleShot(0, &dialog, [guard, action = std::move(action)] {
            if (guard && action) action(*guard);
            if (guard && guard->isVisible()) guard->reject();
        });
    }

    if (guard->isVisible()) loop.exec(QEventLoop::DialogExec);
    ShowOwnerAgain(ownerWindow, ownerShown);
    if (!guard) return QDialog::Rejected;
    guard->removeEventFilter(minimiseRefuser);
    guard->removeEventFilter(watcher);
    delete watcher;
    if (guard->isVisible()) guard->hide();
    return guard->result();
}

}  // namespace vantory::platform
