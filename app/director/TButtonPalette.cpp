/*
 * Builds the palette around its tool box and ties it to the main window by signals: a button's
 * command goes straight to Command(), and the end of the main window deletes the palette. F6 moves
 * the keyboard in and out by way of one remembered window. A close is accepted and then handed to
 * ShutDownDirector.
 */
#include "app/director/TButtonPalette.h"

#include "app/director/ATToolbox.h"
#include "app/director/Director.h"
#include "base/gui/TBaseMain.h"
#include "base/gui/WindowClassNames.h"

#include "base/gui/VantoryButtonGadget.h"

#include <QApplication>
#include <QCloseEvent>
#include <QShortcut>
#include <QVBoxLayout>

namespace vantory {

TButtonPalette::TButtonPalette(TBaseMain& mainWindow, ATToolbox* toolbox)
    : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      mainWindow_(&mainWindow), toolbox_(toolbox) {
    setObjectName(kDirectorPaletteClass.toString());
    setWindowTitle(kCaption.toString());
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_AlwaysShowToolTips);  // it is never activated, and the main frame may be hidden
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(toolbox_);
    connect(toolbox_, &ATToolbox::commandSelected, &mainWindow, &TBaseMain::Command);
    // The palette has no parent widget, so this connection is what takes it down with the main
    // window.
    connect(&mainWindow, &QObject::destroyed, this, &QObject::deleteLater);
    auto* f6 = new QShortcut(QKeySequence(Qt::Key_F6), this);
    // With the default window scope F6 would work only while the palette is active, so it could
    // never bring the keyboard in.
    f6->setContext(Qt::ApplicationShortcut);
    connect(f6, &QShortcut::activated, this, &TButtonPalette::ToggleKeyboardFocus);
}

void TButtonPalette::ToggleKeyboardFocus() {
    if (isActiveWindow()) {
        // The remembered window may have been destroyed or hidden meanwhile, for example by
        // command 27; the keyboard then stays in the palette.
        if (cameFrom_ && cameFrom_->isVisible()) cameFrom_->activateWindow();
        return;
    }
    cameFrom_ = QApplication::activeWindow();
    raise();
    activateWindow();
    for (VantoryButtonGadget* button : toolbox_->Buttons())
        if (button->focusPolicy() != Qt::NoFocus) {
            button->setFocus(Qt::TabFocusReason);
            break;
        }
}

void TButtonPalette::closeEvent(QCloseEvent* event) {
    event->accept();
    ShutDownDirector(mainWindow_.data());
}

}  // namespace vantory
