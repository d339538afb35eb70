#pragma once
// The nine texts of one contact as Windows-1252 bytes, exactly as the file
// holds them (no conversion here; the windows convert for display).

#include "contacts/core/ContactField.h"

#include <array>
#include <cstddef>
#include <string>

namespace vantory {

struct ContactTexts {
    std::string category;      // at most 1 byte
    std::string person;        // at most 99
    std::string organization;  // at most 99
    std::string address;       // at most 99; may hold CR LF
    std::string phone;         // at most 29
    std::string email;         // at most 99
    std::string ref1;          // at most 19
    std::string ref2;          // at most 19
    std::string comments;      // at most 299 here, 199 in a register slot; may hold CR LF

    std::string& operator[](ContactField field) { return this->*kFields[Index(field)]; }
    const std::string& operator[](ContactField field) const { return this->*kFields[Index(field)]; }

    bool operator==(const ContactTexts&) const = default;

private:
    static constexpr std::size_t Index(ContactField field) { return static_cast<std::size_t>(field); }
    static constexpr std::array<std::string ContactTexts::*, kContactFieldCount> kFields{
        &ContactTexts::category, &ContactTexts::person, &ContactTexts::organization,
        &ContactTexts::address,  &ContactTexts::phone,  &ContactTexts::email,
        &ContactTexts::ref1,     &ContactTexts::ref2,   &ContactTexts::comments,
    };
};

// The one record through which the contacts window, the add/amend dialog and
// the contacts file exchange a contact.
extern ContactTexts contactTransfer;

// Value of the leading decimal digits after optional blanks and an optional
// sign; 0 when there are none.
int categoryNumber(const std::string& category);

}  // namespace vantory
