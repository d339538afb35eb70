/*
 * Creates the program's data files where they are missing, one function for each file and one that
 * runs them all. Each function pairs a file with its default content and passes on the creation
 * result.
 */
#include "app/core/FirstRun.h"

#include "base/core/OptionsFile.h"
#include "base/core/ParameterFile.h"
#include "calendar/core/DateHelpers.h"
#include "calendar/core/NotesFile.h"
#include "calendar/core/SampleNotes.h"
#include "contacts/core/ContactsFile.h"
#include "contacts/core/SampleContacts.h"

namespace vantory {

CreateResult EnsureParameterFile() { return CreateParameterFileIfMissing(); }

CreateResult EnsureNotesFile() {
    // Given as a callable, so Today() is read when the content is built.
    return CreateFileIfMissing(kNotesFile, [] { return SampleNotesFile(Today()); });
}

CreateResult EnsureOptionsFile() { return CreateOptionsFileIfMissing(); }

CreateResult EnsureContactsFile() {
    return CreateFileIfMissing(kContactsFile, SampleContactsFile);
}

DataFilesResult EnsureDataFiles() {
    // No result is tested between the steps, so a failed file does not stop the later ones.
    DataFilesResult result;
    result.parameters = EnsureParameterFile();
    result.notes = EnsureNotesFile();
    result.options = EnsureOptionsFile();
    result.contacts = EnsureContactsFile();
    return result;
}

}  // namespace vantory
