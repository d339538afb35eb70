#pragma once
// The three sample contacts the first-run set-up writes into a missing
// "pelmosee": each text followed by a zero, every other byte zero.

#include "base/core/FileSystem.h"

namespace vantory {

// 3 x 890 bytes, in file order (categories 4, 1, 2: out of order on purpose,
// so the list's sorting shows at once).
Bytes SampleContactsFile();

}  // namespace vantory
