#include "contacts/core/ContactOrdering.h"

#include <algorithm>

namespace vantory {
namespace {

int FoldAscii(unsigned char c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; }

}  // namespace

int CompareIgnoringAsciiCase(std::string_view a, std::string_view b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const int x = FoldAscii(static_cast<unsigned char>(a[i]));
        const int y = FoldAscii(static_cast<unsigned char>(b[i]));
        if (x != y) return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

void ContactOrdering::Reset() {
    lastSortColumn_ = 0;
    reverseSort_ = false;
}

void ContactOrdering::HeadingClicked(int column) {
    reverseSort_ = !reverseSort_;
    lastSortColumn_ = std::clamp(column, 0, kColumnCount - 1);
}

int ContactOrdering::Compare(int slotA, int slotB, const SlotTextComparison& texts) const {
    const int first = reverseSort_ ? slotB : slotA;
    const int second = reverseSort_ ? slotA : slotB;
    const int r = texts.Compare(static_cast<ContactField>(lastSortColumn_), first, second);
    return r != 0 ? r : texts.Compare(ContactField::Person, first, second);
}

void ContactOrdering::Sort(std::vector<int>& lines, const SlotTextComparison& texts) const {
    std::stable_sort(lines.begin(), lines.end(),
                     [&](int a, int b) { return Compare(a, b, texts) < 0; });
}

}  // namespace vantory
