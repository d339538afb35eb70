#pragma once
// The check of a whole contacts import before anything is written. The
// 2000-contact limit, a field wider than the add/amend dialog takes and a
// contact without a person, organization or e-mail address refuse the whole
// import (one without a name is called by its organization, else its
// e-mail address); with `forceCut` over-long fields
// are cut instead. What can be kept otherwise is, and the report says what
// was changed on the way: a character Windows-1252 cannot hold (its nearest
// letter, else "?"), a line break outside the address and comments (a
// blank), a category that is not a digit (left out), a cut.

#include "contacts/core/ContactTexts.h"
#include "datatool/core/InputProblem.h"
#include "datatool/core/VCardReader.h"

#include <cstdint>
#include <vector>

namespace vantory::datatool {

struct ContactImportPlan {
    std::vector<ContactTexts> records;  // Windows-1252, CR LF, in file order
    InputProblems problems;             // any one refuses the whole import
    ImportReport report;                // the reader's report and the changes made here
};

ContactImportPlan PlanContactImport(const ReadContacts& input, std::int32_t contactsStored,
                                    bool forceCut);

}  // namespace vantory::datatool
