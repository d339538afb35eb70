// The commands over a temporary data folder: round trips, refusals that
// write nothing, and the lock shared with the desktop program.

#include "datatool/commands/Commands.h"
#include "datatool/commands/ExitStatus.h"

#include "base/core/FileSystem.h"
#include "contacts/core/ContactRecord.h"
#include "calendar/core/NoteRecord.h"
#include "calendar/core/NotesFile.h"
#include "contacts/core/ContactsFile.h"
#include "tests/support/FailingFileSystem.h"
#include "tests/support/TempDir.h"
#include "tests/datatool/FolderFiles.h"

#include <gtest/gtest.h>

#include <sstream>
#include <variant>

namespace vantory::datatool {
namespace {

// Stands in for the real lock, so a test can choose who holds the folder without starting another
// process. The counters show whether a command took the lock and gave it back.
class FakeLock final : public WriteLock {
public:
    LockOutcome Acquire() override {
        // Counts attempts, refused ones included, so acquired and released agree only if each
        // attempt got the lock and gave it back.
        ++acquired;
        return outcome;
    }
    void Release() override { ++released; }
    // A fixed text the tests can look for in the messages that name the holder.
    std::string Holder() const override { return "process 42"; }

    LockOutcome outcome = LockOutcome::Held;
    int acquired = 0;
    int released = 0;
};

struct Result {
    int status;
    std::string out;
    std::string err;
};

// Runs the tool inside the test process: parse, run, then hand back the exit status and both
// output streams. The lock is passed in by the caller, so its counters can be read afterwards.
Result Tool(std::vector<std::string_view> args, FakeLock& lock) {
    const auto parsed = ParseCommandLine(args);
    // Wrong arguments end here: no command runs, the lock is not touched and the parser's message
    // stands in for the error output.
    if (const auto* e = std::get_if<UsageError>(&parsed)) return {kExitUsage, {}, e->message};
    std::ostringstream out, err;
    const int status = RunCommand(std::get<CommandLine>(parsed), out, err, lock);
    return {status, out.str(), err.str()};
}

// The rows need each kind of quoting: a comma, a line break and doubled quotes. They are also
// written exactly as the export writes them, and stand in another order than the one the contact
// list opens in; the order test relies on both.
const char kCsv[] =
    "Category,Person,Organization,Address,Phone,email,Ref 1,Ref 2,Comments\r\n"
    "7,\"Zed, Anna\",Org,\"1 Road\r\nTown\",555,a@x.org,r1,r2,\"said \"\"hi\"\"\"\r\n"
    "2,Bob,,,,,,,\r\n";

// The test framework builds a new object for each test, so each one starts with its own temporary
// folder and a lock whose counters are zero.
class CommandsTest : public ::testing::Test {
protected:
    testing::TempDir dir;
    FakeLock lock;
};

// The first event has a text with an escaped line break and an escaped comma. The second has no
// DESCRIPTION and no CATEGORIES, so both forms pass through the round trip.
const char kIcs[] =
    "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//test//EN\r\n"
    "BEGIN:VEVENT\r\nDTSTART;VALUE=DATE:19981125\r\nSUMMARY:a\r\nDESCRIPTION:a\\nb\\, c\r\nCATEGORIES:Blue\r\nEND:VEVENT\r\n"
    "BEGIN:VEVENT\r\nDTSTART;VALUE=DATE:19990101\r\nSUMMARY:New year\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";

// The two commands and the format go into the command line as they stand, so one test body serves
// contacts and notes alike.
struct Exchange {
    const char* name;
    const char* fixture;
    const char* importCommand;
    const char* exportCommand;
    const char* format;
    const char* probe;  // a text of the fixture that must come through
};

// Joins the folder and lock of CommandsTest with a parameter, as the plain fixture carries none.
class RoundTripTest : public CommandsTest, public ::testing::WithParamInterface<Exchange> {};

// The fixture goes into folder a, is exported, goes into folder b and is exported again. The two
// exports are compared with each other and not with the fixture, which may be in another format or
// in a form the tool would not write itself.
TEST_P(RoundTripTest, ExportImportIntoAnEmptyFolderExportAgainIsIdentical) {
    const Exchange& e = GetParam();
    Write("fixture", e.fixture);
    ASSERT_EQ(Tool({"--data-dir", "a", e.importCommand, "fixture"}, lock).status, kExitDone);
    ASSERT_EQ(Tool({"--data-dir", "a", e.exportCommand, "--format", e.format, "--output", "first"}, lock).status,
              kExitDone);
    // Neither file name has an extension and no format is given, so the import has to recognise
    // the format by the contents.
    ASSERT_EQ(Tool({"--data-dir", "b", e.importCommand, "first"}, lock).status, kExitDone);
    // Without --output the export goes to standard output, so the comparison also shows that both
    // ways out give the same bytes.
    const Result again = Tool({"--data-dir", "b", e.exportCommand, "--format", e.format}, lock);
    ASSERT_EQ(again.status, kExitDone) << again.err;
    EXPECT_EQ(again.out, Read("first"));
    // Two exports that both lost a text would still be equal; the probe rules that out.
    EXPECT_NE(again.out.find(e.probe), std::string::npos);
    // However often the imports took the lock, they gave it back as often.
    EXPECT_EQ(lock.acquired, lock.released);
}

INSTANTIATE_TEST_SUITE_P(Formats, RoundTripTest,
                         ::testing::Values(Exchange{"vcard", kCsv, "import-contacts", "export-contacts", "vcard", "said \"hi\""},
                                           Exchange{"csv", kCsv, "import-contacts", "export-contacts", "csv", "\"1 Road\r\nTown\""},
                                           Exchange{"ics", kIcs, "import-notes", "export-notes", "ics", "DESCRIPTION:a\\nb\\, c"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The fixture holds Zed before Bob. The default export turns them round, and --file-order leaves
// them as they were imported.
TEST_F(CommandsTest, ContactsExportInTheOrderTheListOpensInOrInFileOrder) {
    Write("in.csv", kCsv);
    ASSERT_EQ(Tool({"import-contacts", "in.csv"}, lock).status, kExitDone);
    const std::string listed = Tool({"export-contacts", "--format", "csv"}, lock).out;
    EXPECT_LT(listed.find("Bob"), listed.find("Zed"));
    const std::string filed = Tool({"export-contacts", "--format", "csv", "--file-order"}, lock).out;
    // Byte for byte, so this covers the quoting and the line break inside the address as well as
    // the order.
    EXPECT_EQ(filed, kCsv);
}

// The lock's answers are tried in turn over one folder. The order matters: the import that
// succeeds comes last, because the earlier steps check that no data file exists yet.
TEST_F(CommandsTest, WhileTheDesktopRunsHereImportsWriteNothingButChecksAndExportsWork) {
    Write("in.csv", kCsv);
    Write("in.ics", kIcs);
    lock.outcome = LockOutcome::DesktopRuns;
    for (const char* command : {"import-contacts", "import-notes"}) {
        const Result refused = Tool({command, std::string_view(command) == "import-notes" ? "in.ics" : "in.csv"}, lock);
        EXPECT_EQ(refused.status, kExitDesktopRuns);
        EXPECT_NE(refused.err.find("VANTORY SOFTWARE - Desktop is running (process 42)"), std::string::npos);
    }
    EXPECT_FALSE(Files().Exists(kContactsFile));
    EXPECT_FALSE(Files().Exists("pelmotnf"));
    // A dry run writes nothing, so a running desktop program is no reason to refuse it.
    EXPECT_EQ(Tool({"import-contacts", "--dry-run", "in.csv"}, lock).status, kExitDone);
    // Status 1 is a finding of the check, not a refusal: the folder has none of the data files
    // yet.
    EXPECT_EQ(Tool({"check"}, lock).status, 1);

    // This gets another status and another message than the running desktop, as the remedy
    // differs: waiting, not closing the program.
    lock.outcome = LockOutcome::ImportRuns;  // another import here, not the desktop
    const Result busy = Tool({"import-contacts", "in.csv"}, lock);
    EXPECT_EQ(busy.status, kExitFileError);
    EXPECT_NE(busy.err.find("another import (process 42) is still writing"), std::string::npos) << busy.err;
    EXPECT_EQ(busy.err.find("Desktop is running"), std::string::npos);
    EXPECT_FALSE(Files().Exists(kContactsFile));

    // Here the import goes ahead although the lock was not obtained.
    lock.outcome = LockOutcome::DesktopElsewhere;
    EXPECT_EQ(Tool({"import-contacts", "in.csv"}, lock).status, kExitDone);
    EXPECT_EQ(Tool({"export-contacts", "--format", "vcard"}, lock).status, kExitDone);
    // None of the answers in this test was Held, so there was nothing to give back. A release here
    // would mean that a command gives up a lock it does not have.
    EXPECT_EQ(lock.released, 0);
}

// The two good rows at the top of bad.csv must not be stored either: an import takes all rows or
// none.
TEST_F(CommandsTest, ARefusedImportLeavesTheFilesByteForByte) {
    Write("in.csv", kCsv);
    ASSERT_EQ(Tool({"import-contacts", "in.csv"}, lock).status, kExitDone);
    const std::string before = Read(kContactsFile);
    Write("bad.csv", std::string(kCsv) + "1,,,,,,,,\r\n3,\xE4\xB8\xAD,,,,,,,\r\n");
    const Result refused = Tool({"import-contacts", "bad.csv"}, lock);
    EXPECT_EQ(refused.status, kExitFound);
    EXPECT_EQ(refused.err,
              "Import refused, nothing was written:\n"
              "  row 3 (line 5): Person: missing\n");
    EXPECT_EQ(Read(kContactsFile), before);
}

// Call this before a failing file system is put in place, since it writes through Files() itself.
void StoreOneContact() {
    ContactTexts t;
    t.person = "Stored";
    ASSERT_EQ(Files().WriteNew(kContactsFile, BuildRecord(t).bytes), IoStatus::Ok);
}

// Appends (in-place writes) fail from the second on; whole-file writes work.
class SecondAppendFails final : public PosixFileSystem {
public:
    IoStatus WriteAt(const std::string& path, std::uint64_t offset, std::span<const std::uint8_t> data) override {
        // The count goes up before the comparison: the first call sees 1 and writes, the second
        // sees 2 and fails, as do all later ones.
        return ++appends_ > 1 ? IoStatus::WriteFailed : PosixFileSystem::WriteAt(path, offset, data);
    }

private:
    int appends_ = 0;
};

// The fixture has two contacts, so the import is stopped with part of its work already in the
// file. What was added must come out again, and the contact stored before must stay.
TEST_F(CommandsTest, AnImportThatFailsPartWayIsTakenBackWhole) {
    Write("in.csv", kCsv);
    StoreOneContact();
    const std::string before = Read(kContactsFile);
    SecondAppendFails fs;
    // Declared after the setup, so the stored contact and the bytes to compare with come from a
    // working file system. It is also declared after fs and so is destroyed before it.
    ScopedFileSystem scoped(fs);
    const Result failed = Tool({"import-contacts", "in.csv"}, lock);
    EXPECT_EQ(failed.status, kExitFileError);
    EXPECT_NE(failed.err.find("Nothing was imported: pelmosee is as it was."), std::string::npos) << failed.err;
    EXPECT_EQ(Read(kContactsFile), before);
}

// Whole-file writes fail.
class ReplaceFails final : public PosixFileSystem {
public:
    IoStatus WriteNew(const std::string&, std::span<const std::uint8_t>) override { return IoStatus::WriteFailed; }
};

// Notes go to disk as a whole file, not by appending, so a failure leaves the old file in place
// and there is nothing to take back. The note saved first gives the test an existing file that
// could be damaged.
TEST_F(CommandsTest, ANotesImportThatCannotBeWrittenWritesNothing) {
    Write("in.ics", kIcs);
    NotesFile notes;
    ASSERT_EQ(notes.SaveNote({2001, 1, 1}, 2, "kept").outcome, SaveOutcome::Saved);
    const std::string before = Read("pelmotnf");
    ReplaceFails fs;
    ScopedFileSystem scoped(fs);
    const Result failed = Tool({"import-notes", "in.ics"}, lock);
    EXPECT_EQ(failed.status, kExitFileError);
    EXPECT_NE(failed.err.find("Nothing was imported."), std::string::npos) << failed.err;
    EXPECT_EQ(Read("pelmotnf"), before);
}

TEST_F(CommandsTest, WhenEvenTheWayBackFailsItSaysHowFarItGot) {
    Write("in.csv", kCsv);
    StoreOneContact();
    testing::FailingFileSystem failing;
    // The budget covers one whole record and ten bytes. The first contact fits; the second and the
    // attempt to take the first one out again do not. The contact stored above does not count, as
    // it was written before this file system was in place.
    failing.FailWritesAfter(ContactRecord::kSize + 10);  // one append, not the way back
    ScopedFileSystem scoped(failing);
    const Result failed = Tool({"import-contacts", "in.csv"}, lock);
    EXPECT_EQ(failed.status, kExitFileError);
    EXPECT_NE(failed.err.find("1 contact had been added to pelmosee and could not be taken out again."),
              std::string::npos)
        << failed.err;
    // The stored contact and the first imported one, both whole: no ten-byte piece of the second
    // is left behind.
    EXPECT_EQ(Read(kContactsFile).size(), 2 * ContactRecord::kSize);
}

TEST_F(CommandsTest, NotesExportLeavesOutInvalidDatesAndNamesSecondNotesOnADate) {
    // The file is put together from raw records, because the test needs an impossible date and two
    // notes on one date.
    Bytes file;
    for (const Date& d : {Date{1998, 2, 30}, Date{1999, 1, 1}, Date{1999, 1, 1}}) {
        NoteRecord n;
        n.SetDate(d);
        n.SetText("t");
        file.insert(file.end(), n.bytes.begin(), n.bytes.end());
    }
    ASSERT_EQ(Files().WriteNew("pelmotnf", file), IoStatus::Ok);
    const Result exported = Tool({"export-notes"}, lock);
    // The export is still written; the status only tells the caller that there was something to
    // report.
    EXPECT_EQ(exported.status, kExitFound);
    EXPECT_EQ(exported.err,
              "record 0: date 1998-02-30 is not a valid date: not exported\n"
              "record 2: a second note on 1999-01-01 (the first is record 1); both are exported, the notes "
              "window shows the last\n");
    std::size_t events = 0;
    // Stepping on by one after each match keeps the search from finding the same event again.
    for (std::size_t at = 0; (at = exported.out.find("BEGIN:VEVENT", at)) != std::string::npos; ++at) ++events;
    // Record 0 is left out, while both notes of the repeated date are there.
    EXPECT_EQ(events, 2u);
}

// The same card is imported three ways and must give the same report each time: --strict then
// refuses, --dry-run stops without writing, and the plain import goes on. The first two must leave
// no contacts file.
TEST_F(CommandsTest, EveryImportReportsWhatItLeftOutAndStrictRefusesThen) {
    Write("in.vcf", "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Anna\r\nEMAIL:a@x.org\r\nEMAIL:b@x.org\r\nEND:VCARD\r\n");
    const std::string report = "Not kept or changed:\n  1 card: second e-mail address not kept (card 1 \"Anna\")\n";
    const Result strict = Tool({"import-contacts", "--strict", "in.vcf"}, lock);
    EXPECT_EQ(strict.status, kExitFound);
    EXPECT_EQ(strict.err, report + "Import refused (--strict), nothing was written.\n");
    EXPECT_FALSE(Files().Exists(kContactsFile));
    const Result dry = Tool({"import-contacts", "--dry-run", "in.vcf"}, lock);
    EXPECT_EQ(dry.status, kExitDone);
    EXPECT_EQ(dry.err, report);
    EXPECT_FALSE(Files().Exists(kContactsFile));
    const Result done = Tool({"import-contacts", "in.vcf"}, lock);
    EXPECT_EQ(done.status, kExitDone);
    EXPECT_EQ(done.err, report);
    EXPECT_EQ(done.out, "Imported 1 contact into pelmosee.\n");

    // Two events on one date share it; an empty DESCRIPTION is only noticed.
    Write("in.ics", "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20201010\r\nSUMMARY:a\r\n"
                    "DESCRIPTION:\r\nEND:VEVENT\r\nBEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20201010\r\nSUMMARY:b\r\n"
                    "END:VEVENT\r\nEND:VCALENDAR\r\n");
    const Result notes = Tool({"import-notes", "--strict", "in.ics"}, lock);
    // --strict refuses losses only. The empty DESCRIPTION held nothing that could be lost, so it
    // is noticed and the import still runs.
    EXPECT_EQ(notes.status, kExitDone) << notes.err;
    EXPECT_EQ(notes.err, "Noticed, nothing lost:\n  1 event: No value for DESCRIPTION property (event 1 \"a\")\n");
    EXPECT_EQ(notes.out, "Imported 2 events as 1 note (0 replacing a note), 0 skipped.\n");
    // The summaries of the two events became two lines of one note, so the export shows them as a
    // single text.
    EXPECT_NE(Tool({"export-notes"}, lock).out.find("DESCRIPTION:a\\nb"), std::string::npos);
    // Again, the date has its note now: skipped, which --strict refuses.
    const std::string before = Read("pelmotnf");
    const Result again = Tool({"import-notes", "--strict", "in.ics"}, lock);
    EXPECT_EQ(again.status, kExitFound);
    EXPECT_NE(again.err.find("Import refused (--strict), nothing was written."), std::string::npos) << again.err;
    EXPECT_EQ(Read("pelmotnf"), before);
}

// A missing file must not pass for an empty one. The likely cause is a wrong folder, so the
// message has to name the options that choose it, and must not advise closing the program.
TEST_F(CommandsTest, AnExportFromAFolderWithoutTheFileSaysSo) {
    for (const auto& args : std::vector<std::vector<std::string_view>>{{"export-contacts", "--format", "vcard"},
                                                                       {"export-notes"}}) {
        const Result r = Tool(args, lock);
        EXPECT_EQ(r.status, kExitFileError);
        // The start common to both file names, pelmosee and pelmotnf, so that one check serves
        // both commands.
        EXPECT_NE(r.err.find("file pel"), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("name the data folder with --data-dir or --user-data"), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find("Exit the program"), std::string::npos) << r.err;
    }
}

// Among the refused lines are a missing format or file, an option of another command, both ways of
// naming the folder at once, a format that notes do not have, and an export onto one of the
// program's own data files.
TEST_F(CommandsTest, WrongUsageIsRefusedBeforeAnythingRuns) {
    const std::vector<std::vector<std::string_view>> wrong{
        {"export-contacts"},         {"import-contacts"},           {"check", "--replace"},
        {"frobnicate"},              {"--data-dir", "x", "--user-data", "check"},
        {"export-notes", "--format", "csv"}, {"check", "extra"}, {"export-contacts", "--format", "vcard", "--output", "pelmosee"},
        {"sync-vdir"}, {"sync-vdir", "--contacts"}, {"sync-vdir", "--notes", "n", "--replace"},
    };
    // The first argument is added to the message, as the loop would not otherwise show which line
    // was accepted.
    for (const auto& args : wrong) EXPECT_EQ(Tool(args, lock).status, kExitUsage) << args[0];
    EXPECT_FALSE(Files().Exists(kContactsFile));
    // Help that was asked for goes to standard output, not to the error output.
    EXPECT_NE(Tool({"--help"}, lock).out.find("Usage: vantory-data"), std::string::npos);
}

}  // namespace
}  // namespace vantory::datatool
