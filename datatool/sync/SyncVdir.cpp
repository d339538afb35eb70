#include "datatool/sync/SyncVdir.h"

#include "base/core/Clock.h"
#include "base/core/FileSystem.h"
#include "calendar/core/NotesFile.h"
#include "contacts/core/ContactsFile.h"
#include "datatool/commands/ExitStatus.h"
#include "datatool/sync/ContactSync.h"
#include "datatool/sync/NoteSync.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

// Why the writes come in this order. The vdir items go first, each whole
// (a side file renamed over it); a run that stops among them has left the
// data files and the state as they were, and the next run sees its own
// writes as the same change on both sides (or, for a new item, as equal
// new items on both sides), so it finishes the job. Then, only when a data
// file changes, the state the run will leave is written as the pending
// file before the data files are replaced (each whole); a run stopped
// there leaves the pending state, which the next run takes for each side
// whose data file is the one it names, and otherwise drops. Last the state.

namespace vantory::datatool {
namespace {

namespace fs = std::filesystem;

std::string_view AsText(const Bytes& b) { return {reinterpret_cast<const char*>(b.data()), b.size()}; }

std::span<const std::uint8_t> AsBytes(std::string_view s) {
    return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

std::string Count(int n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

std::string Counts(const SideCounts& c) {
    return std::to_string(c.added) + " added, " + std::to_string(c.changed) + " changed, " +
           std::to_string(c.deleted) + " deleted";
}

// A state or pending file: nullopt when absent, an error when unreadable.
struct LoadedState {
    std::optional<SyncState> state;
    std::string text;
    bool damaged = false;
};

LoadedState LoadState(const char* file) {
    LoadedState loaded;
    if (!Files().Exists(file)) return loaded;
    const auto bytes = Files().ReadAll(file);
    if (!bytes) {
        loaded.damaged = true;
        return loaded;
    }
    loaded.text = std::string(AsText(*bytes));
    loaded.state = ReadSyncState(loaded.text);
    loaded.damaged = !loaded.state;
    return loaded;
}

struct DataFile {
    Bytes content;
    bool readable = true;
};

DataFile ReadDataFile(const char* name) {
    if (!Files().Exists(name)) return {};
    auto bytes = Files().ReadAll(name);
    if (!bytes) return {{}, false};
    return {std::move(*bytes), true};
}

// A side of a pending state whose data file is already the new one.
template <typename Item>
void TakePending(SideState<Item>& side, const SideState<Item>& pending, const char* dataFile) {
    if (!pending.present) return;
    const DataFile file = ReadDataFile(dataFile);
    if (file.readable && ContentHash(AsText(file.content)) == pending.fileHash) side = pending;
}

template <typename Item>
void ReportSide(std::ostream& out, const char* title, const char* dataFile, const SidePlan<Item>& plan,
                const std::string& vdir) {
    out << title << ", with " << vdir << ":\n";
    out << "  into " << dataFile << ": " << Counts(plan.intoData) << "\n";
    out << "  into the vdir: " << Counts(plan.intoVdir) << "\n";
}

struct Side {
    const char* title;  // "contacts"
    std::string vdir;
    std::vector<ConflictCopy> conflicts;
    InputProblems leftOut;
    ImportReport report;
    std::vector<std::string> kept;
    std::vector<VdirChange> changes;
    const char* dataFile;
    std::optional<Bytes> newData;
};

std::string Stamp() {
    const LocalTime t = Now();
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02d%02dT%02d%02d%02d", static_cast<int>(t.year),
                  static_cast<int>(t.month), static_cast<int>(t.day), static_cast<int>(t.hour),
                  static_cast<int>(t.minute), static_cast<int>(t.second));
    return text;
}

// "abc-20261225T161000.vcf", free in the conflicts folder.
std::string ConflictName(const std::string& item, const std::string& stamp) {
    const auto dot = item.rfind('.');
    const std::string stem = item.substr(0, dot), ext = dot == std::string::npos ? "" : item.substr(dot);
    std::string name = stem + "-" + stamp + ext;
    for (int n = 2; Files().Exists(std::string(kConflictsFolder) + "/" + name); ++n)
        name = stem + "-" + stamp + "-" + std::to_string(n) + ext;
    return name;
}

bool MakeFolder(const std::string& dir, std::ostream& err) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) err << "vantory-data: cannot make the folder " << dir << ": " << ec.message() << "\n";
    return !ec;
}

// Counts in `written` the changes made.
bool WriteVdir(const Side& side, int& written, std::ostream& err) {
    if (side.changes.empty()) return true;
    if (!MakeFolder(side.vdir, err)) return false;
    for (const VdirChange& c : side.changes) {
        const std::string path = side.vdir + "/" + c.name;
        const bool ok = c.content ? ReplaceFile(path, AsBytes(*c.content)) == IoStatus::Ok : Files().Remove(path);
        if (!ok) {
            err << "vantory-data: cannot " << (c.content ? "write " : "remove ") << path << "\n";
            return false;
        }
        ++written;
    }
    return true;
}

template <typename Item>
void Gather(Side& side, SidePlan<Item>& plan) {
    side.conflicts = std::move(plan.conflicts);
    side.leftOut = std::move(plan.leftOut);
    side.report = std::move(plan.report);
    side.kept = std::move(plan.kept);
    side.changes = std::move(plan.vdir);
    side.newData = std::move(plan.dataFile);
}

// What the run does or did, beyond the counts: left out, kept on both
// sides, changed on the way in or kept only in the vdir.
void Report(const std::vector<Side>& sides, std::ostream& out) {
    bool leftOut = false;
    for (const Side& s : sides) leftOut = leftOut || !s.leftOut.empty();
    if (leftOut) {
        out << "Left out, tried again next run:\n";
        for (const Side& s : sides)
            for (const InputProblem& p : s.leftOut) out << "  " << s.title << " " << Describe(p) << "\n";
    }
    for (const Side& s : sides)
        for (const std::string& k : s.kept) out << "Kept on both sides: " << s.title << " " << k << "\n";
    // What came into the data files changed, or is held only by the vdir's copy.
    for (const Side& s : sides) {
        if (s.report.HasLosses()) {
            out << s.title << " changed on the way into " << s.dataFile << ", or kept only in the vdir:\n";
            for (const std::string& line : s.report.LossLines()) out << "  " << line << "\n";
        }
        if (!s.report.WarningLines().empty()) {
            out << s.title << ", noticed, nothing lost:\n";
            for (const std::string& line : s.report.WarningLines()) out << "  " << line << "\n";
        }
    }
}

// The writes, in the order described at the top of this file.
bool WriteAll(const std::vector<Side>& sides, const std::string& nextText, const std::string& lastText,
              std::ostream& err) {
    bool conflicts = false;
    for (const Side& s : sides) conflicts = conflicts || !s.conflicts.empty();
    const char* unfinished = "; the next run finishes the job.\n";
    if (conflicts && !MakeFolder(kConflictsFolder, err)) return false;
    for (const Side& s : sides)
        for (const ConflictCopy& c : s.conflicts)
            if (ReplaceFile(std::string(kConflictsFolder) + "/" + c.item, AsBytes(c.content)) != IoStatus::Ok) {
                err << "vantory-data: cannot save the conflicting version of " << c.item << "; nothing was synced\n";
                return false;
            }
    int written = 0;
    for (const Side& s : sides)
        if (!WriteVdir(s, written, err)) {
            if (written == 0) err << "vantory-data: nothing was written.\n";
            else err << "vantory-data: the vdirs are partly written" << unfinished;
            return false;
        }
    bool dataChanges = false;
    for (const Side& s : sides) dataChanges = dataChanges || s.newData;
    if (dataChanges) {
        if (ReplaceFile(kSyncPendingFile, AsBytes(nextText)) != IoStatus::Ok) {
            err << "vantory-data: cannot write " << kSyncPendingFile << unfinished;
            return false;
        }
        for (const Side& s : sides) {
            if (!s.newData) continue;
            if (ReplaceFile(s.dataFile, *s.newData) != IoStatus::Ok) {
                err << "vantory-data: cannot write " << s.dataFile << unfinished;
                return false;
            }
            if (std::string_view(s.dataFile) == kNotesFile) SignalNotesChanged();
        }
    }
    if (nextText != lastText && ReplaceFile(kSyncStateFile, AsBytes(nextText)) != IoStatus::Ok) {
        err << "vantory-data: cannot write " << kSyncStateFile << unfinished;
        return false;
    }
    if (Files().Exists(kSyncPendingFile) && !Files().Remove(kSyncPendingFile)) {
        err << "vantory-data: cannot remove " << kSyncPendingFile << "\n";
        return false;
    }
    return true;
}

}  // namespace

int SyncVdirs(const SyncOptions& given, std::ostream& out, std::ostream& err) {
    // One folder, one name in the state, however the path was written.
    SyncOptions options = given;
    for (std::string* dir : {&options.contactsVdir, &options.notesVdir})
        if (!dir->empty()) {
            *dir = fs::path(*dir).lexically_normal().string();
            while (dir->size() > 1 && dir->back() == '/') dir->pop_back();
        }
    const LoadedState loaded = LoadState(kSyncStateFile);
    if (loaded.damaged) {
        err << "vantory-data: " << kSyncStateFile << " cannot be read; nothing was written. Remove it to start "
            << "over: items equal on both sides are then taken as one.\n";
        return kExitFileError;
    }
    SyncState state = loaded.state.value_or(SyncState{});
    const LoadedState pending = LoadState(kSyncPendingFile);
    const bool pendingLeft = Files().Exists(kSyncPendingFile);
    if (pending.state) {
        TakePending(state.contacts, pending.state->contacts, kContactsFile);
        TakePending(state.notes, pending.state->notes, kNotesFile);
    }
    SyncState next = state;

    std::vector<Side> sides;
    auto prepare = [&](auto& last, const std::string& vdir, const char* title, const char* dataFile,
                       std::string_view extension, auto planner) -> bool {
        if (vdir.empty()) return true;
        std::decay_t<decltype(last)> from;
        if (last.present && last.vdir == vdir) from = last;
        std::error_code ec;
        if (!from.items.empty() && !fs::exists(vdir, ec)) {
            err << "vantory-data: the vdir " << vdir << " is gone, and the last sync left "
                << Count(static_cast<int>(from.items.size()), "item", "items")
                << " there; nothing was written. Remove " << kSyncStateFile << " to start over.\n";
            return false;
        }
        const DataFile data = ReadDataFile(dataFile);
        if (!data.readable) {
            err << "vantory-data: cannot read the file " << dataFile << "\n";
            return false;
        }
        std::string error;
        const auto items = ReadVdir(vdir, extension, error);
        if (!items) {
            err << "vantory-data: " << error << "\n";
            return false;
        }
        from.vdir = vdir;
        auto plan = planner(from, data.content, *items);
        plan.state.vdir = vdir;
        ReportSide(out, title, dataFile, plan, vdir);
        last = plan.state;
        Side side{title, vdir, {}, {}, {}, {}, {}, dataFile, std::nullopt};
        Gather(side, plan);
        sides.push_back(std::move(side));
        return true;
    };
    if (!prepare(next.contacts, options.contactsVdir, "Contacts", kContactsFile, ".vcf", PlanContactSync) ||
        !prepare(next.notes, options.notesVdir, "Notes", kNotesFile, ".ics", PlanNoteSync))
        return kExitFileError;

    bool leftOut = false, conflicts = false, anything = false;
    for (const Side& s : sides) {
        leftOut = leftOut || !s.leftOut.empty();
        conflicts = conflicts || !s.conflicts.empty();
        anything = anything || !s.changes.empty() || s.newData;
    }
    Report(sides, out);

    const std::string stamp = Stamp();
    for (Side& s : sides)
        for (ConflictCopy& c : s.conflicts) {
            const std::string name = options.dryRun ? c.item : ConflictName(c.item, stamp);
            out << "Conflict: " << s.title << " " << c.item << " changed on both sides; " << s.dataFile
                << "'s version " << (options.dryRun ? "would be" : "was") << " written to the vdir, the vdir's "
                << (options.dryRun ? "would be saved in " + std::string(kConflictsFolder)
                                   : "is saved as " + fs::absolute(std::string(kConflictsFolder) + "/" + name).string())
                << "\n";
            c.item = name;
        }
    // The vdirs stand from the first run on, for vdirsyncer to find.
    if (!options.dryRun)
        for (const Side& s : sides)
            if (std::error_code ec; !fs::exists(s.vdir, ec) && !MakeFolder(s.vdir, err)) return kExitFileError;
    const std::string nextText = WriteSyncState(next);
    if (!anything && nextText == loaded.text && !pendingLeft) {
        out << "Nothing to do: both sides are in step.\n";
        return leftOut ? kExitFound : kExitDone;
    }
    if (options.dryRun) {
        out << "Dry run: nothing was written.\n";
        return leftOut ? kExitFound : conflicts ? kExitConflicts : kExitDone;
    }

    if (!WriteAll(sides, nextText, loaded.text, err)) return kExitFileError;
    return leftOut ? kExitFound : conflicts ? kExitConflicts : kExitDone;
}

}  // namespace vantory::datatool
