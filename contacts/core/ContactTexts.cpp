#include "contacts/core/ContactTexts.h"

#include <limits>
#include <utility>

namespace vantory {

ContactTexts contactTransfer;

std::string& ContactTexts::operator[](ContactField field) {
    return const_cast<std::string&>(std::as_const(*this)[field]);
}

const std::string& ContactTexts::operator[](ContactField field) const {
    switch (field) {
    case ContactField::Category: return category;
    case ContactField::Person: return person;
    case ContactField::Organization: return organization;
    case ContactField::Address: return address;
    case ContactField::Phone: return phone;
    case ContactField::Email: return email;
    case ContactField::Ref1: return ref1;
    case ContactField::Ref2: return ref2;
    case ContactField::Comments: break;
    }
    return comments;
}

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
        if (value > std::numeric_limits<int>::max()) value = std::numeric_limits<int>::max();
    }
    return static_cast<int>(negative ? -value : value);
}

}  // namespace vantory
