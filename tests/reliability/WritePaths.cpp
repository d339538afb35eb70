/*
 * Holds the table of store operations that the reliability checks run, each a plain function that
 * takes nothing and returns an Outcome. MakeStartingFiles fills the current directory, then an
 * entry's prepare, if it has one, its run and its followUp work on those files in that order. The
 * small helpers at the top turn the stores' different answers into Outcomes. The values of
 * starting files, runs and follow-ups mostly differ, so a file's content tells which operation
 * wrote it last.
 */
#include "WritePaths.h"

#include "SyncPath.h"

#include "app/core/FirstRun.h"
#include "base/core/Clock.h"
#include "base/core/OptionsFile.h"
#include "base/core/ParameterFile.h"
#include "calendar/core/NoteFlag.h"
#include "calendar/core/NotesFile.h"
#include "contacts/core/ContactExport.h"
#include "contacts/core/ContactsFile.h"
#include "puzzle/core/PuzzleFile.h"
#include "puzzle/core/PuzzleMessages.h"

#include <memory>
#include <vector>

namespace vantory::reliability {
namespace {

// Every board is shuffled with this same value and not with the clock.
constexpr std::int64_t kShuffleSeconds = 898732800;  // 25 November 1998

// The stores report trouble as a message, so an empty optional means success.
Outcome FromMessage(const std::optional<UserMessage>& failure) {
    return failure ? Outcome{false, failure->text} : Outcome{true, {}};
}

Outcome FromStatus(IoStatus status) {
    return status == IoStatus::Ok ? Outcome{true, {}}
                                  : Outcome{false, "status " + std::to_string(static_cast<int>(status))};
}

// Runs `first`, then `second` only when it succeeded.
Outcome Then(Outcome (*first)(), Outcome (*second)()) {
    // When the first fails, its message is the answer and the second leaves the files untouched.
    const Outcome a = first();
    return a.ok ? second() : a;
}

// Gives every test contact the same fields apart from the name, among them an address of two lines
// and 150 characters of comments. The category "B" is not a digit, which the comparison in
// SyncPath.cpp allows for.
ContactTexts Contact(const std::string& person) {
    ContactTexts t;
    // GCC 12 at -O2 sees the inlined copy of a literal into a fresh string as an
    // overlapping one, with sizes past any string: a false report.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
#endif
    t.category = "B";
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
    t.person = person;
    t.organization = "Reliability Ltd";
    t.address = "1 Long Road\r\nSometown";
    t.phone = "01234 567890";
    t.comments = std::string(150, 'c');
    return t;
}

// Loads again on each call, so an operation works from what is on disk and not from what an
// earlier one left in memory. The contact paths share this one register, and the reference stays
// valid between calls.
ContactRegister& LoadedRegister() {
    LoadRegister(contactRegister);
    return contactRegister;
}

Outcome AddContact(const std::string& person) {
    ContactRegister& reg = LoadedRegister();
    const auto failure = AppendRecord(reg, Contact(person));
    // The count goes up only after the record was appended. A failed append leaves it as loaded.
    if (!failure) ++reg.entryCount;
    return FromMessage(failure);
}

Outcome SaveNote(const Date& date, std::int32_t flag, const std::string& text) {
    NotesFile notes;
    notes.LoadNoteDates();
    // Two things can go wrong: the note is not saved, or it is saved and the signal that follows
    // fails. Either makes the Outcome not ok, so a false result does not prove that the note is
    // absent.
    const SaveNoteResult r = notes.SaveNote(date, flag, text);
    if (r.outcome != SaveOutcome::Saved) return {false, r.message ? r.message->text : "refused"};
    return FromStatus(r.signal);
}

Outcome SaveBoard(PuzzleDifficulty difficulty) {
    PuzzleBoard board;
    board.SetPictureSize(440, 440);
    board.SetDifficultyAndShuffle(difficulty, kShuffleSeconds);
    const auto answer = SavePuzzle(board);
    // SavePuzzle answers with a message on success as well, so the text decides, not whether there
    // is one. No answer at all means that nothing was saved.
    if (answer == PuzzleSavedMessage()) return {true, {}};
    return {false, answer ? answer->text : "nothing saved"};
}

Outcome ContactAdd() { return AddContact("Added Person"); }
// Index 1 exists because MakeStartingFiles adds eleven contacts and removes one. Amending and
// deleting both aim at it.
Outcome ContactAmend() { return FromMessage(RewriteRecord(1, Contact("Amended Person"))); }
Outcome ContactDelete() { return FromMessage(RemoveRecord(1, LoadedRegister())); }
Outcome ContactFollowUp() { return AddContact("Later Person"); }

// The export of every contact in file order to "export.txt".
Outcome Export(bool newLine) {
    ContactRegister& reg = LoadedRegister();
    ExportOptions options;
    // Positions count from 1: field 0 gets 1, field 1 gets 2, and so on, which puts every field in
    // the export in its own order.
    for (int f = 0; f < kContactFieldCount; ++f) options.order[static_cast<std::size_t>(f)] = f + 1;
    options.newLine = newLine;
    options.separator = ';';
    std::vector<const ContactTexts*> contacts;
    // The pointers lead into the shared register, so it must not be loaded again before
    // BuildExportText has used them.
    for (std::int32_t i = 0; i < reg.entryCount; ++i) contacts.push_back(&reg.Slot(i).texts);
    return FromMessage(WriteExportFile(kExportFile, BuildExportText(options, contacts)));
}
Outcome ContactExport() { return Export(true); }
Outcome ExportFollowUp() { return Export(false); }

Outcome NoteSaveNew() { return SaveNote(Date{1999, 2, 14}, kFlagNotChosen, "A new note\r\nof two lines"); }
// Replaces the note of this day with one of 510 characters, whereas NoteSaveNew picks a day that
// the starting files leave free.
Outcome NoteSaveReplace() { return SaveNote(Date{1998, 11, 25}, 2, std::string(510, 'r')); }
Outcome NoteRemove() {
    NotesFile notes;
    notes.LoadNoteDates();
    // MakeStartingFiles itself saves notes in December 1998 only, so this note has to come from
    // the first start. Without it the path would fail with "nothing removed".
    const RemoveNoteResult r = notes.RemoveNote(Date{1998, 11, 26});
    if (r.message) return {false, r.message->text};
    if (!r.removed) return {false, "nothing removed"};
    return FromStatus(r.signal);
}
Outcome NoteFollowUp() { return SaveNote(Date{2000, 1, 1}, 3, "Later note"); }
// An import's batch: a replacement and two new notes in one rewrite.
Outcome NoteSaveBatch() {
    NotesFile notes;
    const std::vector<NoteToStore> batch{{Date{1998, 11, 25}, 1, "Imported over it"},
                                         {Date{1999, 3, 1}, kFlagNotChosen, "Imported 1"},
                                         {Date{1999, 3, 2}, 4, "Imported 2"}};
    // One result answers for all three notes, so the batch counts as saved or refused as a whole.
    const SaveNoteResult r = notes.SaveNotes(batch);
    if (r.outcome != SaveOutcome::Saved) return {false, r.message ? r.message->text : "refused"};
    return FromStatus(r.signal);
}

Outcome ParameterSignal() { return FromStatus(SignalNotesChanged()); }
Outcome ParameterClear() {
    return FromStatus(UpdateParameters([](ParameterBlock& b) {
        // The callback returns true only when it changed the block, and false when the mark was
        // already 0.
        if (b.notesChanged == 0) return false;
        b.notesChanged = 0;
        return true;
    }));
}
Outcome ParameterHome() {
    ParameterBlock view;
    // The later home uses other numbers, 40 and 60, so the two writes can be told apart in the
    // file.
    return FromStatus(WriteHome(view, 333, 111).status);
}
Outcome ParameterLaterHome() {
    ParameterBlock view;
    return FromStatus(WriteHome(view, 40, 60).status);
}
Outcome ParameterFollowUp() { return Then(ParameterLaterHome, ParameterSignal); }

Outcome OptionsDirector() {
    // Starts from a freshly created block and not from the file, then changes three values so that
    // the choices differ from the created ones.
    OptionsBlock chosen = OptionsBlock::Created();
    chosen.directorColumns = 5;
    chosen.directorButtons[3] = 0;
    chosen.favourites[2] = 0;
    return FromStatus(SaveDirectorChoices(chosen));
}
// Nine widths, all different from the 100s in the starting files, so the save really changes the
// file. Forgetting also relies on those 100s being there.
Outcome OptionsWidths() { return FromStatus(SaveContactColumnWidths({90, 80, 70, 60, 50, 40, 30, 20, 10})); }
Outcome OptionsForget() { return FromStatus(ForgetContactColumnWidths()); }
Outcome OptionsFollowUp() { return FromStatus(SaveContactColumnWidths({1, 2, 3, 4, 5, 6, 7, 8, 9})); }

Outcome PuzzleSave() { return SaveBoard(PuzzleDifficulty::Hard); }
Outcome PuzzleRestoreAfterSave() {
    // The save comes first so that the restore reads a puzzle written in this same run, into a
    // second board that has only its picture size set.
    const Outcome saved = SaveBoard(PuzzleDifficulty::Medium);
    if (!saved.ok) return saved;
    PuzzleBoard board;
    board.SetPictureSize(440, 440);
    return FromMessage(RestorePuzzle(board).message);
}
Outcome PuzzleLink() {
    const LinkResult r = LinkPicturePath("/home/user/pictures", "holiday.bmp");
    // A message outranks the status: the status is looked at only when there is no message.
    return r.message ? Outcome{false, r.message->text} : FromStatus(r.status);
}
Outcome PuzzleReset() { return FromStatus(ResetPicturePath()); }
Outcome PuzzleLaterLink() { return FromStatus(LinkPicturePath("/srv", "later.bmp").status); }
Outcome PuzzleLaterSave() { return SaveBoard(PuzzleDifficulty::Easy); }
Outcome PuzzleFollowUp() { return Then(PuzzleLaterLink, PuzzleLaterSave); }

// A start: every missing data file created, the existing ones left alone.
Outcome FirstStart() {
    const DataFilesResult r = EnsureDataFiles();
    // One file that could not be created is enough to fail. A file that was already there does not
    // count as a failure.
    const bool ok = r.parameters != CreateResult::CouldNotCreate && r.notes != CreateResult::CouldNotCreate &&
                    r.options != CreateResult::CouldNotCreate && r.contacts != CreateResult::CouldNotCreate;
    return ok ? Outcome{true, {}} : Outcome{false, "a data file could not be created"};
}
// The second start creates what a killed first one did not get to. Only then is there sure to be a
// contacts file for the added contact.
Outcome FirstStartFollowUp() { return Then(FirstStart, ContactFollowUp); }

}  // namespace

const std::vector<WritePath>& WritePaths() {
    // Each entry reads name, run, followUp, startsEmpty, prepare, so an entry with a prepare must
    // spell out the false before it. ParameterClear prepares "parameter-signal" because the
    // starting files end up with the change already signalled. The table is built on the first
    // call and lives until the program ends, so callers may keep references into it.
    static const std::vector<WritePath> paths{
        {"contact-add", ContactAdd, ContactFollowUp},
        {"contact-amend", ContactAmend, ContactFollowUp},
        {"contact-delete", ContactDelete, ContactFollowUp},
        {"contact-export", ContactExport, ExportFollowUp},
        {"note-save-new", NoteSaveNew, NoteFollowUp},
        {"note-save-replace", NoteSaveReplace, NoteFollowUp},
        {"note-remove", NoteRemove, NoteFollowUp},
        {"note-save-batch", NoteSaveBatch, NoteFollowUp},
        {"parameter-signal", ParameterSignal, ParameterFollowUp, false, ParameterClear},
        {"parameter-clear", ParameterClear, ParameterFollowUp},
        {"parameter-home", ParameterHome, ParameterFollowUp},
        {"options-director", OptionsDirector, OptionsFollowUp},
        {"options-widths", OptionsWidths, OptionsFollowUp},
        {"options-forget", OptionsForget, OptionsFollowUp},
        {"puzzle-save", PuzzleSave, PuzzleFollowUp},
        {"puzzle-restore-after-save", PuzzleRestoreAfterSave, PuzzleFollowUp},
        {"puzzle-link", PuzzleLink, PuzzleFollowUp},
        {"puzzle-reset", PuzzleReset, PuzzleFollowUp},
        {"first-start", FirstStart, FirstStartFollowUp, true},
        {"sync-vdir", SyncRun, SyncFollowUp, false, SyncPrepare},
    };
    return paths;
}

void MakeStartingFiles() {
    // Has to come first, as everything below changes files that this call creates.
    EnsureDataFiles();
    for (int i = 0; i < 11; ++i) AddContact("Person " + std::to_string(i));
    RemoveRecord(0, LoadedRegister());
    // Leaves an export behind, so "contact-export" replaces an existing file instead of making a
    // new one.
    ExportFollowUp();
    // The day doubles as the flag: 3 December gets flag 3 and "Note 3". SyncPrepare looks for
    // descriptions that start with "Note", so this wording matters there.
    for (int d = 1; d <= 4; ++d) SaveNote(Date{1998, 12, d}, d, "Note " + std::to_string(d));
    NotesFile notes;
    notes.LoadNoteDates();
    notes.RemoveNote(Date{1998, 12, 1});
    // Leaves the change signalled, which gives "parameter-clear" something to clear.
    SignalNotesChanged();
    SaveBoard(PuzzleDifficulty::VeryHard);
    LinkPicturePath("/home/user", "start.bmp");
    SaveContactColumnWidths({100, 100, 100, 100, 100, 100, 100, 100, 100});
}

}  // namespace vantory::reliability
