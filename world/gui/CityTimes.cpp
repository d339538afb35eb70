/*
 * Turns a city index and an epoch moment into English text by looking the city's zone id up in
 * Qt's time-zone data; the labelled form wraps the plain one.
 */
#include "world/gui/CityTimes.h"

#include "world/core/CityZones.h"

#include <QDateTime>
#include <QLocale>
#include <QTimeZone>

namespace vantory {

QString CityLocalTime(std::size_t index, std::int64_t epochSeconds) {
    // An index past the table gives an empty string, while a zone Qt cannot resolve gives a
    // readable message.
    if (index >= kCityZones.size()) return {};
    const std::string_view id = kCityZones[index].zone;
    const QTimeZone zone(QByteArray(id.data(), static_cast<qsizetype>(id.size())));
    if (!zone.isValid()) return QStringLiteral("local time not known");
    const QDateTime at = QDateTime::fromSecsSinceEpoch(epochSeconds, zone);
    // English names whatever the desktop's language, as the view's own texts.
    const QLocale english(QLocale::English, QLocale::UnitedKingdom);
    // Both values go into one arg call, so a percent sign in either is never taken for a place
    // marker.
    return QStringLiteral("%1 (%2)").arg(english.toString(at, QStringLiteral("HH:mm, dddd d MMMM yyyy")),
                                         zone.abbreviation(at));
}

QString CityWithLocalTime(std::size_t index, std::int64_t epochSeconds) {
    if (index >= kCityLabels.size()) return {};
    const std::string_view name = kCityLabels[index].name;
    return QStringLiteral("%1: %2").arg(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())),
                                        CityLocalTime(index, epochSeconds));
}

}  // namespace vantory
