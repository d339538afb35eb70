/*
 * Paints the World Time View in layers: ComposeWorld builds the whole picture in memory, the grid
 * and city names can be drawn over a target separately, and ComposeCell prepares one animation
 * step from the composed picture. Fonts and text stamps are shared through WorldTexts. The scratch
 * picture is overwritten by both ComposeWorld and ComposeCell, so its content must be used before
 * the next call. Functions that return a rectangle tell the caller which area they touched or
 * filled.
 */
#include "world/gui/WorldDrawing.h"

#include "platform/Fonts.h"
#include "world/core/ZoneGrid.h"

namespace vantory {
namespace {

using platform::SystemColour;

QColor ColourOf(TextColour c) { return QColor(c.red, c.green, c.blue); }
QString Latin1(std::string_view text) { return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())); }

void Text(platform::Picture& p, WorldTexts& texts, const WorldText& t, const QFont& font) {
    texts.Draw(p, QPoint(t.x, t.y), QString::fromLatin1(t.text), font, ColourOf(t.colour));
}

// A raised panel; the highlight on its left edge and the shadow on its right
// run 301 pixels where a strip meets the bottom one.
void Panel(platform::Picture& p, const QRect& r, int leftLength, int rightLength) {
    const QColor highlight = platform::SystemColourValue(SystemColour::ButtonHighlight);
    const QColor shadow = platform::SystemColourValue(SystemColour::ButtonShadow);
    p.Fill(r, SystemColour::ButtonFace);
    p.HorizontalLine(r.x() + 1, r.y() + 1, r.width() - 2, highlight);
    p.VerticalLine(r.x(), r.y() + 1, leftLength, highlight);
    p.VerticalLine(r.x() + r.width() - 1, r.y() + 1, rightLength, shadow);
}

}  // namespace

WorldFonts WorldFonts::Make() {
    const QString sans = QStringLiteral("MS Sans Serif");
    // The values fill the fields by position: scale, zones, notice, prompt, clock, cities. All are
    // QFont, so a changed order would still compile and give texts the wrong font.
    return {platform::MakeFont(sans, 10), platform::MakeFont(sans, 11), platform::MakeFont(sans, 12),
            platform::MakeFont(sans, 14), platform::MakeFont(sans, 21, 600),
            platform::MakeFont(QStringLiteral("Arial"), 12)};
}

void ComposeWorld(platform::Picture& composed, platform::Picture& scratch, const WorldTimeView& time,
                  HomeLocation home, const WorldPictures& pictures, WorldTexts& texts) {
    // The night map goes down whole and the day map replaces columns of it, so with no day band
    // the map is all night.
    composed.CopyFrom(pictures.NightMap(), QPoint(kMapLeft, 0));
    for (const MapRange& band : time.dayBand)
        composed.CopyFrom(pictures.DayMap(), QRect(band.first, 0, band.last - band.first + 1, kMapHeight),
                          QPoint(kMapLeft + band.first, 0));

    // The panels overlap at the corners and later ones win: the side strips cover the ends of the
    // bottom panel, the right one from x = 595 where the bottom one runs to 599. The scale and
    // clock texts must come after them or be painted over.
    Panel(composed, QRect(0, 300, 600, 45), 43, 44);
    Panel(composed, QRect(0, 0, 25, 345), 343, 301);
    Panel(composed, QRect(595, 0, 25, 345), 301, 344);

    for (const HourScaleEntry& entry : time.scale) {
        if (!entry.drawn) continue;
        Text(composed, texts, entry.label, texts.fonts.scale);
        // The tick takes its entry's colour, so each day's ticks match its hours.
        composed.VerticalLine(entry.tickX, kTickTop, kTickBottom - kTickTop, ColourOf(entry.label.colour));
    }
    Text(composed, texts, time.earlierDay, texts.fonts.scale);
    Text(composed, texts, time.laterDay, texts.fonts.scale);
    Text(composed, texts, time.clock, texts.fonts.clock);
    texts.Draw(composed, QPoint(28, 282), QString::fromLatin1(kWorldNotice), texts.fonts.notice, ColourOf(kWorldAqua));

    // Last, because the marker is combined with what composed already holds beneath it.
    platform::DrawSprite(composed, QPoint(home.x + kMapLeft, home.y), pictures.HomeMarker(), scratch, composed);
}

QRect DrawZoneGrid(platform::Picture& target, WorldTexts& texts) {
    const QColor white = ColourOf(kWorldWhite);
    QRect drawn;
    for (const ZoneLine& line : kZoneLines) {
        target.VerticalLine(line.x, line.top, line.bottom - line.top, white, platform::LineStyle::Dotted);
        // The row at bottom is not part of the line: top 10 and bottom 50 give 40 rows, 10 to 49.
        // The first union starts from a null rectangle, which adds nothing.
        drawn |= QRect(line.x, line.top, 1, line.bottom - line.top);
        drawn |= texts.Draw(target, QPoint(line.labelX, line.labelY), Latin1(line.label), texts.fonts.zones, white);
    }
    return drawn;
}

QRect DrawCityName(platform::Picture& target, WorldTexts& texts, std::size_t index) {
    const CityLabel& city = kCityLabels[index];
    return texts.Draw(target, QPoint(city.textX, city.textY), Latin1(city.name), texts.fonts.cities, ColourOf(kWorldWhite),
                ColourOf(kWorldBlack));
}

// Also gives the accessible items their city rectangles and the centres for finding the nearest
// city, so a change here reaches beyond repainting.
QRect CityRefreshBox(std::size_t index) {
    const CityLabel& city = kCityLabels[index];
    return {city.boxX, city.textY, city.boxWidth, kCityBoxHeight};
}

QRect ComposeCell(const platform::Picture& composed, const CellDraw& cell, const WorldPictures& pictures,
                  platform::Picture& scratch) {
    const QRect area(0, 0, cell.size, cell.size);
    scratch.CopyFrom(composed, QRect(cell.viewX, cell.viewY, cell.size, cell.size), QPoint(0, 0));
    if (cell.sprite) {
        // The north-west plane is smaller than its cell: it sits in the cell's corner.
        const platform::Sprite& sprite = pictures.SpriteOf(*cell.sprite);
        // The mask must go first. Where it is 0x00 the background is cleared and the OR puts in
        // the image; where it is 0xFF and the image 0x00, a background of 0x5A stays 0x5A. In the
        // opposite order the mask would erase the sprite.
        scratch.CopyFrom(sprite.mask, QPoint(0, 0), platform::RasterOp::And);
        scratch.CopyFrom(sprite.image, QPoint(0, 0), platform::RasterOp::Or);
    }
    return area;
}

}  // namespace vantory
