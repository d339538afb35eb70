#pragma once
// The window sizes of the program are outer sizes on a desktop whose caption
// bar was 20 pixels high. Today the window manager draws the caption, so a
// window's own area (Qt's geometry(): tool bars and client) is the outer
// height less 20 with the width unchanged, and a position is that of the outer
// frame (QWidget::move). Under a server without a window manager the frame
// and the window coincide; the convention is the same.

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace vantory::platform {

inline constexpr int kLegacyCaptionHeight = 20;

// Outer size -> the size of the window's own area, and back.
QSize OwnSizeForOuter(QSize outer);
QSize OuterSizeForOwn(QSize own);

// The window's outer rectangle: its frame position and its outer size.
QRect OuterRect(const QWidget& window);

// Moves the frame to `outer.topLeft()` and gives the window's own area the
// size for `outer.size()`; a fixed-size window gets the new fixed size.
void SetOuterRect(QWidget& window, const QRect& outer);

}  // namespace vantory::platform
