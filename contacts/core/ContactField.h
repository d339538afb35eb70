#pragma once
// The nine texts of a contact, in the order of the list's columns and of the
// export's fixed item order, with the width each one has in the contacts
// file record, in a register slot and in the transfer record.

#include <array>
#include <cstddef>

namespace vantory {

enum class ContactField : int {
    Category,
    Person,
    Organization,
    Address,
    Phone,
    Email,
    Ref1,
    Ref2,
    Comments,
};

inline constexpr int kContactFieldCount = 9;

struct ContactFieldWidths {
    std::size_t recordOffset;  // in a ContactRecord
    std::size_t recordWidth;
    std::size_t entryWidth;     // in a register slot (ContactEntry)
    std::size_t transferWidth;  // in ContactTexts
};

// Every width counts the terminating zero: a text holds at most width - 1 bytes.
inline constexpr std::array<ContactFieldWidths, kContactFieldCount> kContactFieldWidths{{
    {40, 2, 2, 2},          // category
    {42, 100, 100, 100},    // person
    {142, 100, 100, 100},   // organization
    {242, 100, 100, 100},   // address
    {342, 30, 30, 30},      // phone
    {372, 100, 100, 100},   // email
    {472, 20, 20, 20},      // ref1
    {492, 20, 20, 20},      // ref2
    {512, 378, 200, 300},   // comments
}};

inline constexpr const ContactFieldWidths& WidthsOf(ContactField field) {
    return kContactFieldWidths[static_cast<std::size_t>(field)];
}

}  // namespace vantory
