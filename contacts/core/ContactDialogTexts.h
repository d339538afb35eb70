#pragma once
// What "Apply Changes" of the add/amend dialog takes from its nine fields
// (their texts as stored bytes, line breaks CR LF): the category's first
// byte, every other text cut to what its field takes, an empty text stored as
// one space.

#include "contacts/core/ContactTexts.h"

#include <array>
#include <cstddef>
#include <string>

namespace vantory {

// The most bytes taken from each field, in ContactField order.
inline constexpr std::array<std::size_t, kContactFieldCount> kDialogTakes{1, 99, 99, 99, 29, 99, 19, 19, 199};

// `text` cut to `length` bytes; a line break is never cut in half (a CR whose
// LF falls beyond the cut goes too).
std::string CutText(const std::string& text, std::size_t length);

// The contact the dialog hands back, from the fields' texts in ContactField order.
ContactTexts TextsFromDialog(const std::array<std::string, kContactFieldCount>& fields);

}  // namespace vantory
