#pragma once
// One note as an exchange file carries it: its date, its flag and its text
// in UTF-8 with LF line breaks, and its place in the file.

#include "calendar/core/Date.h"

#include <cstdint>
#include <string>

namespace vantory::datatool {

struct PortableNote {
    int number = 0;  // event, from 1
    Date date;
    std::int32_t flag = 0;  // 0..4, or kFlagNotChosen when the file names none
    std::string text;

    bool operator==(const PortableNote&) const = default;
};

}  // namespace vantory::datatool
