/*
 * Loads libical at run time and fills a table of function pointers, which Ical hands out after the
 * first call has done the work.
 */
#include "datatool/ical/IcalLibrary.h"

#include <dlfcn.h>

namespace vantory::datatool {
namespace {

struct Loaded {
    IcalLibrary library;
    std::string error;
    bool ok = false;
};

Loaded Load() {
    Loaded l;
    // RTLD_NOW makes unresolved symbols fail here, not in a later call.
    void* handle = ::dlopen(VANTORY_LIBICAL_SONAME, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = ::dlerror();
        l.error = std::string("cannot load the iCalendar library " VANTORY_LIBICAL_SONAME) + (why ? ": " + std::string(why) : "");
        return l;
    }
// One missing function makes the whole load fail, as the return leaves Load.
#define VANTORY_ICAL_LOOKUP(name)                                                          \
    l.library.name = reinterpret_cast<decltype(&::name)>(::dlsym(handle, #name));          \
    if (!l.library.name) {                                                                 \
        l.error = "the iCalendar library " VANTORY_LIBICAL_SONAME " has no " #name;        \
        return l;                                                                          \
    }
    VANTORY_ICAL_FUNCTIONS(VANTORY_ICAL_LOOKUP)
#undef VANTORY_ICAL_LOOKUP
    l.ok = true;
    return l;
}

}  // namespace

const IcalLibrary* Ical(std::string& error) {
    // Runs once, and a failure is remembered too. The handle stays open, so the pointers remain
    // usable.
    static const Loaded loaded = Load();
    if (!loaded.ok) error = loaded.error;
    return loaded.ok ? &loaded.library : nullptr;
}

}  // namespace vantory::datatool
