/*
 * Builds a main window with two fixed rows of numbered tool bar buttons above a ReferencePicture,
 * which gets the mode and does all the moving work.
 */
#include "bench/reference/ReferenceWindow.h"

#include <QAction>
#include <QPainter>
#include <QToolBar>

namespace vantory::reference {
namespace {

// A 24 x 24 icon of its own for each action, as each of our buttons has.
QIcon NumberedIcon(int number) {
    QPixmap pixmap(24, 24);
    pixmap.fill(QColor(192, 192, 192));
    QPainter p(&pixmap);
    p.setPen(QColor(0, 0, 128));
    p.drawRect(2, 2, 19, 19);
    p.drawText(pixmap.rect(), Qt::AlignCenter, QString::number(number));
    return QIcon(pixmap);
}

// Numbers run on from `first`, so the second bar starts where the first one ended.
void AddBar(QMainWindow& window, int first) {
    QToolBar* bar = window.addToolBar(QStringLiteral("Bar %1").arg(first));
    bar->setMovable(false);
    bar->setIconSize(QSize(24, 24));
    for (int i = first; i < first + ReferenceWindow::kActionsPerBar; ++i)
        bar->addAction(NumberedIcon(i), QStringLiteral("Action %1").arg(i));
}

}  // namespace

ReferenceWindow::ReferenceWindow(Mode mode) {
    setWindowTitle(QString::fromLatin1(kCaption));
    AddBar(*this, 1);
    // Puts the second bar on a row of its own.
    addToolBarBreak();
    AddBar(*this, 1 + kActionsPerBar);
    // The window takes ownership of the picture.
    setCentralWidget(new ReferencePicture(mode, this));
    move(0, 0);
}

}  // namespace vantory::reference
