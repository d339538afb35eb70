/*
 * Splits CSV text into rows in one forward pass, with the line counter moving along with the read
 * position so that each row and an unclosed quote can be traced to a line. CsvSeparatorOf looks at
 * the first line only and gives a separator that ParseCsvRows can take.
 */
#include "datatool/core/CsvRows.h"

namespace vantory::datatool {

std::vector<CsvRow> ParseCsvRows(std::string_view text, char separator, std::optional<InputProblem>& problem) {
    std::vector<CsvRow> rows;
    int line = 1;
    std::size_t i = 0;
    while (i < text.size()) {
        CsvRow row;
        row.line = line;
        row.fields.emplace_back();
        bool endOfRow = false;
        while (!endOfRow) {
            // Taken anew on each pass, because adding a field may move the earlier ones in memory.
            std::string& field = row.fields.back();
            if (i < text.size() && text[i] == '"') {
                const int opened = line;
                ++i;
                for (;;) {
                    if (i >= text.size()) {
                        // The rows finished so far are still returned and the open one is dropped.
                        // The place is the line where the quote opened, not the end of the text.
                        problem = InputProblem{"line " + std::to_string(opened), {},
                                               "a quoted field is never closed"};
                        return rows;
                    }
                    if (text[i] == '"') {
                        if (i + 1 < text.size() && text[i + 1] == '"') {
                            field += '"';
                            i += 2;
                            continue;
                        }
                        ++i;
                        break;
                    }
                    // A CR followed by LF is not counted here; its LF is, so the pair makes one
                    // line.
                    if (text[i] == '\n' || (text[i] == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n')))
                        ++line;
                    field += text[i++];
                }
            }
            // The rest of the field up to its end (also text after a closing quote).
            while (i < text.size() && text[i] != separator && text[i] != '\r' && text[i] != '\n')
                field += text[i++];
            // The last row needs no line break, and "a," at the end still gives two fields, the
            // second empty.
            if (i >= text.size()) {
                endOfRow = true;
            } else if (text[i] == separator) {
                ++i;
                row.fields.emplace_back();
            } else {
                if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
                ++i;
                ++line;
                endOfRow = true;
            }
        }
        // A line holding only "" counts as blank too.
        const bool blank = row.fields.size() == 1 && row.fields[0].empty();
        if (!blank) rows.push_back(std::move(row));
    }
    return rows;
}

char CsvSeparatorOf(std::string_view text) {
    std::size_t commas = 0, semicolons = 0;
    bool quoted = false;
    for (char c : text.substr(0, text.find_first_of("\r\n"))) {
        // A doubled quote flips this twice and so changes nothing.
        if (c == '"') quoted = !quoted;
        if (quoted) continue;
        commas += c == ',';
        semicolons += c == ';';
    }
    return semicolons > commas ? ';' : ',';
}

}  // namespace vantory::datatool
