#pragma once
// Finding a line of the contacts list from the keyboard: by the beginning of
// its sort column's text (letters typed into the list) or by a text anywhere
// in its nine fields (the find box). Texts and what is looked for are
// Windows-1252 bytes; letter case is ignored, Windows-1252's accented letters
// included. Nothing here moves a line or touches the file.

#include "contacts/core/ContactLines.h"
#include "contacts/core/ContactRegister.h"

#include <string_view>

namespace vantory {

// The first position from `from` on, going round past the last line to the
// first, whose text in `field` begins with `prefix`; kNoLine when none does
// (or `prefix` is empty). `from` outside the list starts at the first line.
int FindLineStartingWith(const ContactRegister& reg, const ContactLines& lines, ContactField field,
                         std::string_view prefix, int from);

// The same, for a line holding `text` anywhere in any of its fields.
int FindLineHolding(const ContactRegister& reg, const ContactLines& lines, std::string_view text, int from);

}  // namespace vantory
