#include "datatool/core/ContactImport.h"

#include "base/core/TextCodec.h"
#include "contacts/core/ContactRegister.h"
#include "datatool/core/ContactColumns.h"
#include "datatool/core/Utf8.h"

#include <string>

namespace vantory::datatool {
namespace {

bool MayHoldLineBreaks(ContactField f) { return f == ContactField::Address || f == ContactField::Comments; }

// At most `n` bytes, never ending between the CR and LF of one line break.
std::string CutTo(const std::string& text, std::size_t n) {
    std::string cut = text.substr(0, n);
    if (!cut.empty() && cut.back() == '\r' && text.size() > n && text[n] == '\n') cut.pop_back();
    return cut;
}

std::string Place(const ReadContacts& input, const PortableContact& c) {
    return input.item + " " + std::to_string(c.number) + " (line " + std::to_string(c.line) + ")";
}

bool IsBlank(const std::string& s) { return s.find_first_not_of(" \t\r\n") == std::string::npos; }

}  // namespace

ContactImportPlan PlanContactImport(const ReadContacts& input, std::int32_t contactsStored,
                                    bool forceCut) {
    ContactImportPlan plan;
    plan.problems = input.problems;
    for (const PortableContact& c : input.contacts) {
        const std::string where = Place(input, c);
        ContactTexts texts;
        for (int k = 0; k < kContactFieldCount; ++k) {
            const auto f = static_cast<ContactField>(k);
            const std::string field(TitleOf(f));
            const std::string& utf8 = c[f];
            if (!MayHoldLineBreaks(f) && utf8.find_first_of("\r\n") != std::string::npos) {
                plan.problems.push_back({where, field, "holds a line break (only Address and Comments can)"});
                continue;
            }
            if (const auto bad = FirstUnstorableCharacter(utf8)) {
                plan.problems.push_back({where, field, *bad + " cannot be stored in Windows-1252"});
                continue;
            }
            std::string bytes = ToCrLf(*Utf8ToCp1252(utf8));
            const std::size_t longest = LongestText(f);
            if (bytes.size() > longest) {
                const std::string what = std::to_string(bytes.size()) + " characters, at most " +
                                         std::to_string(longest);
                if (!forceCut) {
                    plan.problems.push_back({where, field, what});
                    continue;
                }
                bytes = CutTo(bytes, longest);
                plan.cuts.push_back({where, field, what + ": cut to " + std::to_string(bytes.size())});
            }
            texts[f] = std::move(bytes);
        }
        if (IsBlank(c[ContactField::Person])) plan.problems.push_back({where, "Person", "missing"});
        plan.records.push_back(std::move(texts));
    }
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
