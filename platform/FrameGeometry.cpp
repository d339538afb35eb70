#include "platform/FrameGeometry.h"

#include <QWidget>
#include <algorithm>

namespace vantory::platform {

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
}

}  // namespace vantory::platform
