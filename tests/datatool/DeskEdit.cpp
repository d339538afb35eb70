// vantory-desk-edit: changes the data files of the current directory the way
// the desktop program's windows do, through the same stores, for the checks
// that run vantory-data beside a real server.
//   vantory-desk-edit first-start                  the data files of a first start
//   vantory-desk-edit amend-contact PERSON FIELD=TEXT...
//                                                  phone=, email=, comments=, ...
//   vantory-desk-edit remove-note YYYY-MM-DD
// Texts are Windows-1252 (ASCII in the checks). Exit status 0 done, 1 failed.

#include "app/core/FirstRun.h"
#include "calendar/core/NotesFile.h"
#include "contacts/core/ContactsFile.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

using namespace vantory;

namespace {

int Fail(const std::string& why) {
    std::fprintf(stderr, "vantory-desk-edit: %s\n", why.c_str());
    return 1;
}

bool SetField(ContactTexts& t, const std::string& assignment) {
    static const char* const names[kContactFieldCount] = {"category", "person", "organization", "address", "phone",
                                                          "email",    "ref1",   "ref2",         "comments"};
    const auto eq = assignment.find('=');
    for (int k = 0; k < kContactFieldCount; ++k)
        if (assignment.substr(0, eq) == names[k]) {
            t[static_cast<ContactField>(k)] = assignment.substr(eq + 1);
            return true;
        }
    return false;
}

int AmendContact(int argc, char** argv) {
    if (argc < 4) return Fail("amend-contact PERSON FIELD=TEXT...");
    auto reg = std::make_unique<ContactRegister>();
    if (const auto failure = LoadRegister(*reg)) return Fail(failure->text);
    for (int i = 0; i < reg->entryCount; ++i) {
        ContactEntry& e = reg->Slot(i);
        if (e.texts.person != argv[2]) continue;
        for (int a = 3; a < argc; ++a)
            if (!SetField(e.texts, argv[a])) return Fail(std::string("no field ") + argv[a]);
        if (const auto failure = RewriteRecord(e.recordIndex, e.texts)) return Fail(failure->text);
        return 0;
    }
    return Fail(std::string("no contact ") + argv[2]);
}

int RemoveNote(int argc, char** argv) {
    Date d;
    if (argc != 3 || std::sscanf(argv[2], "%d-%d-%d", &d.year, &d.month, &d.day) != 3)
        return Fail("remove-note YYYY-MM-DD");
    NotesFile notes;
    notes.LoadNoteDates();
    const RemoveNoteResult r = notes.RemoveNote(d);
    if (r.message) return Fail(r.message->text);
    return r.removed ? 0 : Fail(std::string("no note on ") + argv[2]);
}

}  // namespace

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "first-start") {
        const DataFilesResult r = EnsureDataFiles();
        return r.contacts == CreateResult::CouldNotCreate || r.notes == CreateResult::CouldNotCreate
                   ? Fail("a data file could not be created")
                   : 0;
    }
    if (command == "amend-contact") return AmendContact(argc, argv);
    if (command == "remove-note") return RemoveNote(argc, argv);
    return Fail("first-start | amend-contact PERSON FIELD=TEXT... | remove-note YYYY-MM-DD");
}
