/*
 * Finds this program's windows by exact caption and moves, shows, raises or activates them. The
 * result of FindTopLevelWindow can go straight to PlaceWindow, which works in outer rectangles
 * like WindowRect and applies position first, then visibility, then order and activation.
 */
#include "platform/TopLevelWindows.h"

#include "platform/FrameGeometry.h"

#include <QApplication>
#include <QWidget>

namespace vantory::platform {

QWidget* FindTopLevelWindow(const QString& caption, WindowSearch search) {
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget* w : windows) {
        const bool seen = w->isVisible() || search == WindowSearch::IncludeHidden;
        if (seen && w->windowTitle() == caption) return w;
    }
    return nullptr;
}

QRect WindowRect(const QWidget* window) { return window ? OuterRect(*window) : QRect(); }

void PlaceWindow(QWidget* window, const QRect& outer, WindowOrder order, Activation activation,
                 Visibility visibility) {
    if (!window) return;
    // The timers raise windows unchanged every second; a move to where the
    // window already is would only start the frame keeper's polling again.
    if (OuterRect(*window) != outer) SetOuterRect(*window, outer);
    // Hiding ends the call, so order and activation have no effect with it.
    if (visibility == Visibility::Hide) {
        window->hide();
        return;
    }
    if (visibility == Visibility::Show && !window->isVisible()) {
        const bool quiet = activation == Activation::NoActivate;
        const bool hadAttribute = window->testAttribute(Qt::WA_ShowWithoutActivating);
        // The attribute is set for this one show and put back afterwards, so that a later plain
        // show() behaves as before.
        if (quiet) window->setAttribute(Qt::WA_ShowWithoutActivating, true);
        window->show();
        if (quiet) window->setAttribute(Qt::WA_ShowWithoutActivating, hadAttribute);
    }
    // Qt counts a minimized window as visible, so the block above passes it by.
    if (window->isMinimized() && visibility == Visibility::Show) window->showNormal();
    if (order == WindowOrder::Top) window->raise();
    if (activation == Activation::Activate && window->isVisible()) window->activateWindow();
}

void SetTopmost(QWidget& window, bool topmost) {
    if (IsTopmost(window) == topmost) return;
    const bool visible = window.isVisible();
    // Changing window flags re-creates the native window and hides it.
    window.setWindowFlag(Qt::WindowStaysOnTopHint, topmost);
    // Shown again only if it was visible before, so a hidden window stays hidden.
    if (visible) window.show();
}

bool IsTopmost(const QWidget& window) {
    return window.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

}  // namespace vantory::platform
