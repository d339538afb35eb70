#include "contacts/core/ContactExport.h"

#include <string_view>
#include <vector>

namespace vantory {
namespace {

struct ExportItem {
    std::size_t length;  // padded width
    std::string_view label;
    std::string_view headingWord;
};

// In the fixed item order (ContactField).
constexpr std::array<ExportItem, kContactFieldCount> kItems{{
    {2, "Category:     ", "C. "},
    {100, "Person:       ", "Person "},
    {100, "Organization: ", "Organization "},
    {100, "Address:      ", "Address "},
    {30, "Phone:        ", "Phone "},
    {100, "Email:        ", "Email "},
    {20, "Reference 1:  ", "Ref 1. "},
    {20, "Reference 2:  ", "Ref 2. "},
    {300, "Comments:     ", "Comments "},
}};

constexpr std::string_view kContactSeparatorLine = "___________________________\r\n";
constexpr int kPositions = 9;

struct Slot {
    int position;
    ContactField field;
};

class Writer {
public:
    Writer(const ExportOptions& options, Bytes& out) : options_(options), out_(out) {
        for (int p = 1; p <= kPositions; ++p)
            for (int f = 0; f < kContactFieldCount; ++f)
                if (options.order[static_cast<std::size_t>(f)] == p)
                    slots_.push_back({p, static_cast<ContactField>(f)});
    }

    void HeadingLine() {
        auto next = slots_.begin();
        for (int p = 1; p <= kPositions; ++p) {
            for (; next != slots_.end() && next->position == p; ++next)
                Append(Item(next->field).headingWord);
            EndItem(p);
        }
        Append("\r\n");
    }

    void Contact(const ContactTexts& texts) {
        const bool labels = options_.describe && options_.newLine;
        for (const Slot& slot : slots_) {
            const ExportItem& item = Item(slot.field);
            if (labels) {
                Append(item.label);
                if (options_.tabAfterLabel) out_.push_back('\t');
            }
            const std::string& text = texts[slot.field];
            Append(text);
            if (options_.pad && text.size() < item.length) out_.insert(out_.end(), item.length - text.size(), ' ');
            out_.push_back(' ');
            EndItem(slot.position);
        }
        Append(options_.newLine ? kContactSeparatorLine : std::string_view("\r\n"));
    }

private:
    static const ExportItem& Item(ContactField f) { return kItems[static_cast<std::size_t>(f)]; }

    void EndItem(int position) {
        if (options_.tabAfterItem) out_.push_back('\t');
        if (options_.separator && position != 1) out_.push_back(static_cast<std::uint8_t>(*options_.separator));
        if (options_.newLine) Append("\r\n");
    }

    void Append(std::string_view s) { out_.insert(out_.end(), s.begin(), s.end()); }

    const ExportOptions& options_;
    Bytes& out_;
    std::vector<Slot> slots_;
};

}  // namespace

Bytes BuildExportText(const ExportOptions& options, std::span<const ContactTexts* const> contacts) {
    Bytes out;
    out.reserve(64 + contacts.size() * 128);
    Writer writer(options, out);
    if (options.describe && !options.newLine) writer.HeadingLine();
    for (const ContactTexts* texts : contacts) writer.Contact(*texts);
    return out;
}

std::optional<UserMessage> WriteExportFile(const std::string& path, const Bytes& text) {
    if (ReplaceFile(path, text) == IoStatus::Ok) return std::nullopt;
    return UserMessage{"Cannot write the file " + path + ".  Nothing was exported.",
                       "Something wrong here", MessageIcon::Error};
}

UserMessage ExportFinishedMessage(const std::string& shownPath) {
    return {shownPath, "Finished exporting to this file.", MessageIcon::Information};
}

}  // namespace vantory
