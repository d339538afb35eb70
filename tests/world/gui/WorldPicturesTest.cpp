// The World Time View's bundled pictures: sizes, the two-colour maps, and
// sprites whose image and mask agree, keep a clear border (a one-pixel move
// then never leaves a trail) and use colours the rest of the view does not.
#include "world/gui/WorldPictures.h"

#include <gtest/gtest.h>

#include <set>

namespace vantory {
namespace {

struct Pair {
    SpritePictures pictures;
    int size;
};

const Pair kPairs[] = {
    {{60, 61}, 22}, {{510, 511}, 22}, {{55, 56}, 22}, {{508, 509}, 22}, {{500, 501}, 22},
    {{502, 503}, 22}, {{504, 505}, 22}, {{506, 507}, 22}, {{23, 24}, 15}, {{66, 69}, 15},
    {{65, 70}, 15}, {{129, 159}, 15}, {{74, 75}, 10},
};

// Maps, scale, texts, grid, cities, panels.
const std::set<QRgb> kViewColours {0xff000080, 0xff008000, 0xff0000ff, 0xff00ff00, 0xff000000,
                                   0xffffffff, 0xff00ffff, 0xffc0c0c0, 0xff808080};

// `allowed`: a view colour the sprite may use all the same.
void ExpectSprite(const platform::Sprite& s, int size, int number, QRgb allowed = 0) {
    ASSERT_EQ(s.image.Size(), QSize(size, size)) << number;
    ASSERT_EQ(s.mask.Size(), QSize(size, size)) << number;
    int opaque = 0;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const QRgb mask = s.mask.Pixel(x, y), image = s.image.Pixel(x, y);
            ASSERT_TRUE(mask == 0xff000000 || mask == 0xffffffff) << number;
            const bool shown = mask == 0xff000000;
            opaque += shown;
            const bool border = x == 0 || y == 0 || x == size - 1 || y == size - 1;
            EXPECT_FALSE(shown && border) << number << " at " << x << "," << y;
            if (!shown) {
                EXPECT_EQ(image, 0xff000000) << number << " not black where transparent";
            } else if (image != allowed) {
                EXPECT_EQ(kViewColours.count(image), 0u) << number << " uses a view colour";
            }
        }
    EXPECT_GT(opaque, size) << number;
}

TEST(WorldPictures, MapsAndSpritesFitTheirUse) {
    const WorldPictures p = WorldPictures::Load();
    ASSERT_TRUE(p.Loaded());
    const struct {
        const platform::Picture& map;
        std::set<QRgb> colours;
    } maps[] = {{p.NightMap(), {0xff000080, 0xff008000}}, {p.DayMap(), {0xff0000ff, 0xff00ff00}}};
    for (const auto& m : maps) {
        ASSERT_EQ(m.map.Size(), QSize(570, 300));
        std::set<QRgb> seen;
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 570; ++x) seen.insert(m.map.Pixel(x, y));
        EXPECT_EQ(seen, m.colours);
    }
    // Day and night maps show the same land.
    for (int y = 0; y < 300; y += 7)
        for (int x = 0; x < 570; x += 3)
            ASSERT_EQ(p.NightMap().Pixel(x, y) == 0xff008000, p.DayMap().Pixel(x, y) == 0xff00ff00) << x << "," << y;
    ExpectSprite(p.HomeMarker(), 21, 72, 0xff00ffff);  // the house has an aqua door
    for (const Pair& pair : kPairs) ExpectSprite(p.SpriteOf(pair.pictures), pair.size, pair.pictures.image);
}

// Recognisable at a glance: every plane shows its cockpit window, every boat
// a sail standing above its hull.
TEST(WorldPictures, PlanesShowTheirCockpitAndBoatsTheirSail) {
    constexpr QRgb kCockpit = 0xffffff00, kSail = 0xffffffc0, kHull = 0xffff00ff;
    const WorldPictures p = WorldPictures::Load();
    ASSERT_TRUE(p.Loaded());
    for (const Pair& pair : kPairs) {
        const platform::Picture& image = p.SpriteOf(pair.pictures).image;
        int cockpit = 0, sail = 0, hull = 0, sailRows = 0, hullRows = 0;
        for (int y = 0; y < pair.size; ++y)
            for (int x = 0; x < pair.size; ++x) {
                const QRgb c = image.Pixel(x, y);
                cockpit += c == kCockpit;
                if (c == kSail) ++sail, sailRows += y;
                if (c == kHull) ++hull, hullRows += y;
            }
        if (pair.size == 22) {
            EXPECT_GE(sail, 40) << pair.pictures.image;
            ASSERT_GT(hull, 0) << pair.pictures.image;
            EXPECT_LT(sailRows / sail + 2, hullRows / hull) << pair.pictures.image;  // the sail above the hull
        } else {
            EXPECT_GE(cockpit, 1) << pair.pictures.image;
        }
    }
}

}  // namespace
}  // namespace vantory
