#pragma once
// The rows of a CSV file (RFC 4180), with the line each starts on: fields
// quoted or not, quotes doubled inside, line breaks inside quoted fields,
// blank lines skipped; the separator a comma or a semicolon.

#include "datatool/core/InputProblem.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantory::datatool {

struct CsvRow {
    int line = 0;
    std::vector<std::string> fields;
};

// `problem` is set for a quote left open at the end of the file.
std::vector<CsvRow> ParseCsvRows(std::string_view text, char separator, std::optional<InputProblem>& problem);

// Commas, or semicolons where the header row has more of them outside quotes
// (as spreadsheets write CSV in locales with a decimal comma).
char CsvSeparatorOf(std::string_view text);

}  // namespace vantory::datatool
