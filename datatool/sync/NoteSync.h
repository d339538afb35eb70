#pragma once
// The two-way sync of the notes file with a vdir of calendar items, worked
// out from what the last run saw (SyncState.h). A note's identity is its
// date (the file keeps one note per date); an item's is its file. As for
// the contacts (ContactSync.h): a change on one side is written to the
// other, the data file wins a change on both sides (the item's version goes
// to the conflicts), a change wins over a removal, and an item the notes
// file cannot hold (the checks of an import, 500 notes, a date that has a
// note from another item) stays untouched and is tried again next run. An
// item moved to another date moves its note. Writing an item rewrites only
// the changed properties of its first event (EventMerge.h).

#include "datatool/sync/SidePlan.h"

#include <span>

namespace vantory::datatool {

using NoteSyncPlan = SidePlan<NoteState>;

// `dataFile`: the content of "pelmotnf"; `vdir`: its items (".ics").
NoteSyncPlan PlanNoteSync(const SideState<NoteState>& last, std::span<const std::uint8_t> dataFile,
                          const std::vector<VdirItem>& vdir);

}  // namespace vantory::datatool
