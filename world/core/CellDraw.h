#pragma once
// One drawing call of an animation step, performed by the window: copy the
// composed image's size x size cell at (viewX, viewY) into the scratch image;
// with a sprite, AND it with the mask picture and OR it with the image picture;
// then copy the scratch to the screen at the same place. Without a sprite the
// cell is wiped.

#include <cstdint>
#include <optional>

namespace vantory {

// Picture resource numbers of a sprite pair.
struct SpritePictures {
    std::int32_t image = 0;
    std::int32_t mask = 0;
    bool operator==(const SpritePictures&) const = default;
};

struct CellDraw {
    std::int32_t viewX = 0;
    std::int32_t viewY = 0;
    std::int32_t size = 0;
    std::optional<SpritePictures> sprite;
    bool operator==(const CellDraw&) const = default;
};

}  // namespace vantory
