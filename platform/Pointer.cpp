#include "platform/Pointer.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace vantory::platform {

namespace {

// A Wayland client may not move the pointer: there the warp and the hold are
// left out (with a warning from Qt at each try otherwise), and the drag and
// the pick work on where the pointer really is.
bool CanMovePointer() { return !QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

void KeepPointerInside() {
    if (!CanMovePointer()) return;
    const QPoint now = QCursor::pos();
    const QPoint kept = ConfinedPoint(now);
    if (kept != now) QCursor::setPos(kept);
}

// Puts the pointer back inside the confinement after each mouse move the
// program sees; installed on the application while a rectangle is in force.
class ConfinementFilter final : public QObject {
public:
    QRect area;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseMove && !area.isNull()) KeepPointerInside();
        return QObject::eventFilter(watched, event);
    }
};

ConfinementFilter& Confinement() {
    static ConfinementFilter* filter = [] {
        auto* f = new ConfinementFilter;
        f->setParent(qApp);  // ends with the application
        return f;
    }();
    return *filter;
}

}  // namespace

void Beep() {
    if (BeepCounter* counter = BeepCounter::Current()) counter->Add();
    else QApplication::beep();
}

QRect ScreenRect() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect();
}

QSize ScreenSize() { return ScreenRect().size(); }

void CaptureMouse(QWidget& window) { window.grabMouse(); }

void ReleaseMouse() {
    if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
}

QWidget* MouseCaptureWindow() { return QWidget::mouseGrabber(); }

QCursor PointerCursor(PointerShape shape) {
    switch (shape) {
    case PointerShape::CrossHair: return QCursor(Qt::CrossCursor);
    case PointerShape::PointingHand: return QCursor(Qt::PointingHandCursor);
    case PointerShape::Arrow: break;
    }
    return QCursor(Qt::ArrowCursor);
}

void SetPointerShape(QWidget& window, PointerShape shape) { window.setCursor(PointerCursor(shape)); }

void SetPointerPosition(QPoint screenPoint) {
    if (CanMovePointer()) QCursor::setPos(ConfinedPoint(screenPoint));
}

QPoint PointerPosition() { return QCursor::pos(); }

void ConfinePointer(const QRect& screenArea) {
    ConfinementFilter& filter = Confinement();
    const QRect screen = ScreenRect();
    const QRect area = screenArea.normalized();
    const bool free = screenArea.isNull() || area.contains(screen);
    if (free) {
        if (!filter.area.isNull()) qApp->removeEventFilter(&filter);
        filter.area = QRect();
        return;
    }
    if (filter.area.isNull()) qApp->installEventFilter(&filter);
    filter.area = area;
    KeepPointerInside();
}

QRect PointerConfinement() {
    const QRect area = Confinement().area;
    return area.isNull() ? ScreenRect() : area;
}

QPoint ConfinedPoint(QPoint screenPoint) {
    const QRect area = Confinement().area;
    if (area.isNull() || area.isEmpty()) return screenPoint;
    return {std::clamp(screenPoint.x(), area.left(), area.right()),
            std::clamp(screenPoint.y(), area.top(), area.bottom())};
}

}  // namespace vantory::platform
