#pragma once
// The nine columns of the contacts list, in ContactField order: heading and
// default width in pixels.

#include "contacts/core/ContactField.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

namespace vantory {

struct ContactColumn {
    std::string_view title;
    int defaultWidth;
};

inline constexpr std::array<ContactColumn, kContactFieldCount> kContactColumns{{
    {"Category", 18},
    {"Person", 110},
    {"Organization", 60},
    {"Address", 40},
    {"Phone", 100},
    {"email", 105},
    {"Ref 1", 75},
    {"Ref 2", 75},
    {"Comments", 800},
}};

// Widths the list could never have had (negative, or wider than any screen
// by far) come from a damaged options file; applied, they are held in this
// range, and the file is left as it is.
inline constexpr int kWidestColumn = 4000;
inline int SaneColumnWidth(std::int32_t stored) { return static_cast<int>(std::clamp<std::int32_t>(stored, 0, kWidestColumn)); }

// What each category symbol shows, for those who cannot see it, by image
// (image 0 is category 1, image 9 category 0).
inline constexpr std::array<std::string_view, 10> kCategorySymbolNames{
    "Category 1, cyan",  "Category 2, magenta", "Category 3, teal",
    "Category 4, green", "Category 5, blue",    "Category 6, yellow",
    "Category 7, red and yellow check", "Category 8, olive", "Category 9, red",
    "Category 0, dark red",
};

// The symbol of a category: index into the ten icons 21..30 (category 1 is
// image 0, ..., 9 is image 8; 0, empty and any non-digit are image 9).
inline int CategoryImage(int categoryNumber) {
    return categoryNumber >= 1 && categoryNumber <= 9 ? categoryNumber - 1 : 9;
}

}  // namespace vantory
