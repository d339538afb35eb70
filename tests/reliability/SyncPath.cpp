/*
 * Runs sync-vdir inside the process, through the command line's own parser and RunCommand, and
 * checks what it leaves on both sides. SyncPrepare brings the two sides level and then changes
 * each of them, SyncRun does the one sync under test, and SyncFollowUp syncs again and compares.
 * They share no state in memory: everything passes through the data files and the "cards" and
 * "events" folders in the current directory, so they must run there in that order.
 */
#include "SyncPath.h"

#include "calendar/core/NoteRecord.h"
#include "calendar/core/NotesFile.h"
#include "contacts/core/ContactRecord.h"
#include "contacts/core/ContactsFile.h"
#include "datatool/commands/Commands.h"
#include "datatool/core/ContactImport.h"
#include "datatool/core/NoteImport.h"
#include "datatool/core/VCardReader.h"
#include "datatool/ical/NotesCalendar.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <variant>

namespace vantory::reliability {
namespace {

namespace fs = std::filesystem;
using namespace vantory::datatool;

// Takes no real lock: Acquire answers Held at once, so Release has nothing to undo and Holder no
// one to name.
class HeldLock final : public WriteLock {
public:
    LockOutcome Acquire() override { return LockOutcome::Held; }
    void Release() override {}
    std::string Holder() const override { return {}; }
};

Outcome Sync() {
    const std::vector<std::string_view> args{"sync-vdir", "--contacts", "cards", "--notes", "events"};
    HeldLock lock;
    std::ostringstream out, err;
    // std::get throws when the parser answers with anything but a CommandLine, so a refused
    // argument list ends in an exception, not in an Outcome.
    const int status = RunCommand(std::get<CommandLine>(ParseCommandLine(args)), out, err, lock);
    // 4: done with conflicts, which a change on both sides may give.
    if (status == 0 || status == 4) return {true, {}};
    return {false, "sync-vdir gave status " + std::to_string(status) + ": " + err.str() + out.str()};
}

// A file that cannot be opened reads as an empty string, which the callers then find to lack the
// text they look for.
std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool Write(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    // The flush comes before the test because a short text may sit in the stream's buffer until
    // then, and a full disk would go unnoticed.
    return static_cast<bool>(out.flush());
}

std::vector<fs::path> Items(const char* dir, const char* extension) {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().extension() == extension) out.push_back(e.path());
    // A directory is listed in no fixed order. Sorting makes Items("events", ".ics").front() the
    // same file whenever the names are the same.
    std::sort(out.begin(), out.end());
    return out;
}

fs::path CardOf(const std::string& person) {
    // The line end is part of the search, so "Person 1" does not find the card of "Person 10".
    // With no match the path is empty, which callers must test for.
    for (const fs::path& p : Items("cards", ".vcf"))
        if (Read(p).find("FN:" + person + "\r\n") != std::string::npos) return p;
    return {};
}

// A record's fields as one text, to compare the two sides as sorted lists.
// A category that is not a digit (the starting files' "B") is one a card
// does not bring back, so it is not compared.
std::string Joined(ContactTexts t) {
    // "3" stays, while "B", "12" and an empty category all end up empty. The record came by value,
    // so the caller's copy keeps its category.
    if (t.category.size() != 1 || t.category[0] < '0' || t.category[0] > '9') t.category.clear();
    std::string s;
    // The separator after each field keeps the borders visible: "ab" and "c" give another text
    // than "a" and "bc".
    for (int k = 0; k < kContactFieldCount; ++k) s += t[static_cast<ContactField>(k)] + '\x1f';
    return s;
}

std::string NoteText(const Date& d, std::int32_t flag, const std::string& text) {
    return IsoDate(d) + " " + std::to_string(flag) + " " + text;
}

}  // namespace

// Syncs twice so that both sides agree, then changes them without a further sync, which leaves
// SyncRun with work in both directions. The changes fall on different contacts and notes where the
// names allow it, and any step that finds nothing to change ends the preparation with a message.
Outcome SyncPrepare() {
    // A first round: what the first run sent has reached the server.
    for (int run = 0; run < 2; ++run)
        if (const Outcome first = Sync(); !first.ok) return first;
    // The server's side: a new card, a changed one, a removed one, a note's new text, a new event.
    if (!Write("cards/phone-new.vcf", "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:phone-new\r\nFN:Phone Person\r\n"
                                      "TEL:555 0100\r\nBDAY:1970-01-01\r\nEND:VCARD\r\n"))
        return {false, "cannot write a card"};
    const fs::path changed = CardOf("Person 5"), removed = CardOf("Person 6");
    if (changed.empty() || removed.empty()) return {false, "the first sync wrote no cards"};
    std::string card = Read(changed);
    // The new lines must stand inside the card, before its end line. Were that line absent, find
    // would give npos and insert would throw.
    card.insert(card.find("END:VCARD"), "TEL;TYPE=HOME:555 0199\r\nORG:Changed Ltd\r\n");
    // fs::remove gives false when there was no such file, so a removal that did nothing counts as
    // a failure too.
    if (!Write(changed, card) || !fs::remove(removed)) return {false, "cannot change the cards"};
    const std::vector<fs::path> events = Items("events", ".ics");
    if (events.empty()) return {false, "the first sync wrote no events"};
    std::string event = Read(events.front());
    // The new description goes in first and survives the loop below, since it starts with
    // "Changed" and the loop takes out only descriptions starting with "Note".
    event.insert(event.find("END:VEVENT"), "DESCRIPTION:Changed on the phone\r\n");
    for (std::size_t at; (at = event.find("DESCRIPTION:Note")) != std::string::npos;)
        event.erase(at, event.find("\r\n", at) + 2 - at);
    if (!Write(events.front(), event) ||
        !Write("events/phone-event.ics", "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Phone//EN\r\nBEGIN:VEVENT\r\n"
                                         "UID:phone-event\r\nDTSTAMP:20300101T000000Z\r\nDTSTART;VALUE=DATE:20310101\r\n"
                                         "SUMMARY:Holiday\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n"))
        return {false, "cannot change the events"};
    // The desktop's side: a contact amended and one added, a note removed.
    auto reg = std::make_unique<ContactRegister>();
    if (const auto failure = LoadRegister(*reg)) return {false, failure->text};
    // A copy of the whole record, so that the rewrite changes the phone and carries the other
    // fields over as they were.
    ContactTexts amended = reg->Slot(0).texts;
    amended.phone = "999 0000";
    if (const auto failure = RewriteRecord(0, amended)) return {false, failure->text};
    ContactTexts added;
    added.person = "Desk Person";
    if (const auto failure = AppendRecord(*reg, added)) return {false, failure->text};
    NotesFile notes;
    notes.LoadNoteDates();
    // Needs at least one note, as the index is the count less one. MakeStartingFiles saves four
    // and removes one of them.
    const NoteDateEntry& last = notes.table().entries[static_cast<std::size_t>(notes.noteCount() - 1)];
    if (!notes.RemoveNote(Date{last.year, last.month, last.day}).removed) return {false, "no note removed"};
    return {true, {}};
}

Outcome SyncRun() { return Sync(); }

// Both sides become sorted lists of texts, first for contacts and then for notes. Lists and not
// sets, so a contact or note that a killed sync doubled on one side makes them differ.
Outcome SyncFollowUp() {
    if (const Outcome again = Sync(); !again.ok) return again;
    std::vector<std::string> desk, vdir;
    auto reg = std::make_unique<ContactRegister>();
    if (const auto failure = LoadRegister(*reg)) return {false, failure->text};
    for (int i = 0; i < reg->entryCount; ++i) desk.push_back(Joined(reg->Slot(i).texts));
    for (const fs::path& p : Items("cards", ".vcf")) {
        const ContactImportPlan plan = PlanContactImport(ReadVCards(Read(p)), 0, false);
        // A card cut short by a kill shows up here, as a problem or as a file that does not give
        // exactly one record.
        if (!plan.problems.empty() || plan.records.size() != 1) return {false, p.string() + " is not a whole card"};
        vdir.push_back(Joined(plan.records[0]));
    }
    // Records stand in file order and cards in name order, so only sorted lists can be compared.
    std::sort(desk.begin(), desk.end());
    std::sort(vdir.begin(), vdir.end());
    if (desk != vdir) return {false, "pelmosee and the cards differ"};

    desk.clear();
    vdir.clear();
    const std::string notes = Read(kNotesFile);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(notes.data());
    for (std::size_t n = 0; n < WholeNoteRecords(notes.size()); ++n) {
        const NoteRecord r = NoteRecordAt(std::span(bytes, notes.size()), n);
        desk.push_back(NoteText(r.date(), r.flag(), r.text()));
    }
    for (const fs::path& p : Items("events", ".ics")) {
        const ReadNotes read = ReadNotesCalendar(Read(p));
        if (!read.problems.empty() || read.events.empty()) return {false, p.string() + " is not a whole event"};
        // Only the first event of a file is planned, against an empty date table, so no note
        // already on file can affect the plan.
        const NoteImportPlan plan = PlanNoteImport(std::span(read.events).first(1), NoteDateTable{}, {true});
        if (plan.notes.size() != 1) return {false, p.string() + " gives no note"};
        const PortableNote& note = plan.notes[0].note;
        // An event whose flag was not chosen is compared as flag 4, while a chosen 2 stays 2. The
        // desktop side uses the flag in its record as it stands.
        vdir.push_back(NoteText(note.date, note.flag == kFlagNotChosen ? 4 : note.flag, note.text));
    }
    std::sort(desk.begin(), desk.end());
    std::sort(vdir.begin(), vdir.end());
    if (desk != vdir) return {false, "pelmotnf and the events differ"};
    return {true, {}};
}

}  // namespace vantory::reliability
