#pragma once
// The check's report for a person to read, and as JSON for scripts:
//   {"status": 1, "files": [{"name": "pelmosee", "role": "contacts",
//     "state": "present", "size": 2670, "records": 3, "trailing": 0,
//     "findings": [{"where": "record 2", "what": "..."}]}, ...]}

#include "datatool/core/DataCheck.h"

#include <string>

namespace vantory::datatool {

std::string CheckReportText(const CheckReport& report);
std::string CheckReportJson(const CheckReport& report);

}  // namespace vantory::datatool
