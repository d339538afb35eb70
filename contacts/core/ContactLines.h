#pragma once
// The lines of the contacts list: each one a register slot number, in the
// list's current order, with the position last selected. The list shows the
// slots' texts when it draws; the lines keep no copies.

#include "contacts/core/ContactOrdering.h"

#include <cstdint>
#include <vector>

namespace vantory {

class ContactLines {
public:
    static constexpr int kNoLine = -1;
    static constexpr int kExportDone = -99;  // selectedIndex once the export has run past the last line

    // The window's opening state: no line selected, column 0 ascending.
    void Reset();
    // One line per slot 0..count-1, in slot order.
    void ShowSlots(std::int32_t count);
    void Append(int slot) { lines_.push_back(slot); }

    int Count() const { return static_cast<int>(lines_.size()); }
    // The slot of the line at `position`, or kNoLine.
    int SlotAt(int position) const;
    const std::vector<int>& Lines() const { return lines_; }
    // The position of the line of `slot`, or kNoLine.
    int PositionOf(int slot) const;

    // Sorts by the current column and direction.
    void Sort(const SlotTextComparison& texts);
    // A heading click: the direction flips and `column` becomes the sort
    // column (recorded here, so it holds even when there is nothing to compare).
    void HeadingClicked(int column, const SlotTextComparison& texts);
    const ContactOrdering& Ordering() const { return ordering_; }

    int selectedIndex = kNoLine;

    // The export's cursor: the slot of the line at selectedIndex, moving on;
    // kNoLine and selectedIndex = kExportDone after the last.
    int NextExportEntry();

private:
    std::vector<int> lines_;
    ContactOrdering ordering_;
};

}  // namespace vantory
