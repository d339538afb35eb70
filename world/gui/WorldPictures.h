#pragma once
// The World Time View's 30 pictures, loaded from the bundle at set-up: the
// night and day maps and the sprite pairs of the home marker, boat and plane,
// found by their picture numbers.

#include "platform/Sprite.h"
#include "world/core/CellDraw.h"

#include <map>

namespace vantory {

class WorldPictures final {
public:
    // Loads every picture; Loaded() says whether all were found.
    static WorldPictures Load();

    bool Loaded() const { return loaded_; }
    const platform::Picture& NightMap() const { return night_; }
    const platform::Picture& DayMap() const { return day_; }
    const platform::Sprite& HomeMarker() const { return home_; }
    // The sprite of a pair; an empty sprite for a pair not loaded.
    const platform::Sprite& SpriteOf(SpritePictures pair) const;

private:
    platform::Picture night_;
    platform::Picture day_;
    platform::Sprite home_;
    std::map<int, platform::Sprite> sprites_;  // by image number
    platform::Sprite none_;
    bool loaded_ = false;
};

// ":/world/N.png".
QString WorldPicturePath(int number);

}  // namespace vantory
