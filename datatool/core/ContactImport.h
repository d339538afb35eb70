#pragma once
// The check of a whole contacts import before anything is written: the
// 2000-contact limit, every field's width (what the add/amend dialog takes),
// characters Windows-1252 cannot hold, line breaks outside the address and
// comments, and a missing person. With `forceCut` over-long fields are cut
// and listed instead; every other problem still refuses the import.

#include "contacts/core/ContactTexts.h"
#include "datatool/core/InputProblem.h"
#include "datatool/core/VCardReader.h"

#include <cstdint>
#include <vector>

namespace vantory::datatool {

struct ContactImportPlan {
    std::vector<ContactTexts> records;  // Windows-1252, CR LF, in file order
    InputProblems problems;             // any one refuses the whole import
    InputProblems cuts;                 // fields cut to fit (forceCut)
};

ContactImportPlan PlanContactImport(const ReadContacts& input, std::int32_t contactsStored,
                                    bool forceCut);

}  // namespace vantory::datatool
