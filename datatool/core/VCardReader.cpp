/*
 * Turns the bytes of a vCard file into contacts, a list of input problems and a report of what was
 * dropped. ReadVCards takes unfolded lines from LogicalLines, ParseContentLine cuts each into
 * name, parameters and raw value, and a CardBuilder collects the lines of the open card until
 * END:VCARD. Its Finish decodes and unescapes them only then, because the escape rules depend on a
 * VERSION that may stand anywhere in the card. A value goes through its transfer encoding, then
 * its character set, then its escapes, and that order matters.
 */
#include "datatool/core/VCardReader.h"

#include "base/core/TextCodec.h"
#include "datatool/core/ContentLineText.h"
#include "datatool/core/Utf8.h"
#include "datatool/core/ValueDecoding.h"
#include "datatool/core/VCardWriter.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <string>
#include <utility>

namespace vantory::datatool {
namespace {

// The text is a view into the caller's bytes and must not outlive them; LogicalLines copies it
// into strings of its own.
struct PhysicalLine {
    int number = 0;
    std::string_view text;
};

// The value stays raw at this stage: decoding needs the parameters, and unescaping needs the
// version of the whole card.
struct ContentLine {
    int number = 0;
    std::string name;  // upper case, without group
    std::vector<std::pair<std::string, std::string>> params;  // upper-case keys
    std::string value;                                        // as written
};

// Cuts at LF, CR LF or a lone CR and numbers the lines from 1. The loop goes one step past the
// last byte, so a text without a final break still yields its last line, and one that ends in a
// break yields an empty line after it.
std::vector<PhysicalLine> SplitLines(std::string_view file) {
    std::vector<PhysicalLine> lines;
    int number = 1;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= file.size(); ++i) {
        if (i < file.size() && file[i] != '\r' && file[i] != '\n') continue;
        lines.push_back({number++, file.substr(start, i - start)});
        // Steps over the LF of a CR LF. Otherwise it would count as a second break, adding empty
        // lines and putting the line numbers out of step.
        if (i + 1 < file.size() && file[i] == '\r' && file[i + 1] == '\n') ++i;
        start = i + 1;
    }
    return lines;
}

// Looks only before the first colon, so a value that happens to mention the words does not count.
// Without a colon the whole text is searched, since substr takes npos as "to the end".
bool IsQuotedPrintable(std::string_view logical) {
    const auto colon = logical.find(':');
    return UpperAscii(logical.substr(0, colon)).find("QUOTED-PRINTABLE") != std::string::npos;
}

// Unfolds continuation lines (leading blank or tab) and the soft line breaks
// of quoted-printable values (a trailing '=').
std::vector<std::pair<int, std::string>> LogicalLines(std::string_view file) {
    // Each entry keeps the number of its first physical line, so a message about a folded property
    // points to where it begins.
    std::vector<std::pair<int, std::string>> logical;
    bool softBreak = false;
    for (const PhysicalLine& line : SplitLines(file)) {
        const bool folded = !line.text.empty() && (line.text[0] == ' ' || line.text[0] == '\t');
        // The soft break is tested before the fold: after a trailing '=' the next line belongs to
        // the value as a whole, and a leading blank there is data, not a fold mark to be cut off.
        if (!logical.empty() && softBreak) {
            logical.back().second += line.text;
        } else if (!logical.empty() && folded) {
            logical.back().second += line.text.substr(1);
        } else {
            logical.emplace_back(line.number, std::string(line.text));
        }
        std::string& text = logical.back().second;
        // Judged on the joined text, because the parameter naming the encoding stands in the first
        // piece. Other encodings are left alone: a base64 value may end in '=' as padding. A
        // quoted-printable value "ab=" followed by the line "cd" becomes "abcd".
        softBreak = !text.empty() && text.back() == '=' && IsQuotedPrintable(text);
        if (softBreak) text.pop_back();
    }
    return logical;
}

// Splits at `separator` outside double quotes.
std::vector<std::string_view> SplitOutsideQuotes(std::string_view s, char separator) {
    std::vector<std::string_view> parts;
    bool quoted = false;
    std::size_t start = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '"') quoted = !quoted;
        if (s[i] == separator && !quoted) {
            parts.push_back(s.substr(start, i - start));
            start = i + 1;
        }
    }
    // Pushed even when empty, so there is at least one part; ParseContentLine reads parts[0]
    // without a check.
    parts.push_back(s.substr(start));
    return parts;
}

// Gives nullopt when no colon stands outside quotes. "item1.tel;type=cell;pref:555" gives the name
// "TEL", the parameters TYPE=cell and TYPE=pref, and the value "555"; the group "item1" is
// dropped.
std::optional<ContentLine> ParseContentLine(int number, std::string_view text) {
    bool quoted = false;
    std::size_t colon = std::string_view::npos;
    for (std::size_t i = 0; i < text.size() && colon == std::string_view::npos; ++i) {
        if (text[i] == '"') quoted = !quoted;
        if (text[i] == ':' && !quoted) colon = i;
    }
    if (colon == std::string_view::npos) return std::nullopt;
    ContentLine line;
    line.number = number;
    line.value = std::string(text.substr(colon + 1));
    const auto parts = SplitOutsideQuotes(text.substr(0, colon), ';');
    std::string_view name = parts[0];
    if (const auto dot = name.find('.'); dot != std::string_view::npos) name.remove_prefix(dot + 1);
    line.name = UpperAscii(name);
    for (std::size_t i = 1; i < parts.size(); ++i) {
        const std::string_view p = parts[i];
        const auto eq = p.find('=');
        std::string key = eq == std::string_view::npos ? std::string() : UpperAscii(p.substr(0, eq));
        std::string value(eq == std::string_view::npos ? p : p.substr(eq + 1));
        // The quotes have done their work in the splits above. They must go before IsPreferred
        // splits at commas, or the comma in TYPE="cell,pref" would count as quoted and "pref"
        // would be missed.
        value.erase(std::remove(value.begin(), value.end(), '"'), value.end());
        if (key.empty()) {
            // vCard 2.1 lets a parameter stand without its name.
            const std::string v = UpperAscii(value);
            key = v == "QUOTED-PRINTABLE" || v == "BASE64" || v == "8BIT" || v == "7BIT" ? "ENCODING"
                                                                                        : "TYPE";
        }
        line.params.emplace_back(std::move(key), std::move(value));
    }
    return line;
}

// The first parameter of that name, in upper case for the comparisons of the callers. A missing
// parameter and an empty one both give an empty string. `key` has to be upper case, as the stored
// keys are.
std::string Param(const ContentLine& line, std::string_view key) {
    for (const auto& [k, v] : line.params)
        if (k == key) return UpperAscii(v);
    return {};
}

// Accepts both spellings: a PREF parameter, whatever its value, or "pref" among the TYPE values.
// The bare PREF of version 2.1 also arrives as a TYPE, because ParseContentLine files it there.
bool IsPreferred(const ContentLine& line) {
    for (const auto& [k, v] : line.params) {
        if (k == "PREF") return true;
        if (k != "TYPE") continue;
        // Named: the pieces are views into it, and a temporary would be gone
        // before the loop reads them.
        const std::string types = UpperAscii(v);
        for (std::string_view t : SplitOutsideQuotes(types, ','))
            if (t == "PREF") return true;
    }
    return false;
}

// The value's bytes as UTF-8, or a problem text.
std::optional<std::string> DecodedValue(const ContentLine& line, std::string& problem) {
    const std::string encoding = Param(line, "ENCODING");
    if (encoding == "B" || encoding == "BASE64") return std::nullopt;  // pictures, keys: not ours
    // The transfer encoding is undone first, since CHARSET describes the bytes it yields: "=E9" is
    // three ASCII characters until decoded, and only the resulting byte E9 needs converting.
    const std::string bytes = encoding == "QUOTED-PRINTABLE" ? DecodeQuotedPrintable(line.value) : line.value;
    return CharsetToUtf8(bytes, Param(line, "CHARSET"), problem);
}

// Undoes the escapes and splits at unescaped `separator` (none when 0).
// Version 2.1 knows only "\;": a backslash before anything else is a
// character, so a path "C:\new" stays as written.
std::vector<std::string> Unescape(std::string_view value, char separator, bool version21) {
    // Starts with one empty part, so the result is never empty and Whole can take element 0. With
    // ';' as separator, "a\;b;c" gives "a;b" and "c".
    std::vector<std::string> parts(1);
    for (std::size_t i = 0; i < value.size(); ++i) {
        const char c = value[i];
        // The pair is consumed here, so an escaped separator never reaches the split test below. A
        // backslash at the very end has no partner and is kept as a character.
        if (c == '\\' && i + 1 < value.size() && (!version21 || value[i + 1] == ';')) {
            const char next = value[++i];
            parts.back() += next == 'n' || next == 'N' ? '\n' : next;
        } else if (separator != 0 && c == separator) {
            parts.emplace_back();
        } else {
            parts.back() += c;
        }
    }
    return parts;
}

// Empty parts are skipped together with their glue: "A", "" and "B" joined with ", " give "A, B".
std::string Joined(const std::vector<std::string>& parts, std::string_view glue) {
    std::string out;
    for (const std::string& p : parts) {
        if (p.empty()) continue;
        if (!out.empty()) out += glue;
        out += p;
    }
    return out;
}

// Returns a view into `s`, so the string behind it must live as long as the result is used.
std::string_view TrimmedBlanks(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// Properties that carry something of the person's the contacts cannot keep:
// reported when a card has them.
struct UnkeptProperty {
    std::string_view name;
    std::string_view what;
};
// The names must be in upper case, because TakeLine compares them with the upper-case property
// name. The table is consulted only for names that IsUsed turns down, so an entry that is also
// used there would have no effect.
constexpr std::array kUnkept{
    UnkeptProperty{"TITLE", "title not kept"},          UnkeptProperty{"ROLE", "role not kept"},
    UnkeptProperty{"BDAY", "birthday not kept"},        UnkeptProperty{"ANNIVERSARY", "anniversary not kept"},
    UnkeptProperty{"URL", "web address not kept"},      UnkeptProperty{"NICKNAME", "nickname not kept"},
    UnkeptProperty{"LABEL", "address label not kept"},  UnkeptProperty{"IMPP", "chat address not kept"},
    UnkeptProperty{"PHOTO", "photo not kept"},          UnkeptProperty{"CATEGORIES", "categories (groups) not kept"},
};

// What a second value of a kept property is called in the report.
std::string_view SecondOf(ContactField f) {
    switch (f) {
    case ContactField::Address: return "second address not kept";
    case ContactField::Phone: return "second phone number not kept";
    case ContactField::Email: return "second e-mail address not kept";
    case ContactField::Organization: return "second organization not kept";
    default: return "second value not kept";
    }
}

// One card's properties, taken at its END:VCARD, when its version is known.
class CardBuilder {
public:
    CardBuilder(int number, int line) {
        contact_.number = number;
        contact_.line = line;
    }

    void Keep(ContentLine line) { lines_.push_back(std::move(line)); }
    // The line of BEGIN:VCARD, which ReadVCards needs to place a card that never ends.
    int line() const { return contact_.line; }

    // Goes over the lines twice: first for VERSION, which decides how Unescape treats backslashes,
    // then for the values. It moves the contact out and so can serve only once; ReadVCards
    // discards the builder right after.
    PortableContact Finish(ImportReport& report) {
        for (const ContentLine& l : lines_)
            if (l.name == "VERSION") version21_ = UpperAscii(l.value) == "2.1";
        for (const ContentLine& l : lines_) TakeLine(l);
        // A blank FN counts like a missing one, so the name built from N steps in; with neither,
        // the person stays empty.
        contact_[ContactField::Person] = fn_ && !fn_->empty() ? *fn_ : nameFromN_.value_or("");
        // Losses are gathered in losses_ and reported only now, because the item name contains the
        // person, which is not settled until the lines have been taken.
        const std::string item = ItemName(kCardItems, contact_.number, contact_[ContactField::Person]);
        for (const auto& [change, what] : losses_) report.Add(kCardItems, change, what, item);
        return std::move(contact_);
    }

private:
    // A property that is neither used nor listed in kUnkept is passed over without a report, and
    // so is a listed one whose value is blank.
    void TakeLine(const ContentLine& line) {
        if (!IsUsed(line.name)) {
            for (const UnkeptProperty& u : kUnkept)
                if (u.name == line.name && !TrimmedBlanks(line.value).empty())
                    Lose(std::string(u.what));
            return;
        }
        std::string problem;
        const auto value = DecodedValue(line, problem);
        // CharsetToUtf8 sets a problem only when it gives no value, so a line is never both
        // reported here and taken below.
        if (!problem.empty()) Lose(std::string(line.name) + " not kept: " + problem);
        if (value) Take(line, *value);
    }

    // Must name the same properties as the branches of Take: one missing here never gets there,
    // and one without a branch would vanish unreported.
    static bool IsUsed(std::string_view n) {
        return n == "FN" || n == "N" || n == "ORG" || n == "ADR" || n == "TEL" || n == "EMAIL" || n == "NOTE" ||
               n == kRef1Property || n == kRef2Property || n == kCategoryProperty;
    }

    std::vector<std::string> Parts(const std::string& value, char separator) const {
        return Unescape(value, separator, version21_);
    }
    // Separator 0 never splits, so there is exactly one part.
    std::string Whole(const std::string& value) const { return Parts(value, 0)[0]; }

    void Take(const ContentLine& line, const std::string& value) {
        const std::string& n = line.name;
        if (n == "FN") {
            // The string copies the trimmed view while the temporary from Whole is still alive;
            // storing the view itself would leave it dangling.
            if (!fn_) fn_ = std::string(TrimmedBlanks(Whole(value)));
        } else if (n == "N") {
            if (!nameFromN_) {
                const auto parts = Parts(value, ';');
                const std::string family(parts.size() > 0 ? TrimmedBlanks(parts[0]) : "");
                const std::string given(parts.size() > 1 ? TrimmedBlanks(parts[1]) : "");
                // "Doe;Jane;;;" becomes "Doe, Jane". With one of the two empty the other stands
                // alone, without a comma.
                nameFromN_ = family.empty() || given.empty() ? family + given : family + ", " + given;
            }
        } else if (n == "ORG") {
            Set(ContactField::Organization, Joined(Parts(value, ';'), ", "));
        } else if (n == "ADR") {
            const auto parts = Parts(value, ';');
            // Our own cards keep the whole address in the street component;
            // other writers' components become lines of their own.
            bool streetOnly = parts.size() > 2;
            for (std::size_t k = 0; k < parts.size(); ++k)
                if (k != 2 && !parts[k].empty()) streetOnly = false;
            // The components ";;1 High St;Leeds;;;" become the two lines "1 High St" and "Leeds",
            // as Joined leaves out the empty ones.
            Prefer(ContactField::Address, streetOnly ? parts[2] : Joined(parts, "\n"), line, adrPreferred_);
        } else if (n == "TEL") {
            std::string tel = Whole(value);
            // A phone number may be written as a URI; its scheme is cut off in any mix of case, so
            // "tel:555" is kept as "555".
            if (UpperAscii(tel.substr(0, 4)) == "TEL:") tel.erase(0, 4);
            Prefer(ContactField::Phone, tel, line, telPreferred_);
        } else if (n == "EMAIL") {
            Prefer(ContactField::Email, Whole(value), line, emailPreferred_);
        } else if (n == kCategoryProperty) {
            const std::string digit = Whole(value);
            // A category is exactly one ASCII digit. "12" or "A" is reported and leaves the field
            // as it was; an empty value is ignored.
            if (digit.size() == 1 && digit[0] >= '0' && digit[0] <= '9') Set(ContactField::Category, digit);
            else if (!digit.empty()) Lose("category \"" + digit + "\" not kept: not a digit 0-9");
        } else if (n == "NOTE") {
            std::string& comments = contact_[ContactField::Comments];
            const std::string note = Whole(value);
            // Notes add up instead of competing: "a" and then "b" give two lines.
            if (!note.empty()) comments += (comments.empty() ? "" : "\n") + note;
        } else if (n == kRef1Property) {
            Set(ContactField::Ref1, Whole(value));
        } else if (n == kRef2Property) {
            Set(ContactField::Ref2, Whole(value));
        }
    }

    void Lose(std::string what, ChangeKind change = ChangeKind::Changed) {
        losses_.emplace_back(change, std::move(what));
    }

    // The first value stays. A later one is reported if it has text and differs, while an exact
    // repeat is dropped silently.
    void Set(ContactField f, std::string text) {
        const auto k = static_cast<std::size_t>(f);
        if (seen_[k] && !text.empty() && text != contact_[f]) Lose(std::string(SecondOf(f)));
        if (!seen_[k]) contact_[f] = std::move(text);
        seen_[k] = true;
    }

    // The first of several, unless a later one is marked as preferred.
    void Prefer(ContactField f, std::string text, const ContentLine& line, bool& havePreferred) {
        const auto k = static_cast<std::size_t>(f);
        // Leaves seen_ untouched, so a later value with text still counts as the first.
        if (text.empty()) return;
        const bool preferred = IsPreferred(line);
        if (seen_[k]) {
            // Whichever of two differing values wins, the other is lost, so this is noted before
            // the choice. With 1, then 2 marked as preferred, then 3 also preferred: 2 replaces 1,
            // 3 is turned away, and two losses are noted.
            if (text != contact_[f]) Lose(std::string(SecondOf(f)));
            if (havePreferred || !preferred) return;
        }
        contact_[f] = std::move(text);
        seen_[k] = true;
        havePreferred = preferred;
    }

    PortableContact contact_;
    std::vector<ContentLine> lines_;
    bool version21_ = true;  // no VERSION: 2.1, as abook writes its cards
    std::optional<std::string> fn_;
    std::optional<std::string> nameFromN_;
    // Indexed by the numeric value of ContactField, which therefore has to stay below
    // kContactFieldCount.
    std::array<bool, kContactFieldCount> seen_{};
    bool adrPreferred_ = false;
    bool telPreferred_ = false;
    bool emailPreferred_ = false;
    std::vector<std::pair<ChangeKind, std::string>> losses_;
};

std::string CardPlace(int card, int line) {
    return "card " + std::to_string(card) + " (line " + std::to_string(line) + ")";
}

}  // namespace

// Skips a byte order mark and white space, then compares the 11 characters of "BEGIN:VCARD" in any
// case. A shorter text just compares unequal, because substr clips at the end.
bool LooksLikeVCard(std::string_view file) {
    if (file.substr(0, 3) == "\xEF\xBB\xBF") file.remove_prefix(3);
    while (!file.empty() && std::isspace(static_cast<unsigned char>(file.front()))) file.remove_prefix(1);
    return UpperAscii(file.substr(0, 11)) == "BEGIN:VCARD";
}

// A bad line is noted and skipped rather than ending the reading, so one run can list several
// problems. The depth in `nested` and the open `card` together decide whom a line belongs to.
ReadContacts ReadVCards(std::string_view file) {
    // Left in place, the byte order mark would become part of the first property name and BEGIN
    // would not be recognized.
    if (file.substr(0, 3) == "\xEF\xBB\xBF") file.remove_prefix(3);
    ReadContacts result;
    std::optional<CardBuilder> card;
    int nested = 0;  // cards inside a card (AGENT) are not contacts of their own
    int cardCount = 0;
    bool inPicture = false;  // a 2.1 base64 value goes on, unindented, to a blank line
    for (const auto& [number, text] : LogicalLines(file)) {
        if (text.find_first_not_of(" \t") == std::string::npos) {
            inPicture = false;
            continue;
        }
        // Base64 text contains no ':', so a line with one is the next property even if the blank
        // line is missing.
        if (inPicture && text.find(':') == std::string::npos) continue;
        inPicture = false;
        auto line = ParseContentLine(number, text);
        const std::string place = card ? CardPlace(cardCount, number) : "line " + std::to_string(number);
        if (!line) {
            result.problems.push_back({place, {}, "not a vCard line (no ':')"});
            continue;
        }
        const std::string value = UpperAscii(line->value);
        if (line->name == "BEGIN" && value == "VCARD") {
            if (card) {
                ++nested;
            } else {
                card.emplace(++cardCount, number);
            }
            continue;
        }
        if (line->name == "END" && value == "VCARD") {
            // The innermost card ends first; the outer one stays open until its own END:VCARD.
            if (nested > 0) {
                --nested;
            } else if (card) {
                result.contacts.push_back(card->Finish(result.report));
                card.reset();
            } else {
                result.problems.push_back({place, {}, "END:VCARD without BEGIN:VCARD"});
            }
            continue;
        }
        // Comes after the BEGIN and END tests, since those must be counted inside nested cards
        // too.
        if (!card || nested > 0) continue;
        const std::string encoding = Param(*line, "ENCODING");
        inPicture = encoding == "BASE64" || encoding == "B";
        if (line->name == "VERSION" && value != "2.1" && value != "3.0" && value != "4.0") {
            result.problems.push_back({place, "VERSION", "version " + line->value + " is not 2.1, 3.0 or 4.0"});
            continue;
        }
        card->Keep(std::move(*line));
    }
    // A card cut off by the end of the file is not finished: its contact does not appear in the
    // result, only this problem, placed at its BEGIN line.
    if (card)
        result.problems.push_back(
            {CardPlace(cardCount, card->line()), {}, "the card has no END:VCARD"});
    if (cardCount == 0 && result.problems.empty())
        result.problems.push_back({{}, {}, "no BEGIN:VCARD: the file holds no contacts"});
    return result;
}

}  // namespace vantory::datatool
