#include "datatool/ical/NotesCalendar.h"

#include "calendar/core/NoteFlag.h"
#include "datatool/core/NoteFlagNames.h"

#include <libical/ical.h>

#include <cstdio>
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

std::int32_t FlagOf(icalcomponent* event) {
    for (icalproperty* p = icalcomponent_get_first_property(event, ICAL_CATEGORIES_PROPERTY); p;
         p = icalcomponent_get_next_property(event, ICAL_CATEGORIES_PROPERTY)) {
        const char* value = icalproperty_get_categories(p);
        std::string_view list = value ? value : "";
        while (!list.empty()) {
            const auto comma = list.find(',');
            if (const auto flag = FlagOfName(list.substr(0, comma))) return *flag;
            list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
        }
    }
    return kFlagNotChosen;
}

void ReadEvent(icalcomponent* event, ReadNotes& out) {
    PortableNote note;
    note.number = static_cast<int>(out.notes.size()) + 1;
    const std::string where = "event " + std::to_string(note.number);
    for (icalproperty* p = icalcomponent_get_first_property(event, ICAL_XLICERROR_PROPERTY); p;
         p = icalcomponent_get_next_property(event, ICAL_XLICERROR_PROPERTY))
        out.problems.push_back({where, {}, icalproperty_get_xlicerror(p)});
    const icaltimetype start = icalcomponent_get_dtstart(event);
    if (icaltime_is_null_time(start))
        out.problems.push_back({where, "DTSTART", "missing: the event has no date"});
    note.date = Date{start.year, start.month, start.day};
    const char* description = icalcomponent_get_description(event);
    const char* summary = icalcomponent_get_summary(event);
    note.text = description && *description ? description : summary ? summary : "";
    note.flag = FlagOf(event);
    out.notes.push_back(std::move(note));
}

void ReadCalendar(icalcomponent* calendar, ReadNotes& out) {
    for (icalproperty* p = icalcomponent_get_first_property(calendar, ICAL_XLICERROR_PROPERTY); p;
         p = icalcomponent_get_next_property(calendar, ICAL_XLICERROR_PROPERTY))
        out.problems.push_back({{}, {}, icalproperty_get_xlicerror(p)});
    for (icalcomponent* e = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT); e;
         e = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT))
        ReadEvent(e, out);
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
    const std::string text(file);
    Component root(icalparser_parse_string(text.c_str()));
    if (!root) {
        out.problems.push_back({{}, {}, "not an iCalendar file (no VCALENDAR)"});
        return out;
    }
    if (icalcomponent_isa(root.get()) == ICAL_XROOT_COMPONENT) {
        for (icalcomponent* c = icalcomponent_get_first_component(root.get(), ICAL_VCALENDAR_COMPONENT); c;
             c = icalcomponent_get_next_component(root.get(), ICAL_VCALENDAR_COMPONENT))
            ReadCalendar(c, out);
    } else if (icalcomponent_isa(root.get()) == ICAL_VCALENDAR_COMPONENT) {
        ReadCalendar(root.get(), out);
    } else {
        out.problems.push_back({{}, {}, "not an iCalendar file (no VCALENDAR)"});
    }
    return out;
}

}  // namespace vantory::datatool
