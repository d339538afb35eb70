#include "platform/ScreenWindow.h"

#include <QPaintEvent>
#include <QPainter>

namespace vantory::platform {

ScreenWindow::ScreenWindow(QWidget* parent) : QWidget(parent) {
    // Every pixel comes from the screen picture: Qt need not erase first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// Follows the window's size, keeping the pixels that still fit.
void ScreenWindow::FitScreen() const {
    const QSize wanted = size();
    if (wanted == screen_.Size() || wanted.isEmpty()) return;
    Picture fitted(wanted.width(), wanted.height());
    fitted.CopyFrom(screen_, QPoint(0, 0));
    screen_ = std::move(fitted);
}

Picture& ScreenWindow::Screen() {
    FitScreen();
    return screen_;
}

const Picture& ScreenWindow::Screen() const {
    FitScreen();
    return screen_;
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
    Screen().CopyFrom(source, sourceArea, destination, op);
    ScreenChanged(QRect(destination, sourceArea.size()));
}

void ScreenWindow::FillScreen(const QRect& area, QColor colour) {
    Screen().Fill(area, colour);
    ScreenChanged(area);
}

QRect ScreenWindow::TextOnScreen(QPoint topLeft, const QString& text, const QFont& font,
                                 QColor colour, QColor background) {
    const QRect cell = Screen().Text(topLeft, text, font, colour, background);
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
    const QImage& image = Screen().Image();
    for (const QRect& r : region) painter.drawImage(r, image, r);
}

}  // namespace vantory::platform
