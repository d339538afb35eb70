#include "platform/ScreenWindow.h"

#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>

namespace vantory::platform {

ScreenWindow::ScreenWindow(QWidget* parent) : QWidget(parent) {
    // Every pixel comes from the screen picture: Qt need not erase first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ScreenWindow::ScreenChanged(const QRect& area) {
    QRegion changed(area.intersected(rect()));
    // Inside a paint event the part being painted is copied anyway; asking
    // for it again would repaint for ever.
    if (painting_) changed -= paintRegion_;
    if (changed.isEmpty()) return;
    ownChanges_ += changed;
    update(changed);
}

void ScreenWindow::CopyToScreen(const Picture& source, const QRect& sourceArea, QPoint destination,
                                RasterOp op) {
    screen_.CopyFrom(source, sourceArea, destination, op);
    ScreenChanged(QRect(destination, sourceArea.size()));
}

void ScreenWindow::FillScreen(const QRect& area, QColor colour) {
    screen_.Fill(area, colour);
    ScreenChanged(area);
}

QRect ScreenWindow::TextOnScreen(QPoint topLeft, const QString& text, const QFont& font,
                                 QColor colour, QColor background) {
    const QRect cell = screen_.Text(topLeft, text, font, colour, background);
    ScreenChanged(cell);
    return cell;
}

void ScreenWindow::Invalidate(const QRect& area) {
    const QRect clipped = area.isNull() ? rect() : area.intersected(rect());
    ownChanges_ -= clipped;
    update(clipped);
}

void ScreenWindow::PaintScreen(const QRect&) {}

void ScreenWindow::paintEvent(QPaintEvent* event) {
    const QRegion region = event->region();
    // Only a repaint that is not wholly one of our own screen writes asks the
    // window to compose its picture.
    const QRegion asked = region - ownChanges_;
    ownChanges_ -= region;
    if (!asked.isEmpty() && !painting_) {
        painting_ = true;
        paintRegion_ = region;
        PaintScreen(asked.boundingRect());
        painting_ = false;
    }
    QPainter painter(this);
    for (const QRect& r : region) painter.drawImage(r, screen_.Image(), r);
}

void ScreenWindow::resizeEvent(QResizeEvent* event) {
    const QSize size = event->size();
    if (size != screen_.Size() && !size.isEmpty()) {
        Picture grown(size.width(), size.height());
        grown.CopyFrom(screen_, QPoint(0, 0));
        screen_ = std::move(grown);
    }
    QWidget::resizeEvent(event);
}

}  // namespace vantory::platform
