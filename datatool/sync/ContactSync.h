#pragma once
// The two-way sync of the contacts file with a vdir of cards, worked out
// from what the last run saw (SyncState.h). Records are matched to the last
// run's by RecordAlignment.h, cards by their file's name and content hash:
//   changed on one side          written to the other
//   changed on both              the data file's version is written to the
//                                card, the card's goes to the conflicts
//   removed on one side and      kept on both sides
//   changed on the other
//   new on both, equal           taken as one
// A card the contacts file cannot hold (the checks of an import, the 2000
// contacts) is left out, stays untouched and is tried again next run.
// Writing a card rewrites only the changed fields' properties (VCardMerge.h).

#include "datatool/sync/SidePlan.h"

#include <span>

namespace vantory::datatool {

using ContactSyncPlan = SidePlan<ContactState>;

// `dataFile`: the content of "pelmosee"; `vdir`: its items (".vcf").
ContactSyncPlan PlanContactSync(const SideState<ContactState>& last, std::span<const std::uint8_t> dataFile,
                                const std::vector<VdirItem>& vdir);

}  // namespace vantory::datatool
