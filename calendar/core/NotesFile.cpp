#include "calendar/core/NotesFile.h"

#include "base/core/ParameterFile.h"
#include "calendar/core/NoteFlag.h"

#include <algorithm>

namespace vantory {
namespace {

constexpr std::size_t kRecordSize = NoteRecord::kSize;
constexpr char kFileErrorCaption[] = "Something wrong here";

bool OnDate(const NoteDateEntry& e, const Date& date) {
    return Date{e.year, e.month, e.day} == date;
}

NoteDateEntry EntryFor(const Date& date, std::int32_t flag) {
    return {date.year, date.month, date.day, flag};
}

UserMessage LimitMessage() {
    return {
        "There are more than 500 notes now recorded in the system.  You possibly need to do "
        "some housekeeping and delete some notes before you can enter more.",
        "More than 500 notes", MessageIcon::Information};
}

UserMessage CannotSave() {
    return {"Cannot write the file pelmotnf.  The note has not been saved.", kFileErrorCaption,
            MessageIcon::Error};
}

UserMessage CannotRemove() {
    return {"Cannot rewrite the file pelmotnf.  The note has not been removed.", kFileErrorCaption,
            MessageIcon::Error};
}

// The notes file as a save starts from: empty when there is none, nullopt
// when it cannot be written or read.
std::optional<Bytes> ContentToSaveInto() {
    FileSystem& fs = Files();
    if (!fs.Exists(kNotesFile)) return Bytes{};
    if (!fs.IsWritable(kNotesFile)) return std::nullopt;
    return fs.ReadAll(kNotesFile);
}

SaveNoteResult SaveFailed(UserMessage message, SaveOutcome outcome = SaveOutcome::Failed) {
    SaveNoteResult result;
    result.outcome = outcome;
    result.message = std::move(message);
    return result;
}

}  // namespace

// A signal still standing (the calendar has not looked yet) is not written
// again: the block would come out the same.
IoStatus SignalNotesChanged() {
    return UpdateParameters([](ParameterBlock& block) {
        if (block.notesChanged == 1) return false;
        block.notesChanged = 1;
        return true;
    });
}

bool TakeNotesChangedSignal() {
    bool seen = false;
    UpdateParameters([&seen](ParameterBlock& block) {
        if (block.notesChanged == 0) return false;
        seen = true;
        block.notesChanged = 0;
        return true;
    });
    return seen;
}

void NotesFile::FillTable(std::span<const std::uint8_t> file) {
    table_ = NoteDateTable{};
    const std::size_t count =
        std::min<std::size_t>(WholeNoteRecords(file.size()), NoteDateTable::kCapacity);
    for (std::size_t n = 0; n < count; ++n) {
        const NoteRecord record = NoteRecordAt(file, n);
        table_.entries[n] = EntryFor(record.date(), record.flag());
    }
    table_.noteCount = static_cast<std::int32_t>(count);
}

IoStatus NotesFile::LoadNoteDates() {
    FileSystem& fs = Files();
    table_ = NoteDateTable{};
    if (!fs.Exists(kNotesFile)) return IoStatus::OpenFailed;
    // Only the records the table can hold: a huge file costs no more.
    const std::optional<Bytes> file =
        fs.ReadAt(kNotesFile, 0, kRecordSize * static_cast<std::size_t>(NoteDateTable::kCapacity));
    if (!file) return IoStatus::ReadFailed;
    FillTable(*file);
    return IoStatus::Ok;
}

bool NotesFile::ReadIntoBuffer(std::int32_t index) {
    const auto record =
        Files().ReadAt(kNotesFile, static_cast<std::uint64_t>(index) * kRecordSize, kRecordSize);
    if (!record || record->size() != kRecordSize) return false;
    buffer_ = NoteRecord::FromBytes(
        std::span<const std::uint8_t, kRecordSize>(record->data(), kRecordSize));
    return true;
}

// The last record of the date, as the calendar's flag for the day is the
// last one's: with duplicates (a file written elsewhere) the window shows,
// and a save replaces, the very record whose flag the calendar draws.
std::int32_t NotesFile::FindNoteIndex(const Date& date) {
    for (std::int32_t i = table_.noteCount - 1; i >= 0; --i)
        if (OnDate(table_.entries[static_cast<std::size_t>(i)], date) && ReadIntoBuffer(i))
            return i;
    return -1;
}

bool NotesFile::TableNames(const Date& date) const {
    for (std::int32_t i = 0; i < table_.noteCount; ++i)
        if (OnDate(table_.entries[static_cast<std::size_t>(i)], date)) return true;
    return false;
}

// The file may have changed behind the table (another copy of the notes, a
// restored backup): a record counts only while it still holds the date, else
// the table is rebuilt from the file and the date looked up again. Loads and
// saves both come here, so a save replaces the record that was shown.
std::int32_t NotesFile::FindRecordOf(const Date& date) {
    const std::int32_t index = FindNoteIndex(date);
    if (index >= 0 && buffer_.date() == date) return index;
    if (index < 0 && !TableNames(date)) return -1;
    if (LoadNoteDates() == IoStatus::ReadFailed) return -2;
    const std::int32_t again = FindNoteIndex(date);
    return again >= 0 && buffer_.date() == date ? again : -1;
}

bool NotesFile::LoadNoteForDate(const Date& date) { return FindRecordOf(date) >= 0; }

SaveNoteResult NotesFile::SaveNote(const Date& date, std::int32_t flag, std::string_view text) {
    const std::int32_t index = FindRecordOf(date);
    if (index == -2) return SaveFailed(CannotSave());
    const bool isNew = index < 0;
    if (isNew && table_.noteCount >= NoteDateTable::kCapacity)
        return SaveFailed(LimitMessage(), SaveOutcome::RefusedAtLimit);

    std::optional<Bytes> read = ContentToSaveInto();
    if (!read) return SaveFailed(CannotSave());
    Bytes content = std::move(*read);

    SaveNoteResult result;
    NoteRecord record = buffer_;  // keeps the reserved bytes of the record last read
    record.SetText(text);
    if (flag == kFlagNotChosen) {
        flag = static_cast<std::int32_t>(NoteFlag::Purple);
        result.defaultFlagApplied = true;
    }
    record.SetDate(date);
    record.SetFlag(flag);

    // A trailing piece shorter than a record is not a record: a new note goes
    // at the whole-record boundary floor(size / 550) * 550 and covers it.
    const std::size_t offset =
        (isNew ? WholeNoteRecords(content.size()) : static_cast<std::size_t>(index)) * kRecordSize;
    if (isNew || content.size() < offset + kRecordSize) content.resize(offset + kRecordSize);
    std::copy(record.bytes.begin(), record.bytes.end(),
              content.begin() + static_cast<std::ptrdiff_t>(offset));
    // The whole file is replaced atomically, so a failing disk can never leave
    // a half-written record in place of the note it was replacing.
    if (ReplaceFile(kNotesFile, content) != IoStatus::Ok) return SaveFailed(CannotSave());

    buffer_ = record;
    table_.entries[static_cast<std::size_t>(isNew ? table_.noteCount : index)] =
        EntryFor(date, flag);
    result.signal = SignalNotesChanged();
    if (isNew) ++table_.noteCount;
    result.outcome = SaveOutcome::Saved;
    result.storedFlag = flag;
    return result;
}

SaveNoteResult NotesFile::SaveNotes(std::span<const NoteToStore> notes) {
    std::optional<Bytes> read = ContentToSaveInto();
    if (!read) return SaveFailed(CannotSave());
    Bytes content = std::move(*read);
    const NoteDateTable tableBefore = table_;
    FillTable(content);
    NoteRecord buffer = buffer_;
    SaveNoteResult result;
    for (const NoteToStore& note : notes) {
        // The last record of the date, as SaveNote replaces it.
        std::int32_t index = -1;
        for (std::int32_t i = table_.noteCount - 1; i >= 0 && index < 0; --i)
            if (OnDate(table_.entries[static_cast<std::size_t>(i)], note.date)) index = i;
        const bool isNew = index < 0;
        if (isNew && table_.noteCount >= NoteDateTable::kCapacity) {
            table_ = tableBefore;
            return SaveFailed(LimitMessage(), SaveOutcome::RefusedAtLimit);
        }
        if (!isNew) buffer = NoteRecordAt(content, static_cast<std::size_t>(index));
        NoteRecord record = buffer;  // keeps the reserved bytes of the record last read
        record.SetText(note.text);
        std::int32_t flag = note.flag;
        result.defaultFlagApplied = flag == kFlagNotChosen;
        if (flag == kFlagNotChosen) flag = static_cast<std::int32_t>(NoteFlag::Purple);
        record.SetDate(note.date);
        record.SetFlag(flag);
        const std::size_t offset =
            (isNew ? WholeNoteRecords(content.size()) : static_cast<std::size_t>(index)) * kRecordSize;
        if (isNew || content.size() < offset + kRecordSize) content.resize(offset + kRecordSize);
        std::copy(record.bytes.begin(), record.bytes.end(), content.begin() + static_cast<std::ptrdiff_t>(offset));
        buffer = record;
        table_.entries[static_cast<std::size_t>(isNew ? table_.noteCount : index)] = EntryFor(note.date, flag);
        if (isNew) ++table_.noteCount;
        result.storedFlag = flag;
    }
    if (ReplaceFile(kNotesFile, content) != IoStatus::Ok) {
        table_ = tableBefore;
        return SaveFailed(CannotSave());
    }
    buffer_ = buffer;
    result.signal = SignalNotesChanged();
    result.outcome = SaveOutcome::Saved;
    return result;
}

RemoveNoteResult NotesFile::RemoveNote(const Date& date) {
    RemoveNoteResult result;
    FileSystem& fs = Files();
    if (fs.Exists(kNotesFile)) {
        const std::optional<Bytes> file = fs.ReadAll(kNotesFile);
        if (!file) {
            result.message = CannotRemove();
            return result;  // nothing changed, so nothing to signal
        }
        Bytes kept;
        kept.reserve(file->size());
        for (std::size_t n = 0; n < WholeNoteRecords(file->size()); ++n) {
            const auto begin = file->begin() + static_cast<std::ptrdiff_t>(n * kRecordSize);
            if (NoteRecordAt(*file, n).date() == date)
                result.removed = true;
            else
                kept.insert(kept.end(), begin, begin + static_cast<std::ptrdiff_t>(kRecordSize));
        }
        // Without a match the file stays as it is: rewriting it would turn
        // "pelmo.tmp", the one copy of the note removed before, into a copy of
        // the unchanged file.
        if (result.removed) {
            if (WriteAndInstallWorkFile(kNotesFile, kNotesWorkFile, kNotesPreviousFile, kept) !=
                IoStatus::Ok) {
                result.removed = false;
                result.message = CannotRemove();
                return result;
            }
            // Rebuilt from what was written rather than shifted by one entry:
            // with duplicate records of the date (a file written elsewhere)
            // all of them are gone, and the table must stay in step.
            FillTable(kept);
        }
    }
    result.signal = SignalNotesChanged();
    return result;
}

}  // namespace vantory
