#pragma once
// What an import left out or changed, gathered per kind of loss: "3 cards:
// second e-mail address not kept (card 2 "Anna Zed", ...)". Few items are
// named, many are counted, so the report of a large file stays short.
// Warnings are things noticed in the input that lose nothing (an empty
// property, a broken one no note uses); `--strict` refuses on losses only.
// Shared by every import and by the folder sync.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vantory::datatool {

// What one item of an input is called, once and many times.
struct ItemKind {
    std::string_view one;
    std::string_view many;
};
inline constexpr ItemKind kCardItems{"card", "cards"};
inline constexpr ItemKind kRowItems{"row", "rows"};
inline constexpr ItemKind kEventItems{"event", "events"};
inline constexpr ItemKind kToDoItems{"to-do", "to-dos"};
inline constexpr ItemKind kJournalItems{"journal entry", "journal entries"};
inline constexpr ItemKind kNoteItems{"note", "notes"};
inline constexpr ItemKind kFileItems{"file", "files"};

enum class ChangeKind {
    Changed,      // kept, but not as it stood
    NotImported,  // the item was left out whole
    Warning,      // nothing lost
};

struct ReportEntry {
    ItemKind kind;
    ChangeKind change = ChangeKind::Changed;
    std::string what;                // "second e-mail address not kept"
    std::vector<std::string> named;  // the first few items, "card 2 \"Anna Zed\""
    std::size_t count = 0;           // items, each counted once
};

class ImportReport {
public:
    // Items named in a line; more are only counted.
    static constexpr std::size_t kNamedAtMost = 3;

    // `item` names the item ("card 2 \"Anna Zed\""); the same item reported
    // twice for one `what` counts once.
    void Add(ItemKind kind, ChangeKind change, std::string_view what, const std::string& item);
    void Append(const ImportReport& other);

    bool empty() const { return entries_.empty(); }
    // Whether anything was left out or changed (what --strict refuses).
    bool HasLosses() const;
    const std::vector<ReportEntry>& entries() const { return entries_; }

    // One line per entry, losses first and warnings after, each in the order
    // first met: "3 cards: second e-mail address not kept (card 2, ...)",
    // "12 to-dos not imported: not events".
    std::vector<std::string> LossLines() const;
    std::vector<std::string> WarningLines() const;

private:
    std::vector<ReportEntry> entries_;
    std::vector<std::string> lastItem_;  // per entry, to count an item once
};

// "card 2 \"Anna Zed\"": an item's place and, when it has one, its name.
std::string ItemName(ItemKind kind, int number, std::string_view name);

}  // namespace vantory::datatool
