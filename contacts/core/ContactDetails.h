#pragma once
// The contact on show in the expanded view, which the export also fills for
// each line in turn (one instance, as `contactTransfer`).

#include "contacts/core/ContactTexts.h"

namespace vantory {

extern ContactTexts contactDetails;

}  // namespace vantory
