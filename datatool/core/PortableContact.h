#pragma once
// One contact as an exchange file carries it: the nine texts in UTF-8, in the
// order of the list's columns, and where it stood in its file.

#include "contacts/core/ContactField.h"

#include <array>
#include <string>

namespace vantory::datatool {

struct PortableContact {
    int number = 0;  // card or data row, from 1
    int line = 0;    // the line it starts on, from 1
    std::array<std::string, kContactFieldCount> fields;

    std::string& operator[](ContactField f) { return fields[static_cast<std::size_t>(f)]; }
    const std::string& operator[](ContactField f) const { return fields[static_cast<std::size_t>(f)]; }
};

}  // namespace vantory::datatool
