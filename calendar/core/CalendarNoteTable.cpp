/*
 * Copies the date and flag of the note records into a fixed table, so that later lookups by date
 * need no file access. The caller owns the table and must pass the returned count on to
 * FlagForDate, because entries past that count keep whatever they held before.
 */
#include "calendar/core/CalendarNoteTable.h"

#include "base/core/FileSystem.h"
#include "calendar/core/NoteRecord.h"
#include "calendar/core/NotesFile.h"

#include <algorithm>

namespace vantory {

std::int32_t ReadCalendarNotes(CalendarNoteTable& table) {
    const std::optional<Bytes> file =
        Files().ReadAt(kNotesFile, 0, NoteRecord::kSize * static_cast<std::size_t>(kCalendarNotesRead));
    if (!file) return 0;
    // A trailing part of a record is dropped: 1200 bytes count as 2 records.
    const auto count = static_cast<std::int32_t>(
        std::min<std::size_t>(WholeNoteRecords(file->size()), kCalendarNotesRead));
    for (std::int32_t n = 0; n < count; ++n) {
        const NoteRecord record = NoteRecordAt(*file, static_cast<std::size_t>(n));
        const Date date = record.date();
        table[static_cast<std::size_t>(n)] = {date.year, date.month, date.day, record.flag(), n};
    }
    return count;
}

std::int32_t FlagForDate(const Date& date, const CalendarNoteTable& table, std::int32_t count) {
    // Clamped before the cast, as a negative count would turn into a huge unsigned one.
    const auto used = static_cast<std::size_t>(
        std::clamp<std::int32_t>(count, 0, static_cast<std::int32_t>(table.size())));
    std::int32_t flag = 0;
    for (std::size_t i = 0; i < used; ++i) {
        const CalendarNoteEntry& e = table[i];
        if (Date{e.year, e.month, e.day} == date) flag = e.flag;
    }
    return flag;
}

}  // namespace vantory
