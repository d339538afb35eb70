#pragma once
// Which record of the contacts file is which since the last sync. Records
// have no identity of their own, but the file's operations keep the order
// of the others: a contact is added at the end, amended in place, and a
// removal closes the gap. So the longest common run of equal records of
// the old and the new list (earlier old records matched first) are the
// unchanged ones; between two of them, the new records can only be
// amendments of the old ones in the same gap, paired in order by the most
// fields in common (the others were removed); after the last, a new record
// pairs with an old one only when they share a person, an organization, an
// address, a phone or an email (weighted), and the rest were added.

#include "contacts/core/ContactTexts.h"

#include <span>
#include <vector>

namespace vantory::datatool {

struct RecordAlignment {
    // For each old record: the index of its new record (equal or amended),
    // or -1 when it was removed.
    std::vector<int> newIndexOfOld;
    // New records that are none of the old ones, in file order.
    std::vector<int> added;
};

RecordAlignment AlignRecords(std::span<const ContactTexts> before, std::span<const ContactTexts> after);

}  // namespace vantory::datatool
