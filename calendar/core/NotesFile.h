#pragma once
// The notes window's operations on the notes file "pelmotnf": its date table
// (NoteDateTable, kept in step with the file) and its record buffer, through
// which every record read and written passes. Each operation opens the file,
// does its work and closes it. Texts are Windows-1252 bytes.

#include "base/core/FileSystem.h"
#include "base/core/UserMessage.h"
#include "calendar/core/Date.h"
#include "calendar/core/NoteFlag.h"
#include "calendar/core/NoteDateTable.h"
#include "calendar/core/NoteRecord.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace vantory {

inline constexpr char kNotesFile[] = "pelmotnf";
inline constexpr char kNotesWorkFile[] = "pelmo.wrk";      // the new file a removal builds
inline constexpr char kNotesPreviousFile[] = "pelmo.tmp";  // the file before the last removal

enum class SaveOutcome {
    Saved,
    RefusedAtLimit,  // a new note with 500 notes stored; `message` says so
    Failed,          // the file could not be read or written; nothing changed
};

struct SaveNoteResult {
    SaveOutcome outcome = SaveOutcome::Failed;
    std::int32_t storedFlag = 0;         // the flag written
    bool defaultFlagApplied = false;     // 99 was given and purple stored
    std::optional<UserMessage> message;  // set unless saved
    IoStatus signal = IoStatus::Ok;      // the change signal (OpenFailed: no "pelmoset")
};

struct RemoveNoteResult {
    bool removed = false;                // a record of the date was dropped
    std::optional<UserMessage> message;  // the rewrite failed; "pelmotnf" stands as it was
    IoStatus signal = IoStatus::Ok;
};

// Sets notesChanged in "pelmoset" to 1, changing no other byte; nothing
// happens when the file is missing or shorter than its block.
IoStatus SignalNotesChanged();

// The calendar's side: whether notesChanged in "pelmoset" was set, clearing it
// when it was (no other byte changes). False when the file is missing or short.
bool TakeNotesChangedSignal();

// One note of a batch (SaveNotes).
struct NoteToStore {
    Date date;
    std::int32_t flag = kFlagNotChosen;
    std::string_view text;
};

class NotesFile {
public:
    // Rebuilds the table from the first 500 records. A missing file gives an
    // empty table (OpenFailed); so does an unreadable one (ReadFailed).
    IoStatus LoadNoteDates();

    // The index of the last table entry on `date` whose record could be read
    // into the record buffer, or -1. The table is taken as it stands.
    std::int32_t FindNoteIndex(const Date& date);

    // Whether a record of `date` was read into the record buffer: the one a
    // save replaces. The record must still hold the date; when the file
    // changed behind the table, the table is reloaded and the date looked up
    // again.
    bool LoadNoteForDate(const Date& date);

    // Appends a note for a new date, or replaces the date's record in place.
    // `flag` is 0, 1..4 or kFlagNotChosen (stored as purple). A new note is
    // refused at 500 notes. A replacement checks that the record still holds
    // the date; when the file changed behind the table, the table is reloaded
    // and the date looked up again. On any failure the file, table, count and
    // change signal stay as they were.
    SaveNoteResult SaveNote(const Date& date, std::int32_t flag, std::string_view text);

    // The notes saved as SaveNote would save them one after another, with one
    // rewrite of the file and one change signal, for an import of many: all
    // of them, or none when the limit or a failure stops one (then the file,
    // table and signal stay as they were). The table is first rebuilt from
    // the file as read. `storedFlag` and `defaultFlagApplied` are the last
    // note's.
    SaveNoteResult SaveNotes(std::span<const NoteToStore> notes);

    // Drops every record of `date` by writing the rest to "pelmo.wrk", which
    // then becomes "pelmotnf" while the old file becomes "pelmo.tmp". When no
    // record matches no file is touched. The change signal is raised unless
    // the removal failed (then `message` is set and nothing changed).
    RemoveNoteResult RemoveNote(const Date& date);

    const NoteDateTable& table() const { return table_; }
    std::int32_t noteCount() const { return table_.noteCount; }
    const NoteRecord& recordBuffer() const { return buffer_; }

private:
    bool ReadIntoBuffer(std::int32_t index);
    bool TableNames(const Date& date) const;
    // The index of the record of `date` (checked against the file), -1 when
    // there is none, -2 when the file could not be read again.
    std::int32_t FindRecordOf(const Date& date);
    void FillTable(std::span<const std::uint8_t> file);

    NoteDateTable table_;
    NoteRecord buffer_;
};

}  // namespace vantory
