#pragma once
// The titles of the contacts list's nine columns (the list's own table), in
// column order: the CSV header, and the field names in import reports.

#include "contacts/core/ContactColumns.h"

#include <array>
#include <string_view>

namespace vantory::datatool {

inline constexpr std::array<std::string_view, kContactFieldCount> kContactColumnTitles = [] {
    std::array<std::string_view, kContactFieldCount> titles{};
    for (std::size_t i = 0; i < titles.size(); ++i) titles[i] = vantory::kContactColumns[i].title;
    return titles;
}();

inline constexpr std::string_view TitleOf(ContactField f) {
    return kContactColumnTitles[static_cast<std::size_t>(f)];
}

// The most characters each field keeps: what the add/amend dialog takes
// (comments 199, as a register slot holds).
inline constexpr std::size_t LongestText(ContactField f) { return WidthsOf(f).entryWidth - 1; }

}  // namespace vantory::datatool
