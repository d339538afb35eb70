/*
 * Builds the phrases by appending each part only when it applies, so separators stand just between
 * parts that are present. ShowsFlag is tested before each lookup in the colour table, which is
 * indexed by flag - 1. Colours are spoken in the order dotFlags gives them.
 */
#include "calendar/core/SpokenCalendar.h"

#include "calendar/core/DateHelpers.h"
#include "calendar/core/NoteFlag.h"

#include <array>
#include <string_view>

namespace vantory {
namespace {

constexpr std::array<std::string_view, 4> kColours{"red", "blue", "green", "purple"};

}  // namespace

std::string FlagWords(std::int32_t flag) {
    if (!ShowsFlag(flag)) return {};
    return std::string(kColours[static_cast<std::size_t>(flag - 1)]) + " flag";
}

std::string SpokenDay(const Date& date, bool today, std::int32_t flag) {
    std::string words = std::string(DayName(WeekdayOf(date))) + " " + DateLine(date);
    if (today) words += ", today";
    if (ShowsFlag(flag)) words += ", note with " + FlagWords(flag);
    return words;
}

std::string SpokenMonthMarks(bool thisMonth, const std::vector<std::int32_t>& dotFlags) {
    std::string words = thisMonth ? "current month" : "";
    std::vector<std::string_view> colours;
    for (const std::int32_t flag : dotFlags)
        if (ShowsFlag(flag)) colours.push_back(kColours[static_cast<std::size_t>(flag - 1)]);
    if (colours.empty()) return words;
    if (!words.empty()) words += ", ";
    for (std::size_t i = 0; i < colours.size(); ++i) {
        // With flags 1, 2 and 4, i = 1 adds a comma and i = 2, the last, adds "and": "red, blue
        // and purple flags".
        if (i > 0) words += i + 1 == colours.size() ? " and " : ", ";
        words += colours[i];
    }
    words += colours.size() == 1 ? " flag" : " flags";
    return words;
}

}  // namespace vantory
