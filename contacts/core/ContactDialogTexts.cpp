/*
 * Turns the dialog's raw field texts into a contact, cutting each to the byte limit of its field.
 */
#include "contacts/core/ContactDialogTexts.h"

namespace vantory {

std::string CutText(const std::string& text, std::size_t length) {
    if (text.size() <= length) return text;
    std::string cut = text.substr(0, length);
    // With length 3, "ab\r\nc" is first cut to "ab\r"; the LF lies just past the cut, so the CR
    // goes too.
    if (!cut.empty() && cut.back() == '\r' && text[length] == '\n') cut.pop_back();
    return cut;
}

ContactTexts TextsFromDialog(const std::array<std::string, kContactFieldCount>& fields) {
    ContactTexts texts;
    for (int f = 0; f < kContactFieldCount; ++f) {
        const auto field = static_cast<ContactField>(f);
        const std::string& typed = fields[static_cast<std::size_t>(f)];
        if (field == ContactField::Category) {
            // An empty category stays empty, without the substitute space the other fields get.
            texts.category = typed.substr(0, 1);
            continue;
        }
        const std::string cut = CutText(typed, kDialogTakes[static_cast<std::size_t>(f)]);
        texts[field] = cut.empty() ? std::string(" ") : cut;
    }
    return texts;
}

}  // namespace vantory
