// sync-vdir over a temporary data folder and two vdirs: what crosses in each
// direction, conflicts, removals against changes, items the files cannot
// hold, the desktop's lock, and runs that stop part-way.

#include "datatool/commands/Commands.h"
#include "datatool/commands/ExitStatus.h"
#include "datatool/core/ContactImport.h"
#include "datatool/core/VCardReader.h"
#include "datatool/sync/ContactSync.h"
#include "datatool/sync/SyncState.h"

#include "base/core/FileSystem.h"
#include "calendar/core/NoteRecord.h"
#include "calendar/core/NotesFile.h"
#include "contacts/core/ContactRecord.h"
#include "contacts/core/ContactsFile.h"
#include "tests/support/TempDir.h"

#include "tests/datatool/PrintContactTexts.h"
#include "tests/datatool/FolderFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <sstream>
#include <sys/stat.h>
#include <variant>

namespace vantory::datatool {
namespace {

namespace fs = std::filesystem;

// Stands in for the desktop's lock with an outcome the test picks. The default, Held, lets a run
// go ahead. Release does nothing, so an outcome once set also answers the later runs of the same
// test.
class FakeLock final : public WriteLock {
public:
    LockOutcome Acquire() override { return outcome; }
    void Release() override {}
    std::string Holder() const override { return {}; }
    LockOutcome outcome = LockOutcome::Held;
};

struct Result {
    int status;
    std::string out;
    std::string err;
};

// Every file under the folder with its bytes and its time of change.
std::map<std::string, std::pair<std::string, std::int64_t>> Everything() {
    // Keyed by path relative to the current folder, so a call inside InData would see the data
    // folder alone.
    std::map<std::string, std::pair<std::string, std::int64_t>> files;
    for (const auto& e : fs::recursive_directory_iterator(".")) {
        if (!e.is_regular_file()) continue;
        struct stat st {};
        ::stat(e.path().c_str(), &st);
        // Seconds and nanoseconds are joined into one number, so a file rewritten with the very
        // same bytes still differs from the earlier snapshot. That is how the tests tell "not
        // written" from "written alike".
        files[e.path().string()] = {Read(e.path().string()), st.st_mtim.tv_sec * 1000000000LL + st.st_mtim.tv_nsec};
    }
    return files;
}


// Category and comments are filled as well, so a lost field shows up when contacts are compared.
// Calling it again with the same name and another phone gives the changed version of the same
// contact.
ContactTexts Person(const std::string& name, const std::string& phone = "555") {
    ContactTexts t;
    t.category = "1";
    t.person = name;
    t.phone = phone;
    t.comments = "about " + name;
    return t;
}

// Decodes the contacts file straight from its bytes, one record of kSize after another, so the
// checks do not lean on the register the sync itself may use. The position in the result is the
// record number that RewriteRecord and RemoveRecord take. A missing file gives an empty list.
std::vector<ContactTexts> StoredContacts() {
    std::vector<ContactTexts> out;
    const std::string file = Read(std::string("data/") + kContactsFile);
    if (file == "<missing>") return out;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(file.data());
    for (std::size_t i = 0; i < file.size() / ContactRecord::kSize; ++i)
        out.push_back(EntryFromRecord(std::span(bytes + i * ContactRecord::kSize, ContactRecord::kSize)
                                          .first<ContactRecord::kSize>(),
                                      static_cast<std::int32_t>(i))
                          .texts);
    return out;
}

std::vector<std::string> Cards() {
    std::vector<std::string> out;
    if (!fs::exists("cards")) return out;
    for (const auto& e : fs::directory_iterator("cards"))
        if (e.path().extension() == ".vcf") out.push_back(e.path().string());
    // A directory iterator has no defined order; sorting makes the result repeatable.
    std::sort(out.begin(), out.end());
    return out;
}

// The vdir's cards as the contacts file would hold them.
std::vector<ContactTexts> CardContacts() {
    std::vector<ContactTexts> out;
    for (const std::string& path : Cards()) {
        // Goes through the same reading and planning as a contact import, so both sides end up as
        // ContactTexts and can be compared field by field. A card that cannot be imported without
        // a problem fails the test here.
        const ContactImportPlan plan = PlanContactImport(ReadVCards(Read(path)), 0, false);
        EXPECT_TRUE(plan.problems.empty()) << path;
        out.insert(out.end(), plan.records.begin(), plan.records.end());
    }
    return out;
}

// Finds a card by its content, so the tests need not know which file name the sync chose. The line
// end is part of the search, so "Ann" would not find "Anna". Returns an empty path if no card
// matches.
std::string CardOf(const std::string& person) {
    for (const std::string& path : Cards())
        if (Read(path).find("FN:" + person + "\r\n") != std::string::npos) return path;
    return {};
}

// Compares contacts only, not notes. Records stand in file order and cards in path order, so both
// lists are sorted by name and phone first; a contact held twice on one side still makes them
// unequal.
void ExpectInStep() {
    auto desk = StoredContacts(), cards = CardContacts();
    auto order = [](const ContactTexts& a, const ContactTexts& b) { return a.person + a.phone < b.person + b.phone; };
    std::sort(desk.begin(), desk.end(), order);
    std::sort(cards.begin(), cards.end(), order);
    EXPECT_EQ(desk, cards);
}

// Holds more than a contact record takes over: of the two numbers only the CELL one, 777, becomes
// the phone. The HOME number and the birthday exist only in the card and must survive when the
// desktop's changes are written back.
const char kPhoneCard[] =
    "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:phone-1\r\nFN:Carla\r\nN:;Carla;;;\r\n"
    "TEL;TYPE=CELL:777\r\nTEL;TYPE=HOME:888\r\nBDAY:1980-05-06\r\nEND:VCARD\r\n";

// An all-day event on 2027-01-05. Tests move it by replacing the eight digits of the date with
// eight others.
const char kEvent[] =
    "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Phone//EN\r\nBEGIN:VEVENT\r\nUID:ev-1\r\n"
    "DTSTART;VALUE=DATE:20270105\r\nSUMMARY:Party\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";

// Gives each test two sides already in step: three contacts, Anna, Bert and Dora as records 0 to
// 2, and two notes, with their cards and events. Paths are relative to the temporary folder, with
// data, cards and events side by side in it.
class SyncTest : public ::testing::Test {
protected:
    // Takes the same way as a real call, from the argument list through ParseCommandLine to
    // RunCommand, but with the fake lock and captured streams. A usage error returns before
    // anything runs, with the parser's message as the error text.
    Result Sync(std::vector<std::string_view> extra = {}) {
        std::vector<std::string_view> args{"--data-dir", "data", "sync-vdir", "--contacts", "cards", "--notes", "events"};
        args.insert(args.end(), extra.begin(), extra.end());
        const auto parsed = ParseCommandLine(args);
        if (const auto* e = std::get_if<UsageError>(&parsed)) return {kExitUsage, {}, e->message};
        std::ostringstream out, err;
        const int status = RunCommand(std::get<CommandLine>(parsed), out, err, lock);
        return {status, out.str(), err.str()};
    }

    // The data folder's stores, as the desktop uses them.
    template <typename F>
    void InData(F f) {
        // The stores open their files by bare name in the current folder, hence the change there
        // and back. A failing ASSERT inside the lambda leaves only the lambda, so the way back is
        // still taken and the test itself goes on.
        fs::current_path("data");
        f();
        fs::current_path("..");
    }

    void StoreContacts(const std::vector<ContactTexts>& contacts) {
        InData([&] {
            // On the first call from SetUp there is no contacts file yet; an empty one gives
            // LoadRegister something to load.
            if (!Files().Exists(kContactsFile)) Write(kContactsFile, "");
            auto reg = std::make_unique<ContactRegister>();
            LoadRegister(*reg);
            for (const ContactTexts& c : contacts) {
                ASSERT_FALSE(AppendRecord(*reg, c));
                // Raised by hand after each successful append, so the next contact of the loop
                // meets a register that counts the one before.
                ++reg->entryCount;
            }
        });
    }

    void SaveNote(const Date& d, std::int32_t flag, const std::string& text) {
        InData([&] {
            NotesFile notes;
            notes.LoadNoteDates();
            ASSERT_EQ(notes.SaveNote(d, flag, text).outcome, SaveOutcome::Saved);
        });
    }

    void SetUp() override {
        fs::create_directory("data");
        StoreContacts({Person("Anna"), Person("Bert"), Person("Dora")});
        SaveNote({2026, 12, 24}, 1, "Presents");
        SaveNote({2026, 12, 31}, 2, "Fireworks\r\nat midnight");
        // One run is not enough as a starting point. It sends every item to the vdir, and a vdir
        // change to an item just sent counts as a conflict; after the settling run such a change
        // is an ordinary one.
        ASSERT_EQ(Sync().status, kExitDone);
        ASSERT_EQ(Settle().status, kExitDone);
    }

    // The round's last step, after vdirsyncer took what the first one sent.
    Result Settle() { return Sync(); }

    testing::TempDir dir;
    FakeLock lock;
};

TEST_F(SyncTest, AFirstRunWritesEveryItemAndAQuietRunChangesNoByte) {
    EXPECT_EQ(Cards().size(), 3u);
    ExpectInStep();
    EXPECT_TRUE(fs::exists("events/vantory-note-20261224.ics"));
    // Taken after both runs of SetUp, so the state file is part of the comparison too: a run with
    // nothing to do must not even rewrite that.
    const auto before = Everything();
    const Result quiet = Sync();
    EXPECT_EQ(quiet.status, kExitDone);
    EXPECT_NE(quiet.out.find("Nothing to do"), std::string::npos);
    EXPECT_EQ(Everything(), before);
}

TEST_F(SyncTest, ChangesOnEachSideCrossToTheOtherKeepingWhatTheRecordsCannotHold) {
    // On the server: a new card, a changed one, a removed one, a note's new text, a new event.
    Write("cards/phone-1.vcf", kPhoneCard);
    const std::string bert = CardOf("Bert");
    std::string card = Read(bert);
    // The seven characters of "TEL:555" give way to a changed number and two lines the record
    // cannot hold. Only 556 should reach the contacts file; the birthday and the work number are
    // looked for again at the end.
    card.replace(card.find("TEL:555"), 7, "TEL:556\r\nBDAY:1975-01-01\r\nTEL;TYPE=WORK:999");
    Write(bert, card);
    fs::remove(CardOf("Dora"));
    std::string note = Read("events/vantory-note-20261224.ics");
    // 20 is the length of "DESCRIPTION:Presents". The backslash and n are iCalendar's written form
    // of a line break, which the note must hold as CR LF.
    note.replace(note.find("DESCRIPTION:Presents"), 20, "DESCRIPTION:Presents\\nand cake");
    Write("events/vantory-note-20261224.ics", note);
    Write("events/ev-1.ics", kEvent);

    const Result in = Sync();
    ASSERT_EQ(in.status, kExitDone) << in.out << in.err;
    // Carla is the one added, Bert the one changed and Dora the one deleted. For the notes below,
    // the new event is added and the text of 24 December changed.
    EXPECT_NE(in.out.find("into pelmosee: 1 added, 1 changed, 1 deleted"), std::string::npos) << in.out;
    EXPECT_NE(in.out.find("into pelmotnf: 1 added, 1 changed, 0 deleted"), std::string::npos) << in.out;
    const auto stored = StoredContacts();
    ASSERT_EQ(stored.size(), 3u);
    // Dora was the last record, so Anna and Bert keep places 0 and 1 and Carla is appended as 2.
    // The rewrites further down rely on these numbers.
    EXPECT_EQ(stored[1].person, "Bert");
    EXPECT_EQ(stored[1].phone, "556");
    EXPECT_EQ(stored[2].person, "Carla");
    EXPECT_EQ(stored[2].phone, "777");
    InData([] {
        NotesFile notes;
        notes.LoadNoteDates();
        ASSERT_TRUE(notes.LoadNoteForDate({2026, 12, 24}));
        EXPECT_EQ(notes.recordBuffer().text(), "Presents\r\nand cake");
        ASSERT_TRUE(notes.LoadNoteForDate({2027, 1, 5}));
        EXPECT_EQ(notes.recordBuffer().text(), "Party");
    });

    // In the desktop: Bert and Carla amended, a note removed.
    InData([] {
        ContactTexts b = Person("Bert", "557"), c = Person("Carla", "778");
        // Carla's card has neither a note nor a category. Clearing what Person fills in leaves the
        // phone as her only change.
        c.comments.clear();
        c.category.clear();
        ASSERT_FALSE(RewriteRecord(1, b));
        ASSERT_FALSE(RewriteRecord(2, c));
        NotesFile notes;
        notes.LoadNoteDates();
        ASSERT_TRUE(notes.RemoveNote({2026, 12, 31}).removed);
    });
    const Result out = Sync();
    ASSERT_EQ(out.status, kExitDone) << out.out << out.err;
    // The first line counts the cards of Bert and Carla, the second the event of 31 December,
    // whose note was removed.
    EXPECT_NE(out.out.find("into the vdir: 0 added, 2 changed, 0 deleted"), std::string::npos) << out.out;
    EXPECT_NE(out.out.find("into the vdir: 0 added, 0 changed, 1 deleted"), std::string::npos) << out.out;
    const std::string carla = Read("cards/phone-1.vcf");
    // The new number must land in the CELL line it came from, with the other number, the birthday
    // and the UID left as the phone wrote them.
    for (const char* kept : {"UID:phone-1\r\n", "TEL;TYPE=CELL:778\r\n", "TEL;TYPE=HOME:888\r\n", "BDAY:1980-05-06\r\n"})
        EXPECT_NE(carla.find(kept), std::string::npos) << kept << carla;
    const std::string bertCard = Read(bert);
    EXPECT_NE(bertCard.find("BDAY:1975-01-01"), std::string::npos);
    EXPECT_NE(bertCard.find("TEL;TYPE=WORK:999"), std::string::npos);
    EXPECT_FALSE(fs::exists("events/vantory-note-20261231.ics"));
    ExpectInStep();
    EXPECT_EQ(Settle().status, kExitDone);
    const auto before = Everything();
    EXPECT_EQ(Sync().status, kExitDone);
    EXPECT_EQ(Everything(), before);
}

TEST_F(SyncTest, ChangedOnBothSidesTheDataFileWinsAndTheVdirsVersionIsKept) {
    const std::string anna = CardOf("Anna");
    std::string theirs = Read(anna);
    theirs.replace(theirs.find("TEL:555"), 7, "TEL:111");
    Write(anna, theirs);
    // Anna now has 111 in her card and 222 in her record, while the last sync knew 555 on both
    // sides. Neither side can be taken as unchanged, so this is a conflict.
    InData([] { ASSERT_FALSE(RewriteRecord(0, Person("Anna", "222"))); });
    const Result r = Sync();
    EXPECT_EQ(r.status, kExitConflicts) << r.out << r.err;
    EXPECT_NE(r.out.find("Conflict: Contacts " + fs::path(anna).filename().string()), std::string::npos) << r.out;
    EXPECT_NE(Read(anna).find("TEL:222"), std::string::npos);
    std::vector<std::string> saved;
    for (const auto& e : fs::directory_iterator("data/sync-conflicts")) saved.push_back(e.path().string());
    ASSERT_EQ(saved.size(), 1u);
    // The losing card is kept byte for byte, not as the contact it was read into, so lines a
    // record cannot hold are not lost with it.
    EXPECT_EQ(Read(saved[0]), theirs);
    // The saved name must begin with the card's own name and a dash; rfind from position 0 tests
    // just the beginning.
    EXPECT_EQ(fs::path(saved[0]).filename().string().rfind(fs::path(anna).stem().string() + "-", 0), 0u);
    ExpectInStep();
    // The conflict is reported once. Both sides now hold 222, so the next run finds nothing to
    // disagree about.
    EXPECT_EQ(Sync().status, kExitDone);
}

TEST_F(SyncTest, AServerVersionTakenOverOneJustSentIsAConflictTheDataFileWins) {
    InData([] { ASSERT_FALSE(RewriteRecord(0, Person("Anna", "222"))); });
    // Sends 222 to the card and remembers it as just sent. No settling run follows, which is what
    // the rest of the test depends on.
    ASSERT_EQ(Sync().status, kExitDone);
    // vdirsyncer found the item changed on the server too and took the server's version.
    const std::string anna = CardOf("Anna");
    std::string server = Read(anna);
    server.replace(server.find("TEL:222"), 7, "TEL:111");
    Write(anna, server);
    // The record has not changed since the last run, so a plain comparison would let 111 in.
    // Because 222 was only just sent, the different card counts as the other half of a conflict:
    // 222 stays and the server's card is saved.
    EXPECT_EQ(Settle().status, kExitConflicts);
    EXPECT_NE(Read(anna).find("TEL:222"), std::string::npos);
    EXPECT_EQ(StoredContacts()[0].phone, "222");
    ASSERT_TRUE(fs::exists("data/sync-conflicts"));
    EXPECT_EQ(Read(fs::directory_iterator("data/sync-conflicts")->path().string()), server);
}

TEST_F(SyncTest, ARemovalOnOneSideOfAnItemChangedOnTheOtherKeepsTheChange) {
    // Removed here, changed there.
    const std::string anna = CardOf("Anna");
    std::string theirs = Read(anna);
    theirs.replace(theirs.find("TEL:555"), 7, "TEL:111");
    Write(anna, theirs);
    // Removing record 0 moves the others up: Bert becomes 0 and Dora 1.
    InData([] { ASSERT_FALSE(RemoveRecord(0)); });
    // Removed there, changed here.
    fs::remove(CardOf("Bert"));
    InData([] { ASSERT_FALSE(RewriteRecord(0, Person("Bert", "333"))); });  // Bert is record 0 now
    const Result r = Sync();
    // A removal against a change is settled by keeping the change, so it counts neither as a
    // conflict nor as an error in the exit status.
    EXPECT_EQ(r.status, kExitDone) << r.out << r.err;
    EXPECT_NE(r.out.find("Kept on both sides"), std::string::npos);
    const auto stored = StoredContacts();
    ASSERT_EQ(stored.size(), 3u);
    // Anna's record was gone, so her changed card comes in as a new one at the end, after Bert and
    // Dora.
    EXPECT_EQ(stored[2].person, "Anna");
    EXPECT_EQ(stored[2].phone, "111");
    EXPECT_NE(Read(CardOf("Bert")).find("TEL:333"), std::string::npos);
    ExpectInStep();
}

TEST_F(SyncTest, WhatTheFilesCannotHoldStaysUntouchedAndIsTriedAgain) {
    // An organization of 120 characters against a limit of 99, which the report must name together
    // with the card and its line.
    const std::string wide = "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Wen\r\nORG:" + std::string(120, 'x') + "\r\nEND:VCARD\r\n";
    Write("cards/wide.vcf", wide);
    // A second event on a date that has a note from another item.
    std::string clash = kEvent;
    // 24 December 2026 already has the note "Presents", which belongs to another event file.
    clash.replace(clash.find("20270105"), 8, "20261224");
    Write("events/clash.ics", clash);
    const auto before = Everything();
    // The second run must report the same again. Nothing is written, so the items are not
    // remembered as dealt with, and they go in as soon as their cause is gone.
    for (int run = 0; run < 2; ++run) {
        const Result r = Sync();
        EXPECT_EQ(r.status, kExitFound);
        EXPECT_NE(r.out.find("Contacts wide.vcf, card 1 (line 1): Organization: 120 characters, at most 99"),
                  std::string::npos) << r.out;
        EXPECT_NE(r.out.find("Notes clash.ics: date: 2026-12-24 already has a note from another item"),
                  std::string::npos) << r.out;
        EXPECT_EQ(Everything(), before);
    }
    Write("cards/wide.vcf", "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Wen\r\nEND:VCARD\r\n");
    fs::remove("events/clash.ics");
    EXPECT_EQ(Sync().status, kExitDone);
    EXPECT_EQ(StoredContacts().back().person, "Wen");
}

TEST_F(SyncTest, ALetterTheFileCannotHoldIsReplacedAndReportedAndStaysInTheVdir) {
    // C5 81 is the UTF-8 form of the letter L with stroke. The contacts file stores a plain L for
    // it, and the birthday stays behind in the card.
    const std::string card = "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:\xC5\x81ukasz\r\nBDAY:1970-01-01\r\nEND:VCARD\r\n";
    Write("cards/lukasz.vcf", card);
    const Result r = Sync();
    EXPECT_EQ(r.status, kExitDone);
    EXPECT_NE(r.out.find("1 card: '\xC5\x81' stored as 'L' (lukasz.vcf)"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("1 card: birthday not kept (lukasz.vcf)"), std::string::npos) << r.out;
    EXPECT_EQ(StoredContacts().back().person, "Lukasz");
    // The stored name differs from the card's, yet that must not count as a desktop change and be
    // written back over the original letter.
    EXPECT_EQ(Read("cards/lukasz.vcf"), card);
    // The desk's amendment of another field leaves the name as the vdir has it.
    InData([] {
        ContactTexts t;
        t.person = "Lukasz";
        t.phone = "123";
        // Record 3 is the new contact, after the three from SetUp. Its name is passed in the
        // stored spelling, so the phone is the one field that differs.
        ASSERT_FALSE(RewriteRecord(3, t));
    });
    EXPECT_EQ(Sync().status, kExitDone);
    // The phone is added as a new line, while the name keeps its original letter because its
    // stored form did not change.
    EXPECT_NE(Read("cards/lukasz.vcf").find("FN:\xC5\x81ukasz\r\nBDAY:1970-01-01\r\nTEL:123\r\n"), std::string::npos)
        << Read("cards/lukasz.vcf");
}

TEST_F(SyncTest, StartingOverOnTwoFilledSidesTakesEqualItemsAsOne) {
    // Without the state file the sync cannot tell which card belongs to which record and has to
    // pair them by content. Without the pairing, the three contacts would be doubled on both
    // sides.
    fs::remove("data/vantory-sync.state");
    Write("cards/phone-1.vcf", kPhoneCard);
    const Result r = Sync();
    EXPECT_EQ(r.status, kExitDone) << r.out << r.err;
    EXPECT_NE(r.out.find("into pelmosee: 1 added, 0 changed, 0 deleted"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("into the vdir: 0 added, 0 changed, 0 deleted"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("into pelmotnf: 0 added"), std::string::npos) << r.out;
    // Three paired cards and Carla's.
    EXPECT_EQ(Cards().size(), 4u);
    ExpectInStep();
}

TEST_F(SyncTest, AnEventMovedToAnotherDateMovesItsNoteAndOneDateNewOnBothSidesIsAConflict) {
    std::string moved = Read("events/vantory-note-20261224.ics");
    // The property name is part of the search, so the same digits elsewhere in the event, such as
    // in an identifier, are not hit. 27 is the length of the whole piece.
    moved.replace(moved.find("DTSTART;VALUE=DATE:20261224"), 27, "DTSTART;VALUE=DATE:20261226");
    Write("events/vantory-note-20261224.ics", moved);
    // A new note here and a new event there, on one date.
    SaveNote({2027, 3, 1}, 3, "Ours");
    std::string theirs = kEvent;
    theirs.replace(theirs.find("20270105"), 8, "20270301");
    // Neither the note nor the event on 1 March 2027 was there at the last sync, and a date holds
    // one note, so the two meet as a conflict although they are different items.
    Write("events/ev-1.ics", theirs);
    const Result r = Sync();
    EXPECT_EQ(r.status, kExitConflicts) << r.out << r.err;
    InData([] {
        NotesFile notes;
        notes.LoadNoteDates();
        // The event file still has the old date in its name. The note must follow the date inside
        // the event: gone from the 24th, there on the 26th.
        EXPECT_FALSE(notes.LoadNoteForDate({2026, 12, 24}));
        ASSERT_TRUE(notes.LoadNoteForDate({2026, 12, 26}));
        EXPECT_EQ(notes.recordBuffer().text(), "Presents");
        ASSERT_TRUE(notes.LoadNoteForDate({2027, 3, 1}));
        EXPECT_EQ(notes.recordBuffer().text(), "Ours");
    });
    // The data file's note wins and is written into the event file that is already there. A second
    // file for the same date would clash with it on the next run.
    EXPECT_NE(Read("events/ev-1.ics").find("SUMMARY:Ours"), std::string::npos);
    EXPECT_FALSE(fs::exists("events/vantory-note-20270301.ics"));
    EXPECT_EQ(Settle().status, kExitDone);
}

// One way to make a run refuse: damage spoils the folder after SetUp has brought it into step, and
// says is text the error output must contain.
struct Refusal {
    const char* name;
    void (*damage)();
    const char* says;
};

class SyncRefusalTest : public SyncTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(SyncRefusalTest, RefusesAndWritesNothing) {
    // Leaves a change waiting to be sent. Without it a run would have nothing to write anyway, and
    // the unchanged folder would prove nothing.
    InData([] { ASSERT_FALSE(RewriteRecord(0, Person("Anna", "222"))); });
    GetParam().damage();
    // Taken after the damage, so the comparison shows only what the run itself did.
    const auto before = Everything();
    const Result r = Sync();
    EXPECT_EQ(r.status, kExitFileError);
    EXPECT_NE(r.err.find(GetParam().says), std::string::npos) << r.err;
    EXPECT_EQ(Everything(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SyncRefusalTest,
    ::testing::Values(
        Refusal{"DamagedState", [] { Write("data/vantory-sync.state", "vantory-sync-state 1\ncontacts /x\nc broken\n"); },
                "vantory-sync.state cannot be read; nothing was written"},
        // A vdir gone whole would otherwise empty the contacts file.
        Refusal{"VdirGone", [] { fs::remove_all("cards"); }, "is gone, and the last sync left 3 items there"}),
    [](const auto& info) { return std::string(info.param.name); });

// Calls the planner directly with a state, a file and a vdir built in memory, which needs no
// folder and no 2000 card files.
TEST(ContactSyncPlanTest, TheContactLimitLeavesNewCardsOut) {
    // 2000 contacts in step with their cards, and one card more.
    SideState<ContactState> last;
    last.present = true;
    std::vector<VdirItem> vdir;
    Bytes file;
    for (int i = 0; i < 2000; ++i) {
        // Numbers appended, not literals prepended: GCC 12 at -O2 takes the
        // inlined insert of "literal" + string for an overlapping copy.
        const std::string number = std::to_string(i);
        const ContactTexts t = Person(std::string("P").append(number));
        const ContactRecord record = BuildRecord(t);
        file.insert(file.end(), record.bytes.begin(), record.bytes.end());
        const std::string name = std::string("p").append(number).append(".vcf");
        // The content is just the name, not a card. Its hash equals the one in the remembered
        // state, so the item counts as unchanged and its content does not matter.
        vdir.push_back({name, name, ContentHash(name)});
        last.items.push_back({name, ContentHash(name), false, t});
    }
    // Absent from the remembered state, so it is new. It would be contact 2001.
    vdir.push_back({"one-more.vcf", "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:One more\r\nEND:VCARD\r\n", 1});
    const ContactSyncPlan plan = PlanContactSync(last, file, vdir);
    ASSERT_EQ(plan.leftOut.size(), 1u);
    EXPECT_EQ(Describe(plan.leftOut[0]), "one-more.vcf: pelmosee holds 2000 contacts, the most it keeps");
    // No new data file and no vdir change: the card is left out without touching either side. The
    // state still has 2000 items, so the card is new again on the next run.
    EXPECT_FALSE(plan.dataFile);
    EXPECT_TRUE(plan.vdir.empty());
    EXPECT_EQ(plan.state.items.size(), 2000u);
}

TEST_F(SyncTest, WhileTheDesktopRunsOrOnADryRunNothingIsWritten) {
    InData([] { ASSERT_FALSE(RewriteRecord(0, Person("Anna", "222"))); });
    Write("cards/phone-1.vcf", kPhoneCard);
    const auto before = Everything();
    lock.outcome = LockOutcome::DesktopRuns;
    EXPECT_EQ(Sync().status, kExitDesktopRuns);
    EXPECT_EQ(Everything(), before);
    // The lock still answers that the desktop runs. A dry run writes nothing and so must report
    // its plan all the same.
    const Result dry = Sync({"--dry-run"});
    EXPECT_EQ(dry.status, kExitDone);
    EXPECT_NE(dry.out.find("into pelmosee: 1 added"), std::string::npos) << dry.out;
    EXPECT_EQ(Everything(), before);
}

// Fails one whole-file write, as a run killed at that moment would stop.
class NthWriteFails final : public PosixFileSystem {
public:
    // Writes are numbered from 1, so 0 matches none and the object merely counts.
    explicit NthWriteFails(int n) : n_(n) {}
    IoStatus WriteNew(const std::string& path, std::span<const std::uint8_t> data) override {
        // Only the nth write fails, and before a byte of it reaches the disk; the ones around it
        // go through as usual.
        return ++writes_ == n_ ? IoStatus::WriteFailed : PosixFileSystem::WriteNew(path, data);
    }
    int writes() const { return writes_; }

private:
    int n_;
    int writes_ = 0;
};

TEST_F(SyncTest, ARunStoppedAtAnyWriteIsFinishedByTheNext) {
    // Changes on both sides, and a copy of the folder to start each attempt from.
    Write("cards/phone-1.vcf", kPhoneCard);
    fs::remove(CardOf("Dora"));
    Write("events/ev-1.ics", kEvent);
    InData([] {
        ASSERT_FALSE(RewriteRecord(0, Person("Anna", "222")));
        NotesFile notes;
        notes.LoadNoteDates();
        ASSERT_TRUE(notes.RemoveNote({2026, 12, 31}).removed);
    });
    StoreContacts({Person("Emil")});
    // The copy lies beside the temporary folder, since a copy inside it would be copied into
    // itself. It carries that folder's name to keep it apart from copies of other test runs.
    fs::copy(".", "../start-" + fs::path(dir.path()).filename().string(), fs::copy_options::recursive);
    const std::string start = "../start-" + fs::path(dir.path()).filename().string();
    ASSERT_EQ(Sync().status, kExitDone);
    // What a run without interruption makes of the start; every interrupted attempt must arrive at
    // the same bytes.
    const std::string contacts = Read("data/pelmosee"), notes = Read("data/pelmotnf");
    int writes = 0;
    {
        // Repeats the same run from the same start, only to learn how many writes it makes and so
        // how many places there are to stop it.
        NthWriteFails count(0);
        fs::remove_all("data");
        fs::remove_all("cards");
        fs::remove_all("events");
        fs::copy(start, ".", fs::copy_options::recursive);
        ScopedFileSystem scoped(count);
        ASSERT_EQ(Sync().status, kExitDone);
        writes = count.writes();
    }
    // Guards the loop below: with few or no writes counted it would pass without testing much.
    ASSERT_GT(writes, 4);
    for (int n = 1; n <= writes; ++n) {
        SCOPED_TRACE("write " + std::to_string(n));
        // All three folders go, because the state of the last sync lies in data and must match the
        // cards and events it describes.
        for (const char* d : {"data", "cards", "events"}) fs::remove_all(d);
        fs::copy(start, ".", fs::copy_options::recursive);
        {
            NthWriteFails failing(n);
            // Declared after the failing file system, so it is undone first. The block ends here
            // too, since the next run must write through the normal one.
            ScopedFileSystem scoped(failing);
            EXPECT_EQ(Sync().status, kExitFileError);
        }
        const Result next = Sync();
        EXPECT_EQ(next.status, kExitDone) << next.out << next.err;
        // Compared byte for byte, so a contact added twice, or left out after the stop, would
        // show.
        EXPECT_EQ(Read("data/pelmosee"), contacts);
        EXPECT_EQ(Read("data/pelmotnf"), notes);
        ExpectInStep();
        EXPECT_EQ(Settle().status, kExitDone);
        EXPECT_NE(Sync().out.find("Nothing to do"), std::string::npos);
    }
    fs::remove_all(start);
}

}  // namespace
}  // namespace vantory::datatool
