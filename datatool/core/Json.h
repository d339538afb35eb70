#pragma once
// A JSON string literal of a UTF-8 text (quotes included).

#include <string>
#include <string_view>

namespace vantory::datatool {

std::string JsonString(std::string_view utf8);

}  // namespace vantory::datatool
