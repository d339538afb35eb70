#include "datatool/core/ContactCsv.h"

#include "base/core/TextCodec.h"
#include "datatool/core/ContactColumns.h"
#include "datatool/core/Utf8.h"

#include <cctype>
#include <optional>
#include <vector>

namespace vantory::datatool {
namespace {

void AppendField(std::string& out, std::string_view utf8) {
    const bool quote = utf8.find_first_of(",\"\r\n") != std::string_view::npos;
    if (!quote) {
        out += utf8;
        return;
    }
    out += '"';
    for (char c : ToCrLf(utf8)) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

struct Row {
    int line = 0;
    std::vector<std::string> fields;
};

// RFC 4180 rows with the line each starts on; `problem` is set for a quote
// left open at the end of the file.
std::vector<Row> ParseRows(std::string_view text, std::optional<InputProblem>& problem) {
    std::vector<Row> rows;
    int line = 1;
    std::size_t i = 0;
    while (i < text.size()) {
        Row row;
        row.line = line;
        row.fields.emplace_back();
        bool endOfRow = false;
        while (!endOfRow) {
            std::string& field = row.fields.back();
            if (i < text.size() && text[i] == '"') {
                const int opened = line;
                ++i;
                for (;;) {
                    if (i >= text.size()) {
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
                    if (text[i] == '\n' || (text[i] == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n')))
                        ++line;
                    field += text[i++];
                }
            }
            // The rest of the field up to its end (also text after a closing quote).
            while (i < text.size() && text[i] != ',' && text[i] != '\r' && text[i] != '\n')
                field += text[i++];
            if (i >= text.size()) {
                endOfRow = true;
            } else if (text[i] == ',') {
                ++i;
                row.fields.emplace_back();
            } else {
                if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
                ++i;
                ++line;
                endOfRow = true;
            }
        }
        const bool blank = row.fields.size() == 1 && row.fields[0].empty();
        if (!blank) rows.push_back(std::move(row));
    }
    return rows;
}

std::string TrimmedLower(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool IsOurHeader(const Row& row) {
    if (row.fields.size() != kContactColumnTitles.size()) return false;
    for (std::size_t k = 0; k < row.fields.size(); ++k)
        if (TrimmedLower(row.fields[k]) != TrimmedLower(kContactColumnTitles[k])) return false;
    return true;
}

std::string HeaderText() {
    std::string s;
    for (std::string_view t : kContactColumnTitles) {
        if (!s.empty()) s += ',';
        s += t;
    }
    return s;
}

}  // namespace

void AppendCsvHeader(std::string& out) { out += HeaderText() + "\r\n"; }

void AppendCsvRow(std::string& out, const ContactTexts& c) {
    for (int f = 0; f < kContactFieldCount; ++f) {
        if (f > 0) out += ',';
        AppendField(out, Cp1252ToUtf8(c[static_cast<ContactField>(f)]));
    }
    out += "\r\n";
}

std::string WriteContactsCsv(std::span<const ContactTexts> contacts) {
    std::string out;
    AppendCsvHeader(out);
    for (const ContactTexts& c : contacts) AppendCsvRow(out, c);
    return out;
}

ReadContacts ReadContactsCsv(std::string_view file) {
    if (file.substr(0, 3) == "\xEF\xBB\xBF") file.remove_prefix(3);
    const std::string text = IsValidUtf8(file) ? std::string(file) : Cp1252ToUtf8(file);
    ReadContacts result;
    result.kind = kRowItems;
    std::optional<InputProblem> open;
    const std::vector<Row> rows = ParseRows(text, open);
    if (rows.empty() || !IsOurHeader(rows.front())) {
        result.problems.push_back({"line 1", {}, "the first row is not the header " + HeaderText()});
        return result;
    }
    for (std::size_t r = 1; r < rows.size(); ++r) {
        const Row& row = rows[r];
        const int number = static_cast<int>(r);
        if (row.fields.size() != kContactColumnTitles.size()) {
            result.problems.push_back({"row " + std::to_string(number) + " (line " + std::to_string(row.line) + ")",
                                       {},
                                       std::to_string(row.fields.size()) + " fields, expected 9"});
            continue;
        }
        PortableContact c;
        c.number = number;
        c.line = row.line;
        for (std::size_t k = 0; k < row.fields.size(); ++k) c.fields[k] = ToLf(row.fields[k]);
        result.contacts.push_back(std::move(c));
    }
    if (open) result.problems.push_back(*open);
    return result;
}

}  // namespace vantory::datatool
