#pragma once
// The pointer, the mouse capture, the screen size and the simple beep.
// Confinement is emulated: while a rectangle is in force, every mouse move
// that reaches the program (all of them while the mouse is captured) puts the
// pointer back inside it.

#include "platform/CurrentWhileAlive.h"

#include <QCursor>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace vantory::platform {

void Beep();

// While one exists, beeps are counted instead of sounded (tests).
class BeepCounter final : public CurrentWhileAlive<BeepCounter> {
public:
    int Count() const { return count_; }
    void Add() { ++count_; }

private:
    int count_ = 0;
};

// The primary screen's size in pixels (the desktop the windows are placed on).
QSize ScreenSize();
QRect ScreenRect();

// Mouse capture: every mouse event goes to `window` until released.
void CaptureMouse(QWidget& window);
void ReleaseMouse();
QWidget* MouseCaptureWindow();

enum class PointerShape { Arrow, CrossHair, PointingHand };
QCursor PointerCursor(PointerShape shape);
void SetPointerShape(QWidget& window, PointerShape shape);

void SetPointerPosition(QPoint screenPoint);
QPoint PointerPosition();

// Confines the pointer to `screenArea` (right and bottom edges inclusive as
// in QRect). A null rect, or one covering the screen, frees the pointer.
void ConfinePointer(const QRect& screenArea);
// The confinement in force: the screen rectangle when the pointer is free.
QRect PointerConfinement();
// Where a point inside the confinement would be moved to.
QPoint ConfinedPoint(QPoint screenPoint);

}  // namespace vantory::platform
