#pragma once
// The line structure vCard and iCalendar share, for editing a file in
// place: each logical line with the physical lines it was written on, so a
// line that is not changed goes back out byte for byte.

#include "datatool/core/ContentLineText.h"

#include <string>
#include <string_view>
#include <vector>

namespace vantory::datatool {

struct ContentLine {
    std::string raw;      // the physical lines as written, line breaks included
    std::string logical;  // unfolded, without its line break
    std::string name;     // upper case, without a group ("item1.")

    // Everything before the value's colon ("item1.TEL;TYPE=CELL").
    std::string_view Prefix() const;
    std::string_view Value() const;
};

std::vector<ContentLine> SplitContentLines(std::string_view file);

// A logical line as written: folded after at most 75 octets, never inside a
// UTF-8 character, ending CR LF.
std::string FoldedLine(std::string_view logical);

// A text value escaped as both formats escape it: backslash, comma,
// semicolon and line break (LF).
std::string EscapeText(std::string_view utf8);

}  // namespace vantory::datatool
