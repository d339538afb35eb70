// Other programs' files, as vantory-data imports them: the same bytes read
// as vCard and as CSV and planned as imports, and made ready as a calendar
// for libical. Whatever the input, a planned contact fits the fields the
// add/amend dialog takes with a category that is a digit or nothing (so no
// import writes a record the folder check calls faulty), the report stays
// a line per kind of loss, and the calendar text is UTF-8.

#include "datatool/core/CalendarText.h"
#include "datatool/core/ContactColumns.h"
#include "datatool/core/ContactCsv.h"
#include "datatool/core/ContactImport.h"
#include "datatool/core/Utf8.h"
#include "datatool/core/VCardReader.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

using namespace vantory;
using namespace vantory::datatool;

namespace {

void CheckPlan(const ReadContacts& read, bool forceCut) {
    const ContactImportPlan plan = PlanContactImport(read, 0, forceCut);
    for (const ContactTexts& t : plan.records) {
        for (int f = 0; f < kContactFieldCount; ++f) {
            const auto field = static_cast<ContactField>(f);
            if (t[field].size() > LongestText(field) && (forceCut || plan.problems.empty())) std::abort();
        }
        if (!t.category.empty() && (t.category.size() != 1 || t.category[0] < '0' || t.category[0] > '9'))
            std::abort();
    }
    // Entries are kinds of loss, each counted once per item.
    for (const ReportEntry& e : plan.report.entries())
        if (e.count == 0 || e.named.size() > ImportReport::kNamedAtMost + 1) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view file(reinterpret_cast<const char*>(data), size);
    CheckPlan(ReadVCards(file), true);
    CheckPlan(ReadVCards(file), false);
    CheckPlan(ReadContactsCsv(file), true);
    ImportReport report;
    if (!IsValidUtf8(PrepareCalendarText(file, report))) std::abort();
    return 0;
}
