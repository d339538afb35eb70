/*
 * Maps note flags to names and back through one array, where a name's position is its flag value.
 * Reordering the names would therefore change what both directions mean. A number outside the
 * array or an unlisted name gives nullopt.
 */
#include "datatool/core/NoteFlagNames.h"

#include <array>
#include <cctype>

namespace vantory::datatool {
namespace {

constexpr std::array<std::string_view, 5> kNames{"No flag", "Red", "Blue", "Green", "Purple"};

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // The casts matter because tolower is undefined for negative values other than EOF.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace

std::optional<std::string_view> FlagName(std::int32_t flag) {
    if (flag < 0 || flag >= static_cast<std::int32_t>(kNames.size())) return std::nullopt;
    return kNames[static_cast<std::size_t>(flag)];
}

std::optional<std::int32_t> FlagOfName(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (SameIgnoringCase(name, kNames[i])) return static_cast<std::int32_t>(i);
    return std::nullopt;
}

}  // namespace vantory::datatool
