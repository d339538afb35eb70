/*
 * Keeps the list's lines as slot numbers and steps the export through them.
 */
#include "contacts/core/ContactLines.h"

#include <numeric>

namespace vantory {

void ContactLines::Reset() {
    selectedIndex = kNoLine;
    ordering_.Reset();
}

void ContactLines::ShowSlots(std::int32_t count) {
    // A negative count gives an empty list; cast to size_t unchecked it would ask for an enormous
    // one.
    lines_.resize(static_cast<std::size_t>(count < 0 ? 0 : count));
    std::iota(lines_.begin(), lines_.end(), 0);
}

int ContactLines::SlotAt(int position) const {
    return position >= 0 && position < Count() ? lines_[static_cast<std::size_t>(position)] : kNoLine;
}

int ContactLines::PositionOf(int slot) const {
    for (std::size_t i = 0; i < lines_.size(); ++i)
        if (lines_[i] == slot) return static_cast<int>(i);
    return kNoLine;
}

void ContactLines::Sort(const SlotTextComparison& texts) { ordering_.Sort(lines_, texts); }

void ContactLines::HeadingClicked(int column, const SlotTextComparison& texts) {
    ordering_.HeadingClicked(column);
    Sort(texts);
}

int ContactLines::NextExportEntry() {
    const int slot = SlotAt(selectedIndex);
    if (slot == kNoLine) {
        // From selectedIndex 0 with 3 lines, three calls answer slots and leave it at 3; the
        // fourth ends here. A call with no line selected (-1) ends here at once.
        selectedIndex = kExportDone;
        return kNoLine;
    }
    ++selectedIndex;
    return slot;
}

}  // namespace vantory
