#include "app/director/TButtonPalette.h"

#include "app/director/ATToolbox.h"
#include "app/director/Director.h"
#include "base/gui/TBaseMain.h"
#include "base/gui/WindowClassNames.h"

#include <QCloseEvent>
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
    connect(&mainWindow, &QObject::destroyed, this, &QObject::deleteLater);
}

void TButtonPalette::closeEvent(QCloseEvent* event) {
    event->accept();
    ShutDownDirector(mainWindow_.data());
}

}  // namespace vantory
