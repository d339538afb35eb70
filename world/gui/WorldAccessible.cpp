/*
 * Describes the World Time View to a screen reader, turning the window's time, fonts and pick
 * state into names, rectangles, roles and states for items numbered by Item. The class holds no
 * copy of that state: it asks the window through Window() when queried, and reads the clock afresh
 * for a city's time. The number of items is fixed, so the pick prompt and the zone grid are marked
 * invisible when not in use instead of being removed. The rectangles repeat the positions used in
 * WorldDrawing.cpp, so a drawn item that moves there must move here too.
 */
#include "world/gui/WorldAccessible.h"

#include "base/core/Clock.h"
#include "platform/Pointer.h"
#include "world/gui/CityTimes.h"
#include "world/gui/TWorldWin.h"
#include "world/gui/WorldDrawing.h"

#include <QStringList>
#include <algorithm>

namespace vantory {
namespace {

// The length comes from the string itself, so no terminating zero is needed.
QString Latin1(const std::string& s) { return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size())); }

QString Latin1(std::string_view s) { return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size())); }

QRect TextRect(const WorldText& text, const QFont& font) {
    return QRect(QPoint(text.x, text.y), platform::TextCellSize(Latin1(text.text), font));
}

// "Hour scale: 3 to 23 in blue, 0 to 2 in black", west to east as drawn.
QString ScaleText(const WorldTimeView& time) {
    std::vector<const HourScaleEntry*> drawn;
    for (const HourScaleEntry& e : time.scale)
        if (e.drawn) drawn.push_back(&e);
    // Runs are built from neighbours, so the entries must stand in drawing order first. Sorted by
    // hour instead, 0 would come before 3 and the later day would be read out first.
    std::sort(drawn.begin(), drawn.end(), [](auto* a, auto* b) { return a->tickX < b->tickX; });
    QStringList runs;
    for (std::size_t i = 0; i < drawn.size();) {
        // i is the first and j the last entry of a run of one colour. Hours 22 and 23 in blue,
        // then 0 and 1 in black: i = 0 stops at j = 1 and gives "22 to 23 in blue", then i = 2
        // gives "0 to 1 in black". A run of one entry names its hour twice, as "5 to 5".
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
    // Squared distances need no root, and the starting value doubles as the limit. An offset of
    // (36, 48) gives 1296 + 2304 = 3600, which is not below 3600, so that city is too far. With
    // none near enough the name stays empty; of two equally near, the earlier in the table wins.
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

WorldAccessible::WorldAccessible(TWorldWin* window) : DrawnWindowAccessible(window) {}

void WorldAccessible::Install() { platform::InstallAccessibleFactory<TWorldWin, WorldAccessible>(); }

// The cast holds because the constructor accepts nothing but a TWorldWin.
const TWorldWin& WorldAccessible::Window() const { return *static_cast<const TWorldWin*>(widget()); }

QAccessibleInterface* WorldAccessible::focusChild() const {
    return Window().hasFocus() && Window().PickingHome() ? child(kHomePick) : nullptr;
}

QString WorldAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Name) return QStringLiteral("World Time View");
    if (t == QAccessible::Description)
        return QStringLiteral("The map, its hour scale and the city names are approximate; each city's item "
                              "gives its exact local time.");
    return DrawnWindowAccessible::text(t);
}

QString WorldAccessible::ItemText(int index, QAccessible::Text t) const {
    const TWorldWin& w = Window();
    const WorldTimeView& time = w.TimeShown();
    if (t == QAccessible::Description) {
        switch (index) {
        case kHomeTime: return QStringLiteral("The time at home, from this computer's clock");
        case kEarlierDay: return QStringLiteral("The day of the hours in blue");
        case kLaterDay: return QStringLiteral("The day of the hours in black");
        case kHomePick: {
            QString d = QStringLiteral("Arrow keys move the cross-hair, with Shift by an hour; Return stores the "
                                       "home, Escape cancels.");
            // Without a cross-hair position the mouse pointer stands in for it, converted from
            // screen to window coordinates because the city boxes are in the latter.
            const QString city = CityNear(w.CrossHair().value_or(w.mapFromGlobal(platform::PointerPosition())));
            if (!city.isEmpty()) d += QStringLiteral(" The cross-hair is near %1.").arg(city);
            return d;
        }
        default: return {};
        }
    }
    if (t != QAccessible::Name) return {};
    switch (index) {
    case kHomeTime: return QStringLiteral("Home time ") + Latin1(time.clock.text).trimmed();
    case kEarlierDay: return Latin1(time.earlierDay.text);
    case kLaterDay: return Latin1(time.laterDay.text);
    case kHourScale: return time.scale.empty() ? QString() : ScaleText(time);
    case kNotice: return QString::fromLatin1(kWorldNotice);
    case kHomeMarker: return QStringLiteral("Home");
    case kHomePick: return QString::fromLatin1(kHomePrompt);
    case kZoneGrid: return QStringLiteral("Time zone grid, zones -11 to 11 from west to east");
    // Cities follow the fixed items, so kFirstCity (8) becomes city 0 of kCityLabels. An index
    // below zero or past kItems must not get here, as it would be taken for a city.
    default: return CityWithLocalTime(static_cast<std::size_t>(index - kFirstCity), Now().epochSeconds);
    }
}

QRect WorldAccessible::ItemRect(int index) const {
    const TWorldWin& w = Window();
    const WorldTimeView& time = w.TimeShown();
    const WorldFonts& fonts = w.Fonts();
    switch (index) {
    case kHomeTime: return TextRect(time.clock, fonts.clock);
    case kEarlierDay: return TextRect(time.earlierDay, fonts.scale);
    case kLaterDay: return TextRect(time.laterDay, fonts.scale);
    case kHourScale: return QRect(25, kTickTop, kMapWidth, 25);
    case kNotice: return QRect(QPoint(28, 282), platform::TextCellSize(QString::fromLatin1(kWorldNotice), fonts.notice));
    // The home location is in map coordinates. Only x needs shifting, as ComposeWorld puts the map
    // at kMapLeft and row 0.
    case kHomeMarker: return QRect(w.Home().x + kMapLeft, w.Home().y, 21, 21);
    case kHomePick:
        return QRect(kHomePromptAt, platform::TextCellSize(QString::fromLatin1(kHomePrompt), fonts.prompt));
    case kZoneGrid: return QRect(25, 0, kMapWidth, kMapHeight);
    default: return CityRefreshBox(static_cast<std::size_t>(index - kFirstCity));
    }
}

QAccessible::Role WorldAccessible::ItemRole(int index) const {
    switch (index) {
    case kHomeMarker: return QAccessible::Graphic;
    case kHomePick: return QAccessible::StaticText;
    case kZoneGrid: return QAccessible::Graphic;
    default: return index >= kFirstCity ? QAccessible::ListItem : QAccessible::StaticText;
    }
}

QAccessible::State WorldAccessible::ItemState(int index) const {
    QAccessible::State s;
    const TWorldWin& w = Window();
    if (index == kHomePick) {
        s.invisible = !w.PickingHome();
        s.focusable = true;
        // Must agree with focusChild, or the item reported as focused and its own state would
        // contradict each other.
        s.focused = w.PickingHome() && w.hasFocus();
    }
    if (index == kZoneGrid) s.invisible = !w.GridShown();
    s.readOnly = true;
    return s;
}

void WorldAccessible::Refresh() { RefreshItems(0, kFirstCity); }

void WorldAccessible::PickBegan() {
    // The window must already be picking, since ItemState and focusChild ask it. The refresh goes
    // first so that the prompt's new state is dealt with before the focus moves to it.
    Refresh();
    if (Window().hasFocus()) platform::NotifyAccessible(child(kHomePick), QAccessible::Focus);
}

}  // namespace vantory
