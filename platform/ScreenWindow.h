#pragma once
// A window whose pixels are kept in a "screen picture" of its own size.
// Drawing "straight onto the screen" writes into that picture and asks Qt to
// repaint just the rectangle; the paint event only copies from the picture.
// A repaint that the window system asks for (first show, resize, Invalidate)
// runs PaintScreen first, where a window composes its picture.

#include "platform/Picture.h"

#include <QRegion>
#include <QWidget>

namespace vantory::platform {

class ScreenWindow : public QWidget {
public:
    explicit ScreenWindow(QWidget* parent = nullptr);

    // The screen picture, always of the window's current size (also before
    // the window is first shown); after writing into it call ScreenChanged.
    Picture& Screen();
    const Picture& Screen() const;
    void ScreenChanged(const QRect& area);

    // Convenience: draw onto the screen and mark the area changed.
    void CopyToScreen(const Picture& source, const QRect& sourceArea, QPoint destination,
                      RasterOp op = RasterOp::Copy);
    void FillScreen(const QRect& area, QColor colour);
    QRect TextOnScreen(QPoint topLeft, const QString& text, const QFont& font, QColor colour,
                       QColor background = QColor());

    // Asks for a window-system repaint: PaintScreen runs before the copy.
    void Invalidate(const QRect& area = QRect());

protected:
    // The window's own paint: compose the screen picture for `area`. Runs
    // inside the paint event; drawing onto the screen from here is fine.
    virtual void PaintScreen(const QRect& area);

    void paintEvent(QPaintEvent* event) override;

private:
    void FitScreen() const;

    mutable Picture screen_;
    QRegion ownChanges_;   // repaints we asked for ourselves: copy only
    QRegion paintRegion_;  // what the paint event in progress copies
    bool painting_ = false;
};

}  // namespace vantory::platform
