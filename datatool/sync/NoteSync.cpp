/*
 * Plans one sync run of the notes in memory, and the caller gets a finished plan. The records of
 * the data file become entries indexed by date, and the states of the last run are matched against
 * them first, then the vdir's new items, then the notes left over. These steps share the entries
 * and the set of claimed dates, so their order decides who gets a date. Comparisons are made on
 * Note, the form the file stores, and text is turned into UTF-8 just for writing an item. The last
 * step builds the new state and, if a record changed, the new file content.
 */
#include "datatool/sync/NoteSync.h"

#include "calendar/core/NoteDateTable.h"
#include "calendar/core/NoteFlag.h"
#include "calendar/core/NoteRecord.h"
#include "datatool/core/NoteImport.h"
#include "datatool/core/Utf8.h"
#include "datatool/ical/NotesCalendar.h"
#include "datatool/sync/EventMerge.h"
#include "datatool/sync/SidePlanner.h"

#include <map>
#include <set>
#include <tuple>

namespace vantory::datatool {
namespace {

constexpr std::string_view kExtension = ".ics";

using DateKey = std::tuple<std::int32_t, std::int32_t, std::int32_t>;
DateKey KeyOf(const Date& d) { return {d.year, d.month, d.day}; }

// A note as the file holds it: Windows-1252 with CR LF, the flag as stored.
struct Note {
    Date date;
    std::int32_t flag = 0;
    std::string text;
    bool operator==(const Note&) const = default;
};

Note NoteOf(const NoteState& s) { return {s.date, s.flag, s.text}; }

// MergeEvent and WriteNotesCalendar take UTF-8, so a stored note passes through here on its way
// into an item. Comparing notes is done before this conversion, on the stored form.
PortableNote Portable(const Note& n) {
    PortableNote p;
    p.date = n.date;
    p.flag = n.flag;
    AppendAsUtf8(p.text, n.text);
    return p;
}

// Either `note` is set and `report` tells what the conversion changed, or `note` is empty and
// `problems` says why, ready for LeaveOut.
struct Converted {
    std::optional<Note> note;
    InputProblems problems;
    ImportReport report;
};

// The first event of an item as the notes file would hold it.
Converted FromItem(const std::string& content) {
    ReadNotes read = ReadNotesCalendar(content);
    if (!read.problems.empty()) return {std::nullopt, read.problems, {}};
    if (read.events.empty()) return {std::nullopt, {{{}, {}, "holds no event with a date"}}, {}};
    read.events.resize(1);  // a recurrence's exceptions are not notes of their own
    // The date table is empty, so the event is judged by itself. A clash with a date already in
    // use is left to DateFree.
    NoteImportPlan plan = PlanNoteImport(read.events, NoteDateTable{}, {true});
    if (!plan.problems.empty()) return {std::nullopt, plan.problems, {}};
    if (plan.notes.empty()) return {std::nullopt, {{{}, "date", "not a valid date"}}, {}};
    const PortableNote& n = plan.notes.front().note;
    read.report.Append(plan.report);
    // An event without a flag of its own becomes Purple here, so that comparing it with a stored
    // note compares two real flags.
    return {Note{n.date, n.flag == kFlagNotChosen ? static_cast<std::int32_t>(NoteFlag::Purple) : n.flag, n.text},
            {},
            std::move(read.report)};
}

// One record of the coming data file, kept in file order. An empty `state` means that no item is
// matched yet, which TakeNewItem and SendNewNote test for. `rebuilt` makes Finish write the note's
// fields into the record; without it the record's bytes are copied as they are.
struct Entry {
    Note note;
    int source = -1;  // the record it starts from; -1: a new record
    bool rebuilt = false;
    bool removed = false;
    std::optional<NoteState> state;
};

NoteState StateOf(const std::string& name, std::uint64_t hash, const Note& n, bool sent = false) {
    return {name, hash, sent, n.date, n.flag, n.text};
}

// Plan() may run once, because it moves the plan out. The base class keeps a reference to the last
// state and pointers to the vdir's items, so the arguments must outlive the planner.
class NotePlanner final : SidePlanner<NoteState> {
public:
    NotePlanner(const SideState<NoteState>& last, std::span<const std::uint8_t> file, const std::vector<VdirItem>& vdir)
        : SidePlanner(last, file, vdir) {
        for (std::size_t i = 0; i < WholeNoteRecords(file.size()); ++i) {
            const NoteRecord record = NoteRecordAt(file, i);
            entries_.push_back({Note{record.date(), record.flag(), record.text()}, static_cast<int>(i), false, false, std::nullopt});
            const auto [it, first] = byDate_.emplace(KeyOf(record.date()), i);
            if (!first) {
                // The engaged state with an empty name marks the record as handled. Finish copies
                // such a record like the others but saves no state for it.
                entries_.back().state = NoteState{};  // never synced: only the first note of a date is
                plan_.leftOut.push_back({"pelmotnf record " + std::to_string(i), "date",
                                         "a second note on " + IsoDate(record.date()) + ": not synced"});
            }
        }
    }

    NoteSyncPlan Plan() {
        // Following the known items first records their names, which is how ForNewItems tells the
        // new ones, and claims their dates before a new item can ask for them.
        for (const NoteState& s : last_.items) FollowItem(s);
        ForNewItems([&](const VdirItem& item) { TakeNewItem(item); });
        // What is still unclaimed here has no item on either path above, so the note gets a new
        // one.
        for (const auto& [key, r] : byDate_)
            if (!claimed_.contains(key)) SendNewNote(entries_[r]);
        Finish();
        return std::move(plan_);
    }

private:
    // Plans the write of an item and returns the state to remember. The hash is taken before
    // `content` is moved away. `sent` is set so that the next run can tell a version written here
    // from one it merely read.
    NoteState Written(const std::string& name, std::string content, const Note& note) {
        NoteState state = StateOf(name, ContentHash(content), note, true);
        plan_.vdir.push_back({name, std::move(content)});
        return state;
    }

    // The returned pointer stays valid while items are matched, because new notes wait in `added_`
    // and `entries_` first grows in Finish. The index keeps the dates the file had at the start,
    // even after a note has moved.
    Entry* DeskNote(const Date& date) {
        const auto it = byDate_.find(KeyOf(date));
        return it == byDate_.end() || entries_[it->second].removed ? nullptr : &entries_[it->second];
    }

    // Whether a note may be added on `date`; says why not otherwise.
    bool DateFree(const std::string& name, const Date& date) {
        if (!claimed_.contains(KeyOf(date)) && !DeskNote(date)) return true;
        plan_.leftOut.push_back({name, "date", IsoDate(date) + " already has a note from another item"});
        return false;
    }

    // Takes an item in as a new record. It claims the date at once, so a later item on the same
    // date is refused, but whether the file has room is decided in Finish.
    void Add(const std::string& name, std::uint64_t hash, const Note& note) {
        claimed_.insert(KeyOf(note.date));
        Entry e{note, -1, true, false, StateOf(name, hash, note)};
        added_.push_back(std::move(e));
    }

    // Finds the note by the date of the last run. A note whose date was changed in the data file
    // therefore looks removed: its untouched item is deleted here, and SendNewNote writes the note
    // under its new date if no item claims that. When both sides are gone, nothing is done and the
    // state lapses.
    void FollowItem(const NoteState& s) {
        bool same = false;
        const VdirItem* item = Follow(s, same);
        Entry* desk = DeskNote(s.date);
        if (desk) {
            claimed_.insert(KeyOf(s.date));
            if (desk->note == NoteOf(s)) return Unchanged(s, item, same, *desk);
            return Amended(s, item, same, *desk);
        }
        if (!item) return;
        if (same) return Remove(s.name);
        const Converted changed = FromItem(item->content);
        // No state is saved for an item refused here or by DateFree, so the next run meets it as a
        // new item.
        if (!changed.note) return LeaveOut(s.name, changed.problems);
        if (!DateFree(s.name, changed.note->date)) return;
        AddItemReport(plan_.report, changed.report, s.name);
        Add(s.name, item->hash, *changed.note);
        plan_.kept.push_back(s.name + ": removed from pelmotnf, changed in the vdir: added again");
    }

    // The note is as the last run left it, so a difference can come just from the vdir. Settled
    // stores the old state with `sent` cleared; when the item is then left out, that old hash
    // remains and the next run sees the item as changed again.
    void Unchanged(const NoteState& s, const VdirItem* item, bool same, Entry& e) {
        if (Settled(s, item, same, e)) return;
        const Converted changed = FromItem(item->content);
        // `sent` holds for one run. An item written in run 1 and found different in run 2 is a
        // conflict, and the note is written again; if run 2 finds it as written, a change in run 3
        // is taken in normally.
        if (s.sent && !(changed.note && *changed.note == NoteOf(s))) {
            // The item changed over the version this tool wrote before that reached the server.
            plan_.conflicts.push_back({s.name, item->content});
            const Note from = changed.note.value_or(NoteOf(s));
            e.state = Written(s.name, MergeEvent(item->content, Portable(from), Portable(NoteOf(s))), NoteOf(s));
            ++plan_.intoVdir.changed;
            return;
        }
        if (!changed.note) return LeaveOut(s.name, changed.problems);
        const Note& n = *changed.note;
        if (n.date == s.date) {
            e.state = StateOf(s.name, item->hash, n);
            // The item changed in something a note does not hold, such as an alarm. The new hash
            // is remembered and the record stays.
            if (n == NoteOf(s)) return;
            AddItemReport(plan_.report, changed.report, s.name);
            e.note = n;
            e.rebuilt = true;
            ++plan_.intoData.changed;
            return;
        }
        // Moved to another date: the note moves with it, in its place.
        if (!DateFree(s.name, n.date)) return;
        AddItemReport(plan_.report, changed.report, s.name);
        claimed_.insert(KeyOf(n.date));
        e.state = StateOf(s.name, item->hash, n);
        e.note = n;
        e.rebuilt = true;
        ++plan_.intoData.changed;
    }

    // The note changed in the data file and wins. The cases differ in what the item holds now,
    // since that is what the merge has to start from.
    void Amended(const NoteState& s, const VdirItem* item, bool same, Entry& e) {
        if (!item) {
            e.state = Written(s.name, WriteNotesCalendar(std::vector{Portable(e.note)}), e.note);
            ++plan_.intoVdir.added;
            plan_.kept.push_back(s.name + ": removed from the vdir, changed in pelmotnf: written again");
            return;
        }
        if (same) {
            e.state = Written(s.name, MergeEvent(item->content, Portable(NoteOf(s)), Portable(e.note)), e.note);
            ++plan_.intoVdir.changed;
            return;
        }
        const Converted changed = FromItem(item->content);
        if (changed.note && *changed.note == e.note) {
            e.state = StateOf(s.name, item->hash, e.note, true);  // the same change on both sides
            return;
        }
        // No copy is kept when the item still holds the old note and just its other properties
        // changed, as the merge preserves those.
        if (!changed.note || !(*changed.note == NoteOf(s))) plan_.conflicts.push_back({s.name, item->content});
        // MergeEvent rewrites what differs between its two notes, so it must start from the item's
        // present content. With last text A, item B and data file C, going from A would describe
        // the wrong difference; B to C is used. An item that cannot be read falls back to A.
        const Note from = changed.note.value_or(NoteOf(s));
        e.state = Written(s.name, MergeEvent(item->content, Portable(from), Portable(e.note)), e.note);
        ++plan_.intoVdir.changed;
    }

    void TakeNewItem(const VdirItem& item) {
        const Converted fresh = FromItem(item.content);
        if (!fresh.note) return LeaveOut(item.name, fresh.problems);
        const Note& n = *fresh.note;
        Entry* desk = DeskNote(n.date);
        // A note without a state was not followed from the last run, so it is new too and can pair
        // with this item. Items come in name order: of two new ones on one date the first pairs,
        // and DateFree refuses the second.
        if (desk && !desk->state && !claimed_.contains(KeyOf(n.date))) {
            // New on both sides on one date: one note.
            claimed_.insert(KeyOf(n.date));
            if (desk->note == n) {
                desk->state = StateOf(item.name, item.hash, n, true);
                return;
            }
            plan_.conflicts.push_back({item.name, item.content});
            desk->state = Written(item.name, MergeEvent(item.content, Portable(n), Portable(desk->note)), desk->note);
            ++plan_.intoVdir.changed;
            return;
        }
        if (!DateFree(item.name, n.date)) return;
        AddItemReport(plan_.report, fresh.report, item.name);
        Add(item.name, item.hash, n);
    }

    void SendNewNote(Entry& e) {
        if (e.removed || e.state) return;
        const Date& d = e.note.date;
        char stem[64];
        std::snprintf(stem, sizeof stem, "vantory-note-%04d%02d%02d", static_cast<int>(d.year),
                      static_cast<int>(d.month), static_cast<int>(d.day));
        std::string name = std::string(stem).append(kExtension);
        // A note of 2024-03-05 becomes vantory-note-20240305.ics, or vantory-note-20240305-2.ics
        // when the vdir already has that name.
        for (int n = 2; byName_.contains(name); ++n) {
            name.assign(stem).append("-").append(std::to_string(n)).append(kExtension);
        }
        e.state = Written(name, WriteNotesCalendar(std::vector{Portable(e.note)}), e.note);
        ++plan_.intoVdir.added;
    }

    // Removals are counted out before additions are let in, so a full file that loses one note has
    // room for one new note.
    void Finish() {
        std::size_t count = 0;
        for (const Entry& e : entries_) count += e.removed ? 0 : 1;
        bool changed = false;
        for (const Entry& e : entries_) changed = changed || e.removed || e.rebuilt;
        for (Entry& e : added_) {
            // A note that does not fit never reaches `entries_`. It leaves no record and no state,
            // and its item is new again next run.
            if (!Room(count, NoteDateTable::kCapacity, e.state->name, "pelmotnf", "notes")) continue;
            changed = true;
            entries_.push_back(std::move(e));
        }
        Bytes out;
        for (const Entry& e : entries_) {
            if (e.removed) continue;
            // The state is collected even when the file stays as it is, since hashes and `sent`
            // may have changed.
            if (e.state && !e.state->name.empty()) plan_.state.items.push_back(*e.state);
            if (!changed) continue;
            NoteRecord record;
            // Starting from the old record keeps whatever bytes the three setters do not touch. An
            // added note starts from a default record.
            if (e.source >= 0) record = NoteRecordAt(file_, static_cast<std::size_t>(e.source));
            if (e.rebuilt) {
                record.SetDate(e.note.date);
                record.SetFlag(e.note.flag);
                record.SetText(e.note.text);
            }
            out.insert(out.end(), record.bytes.begin(), record.bytes.end());
        }
        Close(changed, std::move(out));
    }

    std::vector<Entry> entries_;
    std::vector<Entry> added_;
    std::map<DateKey, std::size_t> byDate_;  // the first record of each date
    std::set<DateKey> claimed_;              // dates that belong to an item
};

}  // namespace

NoteSyncPlan PlanNoteSync(const SideState<NoteState>& last, std::span<const std::uint8_t> dataFile,
                          const std::vector<VdirItem>& vdir) {
    return NotePlanner(last, dataFile, vdir).Plan();
}

}  // namespace vantory::datatool
