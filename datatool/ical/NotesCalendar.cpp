#include "datatool/ical/NotesCalendar.h"

#include "calendar/core/NoteFlag.h"
#include "datatool/core/CalendarText.h"
#include "datatool/core/NoteFlagNames.h"

#include <libical/ical.h>

#include <cstdio>
#include <ctime>
#include <memory>

namespace vantory::datatool {
namespace {

struct ComponentFree {
    void operator()(icalcomponent* c) const { icalcomponent_free(c); }
};
using Component = std::unique_ptr<icalcomponent, ComponentFree>;

std::string DatePart(const Date& d) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d%02d%02d", static_cast<int>(d.year), static_cast<int>(d.month),
                  static_cast<int>(d.day));
    return text;
}

icaltimetype DayOf(const Date& d) {
    icaltimetype t = icaltime_null_date();
    t.year = d.year;
    t.month = d.month;
    t.day = d.day;
    return t;
}

icalcomponent* EventOf(const PortableNote& note) {
    icalcomponent* event = icalcomponent_new_vevent();
    const std::string uid = "vantory-note-" + DatePart(note.date) + "@vantory-desktop";
    icalcomponent_add_property(event, icalproperty_new_uid(uid.c_str()));
    icaltimetype stamp = icaltime_null_time();
    stamp.year = note.date.year;
    stamp.month = note.date.month;
    stamp.day = note.date.day;
    stamp.zone = icaltimezone_get_utc_timezone();
    icalcomponent_add_property(event, icalproperty_new_dtstamp(stamp));
    icalcomponent_add_property(event, icalproperty_new_dtstart(DayOf(note.date)));
    const std::string firstLine = note.text.substr(0, note.text.find('\n'));
    icalcomponent_add_property(event, icalproperty_new_summary(firstLine.c_str()));
    if (!note.text.empty())
        icalcomponent_add_property(event, icalproperty_new_description(note.text.c_str()));
    const auto flag = FlagName(note.flag).value_or(*FlagName(0));
    icalcomponent_add_property(event, icalproperty_new_categories(std::string(flag).c_str()));
    return event;
}

// The flag the first CATEGORIES value naming one gives, and whether any
// value names something else (a category of the other program's).
std::int32_t FlagOf(icalcomponent* event, bool& otherCategories) {
    std::int32_t found = kFlagNotChosen;
    for (icalproperty* p = icalcomponent_get_first_property(event, ICAL_CATEGORIES_PROPERTY); p;
         p = icalcomponent_get_next_property(event, ICAL_CATEGORIES_PROPERTY)) {
        const char* value = icalproperty_get_categories(p);
        std::string_view list = value ? value : "";
        while (!list.empty()) {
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

bool HasText(icalcomponent* c, icalproperty_kind kind) {
    for (icalproperty* p = icalcomponent_get_first_property(c, kind); p; p = icalcomponent_get_next_property(c, kind)) {
        const char* v = icalproperty_get_value_as_string(p);
        if (v && *v) return true;
    }
    return false;
}

std::string TextOf(const char* s) { return s ? s : ""; }

// The date and time of a DTSTART: a date as it stands, a time with a zone
// (UTC or a TZID) in the local zone, a floating time as written.
bool StartOf(icalcomponent* event, CalendarEvent& e) {
    icalproperty* p = icalcomponent_get_first_property(event, ICAL_DTSTART_PROPERTY);
    if (!p) return false;
    const icaltimetype start = icalcomponent_get_dtstart(event);
    if (icaltime_is_null_time(start) || !icaltime_is_valid_time(start)) return false;
    if (icaltime_is_date(start)) {
        e.date = Date{start.year, start.month, start.day};
        return true;
    }
    if (start.zone == nullptr) {
        e.date = Date{start.year, start.month, start.day};
        e.minute = start.hour * 60 + start.minute;
        return true;
    }
    const time_t t = icaltime_as_timet_with_zone(start, start.zone);
    std::tm local{};
    if (!localtime_r(&t, &local)) return false;
    e.date = Date{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
    e.minute = local.tm_hour * 60 + local.tm_min;
    return true;
}

void ReadEvent(icalcomponent* event, ReadNotes& out, int number) {
    CalendarEvent e;
    e.number = number;
    e.summary = TextOf(icalcomponent_get_summary(event));
    e.description = TextOf(icalcomponent_get_description(event));
    const std::string item = ItemName(kEventItems, number, e.summary.substr(0, e.summary.find('\n')));
    if (!StartOf(event, e)) {
        out.report.Add(kEventItems, ChangeKind::NotImported, "no usable date (DTSTART missing or unreadable)", item);
        return;
    }
    for (icalproperty* p = icalcomponent_get_first_property(event, ICAL_XLICERROR_PROPERTY); p;
         p = icalcomponent_get_next_property(event, ICAL_XLICERROR_PROPERTY))
        out.report.Add(kEventItems, ChangeKind::Warning, ErrorKind(icalproperty_get_xlicerror(p)), item);
    if (icalcomponent_get_first_property(event, ICAL_RRULE_PROPERTY) ||
        icalcomponent_get_first_property(event, ICAL_RDATE_PROPERTY))
        out.report.Add(kEventItems, ChangeKind::Changed, "recurrence not kept (the first date only)", item);
    if (HasText(event, ICAL_LOCATION_PROPERTY))
        out.report.Add(kEventItems, ChangeKind::Changed, "place (LOCATION) not kept", item);
    if (icalcomponent_get_first_component(event, ICAL_VALARM_COMPONENT))
        out.report.Add(kEventItems, ChangeKind::Changed, "reminder not kept", item);
    bool otherCategories = false;
    e.flag = FlagOf(event, otherCategories);
    if (otherCategories) out.report.Add(kEventItems, ChangeKind::Changed, "categories not kept", item);
    out.events.push_back(std::move(e));
}

void ReportNotEvents(icalcomponent* calendar, icalcomponent_kind kind, ItemKind items, ReadNotes& out) {
    int number = 0;
    for (icalcomponent* c = icalcomponent_get_first_component(calendar, kind); c;
         c = icalcomponent_get_next_component(calendar, kind)) {
        const std::string summary = TextOf(icalcomponent_get_summary(c));
        out.report.Add(items, ChangeKind::NotImported, "not events", ItemName(items, ++number, summary));
    }
}

void ReadCalendar(icalcomponent* calendar, ReadNotes& out, int& number) {
    for (icalproperty* p = icalcomponent_get_first_property(calendar, ICAL_XLICERROR_PROPERTY); p;
         p = icalcomponent_get_next_property(calendar, ICAL_XLICERROR_PROPERTY))
        out.report.Add(kFileItems, ChangeKind::Warning, ErrorKind(icalproperty_get_xlicerror(p)), {});
    for (icalcomponent* e = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT); e;
         e = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT))
        ReadEvent(e, out, ++number);
    ReportNotEvents(calendar, ICAL_VTODO_COMPONENT, kToDoItems, out);
    ReportNotEvents(calendar, ICAL_VJOURNAL_COMPONENT, kJournalItems, out);
}

}  // namespace

std::string WriteNotesCalendar(std::span<const PortableNote> notes) {
    Component calendar(icalcomponent_new_vcalendar());
    icalcomponent_add_property(calendar.get(), icalproperty_new_version("2.0"));
    icalcomponent_add_property(calendar.get(),
                               icalproperty_new_prodid("-//Vantory Software//Vantory Desktop 3.4//EN"));
    for (const PortableNote& note : notes) icalcomponent_add_component(calendar.get(), EventOf(note));
    char* text = icalcomponent_as_ical_string_r(calendar.get());
    std::string out = text ? text : "";
    icalmemory_free_buffer(text);
    return out;
}

ReadNotes ReadNotesCalendar(std::string_view file) {
    ReadNotes out;
    icalerror_set_errors_are_fatal(0);
    ::tzset();  // TZ as it is now, for the local dates of timed events
    const std::string text = PrepareCalendarText(file, out.report);
    Component root(icalparser_parse_string(text.c_str()));
    int number = 0;
    if (root && icalcomponent_isa(root.get()) == ICAL_XROOT_COMPONENT) {
        for (icalcomponent* c = icalcomponent_get_first_component(root.get(), ICAL_VCALENDAR_COMPONENT); c;
             c = icalcomponent_get_next_component(root.get(), ICAL_VCALENDAR_COMPONENT))
            ReadCalendar(c, out, number);
    } else if (root && icalcomponent_isa(root.get()) == ICAL_VCALENDAR_COMPONENT) {
        ReadCalendar(root.get(), out, number);
    } else {
        out.problems.push_back({{}, {}, "not an iCalendar file (no VCALENDAR)"});
    }
    return out;
}

}  // namespace vantory::datatool
