#include "datatool/sync/ContentLines.h"

#include "datatool/core/Utf8.h"

#include <cctype>

namespace vantory::datatool {

std::string UpperAscii(std::string_view s) {
    std::string u(s);
    for (char& c : u) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return u;
}

namespace {

// The colon that ends name and parameters: the first outside double quotes.
std::size_t ValueColon(std::string_view logical) {
    bool quoted = false;
    for (std::size_t i = 0; i < logical.size(); ++i) {
        if (logical[i] == '"') quoted = !quoted;
        if (logical[i] == ':' && !quoted) return i;
    }
    return std::string_view::npos;
}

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
        if (folded && !lines.empty()) {
            lines.back().raw += file.substr(start, next - start);
            lines.back().logical += text.substr(1);
        } else {
            lines.push_back({std::string(file.substr(start, next - start)), std::string(text), {}});
        }
        start = next;
    }
    for (ContentLine& line : lines) line.name = NameOf(line.logical);
    return lines;
}

std::string FoldedLine(std::string_view logical) {
    std::string out;
    std::size_t width = 0;
    for (std::size_t i = 0; i < logical.size();) {
        const std::size_t n = CharacterLength(logical, i);
        if (width + n > 75) {
            out += "\r\n ";
            width = 1;
        }
        out.append(logical.substr(i, n));
        width += n;
        i += n;
    }
    out += "\r\n";
    return out;
}

std::string EscapeText(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (const char c : utf8) {
        switch (c) {
        case '\\': out += "\\\\"; break;
        case ',': out += "\\,"; break;
        case ';': out += "\\;"; break;
        case '\n': out += "\\n"; break;
        case '\r': break;
        default: out += c;
        }
    }
    return out;
}

}  // namespace vantory::datatool
