/*
 * Reads an iCalendar text into events and a report of what those events cannot hold.
 * ReadNotesCalendar loads libical into `ical`, which the other functions use without a check, then
 * parses the prepared text and hands each VCALENDAR to ReadCalendar. That passes its VEVENTs to
 * ReadEvent and lists to-dos and journals as not imported. The parsed tree belongs to one
 * Component in ReadNotesCalendar; the functions below it borrow pointers from the tree and copy
 * the texts out.
 */
#include "datatool/ical/NotesCalendar.h"

#include "calendar/core/NoteFlag.h"
#include "datatool/core/CalendarText.h"
#include "datatool/core/NoteFlagNames.h"
#include "datatool/ical/IcalLibrary.h"


#include <cstdio>
#include <ctime>
#include <memory>

namespace vantory::datatool {
namespace {

// The library, once it is loaded (every reading function below runs after
// ReadNotesCalendar has loaded it).
const IcalLibrary* ical = nullptr;

// Freeing the root frees the tree below it, so pointers to its calendars, events and properties
// end with it.
struct ComponentFree {
    void operator()(icalcomponent* c) const { ical->icalcomponent_free(c); }
};
using Component = std::unique_ptr<icalcomponent, ComponentFree>;

// The flag the first CATEGORIES value naming one gives, and whether any
// value names something else (a category of the other program's).
std::int32_t FlagOf(icalcomponent* event, bool& otherCategories) {
    std::int32_t found = kFlagNotChosen;
    for (icalproperty* p = ical->icalcomponent_get_first_property(event, ICAL_CATEGORIES_PROPERTY); p;
         p = ical->icalcomponent_get_next_property(event, ICAL_CATEGORIES_PROPERTY)) {
        const char* value = ical->icalproperty_get_categories(p);
        std::string_view list = value ? value : "";
        while (!list.empty()) {
            // Splits the value at commas: "a,,b" gives "a", an empty name, which is ignored, and
            // "b". A second flag name is neither taken nor counted as another category.
            const auto comma = list.find(',');
            const std::string_view name = list.substr(0, comma);
            const auto flag = FlagOfName(name);
            if (flag && found == kFlagNotChosen) found = *flag;
            if (!flag && !name.empty()) otherCategories = true;
            list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
        }
    }
    return found;
}

// libical's "No value for DESCRIPTION property. Removing entire property:"
// as "No value for DESCRIPTION property", so that one kind counts once.
std::string ErrorKind(const char* text) {
    std::string s = text ? text : "";
    if (const auto stop = s.find(". "); stop != std::string::npos) s.resize(stop);
    while (!s.empty() && (s.back() == '.' || s.back() == ' ' || s.back() == ':')) s.pop_back();
    return s;
}

// A property that is present but empty does not count, so a bare "LOCATION:" leads to no report.
// The string returned by libical stays its own and is not freed here.
bool HasText(icalcomponent* c, icalproperty_kind kind) {
    for (icalproperty* p = ical->icalcomponent_get_first_property(c, kind); p; p = ical->icalcomponent_get_next_property(c, kind)) {
        const char* v = ical->icalproperty_get_value_as_string(p);
        if (v && *v) return true;
    }
    return false;
}

// libical gives null for a missing property, and a std::string must not be built from null.
std::string TextOf(const char* s) { return s ? s : ""; }

// The date and time of a DTSTART: a date as it stands, a time with a zone
// (UTC or a TZID) in the local zone, a floating time as written.
bool StartOf(icalcomponent* event, CalendarEvent& e) {
    icalproperty* p = ical->icalcomponent_get_first_property(event, ICAL_DTSTART_PROPERTY);
    if (!p) return false;
    const icaltimetype start = ical->icalcomponent_get_dtstart(event);
    if (ical->icaltime_is_null_time(start) || !ical->icaltime_is_valid_time(start)) return false;
    // A plain date has no time of day, so e.minute keeps its initial value.
    if (ical->icaltime_is_date(start)) {
        e.date = Date{start.year, start.month, start.day};
        return true;
    }
    if (start.zone == nullptr) {
        e.date = Date{start.year, start.month, start.day};
        // Minutes since midnight: 9:30 is 9 * 60 + 30 = 570.
        e.minute = start.hour * 60 + start.minute;
        return true;
    }
    // Going through time_t can change the day as well as the hour: 23:30 UTC is 00:30 on the next
    // day in a zone one hour ahead, which gives minute 30.
    const time_t t = ical->icaltime_as_timet_with_zone(start, start.zone);
    std::tm local{};
    if (!localtime_r(&t, &local)) return false;
    e.date = Date{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
    e.minute = local.tm_hour * 60 + local.tm_min;
    return true;
}

// Whether an all-day event goes on past its first day (DTEND or DURATION).
bool SpansDays(icalcomponent* event) {
    const icaltimetype start = ical->icalcomponent_get_dtstart(event);
    if (!ical->icaltime_is_date(start)) return false;
    const icaltimetype end = ical->icalcomponent_get_dtend(event);
    if (ical->icaltime_is_null_time(end) || !ical->icaltime_is_valid_time(end)) return false;
    // The end of an all-day event is the day after its last one. From the 5th to the 6th is one
    // day, exactly 86400 seconds and not more; from the 5th to the 7th is 172800 and counts as
    // spanning.
    return ical->icaltime_as_timet(end) - ical->icaltime_as_timet(start) > 24 * 60 * 60;
}

// The date is settled first: an event without one is reported once as not imported, with none of
// the smaller losses. Otherwise the event is kept and each thing it cannot hold is reported beside
// it.
void ReadEvent(icalcomponent* event, ReadNotes& out, int number) {
    CalendarEvent e;
    e.number = number;
    e.summary = TextOf(ical->icalcomponent_get_summary(event));
    e.description = TextOf(ical->icalcomponent_get_description(event));
    // Only the first line of the summary goes into the item name; without a line break, find gives
    // npos and substr takes the whole text.
    const std::string item = ItemName(kEventItems, number, e.summary.substr(0, e.summary.find('\n')));
    if (!StartOf(event, e)) {
        out.report.Add(kEventItems, ChangeKind::NotImported, "no usable date (DTSTART missing or unreadable)", item);
        return;
    }
    for (icalproperty* p = ical->icalcomponent_get_first_property(event, ICAL_XLICERROR_PROPERTY); p;
         p = ical->icalcomponent_get_next_property(event, ICAL_XLICERROR_PROPERTY))
        out.report.Add(kEventItems, ChangeKind::Warning, ErrorKind(ical->icalproperty_get_xlicerror(p)), item);
    if (ical->icalcomponent_get_first_property(event, ICAL_RRULE_PROPERTY) ||
        ical->icalcomponent_get_first_property(event, ICAL_RDATE_PROPERTY))
        out.report.Add(kEventItems, ChangeKind::Changed, "recurrence not kept (the first date only)", item);
    if (SpansDays(event))
        out.report.Add(kEventItems, ChangeKind::Changed, "days after the first not kept", item);
    if (HasText(event, ICAL_LOCATION_PROPERTY))
        out.report.Add(kEventItems, ChangeKind::Changed, "place (LOCATION) not kept", item);
    if (ical->icalcomponent_get_first_component(event, ICAL_VALARM_COMPONENT))
        out.report.Add(kEventItems, ChangeKind::Changed, "reminder not kept", item);
    bool otherCategories = false;
    e.flag = FlagOf(event, otherCategories);
    if (otherCategories) out.report.Add(kEventItems, ChangeKind::Changed, "categories not kept", item);
    out.events.push_back(std::move(e));
}

// These components are only counted and named in the report; nothing of them reaches out.events.
void ReportNotEvents(icalcomponent* calendar, icalcomponent_kind kind, ItemKind items, ReadNotes& out) {
    int number = 0;
    for (icalcomponent* c = ical->icalcomponent_get_first_component(calendar, kind); c;
         c = ical->icalcomponent_get_next_component(calendar, kind)) {
        const std::string summary = TextOf(ical->icalcomponent_get_summary(c));
        out.report.Add(items, ChangeKind::NotImported, "not events", ItemName(items, ++number, summary));
    }
}

// `number` is the caller's, so events are numbered on through several calendars in one file.
// libical keeps the position of a first/next walk inside the component walked, so two such walks
// over the same component must follow one another, never nest.
void ReadCalendar(icalcomponent* calendar, ReadNotes& out, int& number) {
    for (icalproperty* p = ical->icalcomponent_get_first_property(calendar, ICAL_XLICERROR_PROPERTY); p;
         p = ical->icalcomponent_get_next_property(calendar, ICAL_XLICERROR_PROPERTY))
        out.report.Add(kFileItems, ChangeKind::Warning, ErrorKind(ical->icalproperty_get_xlicerror(p)), {});
    for (icalcomponent* e = ical->icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT); e;
         e = ical->icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT))
        ReadEvent(e, out, ++number);
    ReportNotEvents(calendar, ICAL_VTODO_COMPONENT, kToDoItems, out);
    ReportNotEvents(calendar, ICAL_VJOURNAL_COMPONENT, kJournalItems, out);
}

}  // namespace

ReadNotes ReadNotesCalendar(std::string_view file) {
    ReadNotes out;
    std::string error;
    // Must come before anything else that uses libical, ComponentFree included. On failure the
    // loader's message becomes the problem and nothing is parsed.
    ical = Ical(error);
    if (!ical) {
        out.problems.push_back({{}, {}, error});
        return out;
    }
    // With fatal errors on, libical would abort the process over a malformed file.
    ical->icalerror_set_errors_are_fatal(0);
    ::tzset();  // TZ as it is now, for the local dates of timed events
    const std::string text = PrepareCalendarText(file, out.report);
    // Holds the tree until the function returns, after the last event has been copied out. It may
    // be null, which the tests below allow for.
    Component root(ical->icalparser_parse_string(text.c_str()));
    int number = 0;
    // The parser wraps several top-level components in an XROOT, while a single VCALENDAR comes
    // back as the root itself, so both shapes are handled.
    if (root && ical->icalcomponent_isa(root.get()) == ICAL_XROOT_COMPONENT) {
        for (icalcomponent* c = ical->icalcomponent_get_first_component(root.get(), ICAL_VCALENDAR_COMPONENT); c;
             c = ical->icalcomponent_get_next_component(root.get(), ICAL_VCALENDAR_COMPONENT))
            ReadCalendar(c, out, number);
    } else if (root && ical->icalcomponent_isa(root.get()) == ICAL_VCALENDAR_COMPONENT) {
        ReadCalendar(root.get(), out, number);
    } else {
        out.problems.push_back({{}, {}, "not an iCalendar file (no VCALENDAR)"});
    }
    return out;
}

}  // namespace vantory::datatool
