#pragma once
// What one side's sync (contacts or notes) will do, worked out in full
// before anything is written: the new data file, the vdir's changes, the
// copies for the conflicts folder, the state it leaves, and the report.

#include "base/core/FileSystem.h"
#include "datatool/core/ImportReport.h"
#include "datatool/core/InputProblem.h"
#include "datatool/sync/SyncState.h"
#include "datatool/sync/Vdir.h"

#include <optional>
#include <string>
#include <vector>

namespace vantory::datatool {

struct SideCounts {
    int added = 0;
    int changed = 0;
    int deleted = 0;
    bool operator==(const SideCounts&) const = default;
};

// A vdir version that lost against the data file's, kept as it was.
struct ConflictCopy {
    std::string item;  // the vdir item's name
    std::string content;
};

template <typename Item>
struct SidePlan {
    std::optional<Bytes> dataFile;  // the new data file; nullopt when it stays
    std::vector<VdirChange> vdir;
    std::vector<ConflictCopy> conflicts;
    SideState<Item> state;

    SideCounts intoData;
    SideCounts intoVdir;
    InputProblems leftOut;           // where: the vdir item; tried again next run
    ImportReport report;             // what came in changed, or stays only in the vdir
    std::vector<std::string> kept;   // removed on one side, changed on the other: kept on both
};

// What the import's reading and checks reported of one vdir item, under
// the item's name (its own report names it "card 1").
inline void AddItemReport(ImportReport& into, const ImportReport& item, const std::string& name) {
    for (const ReportEntry& e : item.entries()) into.Add(e.kind, e.change, e.what, name);
}

}  // namespace vantory::datatool
