#include "datatool/core/ContactCsv.h"

#include "base/core/TextCodec.h"
#include "datatool/core/ContactColumns.h"
#include "datatool/core/CsvLayouts.h"
#include "datatool/core/Utf8.h"

#include <algorithm>
#include <cctype>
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
    static const ByteForms quoted = MakeByteForms(QuotedEscape);
    if (!NeedsQuotes(cp1252)) {
        AppendAsUtf8(out, cp1252);
        return;
    }
    out += '"';
    AppendAsUtf8(out, cp1252, quoted);
    out += '"';
}

struct Row {
    int line = 0;
    std::vector<std::string> fields;
};

// RFC 4180 rows with the line each starts on; `problem` is set for a quote
// left open at the end of the file.
std::vector<Row> ParseRows(std::string_view text, char separator, std::optional<InputProblem>& problem) {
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
            while (i < text.size() && text[i] != separator && text[i] != '\r' && text[i] != '\n')
                field += text[i++];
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

// Commas, or semicolons where the header row has more of them outside quotes
// (as spreadsheets write CSV in locales with a decimal comma).
char SeparatorOf(std::string_view text) {
    std::size_t commas = 0, semicolons = 0;
    bool quoted = false;
    for (char c : text.substr(0, text.find_first_of("\r\n"))) {
        if (c == '"') quoted = !quoted;
        if (quoted) continue;
        commas += c == ',';
        semicolons += c == ';';
    }
    return semicolons > commas ? ';' : ',';
}

bool Knows(const CsvLayout& layout, const std::string& heading) {
    for (const CsvColumn& c : layout.columns)
        if (TrimmedLower(c.heading) == heading) return true;
    return false;
}

// The layout the headings are in: ours exactly, or else the one whose marks
// are all there and that knows the most headings.
const CsvLayout* LayoutOf(const std::vector<std::string>& headings) {
    const CsvLayout* best = nullptr;
    std::size_t bestKnown = 0;
    for (const CsvLayout& layout : CsvLayouts()) {
        if (layout.exact) {
            bool same = headings.size() == layout.columns.size();
            for (std::size_t k = 0; same && k < headings.size(); ++k)
                same = headings[k] == TrimmedLower(layout.columns[k].heading);
            if (same) return &layout;
            continue;
        }
        bool marked = true;
        for (std::string_view m : layout.marks)
            marked = marked && std::find(headings.begin(), headings.end(), TrimmedLower(m)) != headings.end();
        if (!marked) continue;
        const auto known = static_cast<std::size_t>(
            std::count_if(headings.begin(), headings.end(), [&](const std::string& h) { return Knows(layout, h); }));
        if (known > bestKnown) {
            best = &layout;
            bestKnown = known;
        }
    }
    return best;
}

std::optional<CsvRole> RoleOf(const CsvLayout& layout, const std::string& heading) {
    for (const CsvColumn& c : layout.columns)
        if (TrimmedLower(c.heading) == heading) return c.role;
    return std::nullopt;
}

std::string JoinSet(const std::vector<std::string>& parts, std::string_view glue) {
    std::string out;
    for (const std::string& p : parts) {
        const auto first = p.find_first_not_of(" \t");
        if (first == std::string::npos) continue;
        if (!out.empty()) out += glue;
        out += p.substr(first, p.find_last_not_of(" \t") - first + 1);
    }
    return out;
}

bool IsSet(const std::string& s) { return s.find_first_not_of(" \t\r\n") != std::string::npos; }

// One row of another address book's layout as a contact; what it holds that
// the contacts cannot keep goes into the report.
class RowMapper {
public:
    RowMapper(const Row& header, const CsvLayout& layout) : header_(header) {
        for (const std::string& h : header.fields) roles_.push_back(RoleOf(layout, TrimmedLower(h)));
    }

    // Headings the layout does not know: a loss where a row has a value.
    void ReportUnknown(const std::vector<Row>& rows, ImportReport& report) const {
        for (std::size_t k = 0; k < roles_.size(); ++k) {
            if (roles_[k]) continue;
            const bool used = std::any_of(rows.begin() + 1, rows.end(), [&](const Row& r) {
                return k < r.fields.size() && IsSet(r.fields[k]);
            });
            if (used)
                report.Add(kFileItems, ChangeKind::Changed,
                           "column \"" + header_.fields[k] + "\" not imported: heading not known", {});
            else
                report.Add(kFileItems, ChangeKind::Warning, "column \"" + header_.fields[k] + "\" not known (empty)", {});
        }
    }

    PortableContact Map(const Row& row, int number, ImportReport& report) const {
        PortableContact c;
        c.number = number;
        c.line = row.line;
        std::vector<std::string> names, homeParts, workParts, emails, phones, comments;
        std::string person, homeWhole, workWhole;
        std::vector<std::string> unkept;
        for (std::size_t k = 0; k < row.fields.size(); ++k) {
            const std::string value = ToLf(row.fields[k]);
            if (!IsSet(value)) continue;
            if (k >= roles_.size()) {
                unkept.push_back("cells beyond the headings not imported");
                continue;
            }
            if (!roles_[k]) continue;  // reported once for the whole file
            switch (*roles_[k]) {
            case CsvRole::Category: c[ContactField::Category] = value; break;
            case CsvRole::Person: if (person.empty()) person = value; break;
            case CsvRole::FirstName:
            case CsvRole::MiddleName:
            case CsvRole::LastName: names.push_back(value); break;
            case CsvRole::Organization:
                if (!c[ContactField::Organization].empty()) unkept.push_back("second organization not kept");
                else c[ContactField::Organization] = value;
                break;
            case CsvRole::Email: emails.push_back(value); break;
            case CsvRole::Phone: phones.push_back(value); break;
            case CsvRole::HomeAddress: homeParts.push_back(value); break;
            case CsvRole::HomeWhole: if (homeWhole.empty()) homeWhole = value; break;
            case CsvRole::WorkAddress: workParts.push_back(value); break;
            case CsvRole::WorkWhole: if (workWhole.empty()) workWhole = value; break;
            case CsvRole::Comments: comments.push_back(value); break;
            case CsvRole::Ref1: c[ContactField::Ref1] = value; break;
            case CsvRole::Ref2: c[ContactField::Ref2] = value; break;
            case CsvRole::Unkept: unkept.push_back("\"" + header_.fields[k] + "\" not kept"); break;
            case CsvRole::Label: break;
            }
        }
        const std::string home = homeWhole.empty() ? JoinSet(homeParts, "\n") : homeWhole;
        const std::string work = workWhole.empty() ? JoinSet(workParts, "\n") : workWhole;
        c[ContactField::Address] = home.empty() ? work : home;
        if (!home.empty() && !work.empty() && home != work) unkept.push_back("second address not kept");
        if (!emails.empty()) c[ContactField::Email] = emails.front();
        if (!phones.empty()) c[ContactField::Phone] = phones.front();
        if (emails.size() > 1) unkept.push_back("second e-mail address not kept");
        if (phones.size() > 1) unkept.push_back("second phone number not kept");
        c[ContactField::Comments] = JoinSet(comments, "\n");
        // First, middle and last name in the order the file has them.
        c[ContactField::Person] = names.empty() ? person : JoinSet(names, " ");
        const std::string item = ItemName(kRowItems, number, c[ContactField::Person]);
        for (const std::string& what : unkept) report.Add(kRowItems, ChangeKind::Changed, what, item);
        return c;
    }

private:
    const Row& header_;
    std::vector<std::optional<CsvRole>> roles_;
};

std::string KnownLayouts() {
    std::string names;
    for (const CsvLayout& l : CsvLayouts()) names += (names.empty() ? "" : ", ") + std::string(l.name);
    return names;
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
    if (file.substr(0, 3) == "\xEF\xBB\xBF") file.remove_prefix(3);
    ReadContacts result;
    result.kind = kRowItems;
    const bool utf8 = IsValidUtf8(file);
    const std::string text = utf8 ? std::string(file) : Cp1252ToUtf8(file);
    std::optional<InputProblem> open;
    const std::vector<Row> rows = ParseRows(text, SeparatorOf(text), open);
    std::vector<std::string> headings;
    if (!rows.empty())
        for (const std::string& h : rows.front().fields) headings.push_back(TrimmedLower(h));
    const CsvLayout* layout = LayoutOf(headings);
    if (!layout) {
        result.problems.push_back({"line 1", {}, "the headings are in no layout known here (" + KnownLayouts() +
                                                     "); ours is " + HeaderText()});
        return result;
    }
    if (!utf8) result.report.Add(kFileItems, ChangeKind::Warning, "not UTF-8: read as Windows-1252", {});
    const RowMapper mapper(rows.front(), *layout);
    if (!layout->exact) mapper.ReportUnknown(rows, result.report);
    for (std::size_t r = 1; r < rows.size(); ++r) {
        const Row& row = rows[r];
        const int number = static_cast<int>(r);
        if (!layout->exact) {
            result.contacts.push_back(mapper.Map(row, number, result.report));
            continue;
        }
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
