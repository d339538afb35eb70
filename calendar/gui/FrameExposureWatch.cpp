/*
 * Remembers a widget's frame and native window and tells which events on them count as an
 * exposure.
 */
#include "calendar/gui/FrameExposureWatch.h"

#include <QEvent>

namespace vantory {

void FrameExposureWatch::Watch(QWidget& client, QObject& filter) {
    QWidget* frame = client.window();
    // A client that is its own window has no separate frame; its native window is still watched
    // below.
    if (frame != &client && !frame_) {
        frame_ = frame;
        frame_->installEventFilter(&filter);
    }
    QWindow* native = frame->windowHandle();
    // The native window may not exist yet, and one already filtered needs no second call.
    if (!native || native == native_) return;
    native->installEventFilter(&filter);
    native_ = native;
}

bool FrameExposureWatch::IsExposure(const QObject* watched, const QEvent* event) const {
    return (watched == native_ && event->type() == QEvent::Expose) ||
           (watched == frame_ && event->type() == QEvent::ZOrderChange);
}

}  // namespace vantory
