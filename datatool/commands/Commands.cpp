/*
 * Runs one parsed command from start to exit status. RunCommand settles the paths the user gave,
 * enters the data folder and dispatches, so the code below it names data files without a folder.
 * Exports turn records into text and hand it to WriteResult. Imports read their input, take the
 * lock, load what is stored, work out a plan in memory and write only once nothing refuses that
 * plan; a dry run takes no lock and stops before the writing. Failures travel as returned
 * statuses, and the destructors of LockHold and WorkingDirectory tidy up on whichever return is
 * taken.
 */
#include "datatool/commands/Commands.h"

#include "base/core/CreateIfMissing.h"
#include "base/core/FileSystem.h"
#include "calendar/core/NoteRecord.h"
#include "calendar/core/NotesFile.h"
#include "contacts/core/ContactOrdering.h"
#include "contacts/core/ContactRecord.h"
#include "contacts/core/ContactsFile.h"
#include "contacts/core/PlainTextComparison.h"
#include "datatool/commands/ExitStatus.h"
#include "datatool/commands/MappedFile.h"
#include "datatool/core/CheckReportText.h"
#include "datatool/core/ContactCsv.h"
#include "datatool/core/ContactImport.h"
#include "datatool/core/NoteImport.h"
#include "datatool/core/Utf8.h"
#include "datatool/core/VCardReader.h"
#include "datatool/core/VCardWriter.h"
#include "datatool/ical/NotesCalendar.h"
#include "datatool/sync/SyncVdir.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <system_error>
#include <tuple>

namespace vantory::datatool {
namespace {

namespace fs = std::filesystem;

// IsDataFile refuses these as export targets. They are compared as exact, case-sensitive file
// names, so a new data file needs its name here to be protected from an export.
constexpr std::array<std::string_view, 9> kDataFileNames{
    "pelmosee", "pelmo0.stm", "pelmos.tmp", "pelmotnf", "pelmo.wrk", "pelmo.tmp", "pelmoset", "pelmopto", "pelmopz",
};

// The data folder as the working directory while a command runs.
class WorkingDirectory final {
public:
    // An empty `dir` leaves previous_ empty, which tells the destructor that there is nothing to
    // go back to.
    bool Enter(const std::string& dir, std::ostream& err) {
        if (dir.empty()) return true;
        std::error_code ec;
        previous_ = fs::current_path(ec);
        fs::current_path(dir, ec);
        if (ec) {
            err << "vantory-data: cannot use the data folder " << dir << ": " << ec.message() << "\n";
            // The folder did not change, so the destructor must not try to restore it.
            previous_.clear();
            return false;
        }
        return true;
    }
    // The error_code overload keeps a failed return from throwing out of a destructor, which would
    // end the program.
    ~WorkingDirectory() {
        std::error_code ec;
        if (!previous_.empty()) fs::current_path(previous_, ec);
    }

private:
    fs::path previous_;
};

// Ties the release of the lock to scope, so the many early returns of an import need no release of
// their own.
class LockHold final {
public:
    explicit LockHold(WriteLock& lock) : lock_(lock) {}
    LockOutcome Acquire() {
        outcome_ = lock_.Acquire();
        return outcome_;
    }
    ~LockHold() {
        // Writing also goes on after DesktopElsewhere and Unavailable, but then the lock is not
        // ours and Release must not be called.
        if (outcome_ == LockOutcome::Held) lock_.Release();
    }

private:
    WriteLock& lock_;
    // The starting value is one that releases nothing, which covers exports and dry runs, where
    // Acquire is not called.
    LockOutcome outcome_ = LockOutcome::Unavailable;
};

// Resolves against the working directory of the moment, so it has to run before
// WorkingDirectory::Enter: called in /tmp, "a.csv" gives "/tmp/a.csv". If that fails, the path
// comes back unchanged.
std::string Absolute(const std::string& path) {
    std::error_code ec;
    const fs::path p = fs::absolute(path, ec);
    return ec ? path : p.string();
}

// Whether `output` would name one of the data files of `dataDir`.
bool IsDataFile(const std::string& output, const std::string& dataDir) {
    // weakly_canonical also accepts a path whose last parts do not exist yet, as a new output
    // file's may not. With the data folder /data, the output /data/../data/pelmosee becomes
    // /data/pelmosee and is caught.
    std::error_code ec;
    const fs::path out = fs::weakly_canonical(output, ec);
    const fs::path dir = fs::weakly_canonical(dataDir.empty() ? fs::current_path(ec) : fs::path(dataDir), ec);
    // Only files directly in the data folder count; the same name in a subfolder is allowed.
    if (ec || out.parent_path() != dir) return false;
    return std::find(kDataFileNames.begin(), kDataFileNames.end(), out.filename().string()) != kDataFileNames.end();
}

int WriteResult(const std::string& text, const std::string& output, std::ostream& out, std::ostream& err) {
    if (output.empty()) {
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        // Flushing first brings out a failure that buffering would hide until after the status was
        // chosen. A stream stays failed once a write fails, so this one test also covers the
        // pieces ExportContacts wrote earlier.
        out.flush();
        if (!out) {
            err << "vantory-data: the export could not be written to standard output\n";
            return kExitFileError;
        }
        return kExitDone;
    }
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    if (ReplaceFile(output, std::span(bytes, text.size())) != IoStatus::Ok) {
        err << "vantory-data: cannot write " << output << "; nothing was written\n";
        return kExitFileError;
    }
    return kExitDone;
}

// On nullopt the message has already been printed, so callers just return kExitFileError.
std::optional<std::string> ReadInput(const std::string& path, std::ostream& err) {
    const std::optional<Bytes> bytes = Files().ReadAll(path);
    if (!bytes) {
        err << "vantory-data: cannot read " << path << "\n";
        return std::nullopt;
    }
    return std::string(bytes->begin(), bytes->end());
}

// Prints no heading for an empty list, so callers need not test first.
void List(std::ostream& err, const InputProblems& problems, std::string_view heading) {
    if (problems.empty()) return;
    err << heading << "\n";
    for (const InputProblem& p : problems) err << "  " << Describe(p) << "\n";
}

// What the import leaves out or changes, then what it noticed; with
// --strict a loss refuses the import (the status then says so).
// `leftOutBesides`: something the report does not list was left out too
// (notes skipped on dates that have one).
std::optional<int> Report(std::ostream& err, const ImportReport& report, bool strict, bool leftOutBesides = false) {
    // Losses and warnings are printed with or without --strict, and before anything is written.
    const auto losses = report.LossLines(), warnings = report.WarningLines();
    if (!losses.empty()) err << "Not kept or changed:\n";
    for (const std::string& l : losses) err << "  " << l << "\n";
    if (!warnings.empty()) err << "Noticed, nothing lost:\n";
    for (const std::string& w : warnings) err << "  " << w << "\n";
    // A returned value means stop with that status; nullopt means go on. Warnings alone do not
    // refuse. With --strict, no losses and two skipped notes, leftOutBesides is true and the
    // import is refused.
    if (!strict || !(report.HasLosses() || leftOutBesides)) return std::nullopt;
    err << "Import refused (--strict), nothing was written.\n";
    return kExitFound;
}

// Where the folder has no such file: an export of nothing would hide a
// wrong folder, so it is said.
int MissingDataFile(const char* file, const char* what, std::ostream& err) {
    // The command has already entered the data folder, so the current path is the folder that was
    // searched.
    std::error_code ec;
    err << "vantory-data: there is no " << what << " file " << file << " in " << fs::current_path(ec).string()
        << "; name the data folder with --data-dir or --user-data\n";
    return kExitFileError;
}

// The refusal while the desktop program runs; nullopt when writing may go on.
std::optional<int> TakeLock(LockHold& hold, const WriteLock& lock, std::ostream& err) {
    // Holder is asked after Acquire, so that it describes the lock as the refusal found it. `hold`
    // must wrap the same `lock`, or the message would name the wrong holder.
    const LockOutcome outcome = hold.Acquire();
    const std::string holder = lock.Holder();
    if (outcome == LockOutcome::ImportRuns) {
        err << "vantory-data: another import" << (holder.empty() ? std::string() : " (" + holder + ")")
            << " is still writing into this data folder; try again when it has ended. Nothing was written.\n";
        return kExitFileError;
    }
    // Held, DesktopElsewhere and Unavailable all let the writing go on.
    if (outcome != LockOutcome::DesktopRuns) return std::nullopt;
    err << "vantory-data: VANTORY SOFTWARE - Desktop is running"
        << (holder.empty() ? std::string() : " (" + holder + ")")
        << "; close it before changing its data files. Nothing was written.\n";
    return kExitDesktopRuns;
}

// Only exactly one takes the singular: "1 contact", but "0 contacts" and "2 contacts".
std::string Count(std::size_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

// After a write failed part-way: the file as it was before the import, so an
// import is all or nothing; when even that fails, how far it got.
int PutBack(const char* file, const Bytes& before, const std::string& done, std::ostream& err) {
    // `before` has to be the content from before the first append. `done` is a ready-made count
    // such as "3 contacts", used only when the restore fails too.
    if (ReplaceFile(file, before) == IoStatus::Ok) {
        err << "Nothing was imported: " << file << " is as it was.\n";
    } else {
        err << done << " had been added to " << file << " and could not be taken out again.\n";
    }
    return kExitFileError;
}

// The findings are the result of this command, so they go to `out`, and the report itself decides
// the exit status.
int Check(const CommandLine& line, std::ostream& out) {
    const CheckReport report = CheckDataFolder();
    out << (line.json ? CheckReportJson(report) : CheckReportText(report));
    out.flush();
    return report.ExitStatus();
}

// The texts of a mapped contacts file's records, for the list's order.
class RecordTexts final : public SlotTextComparison {
public:
    // Keeps a reference, so the vector must outlive this object and keep its order while a sort
    // runs; the slots passed to Compare are indexes into it, without a bounds check.
    explicit RecordTexts(const std::vector<ContactView>& views) : views_(views) {}
    int Compare(ContactField field, int a, int b) const override {
        return CompareIgnoringAsciiCase(views_[static_cast<std::size_t>(a)][field],
                                        views_[static_cast<std::size_t>(b)][field]);
    }

private:
    const std::vector<ContactView>& views_;
};

int ExportContacts(const CommandLine& line, const std::string& output, std::ostream& out, std::ostream& err) {
    if (!Files().Exists(kContactsFile)) return MissingDataFile(kContactsFile, "contacts", err);
    MappedFile file;
    if (!file.Open(kContactsFile)) {
        err << "vantory-data: cannot read the file " << kContactsFile << "\n";
        return kExitFileError;
    }
    // The records the register would hold, read in place.
    const std::span<const std::uint8_t> bytes = file.bytes();
    // The division drops an incomplete record at the end, so a file of two and a half records
    // gives 2, and the minimum ignores records beyond the register's last slot.
    const std::size_t count =
        std::min<std::size_t>(bytes.size() / ContactRecord::kSize, ContactRegister::kSlotCount);
    std::vector<ContactView> views(count);
    for (std::size_t i = 0; i < count; ++i)
        views[i] = ViewOfRecord(bytes.subspan(i * ContactRecord::kSize).first<ContactRecord::kSize>());
    // The sort moves these indexes and leaves the views in place, because RecordTexts looks texts
    // up by index during the sort.
    std::vector<int> lines(count);
    for (std::size_t i = 0; i < count; ++i) lines[i] = static_cast<int>(i);
    if (!line.fileOrder) {
        // The order the contacts list opens in; ties keep the file order.
        const ContactOrdering ordering;
        const RecordTexts texts(views);
        std::stable_sort(lines.begin(), lines.end(),
                         [&](int a, int b) { return ordering.Compare(a, b, texts) < 0; });
    }
    // Only an explicit Csv gives CSV; Detect, the default, exports vCards.
    const bool csv = line.format == ContactFormat::Csv;
    // Standard output takes the export in pieces, from one buffer; a file is
    // replaced whole.
    constexpr std::size_t kPiece = 1 << 16;
    std::string text;
    // For standard output there is room for a full 65536-byte piece plus the contact that crosses
    // the limit. For a file, 512 bytes a contact is an estimate: 100 contacts reserve 51456 bytes,
    // and the string grows if that is too little.
    text.reserve(output.empty() ? 2 * kPiece : count * 512 + 256);
    if (csv) AppendCsvHeader(text);
    for (int slot : lines) {
        const ContactView& contact = views[static_cast<std::size_t>(slot)];
        csv ? AppendCsvRow(text, contact) : AppendVCard(text, contact);
        // Checked after a whole contact was added, so a piece may exceed kPiece. What remains
        // after the loop goes out through WriteResult, which also checks the stream.
        if (output.empty() && text.size() >= kPiece) {
            out.write(text.data(), static_cast<std::streamsize>(text.size()));
            text.clear();
        }
    }
    return WriteResult(text, output, out, err);
}

int ImportContacts(const CommandLine& line, const std::string& input, const WriteLock& lockInfo, LockHold& hold,
                   std::ostream& out, std::ostream& err) {
    const std::optional<std::string> file = ReadInput(input, err);
    if (!file) return kExitFileError;
    // The lock comes before the register is loaded, so that the stored contacts cannot change
    // between planning and appending. A dry run only reads and works without it.
    if (!line.dryRun)
        if (const auto refused = TakeLock(hold, lockInfo, err)) return *refused;

    auto reg = std::make_unique<ContactRegister>();
    const bool exists = Files().Exists(kContactsFile);
    if (exists)
        if (const auto failure = LoadRegister(*reg)) {
            err << "vantory-data: " << failure->text << "\n";
            return kExitFileError;
        }

    // A format the user named is taken as it is. Under Detect, input that does not look like a
    // vCard is read as CSV.
    const bool csv = line.format == ContactFormat::Csv ||
                     (line.format == ContactFormat::Detect && !LooksLikeVCard(*file));
    const ReadContacts read = csv ? ReadContactsCsv(*file) : ReadVCards(*file);
    const ContactImportPlan plan = PlanContactImport(read, reg->entryCount, line.forceCut);
    // Any problem refuses the whole import, with or without --strict, and a dry run meets the same
    // refusals because it returns only after them.
    if (!plan.problems.empty()) {
        List(err, plan.problems, "Import refused, nothing was written:");
        return kExitFound;
    }
    if (const auto refused = Report(err, plan.report, line.strict)) return *refused;
    if (line.dryRun) {
        out << "Would import " << Count(plan.records.size(), "contact", "contacts") << " (dry run, nothing written).\n";
        return kExitDone;
    }
    // A folder the desktop program has not run in yet: an empty contacts
    // file, so that its first start does not add the sample contacts.
    if (!exists && CreateFileIfMissing(kContactsFile, std::span<const std::uint8_t>()) == CreateResult::CouldNotCreate) {
        // Only CouldNotCreate ends the import here; with any other result the appending goes on.
        err << "vantory-data: cannot create the file pelmosee; nothing was written\n";
        return kExitFileError;
    }
    const Bytes before = Files().ReadAll(kContactsFile).value_or(Bytes{});
    // Records are appended one by one, so at a failure `i` is the number already added: a failure
    // at i = 3 means records 0 to 2 went in.
    for (std::size_t i = 0; i < plan.records.size(); ++i) {
        if (const auto failure = AppendRecord(*reg, plan.records[i])) {
            err << "vantory-data: " << failure->text << "\n";
            // This applies only to a file begun by this import. If removing it fails, PutBack
            // below tries to restore its earlier content instead.
            if (!exists && Files().Remove(kContactsFile)) {
                // The contacts file begun here goes again, so a first start still adds its samples.
                err << "Nothing was imported.\n";
                return kExitFileError;
            }
            return PutBack(kContactsFile, before, Count(i, "contact", "contacts"), err);
        }
        // The count rises only after a successful append, so the register passed to the next
        // AppendRecord includes the contact just added.
        ++reg->entryCount;
    }
    out << "Imported " << Count(plan.records.size(), "contact", "contacts") << " into pelmosee.\n";
    return kExitDone;
}

int ExportNotes(const std::string& output, std::ostream& out, std::ostream& err) {
    if (!Files().Exists(kNotesFile)) return MissingDataFile(kNotesFile, "notes", err);
    const std::optional<Bytes> file = Files().ReadAll(kNotesFile);
    if (!file) {
        err << "vantory-data: cannot read the file pelmotnf\n";
        return kExitFileError;
    }
    std::vector<PortableNote> notes;
    // Maps a date to the number of the first record that has it.
    std::map<std::tuple<int, int, int>, std::size_t> onDate;
    int status = kExitDone;
    for (std::size_t n = 0; n < WholeNoteRecords(file->size()); ++n) {
        const NoteRecord record = NoteRecordAt(*file, n);
        const Date date = record.date();
        // A bad date costs only its own record: the rest is still exported, and the status tells
        // that something was found.
        if (!IsValidNoteDate(date)) {
            err << "record " << n << ": date " << IsoDate(date) << " is not a valid date: not exported\n";
            status = kExitFound;
            continue;
        }
        // emplace keeps the existing entry, so with records 2, 5 and 9 on one date, both 5 and 9
        // are reported against record 2.
        if (const auto [it, first] = onDate.emplace(std::tuple{date.year, date.month, date.day}, n); !first) {
            err << "record " << n << ": a second note on " << IsoDate(date) << " (the first is record "
                << it->second << "); both are exported, the notes window shows the last\n";
            status = kExitFound;
        }
        std::string text;
        AppendAsUtf8(text, record.text());
        // Numbers count the exported notes from 1, not the records: if record 0 is left out for
        // its date, record 1 becomes note 1.
        notes.push_back({static_cast<int>(notes.size()) + 1, date, record.flag(), std::move(text)});
    }
    const int written = WriteResult(WriteNotesCalendar(notes), output, out, err);
    // A failed write outranks problems found in the notes, since then there is no complete export
    // to speak of.
    return written != kExitDone ? written : status;
}

int ImportNotes(const CommandLine& line, const std::string& input, const WriteLock& lockInfo, LockHold& hold,
                std::ostream& out, std::ostream& err) {
    const std::optional<std::string> file = ReadInput(input, err);
    if (!file) return kExitFileError;
    if (!line.dryRun)
        if (const auto refused = TakeLock(hold, lockInfo, err)) return *refused;

    NotesFile notesFile;
    // Only a failed read stops the import; it must not plan against a table that could not be
    // filled. The lock is already held here unless this is a dry run.
    if (notesFile.LoadNoteDates() == IoStatus::ReadFailed) {
        err << "vantory-data: cannot read the file pelmotnf\n";
        return kExitFileError;
    }
    const ReadNotes read = ReadNotesCalendar(*file);
    NoteImportPlan plan = PlanNoteImport(read.events, notesFile.table(), {line.replace});
    // The reader's problems go ahead of the planner's, and the two reports are joined in the same
    // order, so that the user sees one list and --strict weighs the losses of both steps.
    plan.problems.insert(plan.problems.begin(), read.problems.begin(), read.problems.end());
    ImportReport report = read.report;
    report.Append(plan.report);
    if (!plan.problems.empty()) {
        List(err, plan.problems, "Import refused, nothing was written:");
        return kExitFound;
    }
    // Skipped notes are not part of the report, so they are listed here and passed to Report as a
    // separate flag.
    List(err, plan.skipped, "Skipped:");
    if (const auto refused = Report(err, report, line.strict, !plan.skipped.empty())) return *refused;
    const std::size_t replaced =
        static_cast<std::size_t>(std::count_if(plan.notes.begin(), plan.notes.end(), [](const NoteToSave& n) { return n.replaces; }));
    // The replacing notes are included in the note count: 10 events giving 7 notes, 2 of them on
    // taken dates, with 3 skipped, read "10 events as 7 notes (2 replacing a note), 3 skipped".
    const std::string summary = Count(read.events.size(), "event", "events") + " as " +
                                Count(plan.notes.size(), "note", "notes") + " (" + std::to_string(replaced) +
                                " replacing a note), " + std::to_string(plan.skipped.size()) + " skipped";
    if (line.dryRun) {
        out << "Would import " << summary << " (dry run, nothing written).\n";
        // The same status as the real import gives below, so a script can rely on a dry run to
        // learn of skipped notes.
        return plan.skipped.empty() ? kExitDone : kExitFound;
    }
    // One rewrite of the notes file for the whole import: all or nothing.
    std::vector<NoteToStore> batch;
    batch.reserve(plan.notes.size());
    for (const NoteToSave& n : plan.notes) batch.push_back({n.note.date, n.note.flag, n.note.text});
    // When each event was skipped there is nothing to store, and the notes file is left untouched.
    if (!batch.empty()) {
        const SaveNoteResult saved = notesFile.SaveNotes(batch);
        if (saved.outcome != SaveOutcome::Saved) {
            err << "vantory-data: " << (saved.message ? saved.message->text : std::string("the notes were not saved"))
                << "\nNothing was imported.\n";
            return kExitFileError;
        }
    }
    out << "Imported " << summary << ".\n";
    return plan.skipped.empty() ? kExitDone : kExitFound;
}

}  // namespace

int RunCommand(const CommandLine& line, std::ostream& out, std::ostream& err, WriteLock& lock) {
    if (line.command == Command::Help) {
        out << HelpText();
        return kExitDone;
    }
    // The user's paths are relative to the folder the program was started in, so they are resolved
    // before Enter changes it. Empty ones stay empty, because empty has its own meaning, such as
    // standard output.
    const std::string input = line.input.empty() ? std::string() : Absolute(line.input);
    const std::string output = line.output.empty() ? std::string() : Absolute(line.output);
    const std::string contactsVdir = line.contactsVdir.empty() ? std::string() : Absolute(line.contactsVdir);
    const std::string notesVdir = line.notesVdir.empty() ? std::string() : Absolute(line.notesVdir);
    // line.dataDir may be relative too, so this test also belongs before Enter.
    if (!output.empty() && IsDataFile(output, line.dataDir)) {
        err << "vantory-data: " << line.output << " is a data file of the folder; choose another output file\n";
        return kExitUsage;
    }
    // An import may start a new data folder, as the desktop's --data-dir does.
    const bool imports = line.command == Command::ImportContacts || line.command == Command::ImportNotes ||
                         line.command == Command::SyncVdir;
    // The error is not looked at here, because Enter reports a folder that cannot be used. A dry
    // run creates no folder and so fails in Enter if there is none.
    if (imports && !line.dryRun && !line.dataDir.empty()) {
        std::error_code ec;
        fs::create_directories(line.dataDir, ec);
    }
    // Declared before `hold` and so destroyed after it: the lock is released while the data folder
    // is still the working directory.
    WorkingDirectory folder;
    if (!folder.Enter(line.dataDir, err)) return kExitFileError;
    LockHold hold(lock);
    switch (line.command) {
    case Command::Check: return Check(line, out);
    case Command::ExportContacts: return ExportContacts(line, output, out, err);
    case Command::ImportContacts: return ImportContacts(line, input, lock, hold, out, err);
    case Command::ExportNotes: return ExportNotes(output, out, err);
    case Command::ImportNotes: return ImportNotes(line, input, lock, hold, out, err);
    case Command::SyncVdir: {
        // The imports take the lock themselves, after reading their input; for a sync it is taken
        // here, before SyncVdirs starts.
        if (!line.dryRun)
            if (const auto refused = TakeLock(hold, lock, err)) return *refused;
        return SyncVdirs({contactsVdir, notesVdir, line.dryRun}, out, err);
    }
    // Help returned at the top; this case keeps the switch complete over the enumeration.
    case Command::Help: break;
    }
    return kExitDone;
}

}  // namespace vantory::datatool
