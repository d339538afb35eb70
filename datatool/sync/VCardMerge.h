#pragma once
// The contacts vdir's cards: a new card for a contact, and the change of a
// contact written into its existing card so that every property the contact
// does not hold (a second phone, a birthday, a photo, the card's UID) stays
// as it was.

#include "contacts/core/ContactTexts.h"

#include <string>
#include <string_view>

namespace vantory::datatool {

// vCard 3.0 (what every CardDAV server takes) with the properties of
// VCardWriter.h, N always present, and UID `uid`; lines folded at 75 octets.
std::string NewCard(const ContactTexts& contact, std::string_view uid);

// `card` with the properties of every field in which `from` (what the card
// holds now) and `to` differ rewritten for `to`: the line the reader takes
// (the first, or the first marked preferred, for ADR, TEL and EMAIL) gets
// the new value and keeps its group and parameters; an emptied field loses
// that line; a field the card lacks gets a line before END:VCARD. Every other
// line stays byte for byte. The person rewrites FN and N; the comments
// replace every NOTE.
std::string MergeCard(std::string_view card, const ContactTexts& from, const ContactTexts& to);

}  // namespace vantory::datatool
