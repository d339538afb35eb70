#pragma once
// Contacts as vCard 4.0 (RFC 6350), one card per contact in the given order:
//   FN and N        person (N split as "Family, Given", else at the last blank)
//   ORG             organization
//   ADR             address, the whole text in the street component
//   TEL, EMAIL      phone, email
//   X-VANTORY-CATEGORY  category (CATEGORIES names groups, which the one
//                   digit is not)
//   NOTE            comments
//   X-VANTORY-REF1  ref1;  X-VANTORY-REF2  ref2
// Empty texts give no property (FN always stands, as vCard requires). Texts
// go from Windows-1252 to UTF-8, CR LF inside a text becomes the escape \n;
// lines end with CR LF and are not folded (long lines are allowed, and older
// readers such as abook lose folded continuations).

#include "contacts/core/ContactTexts.h"
#include "datatool/core/ContactView.h"

#include <span>
#include <string>

namespace vantory::datatool {

inline constexpr char kCategoryProperty[] = "X-VANTORY-CATEGORY";
inline constexpr char kRef1Property[] = "X-VANTORY-REF1";
inline constexpr char kRef2Property[] = "X-VANTORY-REF2";

std::string WriteVCards(std::span<const ContactTexts> contacts);
// One card, appended to `out` (a long export is written in pieces).
void AppendVCard(std::string& out, const ContactView& contact);
inline void AppendVCard(std::string& out, const ContactTexts& contact) { AppendVCard(out, ViewOf(contact)); }

}  // namespace vantory::datatool
