/*
 * Rewrites the first event of an iCalendar text so that it carries a changed note, leaving every
 * other line as it was written. The text is split into lines, the event's own properties are
 * found, and only the fields that differ between the two notes are replaced, removed or added. The
 * lines are then joined again.
 */
#include "datatool/sync/EventMerge.h"

#include "datatool/core/NoteFlagNames.h"
#include "datatool/sync/ContentLines.h"

#include <cstdio>
#include <optional>
#include <vector>

namespace vantory::datatool {
namespace {

// `logical` must not be empty, or there is no front line to take, and its value must already be
// escaped, because a bare line break would cut it short.
ContentLine Made(const std::string& logical) {
    ContentLine line = SplitContentLines(logical).front();
    line.raw = FoldedLine(line.logical);
    return line;
}

// An unknown flag gets the name of flag 0, which must exist: it is looked up on every call.
std::string FlagText(std::int32_t flag) { return std::string(FlagName(flag).value_or(*FlagName(0))); }

// The values of a CATEGORIES line with the flag's name replaced; nullopt
// when none of them names a flag.
std::optional<std::string> WithFlag(std::string_view value, std::int32_t flag) {
    std::string out;
    bool replaced = false;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= value.size(); ++i) {
        // Skips the escaped character, so "Home\,Garden" stays one item.
        if (i < value.size() && value[i] == '\\') {
            ++i;
            continue;
        }
        if (i < value.size() && value[i] != ',') continue;
        const std::string_view item = value.substr(start, i - start);
        // Testing `start` as well keeps the comma after an empty first item, as in ",Work".
        if (!out.empty() || start > 0) out += ',';
        if (!replaced && FlagOfName(item)) {
            out += EscapeText(FlagText(flag));
            replaced = true;
        } else {
            out += item;
        }
        start = i + 1;
    }
    return replaced ? std::optional(out) : std::nullopt;
}

std::string DateValue(const Date& d) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02d%02d", static_cast<int>(d.year), static_cast<int>(d.month),
                  static_cast<int>(d.day));
    return text;
}

}  // namespace

std::string MergeEvent(std::string_view ics, const PortableNote& from, const PortableNote& to) {
    std::vector<ContentLine> lines = SplitContentLines(ics);
    std::vector<std::size_t> own;  // the first VEVENT's own lines
    std::size_t end = lines.size();
    int depth = 0;
    bool inEvent = false;
    for (std::size_t i = 0; i < lines.size() && end == lines.size(); ++i) {
        const std::string what = UpperAscii(lines[i].Value());
        if (lines[i].name == "BEGIN") {
            // Nested components such as an alarm raise the depth, so their DESCRIPTION is not
            // taken for the event's.
            if (inEvent) ++depth;
            else if (what == "VEVENT") inEvent = true;
        } else if (lines[i].name == "END" && inEvent) {
            if (depth > 0) --depth;
            else end = i;
        } else if (inEvent && depth == 0) {
            own.push_back(i);
        }
    }
    // Without a complete event there is nothing to merge into, and the text goes back unchanged.
    if (end == lines.size()) return std::string(ics);

    // Lines are marked rather than erased, so the indexes in `own` and `end` stay valid until the
    // output is joined.
    std::vector<bool> removed(lines.size(), false);
    std::vector<ContentLine> inserted;
    auto first = [&](std::string_view name) -> std::optional<std::size_t> {
        for (const std::size_t i : own)
            if (lines[i].name == name) return i;
        return std::nullopt;
    };
    auto set = [&](std::string_view name, const std::optional<std::string>& value) {
        const auto at = first(name);
        if (!value) {
            if (at) removed[*at] = true;
        } else if (at) {
            // Keeping the prefix preserves the line's group and parameters.
            lines[*at] = Made(std::string(lines[*at].Prefix()) + ":" + *value);
        } else {
            inserted.push_back(Made(std::string(name) + ":" + *value));
        }
    };
    // "Milk\nEggs" gives the summary "Milk" and a description with both lines; an empty text
    // empties the summary and removes the description.
    if (from.text != to.text) {
        set("SUMMARY", EscapeText(to.text.substr(0, to.text.find('\n'))));
        set("DESCRIPTION", to.text.empty() ? std::nullopt : std::optional(EscapeText(to.text)));
    }
    if (from.flag != to.flag) {
        bool done = false;
        for (const std::size_t i : own) {
            if (lines[i].name != "CATEGORIES") continue;
            if (const auto value = WithFlag(lines[i].Value(), to.flag)) {
                lines[i] = Made(std::string(lines[i].Prefix()) + ":" + *value);
                done = true;
                break;
            }
        }
        if (!done) inserted.push_back(Made("CATEGORIES:" + EscapeText(FlagText(to.flag))));
    }
    if (!(from.date == to.date)) {
        const auto at = first("DTSTART");
        const ContentLine line = Made("DTSTART;VALUE=DATE:" + DateValue(to.date));
        if (at) lines[*at] = line;
        else inserted.push_back(line);
        // An end or duration belonged to the old start and does not fit the new all-day date.
        for (const std::size_t i : own)
            if (lines[i].name == "DTEND" || lines[i].name == "DURATION") removed[i] = true;
    }
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i == end)
            for (const ContentLine& line : inserted) out += line.raw;
        if (!removed[i]) out += lines[i].raw;
    }
    return out;
}

}  // namespace vantory::datatool
