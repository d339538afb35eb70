/*
 * Turns the contacts a reader delivered into records ready to store, without storing them. Each
 * field passes through the same steps in a fixed order: category check, line breaks, Windows-1252,
 * CR LF and last the length. Changes that can be accepted go into the plan's report, reasons to
 * refuse into its problems, and both lists start with what the reader found. The loop goes on
 * after a problem, so one run shows them all.
 */
#include "datatool/core/ContactImport.h"

#include "contacts/core/ContactRegister.h"
#include "datatool/core/ContactColumns.h"
#include "datatool/core/NearestCp1252.h"
#include "datatool/core/Utf8.h"

#include <string>

namespace vantory::datatool {
namespace {

bool MayHoldLineBreaks(ContactField f) { return f == ContactField::Address || f == ContactField::Comments; }

// At most `n` bytes, never ending between the CR and LF of one line break.
std::string CutTo(const std::string& text, std::size_t n) {
    // Cutting "ab", CR, LF, "c" to 3 bytes would leave the CR alone at the end; it is dropped and
    // "ab" remains.
    std::string cut = text.substr(0, n);
    if (!cut.empty() && cut.back() == '\r' && text.size() > n && text[n] == '\n') cut.pop_back();
    return cut;
}

std::string Place(const ReadContacts& input, const PortableContact& c) {
    return std::string(input.kind.one) + " " + std::to_string(c.number) + " (line " + std::to_string(c.line) + ")";
}

// An empty text counts as blank too.
bool IsBlank(const std::string& s) { return s.find_first_not_of(" \t\r\n") == std::string::npos; }

// Empty is allowed and means no category.
bool IsCategory(const std::string& s) { return s.empty() || (s.size() == 1 && s[0] >= '0' && s[0] <= '9'); }

// Line breaks as blanks, one for each break.
std::string OnOneLine(const std::string& text) {
    // CR LF must become a single LF first, or it would leave two blanks.
    std::string out = ToLf(text);
    for (char& c : out)
        if (c == '\n') c = ' ';
    return out;
}

}  // namespace

ContactImportPlan PlanContactImport(const ReadContacts& input, std::int32_t contactsStored,
                                    bool forceCut) {
    ContactImportPlan plan;
    plan.problems = input.problems;
    plan.report = input.report;
    for (const PortableContact& c : input.contacts) {
        const std::string where = Place(input, c);
        const std::string item = ItemName(input.kind, c.number, c[ContactField::Person]);
        ContactTexts texts;
        for (int k = 0; k < kContactFieldCount; ++k) {
            const auto f = static_cast<ContactField>(k);
            const std::string field(TitleOf(f));
            std::string utf8 = c[f];
            if (f == ContactField::Category && !IsCategory(utf8)) {
                plan.report.Add(input.kind, ChangeKind::Changed, "category \"" + utf8 + "\" not kept: not a digit 0-9",
                                item);
                // The field stays empty in the record, and the contact is still imported.
                continue;
            }
            if (!MayHoldLineBreaks(f) && utf8.find_first_of("\r\n") != std::string::npos) {
                utf8 = OnOneLine(utf8);
                plan.report.Add(input.kind, ChangeKind::Changed, "line break in " + field + " stored as a blank", item);
            }
            // Converted before measuring, so that the length counts stored characters: an "é"
            // takes two bytes in UTF-8 but one here.
            Cp1252Text stored = ToNearestCp1252(utf8);
            for (const Replacement& r : stored.replaced)
                plan.report.Add(input.kind, ChangeKind::Changed, DescribeReplacement(r), item);
            // Each line break takes two bytes from here on. A comment of 199 characters, one of
            // them an LF, becomes 200 and is over the limit of 199.
            std::string bytes = ToCrLf(stored.bytes);
            const std::size_t longest = LongestText(f);
            if (bytes.size() > longest) {
                const std::string what = std::to_string(bytes.size()) + " characters, at most " +
                                         std::to_string(longest);
                if (!forceCut) {
                    plan.problems.push_back({where, field, what});
                    continue;
                }
                bytes = CutTo(bytes, longest);
                plan.report.Add(input.kind, ChangeKind::Changed, field + " cut to fit", item);
            }
            texts[f] = std::move(bytes);
        }
        // A contact without a name (a company's card, a row of only an
        // address) is called by its organization, else its e-mail address.
        for (const ContactField f : {ContactField::Organization, ContactField::Email}) {
            // The organization comes first; once it has filled the person, the e-mail address is
            // passed over. Both texts are already in their stored form here.
            if (!IsBlank(texts.person) || IsBlank(texts[f])) continue;
            texts.person = texts[f];
            plan.report.Add(input.kind, ChangeKind::Changed,
                            f == ContactField::Email ? "no name: the e-mail address taken as the person"
                                                     : "no name: the organization taken as the person",
                            item);
        }
        if (IsBlank(texts.person)) plan.problems.push_back({where, "Person", "missing"});
        // Added even when the contact has problems, so that the total below counts every contact
        // of the file.
        plan.records.push_back(std::move(texts));
    }
    // Summed in 64 bits so that the addition cannot overflow. Exactly the limit is allowed: with
    // 2000, 1990 stored and 10 new pass, 11 do not.
    const auto total = static_cast<std::int64_t>(contactsStored) + static_cast<std::int64_t>(plan.records.size());
    if (total > ContactRegister::kContactLimit)
        plan.problems.push_back(
            {{}, {},
             "the register holds " + std::to_string(contactsStored) + " contacts; " +
                 std::to_string(plan.records.size()) + " more would make " + std::to_string(total) +
                 ", over the limit of " + std::to_string(ContactRegister::kContactLimit)});
    return plan;
}

}  // namespace vantory::datatool
