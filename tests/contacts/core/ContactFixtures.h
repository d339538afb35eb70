#pragma once
// Small contacts files for the tests, built record by record.

#include "contacts/core/ContactRecord.h"

#include <string>
#include <vector>

namespace vantory::testing {

inline ContactTexts Contact(std::string category, std::string person, std::string phone = {}) {
    ContactTexts t;
    t.category = std::move(category);
    t.person = std::move(person);
    t.phone = std::move(phone);
    return t;
}

inline Bytes RecordsFile(const std::vector<ContactTexts>& contacts) {
    Bytes file;
    for (const ContactTexts& t : contacts) {
        const ContactRecord r = BuildRecord(t);
        file.insert(file.end(), r.bytes.begin(), r.bytes.end());
    }
    return file;
}

inline std::string NumberedPerson(int i) {
    std::string name = "P";
    name += std::to_string(i);
    return name;
}

// n records of the persons "P0", "P1", ...
inline Bytes NumberedFile(int n) {
    std::vector<ContactTexts> contacts;
    for (int i = 0; i < n; ++i) contacts.push_back(Contact("1", NumberedPerson(i)));
    return RecordsFile(contacts);
}

}  // namespace vantory::testing
