/*
 * Builds vCard text for a contact, either as a new card or as edits to an existing one. Both ways
 * let AppendVCard write the contact, split its text into content lines and work on those. A merge
 * first finds the first card's own lines, then goes through the property table field by field,
 * replacing, marking or collecting lines. Nothing is joined into text before the end, so line
 * indexes found at the start stay valid throughout.
 */
#include "datatool/sync/VCardMerge.h"

#include "datatool/core/VCardWriter.h"
#include "datatool/sync/ContentLines.h"

#include <array>
#include <optional>
#include <vector>

namespace vantory::datatool {
namespace {

struct FieldProperties {
    ContactField field;
    std::array<std::string_view, 2> names;  // the second may be empty
};

// A field without an entry here would still compile: its names would be empty, MergeCard would
// skip them, and its changes would never reach a card. The order is also that of lines added to a
// card.
constexpr std::array<FieldProperties, kContactFieldCount> kProperties{{
    {ContactField::Category, {kCategoryProperty, {}}},
    {ContactField::Person, {"FN", "N"}},
    {ContactField::Organization, {"ORG", {}}},
    {ContactField::Address, {"ADR", {}}},
    {ContactField::Phone, {"TEL", {}}},
    {ContactField::Email, {"EMAIL", {}}},
    {ContactField::Ref1, {kRef1Property, {}}},
    {ContactField::Ref2, {kRef2Property, {}}},
    {ContactField::Comments, {"NOTE", {}}},
}};

bool PreferredByReader(std::string_view name) { return name == "ADR" || name == "TEL" || name == "EMAIL"; }

// Searches the whole prefix, so "TEL;TYPE=HOME,PREF" and "TEL;PREF=1" both count, and PREF=2 ranks
// no lower than PREF=1.
bool IsPreferred(const ContentLine& line) { return UpperAscii(line.Prefix()).find("PREF") != std::string::npos; }

// Parameters that change how the value is read cannot stay with a new value.
bool KeepsPrefix(const ContentLine& line) {
    // With "NOTE;ENCODING=QUOTED-PRINTABLE" kept, a reader would decode the new plain value;
    // MergeCard then falls back to the bare property name.
    const std::string prefix = UpperAscii(line.Prefix());
    for (const char* p : {"ENCODING", "CHARSET", "QUOTED-PRINTABLE", "BASE64"})
        if (prefix.find(p) != std::string::npos) return false;
    return true;
}

// MergeCard outputs `raw`, so it must be folded anew from the logical line; `logical` must hold
// exactly one unfolded line.
ContentLine Made(std::string logical) {
    ContentLine line = SplitContentLines(logical).front();
    line.raw = FoldedLine(line.logical);
    return line;
}

// The lines of the first card, between BEGIN:VCARD and its END:VCARD
// (a card nested inside, as AGENT holds one, is not looked into).
struct CardRange {
    std::size_t begin = 0;  // the BEGIN line
    std::size_t end = 0;    // the END line
    std::vector<std::size_t> own;  // the card's own property lines
};

// Depth counts open cards: a nested BEGIN:VCARD raises it to 2, and lines are collected again once
// its END brings it back to 1. A card that is never closed gives nullopt.
std::optional<CardRange> FirstCard(const std::vector<ContentLine>& lines) {
    CardRange range;
    int depth = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const bool isCard = UpperAscii(lines[i].Value()) == "VCARD";
        if (lines[i].name == "BEGIN" && isCard) {
            if (depth++ == 0) range.begin = i;
        } else if (lines[i].name == "END" && isCard && depth > 0) {
            if (--depth == 0) {
                range.end = i;
                return range;
            }
        } else if (depth == 1) {
            range.own.push_back(i);
        }
    }
    return std::nullopt;
}

// Which line the reader takes for `name`; nullopt when the card has none.
std::optional<std::size_t> TakenLine(const std::vector<ContentLine>& lines, const CardRange& card,
                                     std::string_view name) {
    // The fallback when no line is marked: of a plain TEL followed by two preferred ones, the
    // second line is taken.
    std::optional<std::size_t> first;
    for (const std::size_t i : card.own) {
        if (lines[i].name != name) continue;
        if (!first) first = i;
        if (PreferredByReader(name) && IsPreferred(lines[i])) return i;
    }
    return first;
}

// nullopt means AppendVCard wrote no such property, which MergeCard treats as an emptied field.
std::optional<std::string> FreshValue(const std::vector<ContentLine>& fresh, std::string_view name) {
    for (const ContentLine& line : fresh)
        if (line.name == name) return std::string(line.Value());
    return std::nullopt;
}

}  // namespace

std::string NewCard(const ContactTexts& contact, std::string_view uid) {
    std::string v4;
    AppendVCard(v4, contact);
    std::string out;
    bool hasN = false;
    // A pass of its own, since at FN the main loop cannot yet know whether an N follows.
    for (const ContentLine& line : SplitContentLines(v4)) hasN = hasN || line.name == "N";
    for (const ContentLine& line : SplitContentLines(v4)) {
        if (line.name == "VERSION") {
            out += "VERSION:3.0\r\n";
            out += FoldedLine("UID:" + EscapeText(uid));
            continue;
        }
        out += FoldedLine(line.logical);
        if (line.name == "FN" && !hasN) out += "N:;;;;\r\n";
    }
    return out;
}

std::string MergeCard(std::string_view card, const ContactTexts& from, const ContactTexts& to) {
    std::vector<ContentLine> lines = SplitContentLines(card);
    const auto range = FirstCard(lines);
    if (!range) return std::string(card);
    std::string written;
    AppendVCard(written, to);
    const std::vector<ContentLine> fresh = SplitContentLines(written);

    std::vector<bool> removed(lines.size(), false);
    std::vector<ContentLine> inserted;  // before END:VCARD
    for (const FieldProperties& p : kProperties) {
        // An equal field is left alone even if its line is written differently from how
        // AppendVCard would write it.
        if (from[p.field] == to[p.field]) continue;
        for (const std::string_view name : p.names) {
            if (name.empty()) continue;
            std::optional<std::string> value = FreshValue(fresh, name);
            // A card without a person keeps an empty N, which version 3.0 requires.
            if (name == "N" && !value) value = ";;;;";
            const auto target = TakenLine(lines, *range, name);
            if (name == "NOTE" && target)
                for (const std::size_t i : range->own)
                    if (lines[i].name == "NOTE" && i != *target) removed[i] = true;
            // Without a line to replace, a value is added, but an empty N is not: changing only FN
            // must not bring in a blank N.
            if (!target) {
                if (value && !(name == "N" && *value == ";;;;"))
                    inserted.push_back(Made(std::string(name) + ":" + *value));
            } else if (!value) {
                // Only marked, as erasing would shift the indexes in `range` and `removed`.
                removed[*target] = true;
            } else {
                ContentLine& line = lines[*target];
                // A phone written as a URI (vCard 4.0) stays one.
                if (name == "TEL" && UpperAscii(line.Value().substr(0, 4)) == "TEL:") value = "tel:" + *value;
                // "item1.TEL;TYPE=CELL:1" with the new value 2 becomes "item1.TEL;TYPE=CELL:2".
                line = Made((KeepsPrefix(line) ? std::string(line.Prefix()) : std::string(name)) + ":" + *value);
            }
        }
    }
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Added lines must come before this END line to belong to the first card; later cards in
        // the text follow unchanged.
        if (i == range->end)
            for (const ContentLine& line : inserted) out += line.raw;
        if (removed[i]) continue;
        out += lines[i].raw;
    }
    return out;
}

}  // namespace vantory::datatool
