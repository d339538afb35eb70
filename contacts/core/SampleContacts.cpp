/*
 * Builds the content of a contacts file in memory from a constant table. Each row of texts goes
 * through BuildRecord, and the bytes of the resulting record are appended whole, so the order of
 * the table is the order in the result. Storing the bytes is left to the caller.
 */
#include "contacts/core/SampleContacts.h"

#include "contacts/core/ContactRecord.h"

#include <array>

namespace vantory {
namespace {

// The e-mail addresses are made up under the reserved example.com domain,
// 24, 18 and 24 characters long.
const std::array<ContactTexts, 3> kSamples{{
    {"4", "Golf-Sampleperson, John", "A Sample Company Only", "123 Sample Drive, Sample City",
     "(123) 123 12345", "jgolf.sample@example.com", "1999-05-21", "1998-09-01",
     "You can put any data in any columns and then sort and reverse sort on any of the "
     "columns."},
    {"1", "Alfa-Sampleperson, Wendy", "B Sample Organization Only",
     "245 Sample Drive, Sample City", "(123) 123 1234", "w.alfa@example.com", "2000-12-15",
     "1998-09-22",
     "Open the EXPANDED view window, then click back on the start of a line for a contact "
     "(the Category), then you can use the up and down arrows to display the expanded "
     "information for any contact."},
    {"2", "Zebra-Demo-person, Bill", "C Sample Company Only", "62a Sample Drive, Sample City",
     "(222) 123 12345", "b.zebra.demo@example.com", "1999-01-07", "1999-10-27", ""},
}};

}  // namespace

Bytes SampleContactsFile() {
    Bytes file;
    file.reserve(kSamples.size() * ContactRecord::kSize);
    for (const ContactTexts& texts : kSamples) {
        const ContactRecord record = BuildRecord(texts);
        // Records stand back to back, with no header before them and nothing between them.
        file.insert(file.end(), record.bytes.begin(), record.bytes.end());
    }
    return file;
}

}  // namespace vantory
