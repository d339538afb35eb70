/*
 * Reads a bar's notation token by token, split at spaces, into a flat gadget list. The first
 * malformed token discards everything, so a caller gets the complete bar or nothing.
 */
#include "base/gui/GadgetTable.h"

#include <charconv>

namespace vantory {
namespace {

bool ParseNumber(std::string_view text, int& value) {
    if (text.empty()) return false;
    // The number must fill the whole token and be positive: "12a", "0" and an overflowing value
    // fail.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && value > 0;
}

}  // namespace

std::vector<Gadget> ParseGadgets(std::string_view notation) {
    std::vector<Gadget> gadgets;
    std::size_t pos = 0;
    while (pos < notation.size()) {
        if (notation[pos] == ' ') {
            ++pos;
            continue;
        }
        const std::size_t end = std::min(notation.find(' ', pos), notation.size());
        std::string_view token = notation.substr(pos, end - pos);
        pos = end;
        if (token.front() == '|') {
            int count = 1;
            if (token.size() > 1 && !ParseNumber(token.substr(1), count)) return {};
            gadgets.insert(gadgets.end(), static_cast<std::size_t>(count), Gadget{});
            continue;
        }
        // "x108-" loses its "x" (exclusive), then its "-" (disabled), and leaves 108 for the
        // number; a bare "x" leaves nothing and fails.
        Gadget g{GadgetKind::Command, 0, true};
        if (token.front() == 'x') {
            g.kind = GadgetKind::Exclusive;
            token.remove_prefix(1);
        }
        if (!token.empty() && token.back() == '-') {
            g.enabled = false;
            token.remove_suffix(1);
        }
        if (!ParseNumber(token, g.id)) return {};
        gadgets.push_back(g);
    }
    return gadgets;
}

}  // namespace vantory
