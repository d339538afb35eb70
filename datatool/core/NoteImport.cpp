#include "datatool/core/NoteImport.h"

#include "base/core/TextCodec.h"
#include "calendar/core/DateHelpers.h"
#include "calendar/core/NoteRecord.h"
#include "datatool/core/Utf8.h"

#include <cstdio>
#include <map>
#include <tuple>

namespace vantory::datatool {
namespace {

using DateKey = std::tuple<std::int32_t, std::int32_t, std::int32_t>;

DateKey KeyOf(const Date& d) { return {d.year, d.month, d.day}; }

std::string EventPlace(const PortableNote& n) { return "event " + std::to_string(n.number); }

}  // namespace

std::string IsoDate(const Date& date) {
    char text[48];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", static_cast<int>(date.year),
                  static_cast<int>(date.month), static_cast<int>(date.day));
    return text;
}

bool IsValidNoteDate(const Date& date) {
    return date.year >= 1 && date.year <= 9999 && date.month >= 1 && date.month <= 12 &&
           date.day >= 1 && date.day <= DaysInMonth(date.month, date.year);
}

NoteImportPlan PlanNoteImport(std::span<const PortableNote> notes, const NoteDateTable& stored,
                              const NoteImportOptions& options) {
    NoteImportPlan plan;
    std::map<DateKey, bool> storedDates;
    for (std::int32_t i = 0; i < stored.noteCount; ++i) {
        const NoteDateEntry& e = stored.entries[static_cast<std::size_t>(i)];
        storedDates[{e.year, e.month, e.day}] = true;
    }
    std::map<DateKey, int> seen;  // date -> event number
    std::int32_t added = 0;
    for (const PortableNote& n : notes) {
        const std::string where = EventPlace(n);
        if (!IsValidNoteDate(n.date)) {
            plan.problems.push_back({where, "date", IsoDate(n.date) + " is not a valid date"});
            continue;
        }
        const std::string date = IsoDate(n.date);
        if (const auto [it, first] = seen.emplace(KeyOf(n.date), n.number); !first) {
            plan.problems.push_back({where, "date", "a second note for " + date + " (the first is event " +
                                                        std::to_string(it->second) + ")"});
            continue;
        }
        if (const auto bad = FirstUnstorableCharacter(n.text)) {
            plan.problems.push_back({where, "text", *bad + " cannot be stored in Windows-1252"});
            continue;
        }
        std::string bytes = ToCrLf(*Utf8ToCp1252(n.text));
        if (bytes.size() > NoteRecord::kTextSize) {
            const std::string what = std::to_string(bytes.size()) + " characters, at most " +
                                     std::to_string(NoteRecord::kTextSize);
            if (!options.forceCut) {
                plan.problems.push_back({where, "text", what});
                continue;
            }
            const bool splitsLineBreak = bytes[NoteRecord::kTextSize - 1] == '\r' &&
                                         bytes[NoteRecord::kTextSize] == '\n';
            bytes.resize(NoteRecord::kTextSize - (splitsLineBreak ? 1 : 0));
            plan.cuts.push_back({where, "text", what + ": cut to " + std::to_string(bytes.size())});
        }
        const bool replaces = storedDates.count(KeyOf(n.date)) > 0;
        if (replaces && !options.replace) {
            plan.skipped.push_back({where, "date", date + " already has a note: skipped (--replace replaces it)"});
            continue;
        }
        if (!replaces) ++added;
        NoteToSave save{n, replaces};
        save.note.text = std::move(bytes);
        plan.notes.push_back(std::move(save));
    }
    const std::int32_t total = stored.noteCount + added;
    if (total > NoteDateTable::kCapacity)
        plan.problems.push_back({{}, {},
                                 "the notes file holds " + std::to_string(stored.noteCount) + " notes; " +
                                     std::to_string(added) + " new ones would make " + std::to_string(total) +
                                     ", over the limit of " + std::to_string(NoteDateTable::kCapacity)});
    return plan;
}

}  // namespace vantory::datatool
