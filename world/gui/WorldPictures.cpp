/*
 * Loads the view's maps and sprites by picture number and keeps them for drawing. Load carries on
 * past a failure and records the outcome in one flag, so Loaded() should be asked before the
 * pictures are used.
 */
#include "world/gui/WorldPictures.h"

#include "resources/Resources.h"

#include <array>

namespace vantory {
namespace {

constexpr int kNightMap = 67;
constexpr int kDayMap = 68;
constexpr SpritePictures kHome {72, 73};
// Pair numbers need not be neighbours, as 129 and 159 show. Image numbers must be unique, since
// they key the sprite map.
constexpr std::array<SpritePictures, 13> kVehicles {{
    {60, 61}, {510, 511}, {55, 56}, {508, 509}, {500, 501}, {502, 503}, {504, 505}, {506, 507},
    {23, 24}, {66, 69}, {65, 70}, {129, 159}, {74, 75},
}};

platform::Sprite LoadSprite(SpritePictures pair, bool& ok) {
    platform::Sprite sprite {platform::Picture::Load(WorldPicturePath(pair.image)),
                             platform::Picture::Load(WorldPicturePath(pair.mask))};
    // Once false, ok stays false through later sprites.
    ok = ok && !sprite.image.IsNull() && sprite.mask.Size() == sprite.image.Size();
    return sprite;
}

}  // namespace

QString WorldPicturePath(int number) {
    // Done before a path is handed out, so the resources are there when it is opened.
    EnsureBitmapResources();
    return QStringLiteral(":/world/%1.png").arg(number);
}

WorldPictures WorldPictures::Load() {
    WorldPictures p;
    bool ok = true;
    p.night_ = platform::Picture::Load(WorldPicturePath(kNightMap));
    p.day_ = platform::Picture::Load(WorldPicturePath(kDayMap));
    // Assigns ok afresh, so it must stay ahead of the sprites.
    ok = !p.night_.IsNull() && !p.day_.IsNull();
    p.home_ = LoadSprite(kHome, ok);
    for (const SpritePictures pair : kVehicles) p.sprites_[pair.image] = LoadSprite(pair, ok);
    p.loaded_ = ok;
    return p;
}

const platform::Sprite& WorldPictures::SpriteOf(SpritePictures pair) const {
    const auto found = sprites_.find(pair.image);
    return found == sprites_.end() ? none_ : found->second;
}

}  // namespace vantory
