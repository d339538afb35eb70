#include "app/core/FirstRun.h"

#include "app/core/Clock.h"
#include "app/core/OptionsFile.h"
#include "app/core/ParameterFile.h"
#include "calendar/core/Date.h"
#include "calendar/core/SampleNotes.h"
#include "contacts/core/ContactsFile.h"
#include "contacts/core/SampleContacts.h"

namespace vantory {
namespace {

constexpr char kNotesFile[] = "pelmotnf";

}  // namespace

CreateResult EnsureParameterFile() { return CreateParameterFileIfMissing(); }

CreateResult EnsureNotesFile() {
    if (Files().Exists(kNotesFile)) return CreateResult::Existed;
    const LocalTime now = Now();
    return CreateFileIfMissing(kNotesFile, SampleNotesFile(Date{now.year, now.month, now.day}));
}

CreateResult EnsureOptionsFile() { return CreateOptionsFileIfMissing(); }

CreateResult EnsureContactsFile() {
    if (Files().Exists(kContactsFile)) return CreateResult::Existed;
    return CreateFileIfMissing(kContactsFile, SampleContactsFile());
}

DataFilesResult EnsureDataFiles() {
    DataFilesResult result;
    result.parameters = EnsureParameterFile();
    result.notes = EnsureNotesFile();
    result.options = EnsureOptionsFile();
    result.contacts = EnsureContactsFile();
    return result;
}

}  // namespace vantory
