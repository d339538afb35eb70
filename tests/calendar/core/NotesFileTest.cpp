/*
 * Runs saves, loads and removals of calendar notes and compares the resulting files byte for byte.
 * A NotesFile holds a table of dates and flags beside a file of fixed-size records. The table can
 * fall behind the file, so a record's own date decides before it is shown or replaced. Saves and
 * removals that succeed set a change mark in "pelmoset", which the calendar side reads and clears.
 * The fault tests install a file system that fails on request and expect the file, the table and
 * the mark to stay as they were.
 */
#include "calendar/core/NotesFile.h"

#include "base/core/ByteField.h"
#include "calendar/core/CalendarNoteTable.h"
#include "calendar/core/NoteFlag.h"
#include "tests/support/FailingFileSystem.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vantory {
namespace {

// A record starts with four 32-bit integers, year at byte 0, month at 4, day at 8 and flag at 12,
// and its text starts at byte 40. The bytes between are reserved. Record n begins at n * kRecord.
constexpr std::size_t kRecord = NoteRecord::kSize;
const std::string kLimitText =
    "There are more than 500 notes now recorded in the system.  You possibly need to do some "
    "housekeeping and delete some notes before you can enter more.";

struct Note {
    Date date;
    std::int32_t flag;
    std::string text;
};

// Records with a recognisable reserved area, as a file written elsewhere may have.
Bytes FileOf(const std::vector<Note>& notes) {
    Bytes file;
    for (const Note& n : notes) {
        NoteRecord r;
        r.SetDate(n.date);
        r.SetFlag(n.flag);
        r.SetText(n.text);
        // Each reserved byte differs from its neighbour, so a save that clears, shifts or reorders
        // this area is noticed in the comparisons.
        for (std::size_t i = 0; i < NoteRecord::kReservedSize; ++i)
            r.bytes[NoteRecord::kReservedOffset + i] = static_cast<std::uint8_t>(0xA0 + i);
        file.insert(file.end(), r.bytes.begin(), r.bytes.end());
    }
    return file;
}

// Notes on consecutive days from 1 January 1998, flags 1..4 round.
std::vector<Note> Numbered(std::size_t count) {
    std::vector<Note> notes;
    Date d{1998, 1, 1};
    for (std::size_t i = 0; i < count; ++i) {
        notes.push_back({d, static_cast<std::int32_t>(i % 4 + 1), "note " + std::to_string(i)});
        // Months end at day 28, so every date is valid without asking for month lengths, and no
        // date repeats. Note 499 is 17 months of 28 plus 23 days on: 24 June 1999. The dates stay
        // well before 2030, which the tests use for notes that must be new.
        if (++d.day > 28) {
            d.day = 1;
            if (++d.month > 12) d = {d.year + 1, 1, 1};
        }
    }
    return notes;
}

Bytes Cat(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Each test begins with a complete parameter block whose change mark is 0 and with no notes file.
// `dir` is declared ahead of `notes`, so it is constructed first and destroyed last.
class NotesFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A parameter block with every byte set, so a writer touching more
        // than notesChanged shows.
        parameters = Bytes(1500);
        // Neighbouring bytes differ by 7, so bytes moved by a few places are noticed as well as
        // bytes overwritten.
        for (std::size_t i = 0; i < parameters.size(); ++i)
            parameters[i] = static_cast<std::uint8_t>(i * 7 + 3);
        // The mark is the first four bytes of the block. Starting from 0 makes a later 1 the proof
        // of a signal.
        WriteInt32(parameters.data(), 0);
        Store("pelmoset", parameters);
    }

    // Tests also call this on a name that already exists, to replace its contents. A failed
    // assertion here leaves just this helper, and the calling test carries on.
    static void Store(const char* name, const Bytes& bytes) {
        ASSERT_EQ(Files().WriteNew(name, bytes), IoStatus::Ok);
    }
    // A missing file reads as empty bytes, the same as an empty file; tests that must tell them
    // apart ask Files().Exists.
    static Bytes Stored(const char* name = kNotesFile) {
        return Files().ReadAll(name).value_or(Bytes{});
    }
    // Brings file and table into step. Tests that want the table to be out of date call Store
    // afterwards, which changes the file alone.
    void Load(const Bytes& file) {
        Store(kNotesFile, file);
        ASSERT_EQ(notes.LoadNoteDates(), IoStatus::Ok);
    }
    // Needs a stored block of at least four bytes, as the integer is read straight from its start.
    std::int32_t NotesChanged() { return ReadInt32(Stored("pelmoset").data()); }
    // pelmoset as set up, except notesChanged = 1.
    Bytes Signalled() const {
        Bytes expected = parameters;
        WriteInt32(expected.data(), 1);
        return expected;
    }

    testing::TempDir dir;
    Bytes parameters;
    NotesFile notes;
};

TEST_F(NotesFileTest, FirstSaveCreatesOneRecordAndSignals) {
    struct Case {
        std::int32_t flag, stored;
        bool defaulted;
    };
    // A flag that was not chosen is stored as 4 and reported as a default, while an explicit 0 is
    // kept as 0, so 0 must not be treated as "not chosen".
    for (const Case c : {Case{kFlagNotChosen, 4, true}, Case{2, 2, false}, Case{0, 0, false}}) {
        SCOPED_TRACE(c.flag);
        // The previous round left a note and a set mark behind; both are put back so that every
        // round is a first save.
        Files().Remove(kNotesFile);
        Store("pelmoset", parameters);
        NotesFile fresh;
        // Loading without a file reports OpenFailed, but the object stays usable and the save
        // below creates the file.
        EXPECT_EQ(fresh.LoadNoteDates(), IoStatus::OpenFailed);

        const SaveNoteResult result = fresh.SaveNote({1998, 3, 5}, c.flag, "Dentist\r\n10:30");
        EXPECT_EQ(result.outcome, SaveOutcome::Saved);
        EXPECT_FALSE(result.message);
        EXPECT_EQ(result.storedFlag, c.stored);
        EXPECT_EQ(result.defaultFlagApplied, c.defaulted);

        const Bytes file = Stored();
        ASSERT_EQ(file.size(), kRecord);
        EXPECT_EQ(ReadInt32(&file[0]), 1998);
        EXPECT_EQ(ReadInt32(&file[4]), 3);
        EXPECT_EQ(ReadInt32(&file[8]), 5);
        EXPECT_EQ(ReadInt32(&file[12]), c.stored);
        // The text has 7 + 2 + 5 = 14 bytes; the fifteenth compared byte is the zero after it.
        EXPECT_EQ(std::string(file.begin() + 40, file.begin() + 55),
                  std::string("Dentist\r\n10:30", 15));
        EXPECT_EQ(fresh.noteCount(), 1);
        // The table must hold the flag as stored, 4 in the first round, and not the value passed
        // in.
        EXPECT_EQ(fresh.table().entries[0], (NoteDateEntry{1998, 3, 5, c.stored}));
        EXPECT_EQ(Stored("pelmoset"), Signalled());
    }
}

TEST_F(NotesFileTest, TextsAreStoredAsBytesCutToTheField) {
    struct Case {
        const char* name;
        std::string text, readBack;
    };
    const std::string full(510, 'x');
    // The rounds save to the same date in this order, so the shorter texts are written over the
    // longer ones and the record count stays at one. A text of 510 bytes fills the field with no
    // terminator, and reading it back must stop at the field's end.
    const Case cases[] = {
        {"exactly 510, no terminator", full, full},
        {"longer than the field", full + "yz", full},
        {"Windows-1252 bytes", "caf\xE9 \x80 5", "caf\xE9 \x80 5"},
        {"empty after a long one", "", ""},
    };
    Load({});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(notes.SaveNote({1999, 1, 1}, 1, c.text).outcome, SaveOutcome::Saved);
        const Bytes file = Stored();
        ASSERT_EQ(file.size(), kRecord);
        // A second object reads the note back, so the text comes from the file and not from what
        // the writer still holds in memory.
        NotesFile reader;
        ASSERT_EQ(reader.LoadNoteDates(), IoStatus::Ok);
        ASSERT_TRUE(reader.LoadNoteForDate({1999, 1, 1}));
        EXPECT_EQ(reader.recordBuffer().text(), c.readBack);
        // Nothing of an earlier, longer text survives behind the terminator.
        for (std::size_t i = 40 + c.readBack.size(); i < kRecord; ++i) ASSERT_EQ(file[i], 0) << i;
    }
}

TEST_F(NotesFileTest, ReplacingANoteTouchesOnlyItsOwnRecord) {
    const Bytes before = FileOf(Numbered(3));
    Load(before);
    const Date second = Numbered(3)[1].date;
    ASSERT_EQ(notes.FindNoteIndex(second), 1);

    const SaveNoteResult result = notes.SaveNote(second, 3, "changed");
    ASSERT_EQ(result.outcome, SaveOutcome::Saved);
    const Bytes after = Stored();
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < after.size(); ++i) {
        // Header and text of record 1 may change. All other bytes, both neighbours and record 1's
        // own reserved area, have to stay as they were.
        const bool header = i >= kRecord && i < kRecord + 16;
        const bool text = i >= kRecord + 40 && i < 2 * kRecord;
        if (!header && !text) {
            ASSERT_EQ(after[i], before[i]) << "byte " << i;  // reserved kept
        }
    }
    EXPECT_EQ(NoteRecordAt(after, 1).text(), "changed");
    EXPECT_EQ(NoteRecordAt(after, 1).flag(), 3);
    EXPECT_EQ(notes.noteCount(), 3);
    EXPECT_EQ(notes.table().entries[1], (NoteDateEntry{second.year, second.month, second.day, 3}));
    EXPECT_EQ(NotesChanged(), 1);
}

TEST_F(NotesFileTest, TheLimitRefusesOnlyNewNotes) {
    const Bytes before = FileOf(Numbered(500));
    Load(before);
    ASSERT_EQ(notes.noteCount(), 500);

    // The date is not among the 500, so this would be a new record. A refusal leaves file, table
    // and change mark alone.
    const SaveNoteResult refused = notes.SaveNote({2030, 1, 1}, 1, "one too many");
    EXPECT_EQ(refused.outcome, SaveOutcome::RefusedAtLimit);
    ASSERT_TRUE(refused.message);
    EXPECT_EQ(*refused.message,
              (UserMessage{kLimitText, "More than 500 notes", MessageIcon::Information}));
    EXPECT_EQ(Stored(), before);
    EXPECT_EQ(notes.noteCount(), 500);
    EXPECT_EQ(Stored("pelmoset"), parameters);

    // Replacing the last note does not raise the count, so a full table must not prevent it.
    const Date last = Numbered(500)[499].date;
    EXPECT_EQ(notes.SaveNote(last, 2, "still fine").outcome, SaveOutcome::Saved);
    EXPECT_EQ(Stored().size(), before.size());
    EXPECT_EQ(NoteRecordAt(Stored(), 499).text(), "still fine");
}

TEST_F(NotesFileTest, ABatchSavesWhatSavesOneByOneWouldInOneWrite) {
    // A duplicate date from elsewhere, a replacement of it, new notes after
    // it (which keep the reserved bytes last read), and a note saved twice.
    const Bytes start = FileOf({{{1998, 1, 1}, 1, "a"}, {{1998, 1, 1}, 2, "b"}, {{1998, 1, 2}, 3, "c"}});
    // The first entry replaces record 1, the later of the two for 1 January. "fresh" is appended
    // as record 3, "new c" replaces record 2, and "fresh again" must find record 3, which this
    // same batch has just added. That leaves 4 records.
    const std::vector<NoteToStore> batch{{{1998, 1, 1}, 4, "new b"},
                                         {{1999, 5, 5}, kFlagNotChosen, "fresh"},
                                         {{1998, 1, 2}, 0, "new c"},
                                         {{1999, 5, 5}, 2, "fresh again"}};
    Load(start);
    for (const NoteToStore& n : batch) ASSERT_EQ(notes.SaveNote(n.date, n.flag, n.text).outcome, SaveOutcome::Saved);
    const Bytes oneByOne = Stored();

    // This object has not loaded any dates, so the batch has to learn the record positions from
    // the file by itself.
    NotesFile batched;
    Store(kNotesFile, start);
    Store("pelmoset", parameters);
    const SaveNoteResult saved = batched.SaveNotes(batch);
    EXPECT_EQ(saved.outcome, SaveOutcome::Saved);
    EXPECT_EQ(Stored(), oneByOne);
    EXPECT_EQ(batched.noteCount(), 4);
    EXPECT_EQ(Stored("pelmoset"), Signalled());

    // Past the limit nothing of the batch is written.
    Load(FileOf(Numbered(499)));
    // The first note alone would fit, 499 + 1 = 500. The second goes past the limit and takes the
    // first down with it, so a batch is stored whole or not at all.
    const std::vector<NoteToStore> two{{{2030, 1, 1}, 1, "500th"}, {{2030, 1, 2}, 1, "501st"}};
    Store("pelmoset", parameters);
    EXPECT_EQ(notes.SaveNotes(two).outcome, SaveOutcome::RefusedAtLimit);
    EXPECT_EQ(Stored(), FileOf(Numbered(499)));
    EXPECT_EQ(notes.noteCount(), 499);
    EXPECT_EQ(Stored("pelmoset"), parameters);
}

TEST_F(NotesFileTest, TablesKeepTheirBoundsWhateverTheFileHolds) {
    // 503 whole records and 100 loose bytes: more than either table takes, with an end that is not
    // a record.
    const Bytes file = Cat(FileOf(Numbered(503)), Bytes(100, 'x'));
    Load(file);
    EXPECT_EQ(notes.noteCount(), 500);
    EXPECT_EQ(notes.table().entries[499].day, Numbered(500)[499].date.day);

    CalendarNoteTable calendar{};
    // The calendar's table takes one record more than the window's 500. Its last entry is at index
    // 500, and the slot after it must stay untouched.
    ASSERT_EQ(ReadCalendarNotes(calendar), 501);
    EXPECT_EQ(calendar[500].recordIndex, 500);
    EXPECT_EQ(calendar[501], CalendarNoteEntry{});

    // Removing a record beyond the table leaves the table describing the
    // first 500 records, which have not moved.
    const NoteDateTable table = notes.table();
    // Record 501 has no table entry, yet the removal finds it, so it must search the file and not
    // just the table.
    EXPECT_TRUE(notes.RemoveNote(Numbered(503)[501].date).removed);
    EXPECT_EQ(notes.noteCount(), 500);
    EXPECT_EQ(notes.table().entries, table.entries);
    EXPECT_EQ(Stored().size(), 502 * kRecord);  // the trailing piece is not a record
}

TEST_F(NotesFileTest, ATrailingPieceIsNoRecordAndANewNoteCoversIt) {
    Load(Cat(FileOf(Numbered(2)), Bytes(100, 'x')));
    EXPECT_EQ(notes.noteCount(), 2);
    CalendarNoteTable calendar{};
    EXPECT_EQ(ReadCalendarNotes(calendar), 2);

    // The new record starts at 2 * kRecord, on top of the 100 loose bytes. Appending at the file's
    // real end would put it, and every record after it, off the record grid.
    ASSERT_EQ(notes.SaveNote({2001, 6, 1}, 1, "third").outcome, SaveOutcome::Saved);
    const Bytes after = Stored();
    ASSERT_EQ(after.size(), 3 * kRecord);
    EXPECT_EQ(NoteRecordAt(after, 2).date(), (Date{2001, 6, 1}));
    EXPECT_EQ(NoteRecordAt(after, 2).text(), "third");
}

TEST_F(NotesFileTest, RemovalKeepsThePreviousGeneration) {
    // An older backup is already there, and the removal has to replace it with the complete file
    // from just before.
    Store(kNotesPreviousFile, Bytes(5, 'o'));
    const Bytes before = FileOf(Numbered(3));
    Load(before);

    const RemoveNoteResult result = notes.RemoveNote(Numbered(3)[1].date);
    EXPECT_TRUE(result.removed);
    EXPECT_FALSE(result.message);
    EXPECT_EQ(Stored(), FileOf({Numbered(3)[0], Numbered(3)[2]}));
    EXPECT_EQ(Stored(kNotesPreviousFile), before);
    EXPECT_FALSE(Files().Exists(kNotesWorkFile));
    ASSERT_EQ(notes.noteCount(), 2);
    EXPECT_EQ(notes.table().entries[1].day, Numbered(3)[2].date.day);
    // The entries after the removed one move up, and the slot this frees is cleared.
    EXPECT_EQ(notes.table().entries[2], NoteDateEntry{});
    EXPECT_EQ(Stored("pelmoset"), Signalled());
}

// Rewriting the file for nothing would make "pelmo.tmp", the only copy of the
// note removed before, a copy of the unchanged file.
TEST_F(NotesFileTest, RemovalWithoutAMatchKeepsTheBackupButSignals) {
    Load(FileOf(Numbered(3)));
    ASSERT_TRUE(notes.RemoveNote(Numbered(3)[0].date).removed);
    const Bytes backup = Stored(kNotesPreviousFile);
    const Bytes file = Stored();
    // The first removal has set the mark already; resetting it shows that the second one signals
    // for itself.
    Store("pelmoset", parameters);

    const RemoveNoteResult again = notes.RemoveNote(Numbered(3)[0].date);
    EXPECT_FALSE(again.removed);
    EXPECT_FALSE(again.message);
    EXPECT_EQ(Stored(kNotesPreviousFile), backup);
    EXPECT_EQ(Stored(), file);
    EXPECT_EQ(notes.noteCount(), 2);
    EXPECT_EQ(Stored("pelmoset"), Signalled());
}

TEST_F(NotesFileTest, ASaveReplacesOnlyARecordThatStillHoldsItsDate) {
    const std::vector<Note> three = Numbered(3);
    Load(FileOf(three));
    // Behind the table the file lost its first note: the second's date now
    // stands in record 0, and record 2 is gone.
    Store(kNotesFile, FileOf({three[1], three[2]}));

    // The table still expects this date at record 2, which no longer exists. The save must find it
    // at record 1 and replace it there; trusting the table would add a second note for the same
    // day.
    ASSERT_EQ(notes.SaveNote(three[2].date, 2, "kept in step").outcome, SaveOutcome::Saved);
    const Bytes after = Stored();
    ASSERT_EQ(after.size(), 2 * kRecord);
    EXPECT_EQ(NoteRecordAt(after, 0).text(), three[1].text);
    EXPECT_EQ(NoteRecordAt(after, 1).text(), "kept in step");
    EXPECT_EQ(notes.noteCount(), 2);
    EXPECT_EQ(notes.table().entries[1], (NoteDateEntry{three[2].date.year, three[2].date.month, three[2].date.day, 2}));

    // A record moved to another place is found there.
    Store(kNotesFile, FileOf({three[2], three[1]}));
    // By the table this note is at record 0, where the file now holds the other one. Writing there
    // would destroy that note.
    ASSERT_EQ(notes.SaveNote(three[1].date, 3, "moved").outcome, SaveOutcome::Saved);
    EXPECT_EQ(NoteRecordAt(Stored(), 0).text(), three[2].text);
    EXPECT_EQ(NoteRecordAt(Stored(), 1).text(), "moved");
    EXPECT_EQ(Stored().size(), 2 * kRecord);
}

TEST_F(NotesFileTest, TheCalendarTakesTheSignalOnce) {
    // With the mark at 0 the answer is false and the block is not changed.
    EXPECT_FALSE(TakeNotesChangedSignal());
    EXPECT_EQ(Stored("pelmoset"), parameters);
    ASSERT_EQ(SignalNotesChanged(), IoStatus::Ok);
    EXPECT_TRUE(TakeNotesChangedSignal());
    EXPECT_EQ(Stored("pelmoset"), parameters);  // cleared, nothing else touched
    EXPECT_FALSE(TakeNotesChangedSignal());
    // Without a parameter block there is no signal, and asking for one must not create the file.
    Files().Remove("pelmoset");
    EXPECT_FALSE(TakeNotesChangedSignal());
    EXPECT_FALSE(Files().Exists("pelmoset"));
}

// No notes file or backup may appear as a side effect, although the change mark is still set.
TEST_F(NotesFileTest, RemovalWithoutANotesFileTouchesNothingButSignals) {
    const RemoveNoteResult result = notes.RemoveNote({1998, 1, 1});
    EXPECT_FALSE(result.removed);
    EXPECT_FALSE(result.message);
    EXPECT_FALSE(Files().Exists(kNotesFile));
    EXPECT_FALSE(Files().Exists(kNotesPreviousFile));
    EXPECT_EQ(Stored("pelmoset"), Signalled());
}

TEST_F(NotesFileTest, DuplicateDatesFromAFileWrittenElsewhere) {
    const Date twice{1998, 7, 4};
    Load(FileOf({{twice, 1, "first"}, {{1998, 7, 5}, 2, "other"}, {twice, 3, "last"}}));

    // The window shows, and a save replaces, the record whose flag the calendar draws.
    ASSERT_TRUE(notes.LoadNoteForDate(twice));
    EXPECT_EQ(notes.recordBuffer().text(), "last");
    // Of two records with one date the later one counts, here index 2. The load, the save and the
    // calendar's flag must agree on this, or the user would edit a different note from the one
    // marked.
    EXPECT_EQ(notes.FindNoteIndex(twice), 2);
    CalendarNoteTable calendar{};
    EXPECT_EQ(FlagForDate(twice, calendar, ReadCalendarNotes(calendar)), 3);

    ASSERT_EQ(notes.SaveNote(twice, 4, "saved").outcome, SaveOutcome::Saved);
    EXPECT_EQ(NoteRecordAt(Stored(), 0).text(), "first");
    EXPECT_EQ(NoteRecordAt(Stored(), 2).text(), "saved");
    ASSERT_TRUE(notes.LoadNoteForDate(twice));
    EXPECT_EQ(notes.recordBuffer().text(), "saved");
    EXPECT_EQ(FlagForDate(twice, calendar, ReadCalendarNotes(calendar)), 4);

    // Removal takes out both records of the date, not just the one shown; otherwise the older note
    // would come back in its place.
    EXPECT_TRUE(notes.RemoveNote(twice).removed);
    EXPECT_EQ(Stored(), FileOf({{{1998, 7, 5}, 2, "other"}}));
    // The table follows the file, so a later save cannot land on another note.
    EXPECT_EQ(notes.noteCount(), 1);
    EXPECT_EQ(notes.table().entries[0], (NoteDateEntry{1998, 7, 5, 2}));
}

// A restored backup (another generation of the file) behind the window's
// table: every load checks the record's date, as a save does.
TEST_F(NotesFileTest, ALoadShowsOnlyARecordThatStillHoldsItsDate) {
    const std::vector<Note> three = Numbered(3);
    // The table now has the third day at record 1. After the next store that place holds the
    // second day, and the third has moved to record 2.
    Load(FileOf({three[0], three[2]}));
    Store(kNotesFile, FileOf(three));  // the first day's neighbour is back at record 1

    ASSERT_TRUE(notes.LoadNoteForDate(three[2].date));
    EXPECT_EQ(notes.recordBuffer().text(), three[2].text);
    EXPECT_EQ(notes.recordBuffer().flag(), three[2].flag);
    EXPECT_EQ(notes.noteCount(), 3);  // reloaded
    ASSERT_TRUE(notes.LoadNoteForDate(three[1].date));
    EXPECT_EQ(notes.recordBuffer().text(), three[1].text);

    // A save after such a load lands on its own day's record.
    Store(kNotesFile, FileOf({three[1], three[2]}));
    // The first day is gone from the file, so the load reports no note. The save that follows must
    // append it as record 2 and leave record 0, its old place, alone.
    EXPECT_FALSE(notes.LoadNoteForDate(three[0].date));
    ASSERT_EQ(notes.SaveNote(three[0].date, 1, "new first").outcome, SaveOutcome::Saved);
    ASSERT_EQ(Stored().size(), 3 * kRecord);
    EXPECT_EQ(NoteRecordAt(Stored(), 0).text(), three[1].text);
    EXPECT_EQ(NoteRecordAt(Stored(), 2).text(), "new first");
}

TEST_F(NotesFileTest, CalendarFlags) {
    Store(kNotesFile, FileOf({{{1998, 1, 1}, 7, "odd flag"}, {{1998, 1, 2}, 2, "blue"}}));
    CalendarNoteTable calendar{};
    const std::int32_t count = ReadCalendarNotes(calendar);
    ASSERT_EQ(count, 2);
    // The fields are year, month, day, flag and the record's position in the file.
    EXPECT_EQ(calendar[1], (CalendarNoteEntry{1998, 1, 2, 2, 1}));
    EXPECT_EQ(FlagForDate({1998, 1, 1}, calendar, count), 7);
    // An unknown flag is read as it stands and not corrected; ShowsFlag is what keeps it from
    // being drawn.
    EXPECT_FALSE(ShowsFlag(FlagForDate({1998, 1, 1}, calendar, count)));
    EXPECT_EQ(FlagForDate({1998, 1, 2}, calendar, count), 2);
    EXPECT_EQ(FlagForDate({1998, 1, 2}, calendar, 1), 0);  // only `count` entries count
    // A day without a note gives 0, the same as a note saved with flag 0.
    EXPECT_EQ(FlagForDate({1998, 1, 3}, calendar, count), 0);

    Files().Remove(kNotesFile);
    EXPECT_EQ(ReadCalendarNotes(calendar), 0);
}

TEST_F(NotesFileTest, TheSignalNeedsAWholeParameterBlock) {
    Files().Remove("pelmoset");
    EXPECT_EQ(SignalNotesChanged(), IoStatus::OpenFailed);
    EXPECT_FALSE(Files().Exists("pelmoset"));

    // One byte short of the full 1500. The signal must be refused and the short block left as it
    // is, neither extended nor partly written.
    const Bytes shortBlock(1499, 0);
    Store("pelmoset", shortBlock);
    EXPECT_NE(SignalNotesChanged(), IoStatus::Ok);
    EXPECT_EQ(Stored("pelmoset"), shortBlock);
}

class NotesFileFaultTest : public NotesFileTest {
protected:
    // `table` is a copy taken before the failed call. The two name checks make sure that no
    // half-written work file is left behind.
    void ExpectNothingChanged(const Bytes& file, const NoteDateTable& table) {
        EXPECT_EQ(Stored(), file);
        EXPECT_EQ(notes.noteCount(), table.noteCount);
        EXPECT_EQ(notes.table().entries, table.entries);
        EXPECT_FALSE(Files().Exists(kNotesWorkFile));
        EXPECT_FALSE(Files().Exists("pelmotnf.new"));
    }

    // Merely created here; a test installs it after its own Load, so preparing the files does not
    // run into the faults.
    testing::FailingFileSystem failing;
};

TEST_F(NotesFileFaultTest, AFailedSaveLosesNothing) {
    struct Case {
        const char* name;
        Date date;  // a new note, or the date of note 1
        bool failReads;
    };
    const Case cases[] = {
        {"new note, disk full part-way", {2030, 1, 1}, false},
        {"replacement, disk full part-way", Numbered(3)[1].date, false},
        {"unreadable file", {2030, 1, 1}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Bytes before = FileOf(Numbered(3));
        Load(before);
        const NoteDateTable table = notes.table();
        const ScopedFileSystem scoped(failing);
        // 100 bytes are less than one record, so the write breaks off part-way. When reads are to
        // fail, writes are unlimited, so that the read error is the sole cause.
        failing.FailWritesAfter(c.failReads ? failing.kUnlimited : 100);
        failing.FailReads(c.failReads);

        const SaveNoteResult result = notes.SaveNote(c.date, 1, "lost?");
        EXPECT_EQ(result.outcome, SaveOutcome::Failed);
        ASSERT_TRUE(result.message);
        EXPECT_EQ(result.message->caption, "Something wrong here");
        EXPECT_EQ(result.message->text,
                  "Cannot write the file pelmotnf.  The note has not been saved.");
        // Stored() reads through the same file system, so reads must work again before the files
        // are compared.
        failing.FailReads(false);
        ExpectNothingChanged(before, table);
        EXPECT_EQ(Stored("pelmoset"), parameters);
    }
}

TEST_F(NotesFileFaultTest, AFailedRemovalLeavesTheNotesFile) {
    struct Case {
        const char* name;
        std::size_t writeBudget;
        bool failRenames, failReads;
    };
    // Removing one of three notes leaves two records to write. Each has at least 40 + 510 = 550
    // bytes, so a budget of 600 runs out before both are written. The other rows fail at the later
    // rename and at the first read.
    const Case cases[] = {
        {"work file write fails part-way", 600, false, false},
        {"renames fail", failing.kUnlimited, true, false},
        {"notes file unreadable", failing.kUnlimited, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A failed install may leave the previous generation as a second
        // link to the notes file: start each case from separate files.
        Files().Remove(kNotesFile);
        Files().Remove(kNotesPreviousFile);
        const Bytes before = FileOf(Numbered(3));
        Load(before);
        const NoteDateTable table = notes.table();
        // Installed for this round alone: it is destroyed at the end of the loop body, so the next
        // round's clean-up and Load use the ordinary file system again.
        const ScopedFileSystem scoped(failing);
        failing.FailWritesAfter(c.writeBudget);
        failing.FailRenames(c.failRenames);
        failing.FailReads(c.failReads);

        const RemoveNoteResult result = notes.RemoveNote(Numbered(3)[0].date);
        EXPECT_FALSE(result.removed);
        ASSERT_TRUE(result.message);
        EXPECT_EQ(result.message->text,
                  "Cannot rewrite the file pelmotnf.  The note has not been removed.");
        failing.FailReads(false);
        failing.FailRenames(false);
        ExpectNothingChanged(before, table);
        // A removal that fails sends no signal, unlike one that merely finds no matching note.
        EXPECT_EQ(Stored("pelmoset"), parameters);
    }
}

}  // namespace
}  // namespace vantory
