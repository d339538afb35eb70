#pragma once
// One contact in the register: the number of its record in "pelmosee" and its
// texts within the slot widths (comments at most 199 bytes).

#include "contacts/core/ContactTexts.h"

#include <cstdint>

namespace vantory {

struct ContactEntry {
    std::int32_t recordIndex = 0;
    ContactTexts texts;

    bool operator==(const ContactEntry&) const = default;
};

}  // namespace vantory
