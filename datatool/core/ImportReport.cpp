/*
 * Collects what an import lost or noticed into entries keyed by the item's singular word, the kind
 * of change and the text, and turns them into report lines. Add counts one item into its entry,
 * Append merges another report, and LossLines and WarningLines pass their share of the entries
 * through LineOf. entries_ and lastItem_ run in parallel by index, so a new entry has to grow
 * both.
 */
#include "datatool/core/ImportReport.h"

namespace vantory::datatool {
namespace {

std::string LineOf(const ReportEntry& e) {
    std::string s = std::to_string(e.count) + " " + std::string(e.count == 1 ? e.kind.one : e.kind.many);
    s += e.change == ChangeKind::NotImported ? " not imported: " : ": ";
    s += e.what;
    // Names are printed for up to three items; at four the line gives the count alone, not a
    // partial list.
    if (e.count <= ImportReport::kNamedAtMost && !e.named.empty()) {
        s += " (";
        for (std::size_t i = 0; i < e.named.size(); ++i) s += (i ? ", " : "") + e.named[i];
        s += ")";
    }
    return s;
}

}  // namespace

void ImportReport::Add(ItemKind kind, ChangeKind change, std::string_view what, const std::string& item) {
    std::size_t k = 0;
    // A kind is matched by its singular word; the plural plays no part in finding the entry.
    while (k < entries_.size() &&
           !(entries_[k].kind.one == kind.one && entries_[k].change == change && entries_[k].what == what))
        ++k;
    if (k == entries_.size()) {
        entries_.push_back({kind, change, std::string(what), {}, 0});
        lastItem_.emplace_back();
    } else if (!item.empty() && lastItem_[k] == item) {
        // The item was the last one counted in this entry, so this is a repeat. An earlier item
        // coming back after another one counts again, and so does every report with an empty item.
        return;
    }
    ReportEntry& e = entries_[k];
    ++e.count;
    if (e.named.size() <= kNamedAtMost && !item.empty()) e.named.push_back(item);
    lastItem_[k] = item;
}

void ImportReport::Append(const ImportReport& other) {
    for (const ReportEntry& e : other.entries_) {
        std::size_t k = 0;
        while (k < entries_.size() &&
               !(entries_[k].kind.one == e.kind.one && entries_[k].change == e.change && entries_[k].what == e.what))
            ++k;
        if (k == entries_.size()) {
            entries_.push_back(e);
            // The blank keeps both vectors the same length. The other report's last item is not
            // carried over, so adding that item again here counts it anew.
            lastItem_.emplace_back();
            continue;
        }
        // Counts are summed without comparing items: 2 and 3 make 5 even if an item is in both
        // reports.
        entries_[k].count += e.count;
        for (const std::string& n : e.named)
            if (entries_[k].named.size() <= kNamedAtMost) entries_[k].named.push_back(n);
    }
}

bool ImportReport::HasLosses() const {
    for (const ReportEntry& e : entries_)
        if (e.change != ChangeKind::Warning) return true;
    return false;
}

std::vector<std::string> ImportReport::LossLines() const {
    std::vector<std::string> lines;
    for (const ReportEntry& e : entries_)
        if (e.change != ChangeKind::Warning) lines.push_back(LineOf(e));
    return lines;
}

std::vector<std::string> ImportReport::WarningLines() const {
    std::vector<std::string> lines;
    for (const ReportEntry& e : entries_)
        if (e.change == ChangeKind::Warning) lines.push_back(LineOf(e));
    return lines;
}

std::string ItemName(ItemKind kind, int number, std::string_view name) {
    std::string s = std::string(kind.one) + " " + std::to_string(number);
    if (name.find_first_not_of(" \t\r\n") == std::string_view::npos) return s;
    // A long name is cut, on a character's first byte.
    constexpr std::size_t kLongest = 40;
    if (name.size() > kLongest) {
        // The limit is in bytes. If a two-byte character starts at byte 39, byte 40 is its
        // continuation byte, so the cut steps back to 39 and drops the character whole.
        std::size_t end = kLongest;
        while (end > 0 && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80) --end;
        return s + " \"" + std::string(name.substr(0, end)) + "...\"";
    }
    return s + " \"" + std::string(name) + "\"";
}

}  // namespace vantory::datatool
