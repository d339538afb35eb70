/*
 * Splits vCard or iCalendar text into logical lines that still carry their original bytes, and
 * folds or escapes text for lines that are rewritten. Joining every `raw` in order gives the input
 * back exactly.
 */
#include "datatool/sync/ContentLines.h"

#include <algorithm>

namespace vantory::datatool {

namespace {

// "item1.TEL;TYPE=CELL:5" is cut at the first semicolon, then after the dot, giving "TEL". A line
// with neither colon nor semicolon is a name as a whole.
std::string NameOf(std::string_view logical) {
    std::string_view name = logical.substr(0, std::min(ValueColon(logical), logical.find(';')));
    if (const auto dot = name.find('.'); dot != std::string_view::npos) name.remove_prefix(dot + 1);
    return UpperAscii(name);
}

}  // namespace

std::string_view ContentLine::Prefix() const {
    return std::string_view(logical).substr(0, ValueColon(logical));
}

std::string_view ContentLine::Value() const {
    const auto colon = ValueColon(logical);
    return colon == std::string_view::npos ? std::string_view() : std::string_view(logical).substr(colon + 1);
}

std::vector<ContentLine> SplitContentLines(std::string_view file) {
    std::vector<ContentLine> lines;
    std::size_t start = 0;
    while (start < file.size()) {
        std::size_t end = file.find_first_of("\r\n", start);
        std::size_t next = end == std::string_view::npos ? file.size() : end + 1;
        if (end != std::string_view::npos && file[end] == '\r' && next < file.size() && file[next] == '\n') ++next;
        const std::string_view text = file.substr(start, (end == std::string_view::npos ? file.size() : end) - start);
        const bool folded = !text.empty() && (text[0] == ' ' || text[0] == '\t');
        // One leading blank marks a continuation and is dropped from `logical` only. At the very
        // start there is nothing to continue, so such a line stands alone.
        if (folded && !lines.empty()) {
            lines.back().raw += file.substr(start, next - start);
            lines.back().logical += text.substr(1);
        } else {
            lines.push_back({std::string(file.substr(start, next - start)), std::string(text), {}});
        }
        start = next;
    }
    // Names wait until all lines are unfolded, since a fold may fall inside a name.
    for (ContentLine& line : lines) line.name = NameOf(line.logical);
    return lines;
}

std::string FoldedLine(std::string_view logical) {
    std::string out;
    AppendFolded(out, logical);
    return out;
}

std::string EscapeText(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    AppendEscapedText(out, utf8);
    return out;
}

}  // namespace vantory::datatool
