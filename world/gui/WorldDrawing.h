#pragma once
// The drawing of the World Time View, as functions of its state: the full
// picture composed from the time model, the zone grid, the city names and the
// cell of one animation step. The window decides when each runs and what of
// it reaches the screen.

#include "platform/Picture.h"
#include "world/core/CellDraw.h"
#include "world/core/WorldTimeModel.h"
#include "world/gui/TextStamps.h"
#include "world/gui/WorldPictures.h"

#include <QFont>

namespace vantory {

// The fonts of the view, made once.
struct WorldFonts {
    QFont scale;   // hour scale and day names: "MS Sans Serif" 10
    QFont zones;   // zone labels: "MS Sans Serif" 11
    QFont notice;  // "MS Sans Serif" 12
    QFont prompt;  // home-pick prompt: "MS Sans Serif" 14
    QFont clock;   // "MS Sans Serif" 21, weight 600
    // "Arial" 12, at the face's own width: squeezed to 4-pixel characters
    // its letters broke apart or ran together.
    QFont cities;
    static WorldFonts Make();
};

// The fonts with the stamps of the texts drawn in them.
struct WorldTexts {
    WorldFonts fonts = WorldFonts::Make();
    TextStamps stamps;
    // `font` is one of `fonts`.
    QRect Draw(platform::Picture& target, QPoint topLeft, const QString& text, const QFont& font, QColor colour,
               QColor background = QColor()) {
        return stamps.Draw(target, topLeft, text, font, colour, background);
    }
};

inline constexpr char kWorldNotice[] = "Times and locations are only approximate or may be incorrect.";
inline constexpr char kHomePrompt[] = "Click on the screen where HOME is for the current Time";
inline constexpr QPoint kHomePromptAt {250, 12};

// Night map, day band, the three panels, hour scale, day names, clock text,
// notice and home marker, in that order, into `composed` (at least 620 x 345);
// the marker is combined in `scratch`.
void ComposeWorld(platform::Picture& composed, platform::Picture& scratch, const WorldTimeView& time,
                  HomeLocation home, const WorldPictures& pictures, WorldTexts& texts);

// The dotted zone grid with its labels. Returns the area drawn.
QRect DrawZoneGrid(platform::Picture& target, WorldTexts& texts);

// Draws every city name; `refresh` is called with each name's refresh box,
// widened to the name where the name runs past it.
template <class Refresh>
void DrawCityNames(platform::Picture& target, WorldTexts& texts, Refresh refresh);
QRect DrawCityName(platform::Picture& target, WorldTexts& texts, std::size_t index);  // the cell drawn
QRect CityRefreshBox(std::size_t index);

// One animation cell: `composed`'s cell through `scratch`, with the sprite
// ANDed and ORed in when there is one. Returns the scratch area holding it.
QRect ComposeCell(const platform::Picture& composed, const CellDraw& cell, const WorldPictures& pictures,
                  platform::Picture& scratch);

}  // namespace vantory

#include "world/core/CityTable.h"

template <class Refresh>
void vantory::DrawCityNames(platform::Picture& target, WorldTexts& texts, Refresh refresh) {
    for (std::size_t i = 0; i < kCityLabels.size(); ++i) {
        const QRect drawn = DrawCityName(target, texts, i);
        refresh(CityRefreshBox(i) | drawn);
    }
}
