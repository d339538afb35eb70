/*
 * Builds a sprite over its background in a scratch picture, then copies the finished cell to the
 * target in one step.
 */
#include "platform/Sprite.h"

namespace vantory::platform {

QRect ComposeSprite(const Picture& background, QPoint at, const Sprite& sprite, Picture& scratch) {
    const QRect cell = QRect(QPoint(0, 0), sprite.Size()).intersected(scratch.Rect());
    scratch.CopyFrom(background, QRect(at, cell.size()), {0, 0});
    // A background byte of 200 stays 200 under white (255) and becomes 0 under black, ready for
    // the OR.
    scratch.CopyFrom(sprite.mask, cell, {0, 0}, RasterOp::And);
    scratch.CopyFrom(sprite.image, cell, {0, 0}, RasterOp::Or);
    return cell;
}

void DrawSprite(const Picture& background, QPoint at, const Sprite& sprite, Picture& scratch,
                Picture& target) {
    const QRect cell = ComposeSprite(background, at, sprite, scratch);
    target.CopyFrom(scratch, cell, at);
}

}  // namespace vantory::platform
