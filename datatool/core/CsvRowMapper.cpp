/*
 * Turns the rows of a parsed CSV address book into contacts by giving each column position a role
 * and then sorting every row's cells by role. LayoutOf picks the layout from the normalized
 * headings, and the mapper is built from the header row and that layout. From then on position
 * alone decides: cell k of a row takes the role of heading k. Map fills one contact per row and
 * reports the values it lists as not kept, while unknown headings are left to ReportUnknown, which
 * looks at all rows together.
 */
#include "datatool/core/CsvRowMapper.h"

#include "datatool/core/ContactColumns.h"
#include "datatool/core/Utf8.h"

#include <algorithm>
#include <cctype>

namespace vantory::datatool {
namespace {

// The heading passed in must already be normalized, since only the layout's side is normalized
// here. If a layout lists a heading twice, the earlier role counts.
std::optional<CsvRole> RoleOf(const CsvLayout& layout, const std::string& heading) {
    for (const CsvColumn& c : layout.columns)
        if (NormalizedHeading(c.heading) == heading) return c.role;
    return std::nullopt;
}

// Blank parts are skipped before the glue is added, so it never doubles up: " Ann ", "" and "Lee"
// glued with a space give "Ann Lee".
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

}  // namespace

// The casts keep bytes above 127 from reaching isspace and tolower as negative values, which would
// be undefined behaviour.
std::string NormalizedHeading(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

const CsvLayout* LayoutOf(const std::vector<std::string>& headings) {
    const CsvLayout* best = nullptr;
    std::size_t bestKnown = 0;
    for (const CsvLayout& layout : CsvLayouts()) {
        // An exact layout either matches as a whole or is passed over; it takes no part in the
        // count of known headings below.
        if (layout.exact) {
            bool same = headings.size() == layout.columns.size();
            for (std::size_t k = 0; same && k < headings.size(); ++k)
                same = headings[k] == NormalizedHeading(layout.columns[k].heading);
            if (same) return &layout;
            continue;
        }
        bool marked = true;
        for (std::string_view m : layout.marks)
            marked = marked && std::find(headings.begin(), headings.end(), NormalizedHeading(m)) != headings.end();
        if (!marked) continue;
        const auto known = static_cast<std::size_t>(
            std::count_if(headings.begin(), headings.end(), [&](const std::string& h) { return RoleOf(layout, h).has_value(); }));
        // Strictly greater, so a tie stays with the layout listed earlier, and a layout that knows
        // none of the headings is not chosen even when it has no marks.
        if (known > bestKnown) {
            best = &layout;
            bestKnown = known;
        }
    }
    return best;
}

// The header row is kept by reference and must outlive the mapper, because the report texts quote
// its original spelling. An unknown heading still adds an empty role, which keeps roles_ in step
// with the columns.
CsvRowMapper::CsvRowMapper(const CsvRow& header, const CsvLayout& layout) : header_(header) {
    for (const std::string& h : header.fields) roles_.push_back(RoleOf(layout, NormalizedHeading(h)));
}

void CsvRowMapper::ReportUnknown(const std::vector<CsvRow>& rows, ImportReport& report) const {
    for (std::size_t k = 0; k < roles_.size(); ++k) {
        if (roles_[k]) continue;
        // The first row must be the header, which is skipped here; an empty vector would be
        // stepped past its end. A row too short to reach column k counts as having no value there.
        const bool used = std::any_of(rows.begin() + 1, rows.end(), [&](const CsvRow& r) {
            return k < r.fields.size() && IsSet(r.fields[k]);
        });
        if (used)
            report.Add(kFileItems, ChangeKind::Changed,
                       "column \"" + header_.fields[k] + "\" not imported: heading not known", {});
        else
            report.Add(kFileItems, ChangeKind::Warning, "column \"" + header_.fields[k] + "\" not known (empty)", {});
    }
}

PortableContact CsvRowMapper::Map(const CsvRow& row, int number, ImportReport& report) const {
    PortableContact c;
    c.number = number;
    c.line = row.line;
    std::vector<std::string> names, homeParts, workParts, emails, phones, comments;
    std::string person, homeWhole, workWhole;
    // Held back until the end, because each entry names the person, who is settled only after all
    // cells are read.
    std::vector<std::string> unkept;
    for (std::size_t k = 0; k < row.fields.size(); ++k) {
        const std::string value = ToLf(row.fields[k]);
        if (!IsSet(value)) continue;
        // With three headings, the fourth and fifth cells of a row each add an entry if they are
        // set.
        if (k >= roles_.size()) {
            unkept.push_back("cells beyond the headings not imported");
            continue;
        }
        if (!roles_[k]) continue;  // reported once for the whole file
        switch (*roles_[k]) {
        // The last set column wins here and for Ref1 and Ref2, while Person and the whole
        // addresses keep the first.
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
    // The same address in both places is no loss and goes unreported.
    if (!home.empty() && !work.empty() && home != work) unkept.push_back("second address not kept");
    if (!emails.empty()) c[ContactField::Email] = emails.front();
    if (!phones.empty()) c[ContactField::Phone] = phones.front();
    // One entry however many there are: three addresses still give a single line.
    if (emails.size() > 1) unkept.push_back("second e-mail address not kept");
    if (phones.size() > 1) unkept.push_back("second phone number not kept");
    c[ContactField::Comments] = JoinSet(comments, "\n");
    // First, middle and last name in the order the file has them.
    c[ContactField::Person] = names.empty() ? person : JoinSet(names, " ");
    const std::string item = ItemName(kRowItems, number, c[ContactField::Person]);
    for (const std::string& what : unkept) report.Add(kRowItems, ChangeKind::Changed, what, item);
    return c;
}

std::string KnownCsvLayoutNames() {
    std::string names;
    for (const CsvLayout& l : CsvLayouts()) names += (names.empty() ? "" : ", ") + std::string(l.name);
    return names;
}

}  // namespace vantory::datatool
