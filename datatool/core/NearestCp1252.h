#pragma once
// UTF-8 text as the data files can hold it, in Windows-1252: a character
// the code page has is converted; one it lacks becomes its nearest letter
// where one is obvious (Ł to L, ő to o, a dash or curly quote outside the
// code page to the straight form, a full-width letter to its plain one), a
// mark that only adds an accent or has no width is dropped, and anything
// else becomes "?". Each replacement is listed, so that it can be reported.

#include <string>
#include <string_view>
#include <vector>

namespace vantory::datatool {

struct Replacement {
    std::string from;  // the character as it stood, UTF-8 (or "\\xNN" for a bad byte)
    std::string to;    // what was stored instead, UTF-8 (may be empty)

    bool operator==(const Replacement&) const = default;
};

struct Cp1252Text {
    std::string bytes;  // Windows-1252
    std::vector<Replacement> replaced;
};

Cp1252Text ToNearestCp1252(std::string_view utf8);

// "'Ł' stored as 'L'", "'😀' stored as '?'", "'◌́' left out".
std::string DescribeReplacement(const Replacement& r);

}  // namespace vantory::datatool
