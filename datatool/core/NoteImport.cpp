/*
 * Works out which notes an import would store, without writing any. PlanNoteImport groups the
 * valid events by date, sorts each group by time, and skips or replaces dates that already have a
 * note. The text from NoteTextOf is then converted to Windows-1252, given CR LF breaks and cut to
 * size, in that order, so that the length is measured on the bytes to be stored. Losses go into
 * the report, skipped dates and a full notes file into lists of their own.
 */
#include "datatool/core/NoteImport.h"

#include "calendar/core/DateHelpers.h"
#include "calendar/core/NoteRecord.h"
#include "datatool/core/NearestCp1252.h"
#include "datatool/core/Utf8.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <tuple>

namespace vantory::datatool {
namespace {

using DateKey = std::tuple<std::int32_t, std::int32_t, std::int32_t>;

DateKey KeyOf(const Date& d) { return {d.year, d.month, d.day}; }

// Only the summary's first line names the event, which keeps a report entry on one line.
std::string EventItem(const CalendarEvent& e) {
    return ItemName(kEventItems, e.number, e.summary.substr(0, e.summary.find('\n')));
}

// Title and text as one: our own files give the title as the text's first
// line, so such a text stands alone.
std::string Body(const CalendarEvent& e) {
    const std::string& s = e.summary;
    const std::string& d = e.description;
    if (s.empty()) return d;
    if (d.empty() || d == s) return s;
    // With the title "Dentist", the text "Dentist\nBring card" stands alone, but "Dentistry"
    // becomes "Dentist: Dentistry", as the title has to end at a line break.
    if (d.size() > s.size() && d.compare(0, s.size(), s) == 0 && d[s.size()] == '\n') return d;
    return s + ": " + d;
}

std::string ClockOf(int minute) {
    char text[8];
    // Minute 570 gives "09:30"; minute 1440 wraps to "00:00".
    std::snprintf(text, sizeof text, "%02d:%02d", minute / 60 % 24, minute % 60);
    return text;
}

// All-day events first, then by time of day; ties keep the file order.
bool Earlier(const CalendarEvent* a, const CalendarEvent* b) {
    // A missing time counts as -1, which puts it ahead of midnight at 0.
    return a->minute.value_or(-1) < b->minute.value_or(-1);
}

}  // namespace

std::string NoteTextOf(std::span<const CalendarEvent* const> events) {
    // A lone event loses its time of day here; PlanNoteImport reports that.
    if (events.size() == 1) return Body(*events[0]);
    std::string text;
    for (const CalendarEvent* e : events) {
        if (!text.empty()) text += '\n';
        if (e->minute) text += ClockOf(*e->minute) + " ";
        text += Body(*e);
    }
    return text;
}

std::string IsoDate(const Date& date) {
    char text[48];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", static_cast<int>(date.year),
                  static_cast<int>(date.month), static_cast<int>(date.day));
    return text;
}

bool IsValidNoteDate(const Date& date) {
    // The month is checked before DaysInMonth is called, so that function never gets a month
    // outside 1..12.
    return date.year >= 1 && date.year <= 9999 && date.month >= 1 && date.month <= 12 &&
           date.day >= 1 && date.day <= DaysInMonth(date.month, date.year);
}

NoteImportPlan PlanNoteImport(std::span<const CalendarEvent> events, const NoteDateTable& stored,
                              const NoteImportOptions& options) {
    NoteImportPlan plan;
    std::set<DateKey> storedDates;
    for (std::int32_t i = 0; i < stored.noteCount; ++i) {
        const NoteDateEntry& e = stored.entries[static_cast<std::size_t>(i)];
        storedDates.insert({e.year, e.month, e.day});
    }
    // The events of each date, dates in the order first met.
    std::map<DateKey, std::size_t> dateIndex;
    std::vector<std::vector<const CalendarEvent*>> byDate;
    for (const CalendarEvent& e : events) {
        if (!IsValidNoteDate(e.date)) {
            plan.report.Add(kEventItems, ChangeKind::NotImported, "no valid date", EventItem(e));
            continue;
        }
        // For a date already met, emplace changes nothing and returns the existing index; for a
        // new one, the size is the index its group is about to get.
        const auto [it, first] = dateIndex.emplace(KeyOf(e.date), byDate.size());
        if (first) byDate.emplace_back();
        // The groups point into the caller's events, which are not copied.
        byDate[it->second].push_back(&e);
    }
    std::int32_t added = 0;
    for (std::vector<const CalendarEvent*>& sameDay : byDate) {
        std::stable_sort(sameDay.begin(), sameDay.end(), Earlier);
        // After the sort this is the day's earliest event, not necessarily the first in the file.
        // If event 4 is at 10:00 and event 7 lasts all day, the note carries number 7.
        const CalendarEvent& first = *sameDay.front();
        const std::string date = IsoDate(first.date);
        if (sameDay.size() == 1 && first.minute)
            plan.report.Add(kEventItems, ChangeKind::Changed, "time of day not kept", EventItem(first));
        const bool replaces = storedDates.count(KeyOf(first.date)) > 0;
        // Skipping comes before the text is built, so such a date reports no replaced characters
        // or cuts and does not count towards the limit.
        if (replaces && !options.replace) {
            plan.skipped.push_back({"event " + std::to_string(first.number), "date",
                                    date + " already has a note: skipped (--replace replaces it)"});
            continue;
        }
        // Inside the loop this name hides the date table, which is used again after it.
        Cp1252Text stored = ToNearestCp1252(NoteTextOf(sameDay));
        // The item is the date, so a character replaced five times in one note counts as one note.
        for (const Replacement& r : stored.replaced)
            plan.report.Add(kNoteItems, ChangeKind::Changed, DescribeReplacement(r), date);
        std::string bytes = ToCrLf(stored.bytes);
        if (bytes.size() > NoteRecord::kTextSize) {
            // With a limit of 510, a CR at index 509 and its LF at 510 would be split, so the text
            // is cut to 509 bytes.
            const bool splitsLineBreak = bytes[NoteRecord::kTextSize - 1] == '\r' &&
                                         bytes[NoteRecord::kTextSize] == '\n';
            bytes.resize(NoteRecord::kTextSize - (splitsLineBreak ? 1 : 0));
            plan.report.Add(kNoteItems, ChangeKind::Changed,
                            "cut to " + std::to_string(NoteRecord::kTextSize) + " characters", date);
        }
        // The earliest event that names a flag decides; if none does, the note stays at
        // kFlagNotChosen.
        std::int32_t flag = kFlagNotChosen;
        for (const CalendarEvent* e : sameDay)
            if (flag == kFlagNotChosen) flag = e->flag;
        if (!replaces) ++added;
        plan.notes.push_back({PortableNote{first.number, first.date, flag, std::move(bytes)}, replaces});
    }
    // Replaced notes take no new place: 498 stored and 3 added make 501, which is refused. The
    // planned notes stay in the list even then, so a caller has to look at the problems first.
    const std::int32_t total = stored.noteCount + added;
    if (total > NoteDateTable::kCapacity)
        plan.problems.push_back({{}, {},
                                 "the notes file holds " + std::to_string(stored.noteCount) + " notes; " +
                                     std::to_string(added) + " new ones would make " + std::to_string(total) +
                                     ", over the limit of " + std::to_string(NoteDateTable::kCapacity)});
    return plan;
}

}  // namespace vantory::datatool
