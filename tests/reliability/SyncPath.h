#pragma once
// The sync of the data files with two vdirs (vantory-data sync-vdir) as a
// write path of the kill test: its folders are "cards" and "events" in the
// directory the path runs in.

#include "WritePaths.h"

namespace vantory::reliability {

// The vdirs as a first sync leaves them, then changes on both sides.
Outcome SyncPrepare();
Outcome SyncRun();
// A sync over what the killed one left, then the check that both sides hold
// the same contacts and notes, each vdir file whole.
Outcome SyncFollowUp();

}  // namespace vantory::reliability
