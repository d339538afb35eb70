#pragma once
// A sprite is an image and mask pair: the image is black where transparent,
// the mask black where opaque and white elsewhere. Drawing copies the
// background under the sprite into a scratch picture, ANDs the mask, ORs the
// image and copies the scratch to the target.

#include "platform/Picture.h"

namespace vantory::platform {

struct Sprite {
    Picture image;
    Picture mask;
    QSize Size() const { return image.Size(); }
};

// Leaves the sprite over `background` at `at` in `scratch`'s top-left corner
// (clipped to the scratch). Returns the area of the scratch that holds it.
QRect ComposeSprite(const Picture& background, QPoint at, const Sprite& sprite, Picture& scratch);

// ComposeSprite, then the scratch's result copied to `target` at `at`.
// `target` may be `background` itself.
void DrawSprite(const Picture& background, QPoint at, const Sprite& sprite, Picture& scratch,
                Picture& target);

}  // namespace vantory::platform
