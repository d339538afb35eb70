/*
 * Presents the World Time View as a tree of accessible items, one level deep, under root key 0.
 * Children lists the keys that exist at the moment, Face describes one of them from the window's
 * current state, and FocusItem names the one with the focus. ChangedTexts is the only part with a
 * memory: it compares the names Face gives now with those it told last time. The window is held by
 * reference and must outlive this object.
 */
#include "world/gui/WorldItems.h"

#include "base/core/Clock.h"
#include "platform/Pointer.h"
#include "world/gui/CityTimes.h"
#include "world/gui/TWorldWin.h"
#include "world/gui/WorldDrawing.h"

#include <QStringList>
#include <algorithm>

namespace vantory {
namespace {

QString Latin1(std::string_view s) { return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size())); }

QRect TextRect(const WorldText& text, const QFont& font) {
    return QRect(QPoint(text.x, text.y), platform::TextCellSize(Latin1(text.text), font));
}

// "Hour scale: 3 to 23 in blue, 0 to 2 in black", west to east as drawn.
QString ScaleText(const WorldTimeView& time) {
    std::vector<const HourScaleEntry*> drawn;
    for (const HourScaleEntry& e : time.scale)
        if (e.drawn) drawn.push_back(&e);
    // The scale need not be stored west to east, and the grouping below only joins neighbours.
    // Pointers are sorted, so the view's own order is left alone.
    std::sort(drawn.begin(), drawn.end(), [](auto* a, auto* b) { return a->tickX < b->tickX; });
    QStringList runs;
    for (std::size_t i = 0; i < drawn.size();) {
        // Extends j while the colour stays the same. For 3 to 23 in blue and then 0 to 2 in black,
        // the first run covers positions 0 to 20 and the second 21 to 23, giving two phrases.
        std::size_t j = i;
        while (j + 1 < drawn.size() && drawn[j + 1]->label.colour == drawn[i]->label.colour) ++j;
        const bool blue = drawn[i]->label.colour == kWorldBlue;
        runs << QStringLiteral("%1 to %2 in %3")
                    .arg(drawn[i]->hour)
                    .arg(drawn[j]->hour)
                    .arg(blue ? QStringLiteral("blue") : QStringLiteral("black"));
        i = j + 1;
    }
    return QStringLiteral("Hour scale: ") + runs.join(QStringLiteral(", "));
}

// The city whose label is nearest the point, within a short way of it.
QString CityNear(QPoint at) {
    constexpr int kNear = 60;
    QString nearest;
    // Both the limit and the best so far, in squared pixels. A label centre 30 across and 40 down
    // gives 900 + 1600 = 2500 and is accepted; after that only a smaller sum replaces it.
    int best = kNear * kNear;
    for (std::size_t i = 0; i < kCityLabels.size(); ++i) {
        const QPoint d = CityRefreshBox(i).center() - at;
        const int distance = d.x() * d.x() + d.y() * d.y();
        if (distance < best) {
            best = distance;
            nearest = Latin1(kCityLabels[i].name);
        }
    }
    return nearest;
}

}  // namespace

// Items have no children of their own. The prompt and the grid are listed only while they show,
// but keys do not shift with them: city 0 keeps key 9 even when it is the seventh child.
std::vector<int> WorldItems::Children(int key) const {
    if (key != 0) return {};
    std::vector<int> keys{kHomeTime, kEarlierDay, kLaterDay, kHourScale, kNotice, kHomeMarker};
    if (window_.PickingHome()) keys.push_back(kHomePick);
    if (window_.GridShown()) keys.push_back(kZoneGrid);
    for (std::size_t i = 0; i < kCityLabels.size(); ++i) keys.push_back(CityKey(i));
    return keys;
}

// Tells only where the focus lies within the view, with 0 for the view itself; whether the window
// has the keyboard focus is not asked here.
int WorldItems::FocusItem() const { return window_.PickingHome() ? kHomePick : 0; }

// The key must be one that Children can list. Every key without a case of its own is taken for a
// city, and 0 would wrap to a huge index. Fields a case does not set keep the defaults of
// DrawnItemFace.
platform::DrawnItemFace WorldItems::Face(int key) const {
    const WorldTimeView& time = window_.TimeShown();
    const WorldFonts& fonts = window_.Fonts();
    platform::DrawnItemFace face;
    switch (key) {
    case kHomeTime:
        face.name = QStringLiteral("Home time ") + Latin1(time.clock.text).trimmed();
        face.description = QStringLiteral("The time at home, from this computer's clock");
        face.rect = TextRect(time.clock, fonts.clock);
        break;
    case kEarlierDay:
    case kLaterDay: {
        const bool earlier = key == kEarlierDay;
        const WorldText& day = earlier ? time.earlierDay : time.laterDay;
        face.name = Latin1(day.text);
        face.description =
            earlier ? QStringLiteral("The day of the hours in blue") : QStringLiteral("The day of the hours in black");
        face.rect = TextRect(day, fonts.scale);
        break;
    }
    case kHourScale:
        // With no entries the name is left empty, so that the bare words "Hour scale: " are not
        // read out.
        face.name = time.scale.empty() ? QString() : ScaleText(time);
        face.rect = QRect(kMapLeft, kTickTop, kMapWidth, 25);
        break;
    case kNotice:
        face.name = QString::fromLatin1(kWorldNotice);
        face.rect = QRect(QPoint(28, 282), platform::TextCellSize(face.name, fonts.notice));
        break;
    case kHomeMarker:
        face.role = QAccessible::Graphic;
        face.name = QStringLiteral("Home");
        face.rect = QRect(window_.Home().x + kMapLeft, window_.Home().y, 21, 21);
        break;
    case kHomePick: {
        face.name = QString::fromLatin1(kHomePrompt);
        face.description = QStringLiteral(
            "Arrow keys move the cross-hair, with Shift by an hour; Return stores "
            "the home, Escape cancels.");
        // The cross-hair if it has a position, otherwise the mouse pointer in window coordinates,
        // the same coordinates as the city boxes.
        const QString city = CityNear(window_.CrossHair().value_or(window_.mapFromGlobal(platform::PointerPosition())));
        if (!city.isEmpty()) face.description += QStringLiteral(" The cross-hair is near %1.").arg(city);
        face.rect = QRect(kHomePromptAt, platform::TextCellSize(face.name, fonts.prompt));
        face.focusable = true;
        break;
    }
    case kZoneGrid:
        face.role = QAccessible::Graphic;
        face.name = QStringLiteral("Time zone grid, zones -11 to 11 from west to east");
        face.rect = QRect(kMapLeft, 0, kMapWidth, kMapHeight);
        break;
    default: {
        const auto city = static_cast<std::size_t>(key - kFirstCity);
        face.role = QAccessible::ListItem;
        // Worked out at each call, so the time is current even if the view has not been redrawn.
        face.name = CityWithLocalTime(city, Now().epochSeconds);
        face.rect = CityRefreshBox(city);
        break;
    }
    }
    return face;
}

std::vector<int> WorldItems::ChangedTexts() {
    std::vector<int> changed;
    // Only these names follow the time shown; the notice and the marker have constant ones. Their
    // keys 1 to 4 index said_ directly, which has kHomeMarker = 6 places, so a key added here must
    // stay below that.
    for (const int key : {kHomeTime, kEarlierDay, kLaterDay, kHourScale}) {
        QString name = Face(key).name;
        // said_ starts out empty, so the first call reports every text that is not empty. Each
        // later call reports a change once, because the new name is stored before the key is
        // returned.
        if (name == said_[static_cast<std::size_t>(key)]) continue;
        said_[static_cast<std::size_t>(key)] = std::move(name);
        changed.push_back(key);
    }
    return changed;
}

}  // namespace vantory
