#pragma once
// libical, loaded when a calendar is first read rather than at every start:
// linking it brings in ICU, which costs every command of vantory-data about
// 2 ms of start-up, exports and checks included. The functions the reader
// uses are looked up once, with the declarations of <libical/ical.h>.

#include <libical/ical.h>

#include <string>

namespace vantory::datatool {

#define VANTORY_ICAL_FUNCTIONS(X)                                                                   \
    X(icalerror_set_errors_are_fatal) X(icalparser_parse_string) X(icalcomponent_free)              \
    X(icalcomponent_isa) X(icalcomponent_get_first_component) X(icalcomponent_get_next_component)   \
    X(icalcomponent_get_first_property) X(icalcomponent_get_next_property)                          \
    X(icalproperty_get_xlicerror) X(icalproperty_get_categories) X(icalproperty_get_value_as_string) \
    X(icalcomponent_get_summary) X(icalcomponent_get_description) X(icalcomponent_get_dtstart)       \
    X(icalcomponent_get_dtend) X(icaltime_as_timet)                                                  \
    X(icaltime_is_null_time) X(icaltime_is_valid_time) X(icaltime_is_date)                           \
    X(icaltime_as_timet_with_zone)

struct IcalLibrary {
#define VANTORY_ICAL_POINTER(name) decltype(&::name) name = nullptr;
    VANTORY_ICAL_FUNCTIONS(VANTORY_ICAL_POINTER)
#undef VANTORY_ICAL_POINTER
};

// The library, loaded on first use; nullptr, and `error` set, when it
// cannot be loaded.
const IcalLibrary* Ical(std::string& error);

}  // namespace vantory::datatool
