#pragma once
// Qt does not repaint a window when its frame is raised or uncovered: it shows
// the stored pixels. The calendar and the notes window still have to look at
// the files then, so each watches its frame (raised: a z-order change) and the
// frame's native window (uncovered: an expose) through its own event filter.

#include <QPointer>
#include <QWidget>
#include <QWindow>

class QEvent;

namespace vantory {

class FrameExposureWatch final {
public:
    // Installs `filter` on `client`'s frame and its native window once each;
    // call again after the native window may have been made.
    void Watch(QWidget& client, QObject& filter);

    // True when `event`, seen by the filter on `watched`, means the frame was
    // raised or uncovered.
    bool IsExposure(const QObject* watched, const QEvent* event) const;

private:
    QPointer<QWidget> frame_;
    QPointer<QWindow> native_;
};

}  // namespace vantory
