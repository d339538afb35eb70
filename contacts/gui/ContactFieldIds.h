#pragma once
// Which edit of dialogs 501 and 1201 shows which text, in ContactField order.

#include "contacts/core/ContactField.h"

#include <array>

namespace vantory {

inline constexpr std::array<int, kContactFieldCount> kContactDialogFields{502, 503, 510, 504, 505,
                                                                          506, 507, 508, 509};
inline constexpr std::array<int, kContactFieldCount> kExpandedViewFields{1202, 1203, 1210, 1204, 1205,
                                                                         1206, 1207, 1208, 1209};

}  // namespace vantory
