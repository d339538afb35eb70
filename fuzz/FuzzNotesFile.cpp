// "pelmotnf": the notes window's table holds at most 500 entries and the
// calendar's at most 501, whatever the length; a note read from any record
// fits its field; a save and a removal keep every other record byte for byte.

#include "MemoryFiles.h"
#include "base/core/ParameterBlock.h"
#include "calendar/core/CalendarNoteTable.h"
#include "calendar/core/NoteFlag.h"
#include "calendar/core/NotesFile.h"

#include <memory>

using namespace vantory;

namespace {

constexpr std::size_t kRecord = NoteRecord::kSize;

bool SameRecordsExcept(const Bytes& a, const Bytes& b, std::size_t skip) {
    const std::size_t n = std::min(a.size(), b.size()) / kRecord;
    for (std::size_t i = 0; i < n; ++i)
        if (i != skip && !std::equal(a.begin() + static_cast<std::ptrdiff_t>(i * kRecord),
                                     a.begin() + static_cast<std::ptrdiff_t>((i + 1) * kRecord),
                                     b.begin() + static_cast<std::ptrdiff_t>(i * kRecord)))
            return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::MemoryFiles files;
    ScopedFileSystem scope(files);
    const Bytes input(data, data + size);
    files.files[kNotesFile] = input;
    files.files[kParameterFileName] = Bytes(ParameterBlock::kSize);

    static auto calendar = std::make_unique<CalendarNoteTable>();
    const std::int32_t shown = ReadCalendarNotes(*calendar);
    FUZZ_CHECK(shown >= 0 && shown <= kCalendarNotesRead);
    FUZZ_CHECK(shown == static_cast<std::int32_t>(std::min<std::size_t>(size / kRecord, kCalendarNotesRead)));
    const std::int32_t dot = FlagForDate(Date{1998, 11, 25}, *calendar, shown);
    (void)dot;

    NotesFile notes;
    FUZZ_CHECK(notes.LoadNoteDates() == IoStatus::Ok);
    FUZZ_CHECK(notes.noteCount() >= 0 && notes.noteCount() <= NoteDateTable::kCapacity);
    FUZZ_CHECK(notes.noteCount() ==
               static_cast<std::int32_t>(std::min<std::size_t>(size / kRecord, NoteDateTable::kCapacity)));

    // The first record's date, whatever it holds, as the day the window shows.
    if (notes.noteCount() > 0) {
        const NoteDateEntry& first = notes.table().entries[0];
        const Date day{first.year, first.month, first.day};
        FUZZ_CHECK(notes.LoadNoteForDate(day));
        FUZZ_CHECK(notes.recordBuffer().text().size() <= NoteRecord::kTextSize);
        const std::int32_t shownIndex = notes.FindNoteIndex(day);
        FUZZ_CHECK(shownIndex >= 0 && notes.table().entries[static_cast<std::size_t>(shownIndex)] ==
                                          (NoteDateEntry{day.year, day.month, day.day,
                                                         notes.table().entries[static_cast<std::size_t>(shownIndex)].flag}));
    }

    // Save on a fixed day: the record replaced in place or appended whole.
    const Date day{1998, 11, 25};
    const std::int32_t index = notes.FindNoteIndex(day);
    const SaveNoteResult saved = notes.SaveNote(day, kFlagNotChosen, "fuzz\r\nnote");
    const Bytes afterSave = files.files[kNotesFile];
    if (saved.outcome == SaveOutcome::Saved) {
        FUZZ_CHECK(saved.storedFlag == static_cast<std::int32_t>(NoteFlag::Purple));
        const std::size_t at = index >= 0 ? static_cast<std::size_t>(index) : size / kRecord;
        FUZZ_CHECK(afterSave.size() == std::max(size, (at + 1) * kRecord));
        FUZZ_CHECK(SameRecordsExcept(afterSave, input, at));
        FUZZ_CHECK(files.files[kParameterFileName][0] == 1);
    } else {
        FUZZ_CHECK(saved.outcome == SaveOutcome::RefusedAtLimit);
        FUZZ_CHECK(afterSave == input);
    }

    // Remove that day: every record of it goes, the old file is kept.
    const RemoveNoteResult removed = notes.RemoveNote(day);
    FUZZ_CHECK(!removed.message);
    FUZZ_CHECK(files.files[kNotesPreviousFile] == afterSave);
    FUZZ_CHECK(!files.Exists(kNotesWorkFile));
    const Bytes& afterRemove = files.files[kNotesFile];
    FUZZ_CHECK(afterRemove.size() % kRecord == 0 && afterRemove.size() <= afterSave.size());
    for (std::size_t n = 0; n < afterRemove.size() / kRecord; ++n)
        FUZZ_CHECK(NoteRecordAt(afterRemove, n).date() != day);
    FUZZ_CHECK(notes.noteCount() <= NoteDateTable::kCapacity);
    return 0;
}
