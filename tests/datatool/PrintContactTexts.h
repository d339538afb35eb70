#pragma once
// Contacts in test failures as their nine texts, not their bytes.

#include "contacts/core/ContactTexts.h"

#include <ostream>

namespace vantory {

inline void PrintTo(const ContactTexts& t, std::ostream* os) {
    for (int k = 0; k < kContactFieldCount; ++k) *os << "[" << t[static_cast<ContactField>(k)] << "]";
}

}  // namespace vantory
