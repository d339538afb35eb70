#pragma once
// The names under which a note's flag travels in an exchange file (as an
// iCalendar CATEGORIES value) and appears in reports.

#include <cstdint>
#include <optional>
#include <string_view>

namespace vantory::datatool {

// "No flag", "Red", "Blue", "Green", "Purple" for 0..4; nullopt otherwise.
std::optional<std::string_view> FlagName(std::int32_t flag);

// The flag of a name above, compared without regard to case.
std::optional<std::int32_t> FlagOfName(std::string_view name);

}  // namespace vantory::datatool
