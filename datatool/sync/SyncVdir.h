#pragma once
// The whole of `vantory-data sync-vdir`: reads the state of the last run,
// the data files and the vdirs, works out both sides' changes in full, and
// only then writes, in an order that leaves both sides whole whenever it
// stops (see SyncVdir.cpp). Runs in the data folder (the working
// directory); the caller holds the desktop's lock unless `dryRun`.

#include <ostream>
#include <string>

namespace vantory::datatool {

struct SyncOptions {
    std::string contactsVdir;  // absolute; empty: the contacts are not synced
    std::string notesVdir;
    bool dryRun = false;
};

// Where the vdir versions that lost a conflict are kept, in the data folder.
inline constexpr char kConflictsFolder[] = "sync-conflicts";

// The exit status: as the imports (ExitStatus.h), kExitConflicts when done
// with conflicts, kExitFound when an item was left out.
int SyncVdirs(const SyncOptions& options, std::ostream& out, std::ostream& err);

}  // namespace vantory::datatool
