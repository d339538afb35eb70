#pragma once
// The order of the contacts list: by the column of the heading last clicked,
// ties broken by person, in a direction that flips on every heading click
// whichever column it is (so the first click after opening sorts Z to A).

#include "contacts/core/SlotTextComparison.h"

#include <vector>

namespace vantory {

class ContactOrdering {
public:
    static constexpr int kColumnCount = kContactFieldCount;

    // The state when the contacts window opens: column 0, ascending.
    void Reset();
    // A heading click on `column` (0..8): flips the direction and makes the
    // column the sort column. Sort the lines afterwards.
    void HeadingClicked(int column);

    int lastSortColumn() const { return lastSortColumn_; }
    bool reverseSort() const { return reverseSort_; }

    // The line comparison for the current column and direction: negative when
    // slot a's line comes first.
    int Compare(int slotA, int slotB, const SlotTextComparison& texts) const;
    // Puts the lines (register slot numbers) into the current order.
    void Sort(std::vector<int>& lines, const SlotTextComparison& texts) const;

private:
    int lastSortColumn_ = 0;
    bool reverseSort_ = false;
};

}  // namespace vantory
