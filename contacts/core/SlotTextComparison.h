#pragma once
// The locale-aware, case-insensitive comparison of one text of two register
// slots. The platform provides it (the window compares collation keys it
// computes once per sort); the core only orders lines with it.

#include "contacts/core/ContactField.h"
#include "contacts/core/ContactRegister.h"

#include <functional>
#include <string_view>
#include <utility>

namespace vantory {

class SlotTextComparison {
public:
    virtual ~SlotTextComparison() = default;
    // Negative when slot a's text sorts before slot b's, 0 when they are equal.
    virtual int Compare(ContactField field, int slotA, int slotB) const = 0;
};

// A comparison of the texts themselves, for callers without collation keys.
class PlainTextComparison final : public SlotTextComparison {
public:
    using TextCompare = std::function<int(std::string_view, std::string_view)>;
    PlainTextComparison(const ContactRegister& reg, TextCompare compare)
        : reg_(reg), compare_(std::move(compare)) {}

    int Compare(ContactField field, int slotA, int slotB) const override {
        return compare_(reg_.slots[static_cast<std::size_t>(slotA)].texts[field],
                        reg_.slots[static_cast<std::size_t>(slotB)].texts[field]);
    }

private:
    const ContactRegister& reg_;
    TextCompare compare_;
};

// Byte comparison that ignores ASCII letter case: a simple stand-in for the
// platform's collation.
int CompareIgnoringAsciiCase(std::string_view a, std::string_view b);

}  // namespace vantory
