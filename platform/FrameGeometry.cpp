#include "platform/FrameGeometry.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <algorithm>

namespace vantory::platform {
namespace {

// A move made before the window manager has put its frame on can place the
// window's own area at the point instead of the frame: Qt cannot know the
// frame yet. So the position is applied once more as soon as the frame is
// known (the window shown and framed). Under a server without a window manager no frame ever
// comes and the first move was already right; the keeper gives up after a
// while either way.
class FramePositionKeeper final : public QObject {
public:
    FramePositionKeeper(QWidget& window, QPoint framePosition)
        : QObject(&window), window_(&window), target_(framePosition) {
        setObjectName(KeeperName());
        timer_.setInterval(kPollMs);
        connect(&timer_, &QTimer::timeout, this, &FramePositionKeeper::Check);
        timer_.start();
    }

    // The newest request wins.
    static void Keep(QWidget& window, QPoint framePosition) {
        // Found by name: the class has no meta-object of its own to cast to.
        for (QObject* old : window.findChildren<QObject*>(KeeperName(), Qt::FindDirectChildrenOnly)) delete old;
        new FramePositionKeeper(window, framePosition);
    }

private:
    static QString KeeperName() { return QStringLiteral("framePositionKeeper"); }

    static constexpr int kPollMs = 25;
    static constexpr int kGiveUpAfter = 80;  // two seconds

    void Check() {
        if (!window_ || ++ticks_ > kGiveUpAfter) {
            deleteLater();
            return;
        }
        if (window_->frameGeometry() == window_->geometry()) return;  // no frame yet
        if (window_->pos() != target_) window_->move(target_);
        deleteLater();
    }

    QPointer<QWidget> window_;
    QPoint target_;
    QTimer timer_;
    int ticks_ = 0;
};

}  // namespace

QSize OwnSizeForOuter(QSize outer) {
    return {outer.width(), std::max(0, outer.height() - kLegacyCaptionHeight)};
}

QSize OuterSizeForOwn(QSize own) { return {own.width(), own.height() + kLegacyCaptionHeight}; }

QRect OuterRect(const QWidget& window) {
    return {window.pos(), OuterSizeForOwn(window.size())};
}

void SetOuterRect(QWidget& window, const QRect& outer) {
    const QSize own = OwnSizeForOuter(outer.size());
    if (window.minimumSize() == window.maximumSize())
        window.setFixedSize(own);
    else
        window.resize(own);
    window.move(outer.topLeft());
    if (window.isWindow() && window.frameGeometry() == window.geometry())
        FramePositionKeeper::Keep(window, outer.topLeft());
}

}  // namespace vantory::platform
