#pragma once
// The nine sample notes the first-run set-up writes into a missing
// "pelmotnf".

#include "base/core/FileSystem.h"
#include "calendar/core/Date.h"

namespace vantory {

// 9 x 550 bytes. The first note falls on `today` with flag 1; each next one
// k + 1 days later (k = 0..7) with the next flag (1..4 round), restarting on
// day 2 of the following month whenever the day would pass 26. Every record
// holds the four-line sample text; all its other bytes are 0.
Bytes SampleNotesFile(const Date& today);

}  // namespace vantory
