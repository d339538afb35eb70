/*
 * Writes contacts as CSV and reads them back from several layouts. Writing goes field by field
 * through AppendField, which turns Windows-1252 into UTF-8 and quotes where needed. Reading
 * settles the encoding, splits the text into rows and picks a layout by the header row; our own
 * layout is then copied by position, any other goes through CsvRowMapper. Problems are collected
 * in the result, so one bad row does not hide the next.
 */
#include "datatool/core/ContactCsv.h"

#include "base/core/TextCodec.h"
#include "datatool/core/ContactColumns.h"
#include "datatool/core/CsvRowMapper.h"
#include "datatool/core/CsvRows.h"
#include "datatool/core/Utf8.h"

#include <optional>
#include <vector>

namespace vantory::datatool {
namespace {

// Inside quotes a quote is doubled and every line break is CR LF.
const char* QuotedEscape(char c) {
    switch (c) {
    case '"': return "\"\"";
    case '\n': return "\r\n";
    default: return nullptr;
    }
}

// Whether a field must be quoted: it holds a comma, a quote or a line break.
bool NeedsQuotes(std::string_view text) {
    for (const char c : text)
        if (c == ',' || c == '"' || c == '\r' || c == '\n') return true;
    return false;
}

// A Windows-1252 text as one UTF-8 field, quoted only when it must be.
void AppendField(std::string& out, std::string_view cp1252) {
    // Built once, at the first call, and shared by all later ones.
    static const ByteForms quoted = MakeByteForms(QuotedEscape);
    if (!NeedsQuotes(cp1252)) {
        AppendAsUtf8(out, cp1252);
        return;
    }
    out += '"';
    AppendAsUtf8(out, cp1252, quoted);
    out += '"';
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

void AppendCsvRow(std::string& out, const ContactView& c) {
    for (std::size_t f = 0; f < c.fields.size(); ++f) {
        if (f > 0) out += ',';
        AppendField(out, c.fields[f]);
    }
    out += "\r\n";
}

std::string WriteContactsCsv(std::span<const ContactTexts> contacts) {
    std::string out;
    AppendCsvHeader(out);
    for (const ContactTexts& c : contacts) AppendCsvRow(out, ViewOf(c));
    return out;
}

ReadContacts ReadContactsCsv(std::string_view file) {
    // Left in place, the mark would become part of the first heading.
    if (file.substr(0, 3) == "\xEF\xBB\xBF") file.remove_prefix(3);
    ReadContacts result;
    result.kind = kRowItems;
    const bool utf8 = IsValidUtf8(file);
    const std::string text = utf8 ? std::string(file) : Cp1252ToUtf8(file);
    std::optional<InputProblem> open;
    const std::vector<CsvRow> rows = ParseCsvRows(text, CsvSeparatorOf(text), open);
    // An empty file leaves this list empty, and the layout lookup still runs.
    std::vector<std::string> headings;
    if (!rows.empty())
        for (const std::string& h : rows.front().fields) headings.push_back(NormalizedHeading(h));
    const CsvLayout* layout = LayoutOf(headings);
    // Without a layout no column has a meaning, so reading ends here with no contacts and one
    // problem that names the expected header.
    if (!layout) {
        result.problems.push_back({"line 1", {}, "the headings are in no layout known here (" + KnownCsvLayoutNames() +
                                                     "); ours is " + HeaderText()});
        return result;
    }
    if (!utf8) result.report.Add(kFileItems, ChangeKind::Warning, "not UTF-8: read as Windows-1252", {});
    const CsvRowMapper mapper(rows.front(), *layout);
    if (!layout->exact) mapper.ReportUnknown(rows, result.report);
    // Row 0 is the header, so the first contact is row 1. Its line number is kept apart, as a
    // quoted field may span several lines.
    for (std::size_t r = 1; r < rows.size(); ++r) {
        const CsvRow& row = rows[r];
        const int number = static_cast<int>(r);
        if (!layout->exact) {
            result.contacts.push_back(mapper.Map(row, number, result.report));
            continue;
        }
        // This must come before the copy below, which uses the field's position as its index and
        // relies on the row having exactly nine.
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
    // A problem the parser left open concerns the file's text as a whole and is listed after those
    // of the rows.
    if (open) result.problems.push_back(*open);
    return result;
}

}  // namespace vantory::datatool
