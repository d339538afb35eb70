#pragma once
// The locale-aware, case-insensitive comparison of one text of two register
// slots. The platform provides it (the window compares collation keys it
// computes once per sort); the core only orders lines with it.

#include "contacts/core/ContactField.h"

namespace vantory {

class SlotTextComparison {
public:
    virtual ~SlotTextComparison() = default;
    // Negative when slot a's text sorts before slot b's, 0 when they are equal.
    virtual int Compare(ContactField field, int slotA, int slotB) const = 0;
};

}  // namespace vantory
