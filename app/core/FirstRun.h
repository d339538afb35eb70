#pragma once
// The data-file steps of the main window's set-up. At every start each file
// is looked at on its own and created with its defaults only when it does
// not exist, so deleting one file restores just that file next time. An
// existing file is never written or examined; a file that cannot be created
// is skipped without a message (its users report or tolerate its absence).

#include "base/core/CreateIfMissing.h"

namespace vantory {

CreateResult EnsureParameterFile();  // "pelmoset": zero block, home 250, 250
CreateResult EnsureNotesFile();      // "pelmotnf": nine sample notes from today (Now())
CreateResult EnsureOptionsFile();    // "pelmopto": the options creation values
CreateResult EnsureContactsFile();   // "pelmosee": three sample contacts

struct DataFilesResult {
    CreateResult parameters = CreateResult::Existed;
    CreateResult notes = CreateResult::Existed;
    CreateResult options = CreateResult::Existed;
    CreateResult contacts = CreateResult::Existed;

    bool operator==(const DataFilesResult&) const = default;
};

// All four, in the set-up's order: parameters, notes, options, contacts.
DataFilesResult EnsureDataFiles();

}  // namespace vantory
