/*
 * Remembers the sort column and direction and orders slot numbers by comparing the texts of their
 * slots.
 */
#include "contacts/core/ContactOrdering.h"

#include <algorithm>

namespace vantory {

void ContactOrdering::Reset() {
    lastSortColumn_ = 0;
    reverseSort_ = false;
}

void ContactOrdering::HeadingClicked(int column) {
    reverseSort_ = !reverseSort_;
    lastSortColumn_ = std::clamp(column, 0, kColumnCount - 1);
}

int ContactOrdering::Compare(int slotA, int slotB, const SlotTextComparison& texts) const {
    // Swapping the slots, not the sign of the result, turns the tie-break by person round as well.
    const int first = reverseSort_ ? slotB : slotA;
    const int second = reverseSort_ ? slotA : slotB;
    const int r = texts.Compare(static_cast<ContactField>(lastSortColumn_), first, second);
    return r != 0 ? r : texts.Compare(ContactField::Person, first, second);
}

void ContactOrdering::Sort(std::vector<int>& lines, const SlotTextComparison& texts) const {
    // Lines equal in both column and person keep the order they had, in either direction.
    std::stable_sort(lines.begin(), lines.end(),
                     [&](int a, int b) { return Compare(a, b, texts) < 0; });
}

}  // namespace vantory
