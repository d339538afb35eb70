#include "datatool/core/VCardWriter.h"

#include "datatool/core/Utf8.h"

#include <string_view>

namespace vantory::datatool {
namespace {

// Text values escape backslash, comma and line breaks; the components of
// N, ORG and ADR also their separator, the semicolon.
const char* TextEscape(char c) {
    switch (c) {
    case '\\': return "\\\\";
    case ',': return "\\,";
    case '\n': return "\\n";
    default: return nullptr;
    }
}

const char* ComponentEscape(char c) { return c == ';' ? "\\;" : TextEscape(c); }

// `cp1252` converted and escaped straight into `out`.
void AppendEscaped(std::string& out, std::string_view cp1252, bool component) {
    static const ByteForms text = MakeByteForms(TextEscape), components = MakeByteForms(ComponentEscape);
    AppendAsUtf8(out, cp1252, component ? components : text);
}

void AppendProperty(std::string& out, std::string_view name, std::string_view cp1252,
                    bool component = false) {
    if (cp1252.empty()) return;
    out += name;
    out += ':';
    AppendEscaped(out, cp1252, component);
    out += "\r\n";
}

std::string_view Trimmed(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// "Family, Given" as written in the samples; otherwise the last word is
// taken as the family name.
void AppendName(std::string& out, std::string_view person) {
    std::string_view family = Trimmed(person), given;
    if (const auto comma = family.find(','); comma != std::string_view::npos) {
        given = Trimmed(family.substr(comma + 1));
        family = Trimmed(family.substr(0, comma));
    } else if (const auto blank = family.rfind(' '); blank != std::string_view::npos) {
        given = Trimmed(family.substr(0, blank));
        family = Trimmed(family.substr(blank + 1));
    }
    out += "N:";
    AppendEscaped(out, family, true);
    out += ';';
    AppendEscaped(out, given, true);
    out += ";;;\r\n";
}

}  // namespace

std::string WriteVCards(std::span<const ContactTexts> contacts) {
    std::string out;
    for (const ContactTexts& c : contacts) AppendVCard(out, ViewOf(c));
    return out;
}

void AppendVCard(std::string& out, const ContactView& c) {
    using F = ContactField;
    out += "BEGIN:VCARD\r\nVERSION:4.0\r\n";
    // FN is required; a contact without a person still gets an empty one.
    out += "FN:";
    AppendEscaped(out, c[F::Person], false);
    out += "\r\n";
    if (!c[F::Person].empty()) AppendName(out, c[F::Person]);
    AppendProperty(out, "ORG", c[F::Organization], true);
    if (!c[F::Address].empty()) {
        out += "ADR:;;";
        AppendEscaped(out, c[F::Address], true);
        out += ";;;;\r\n";
    }
    AppendProperty(out, "TEL", c[F::Phone]);
    AppendProperty(out, "EMAIL", c[F::Email]);
    AppendProperty(out, kCategoryProperty, c[F::Category]);
    AppendProperty(out, "NOTE", c[F::Comments]);
    AppendProperty(out, kRef1Property, c[F::Ref1]);
    AppendProperty(out, kRef2Property, c[F::Ref2]);
    out += "END:VCARD\r\n";
}

}  // namespace vantory::datatool
