#pragma once
// A slot comparison over the texts themselves, for callers without collation
// keys (tests, benchmarks); any three-way text comparison can be plugged in.

#include "contacts/core/ContactRegister.h"
#include "contacts/core/SlotTextComparison.h"

#include <functional>
#include <string_view>
#include <utility>

namespace vantory {

class PlainTextComparison final : public SlotTextComparison {
public:
    using TextCompare = std::function<int(std::string_view, std::string_view)>;
    PlainTextComparison(const ContactRegister& reg, TextCompare compare)
        : reg_(reg), compare_(std::move(compare)) {}

    int Compare(ContactField field, int slotA, int slotB) const override {
        return compare_(reg_.entries[static_cast<std::size_t>(slotA)].texts[field],
                        reg_.entries[static_cast<std::size_t>(slotB)].texts[field]);
    }

private:
    const ContactRegister& reg_;
    TextCompare compare_;
};

// Byte comparison that ignores ASCII letter case: a simple stand-in for the
// platform's collation.
int CompareIgnoringAsciiCase(std::string_view a, std::string_view b);

}  // namespace vantory
