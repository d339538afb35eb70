/*
 * Holds the shared contact texts and reads a category text as a number.
 */
#include "contacts/core/ContactTexts.h"
#include "contacts/core/ContactDetails.h"

#include <limits>

namespace vantory {

ContactTexts contactTransfer;
ContactTexts contactDetails;

int categoryNumber(const std::string& category) {
    std::size_t i = 0;
    while (i < category.size() && category[i] == ' ') ++i;
    bool negative = false;
    if (i < category.size() && (category[i] == '+' || category[i] == '-')) {
        negative = category[i] == '-';
        ++i;
    }
    long long value = 0;
    for (; i < category.size() && category[i] >= '0' && category[i] <= '9'; ++i) {
        value = value * 10 + (category[i] - '0');
        // Capped at each digit, so the next multiplication by 10 cannot overflow however long the
        // run; "-12x" gives -12 and "99999999999" gives 2147483647.
        if (value > std::numeric_limits<int>::max()) value = std::numeric_limits<int>::max();
    }
    return static_cast<int>(negative ? -value : value);
}

}  // namespace vantory
