/*
 * Renders contacts as one block of bytes and writes it to a file. Layout first turns the chosen
 * item order into slots, then sends the heading line or a contact to a sink. BuildExportText runs
 * each piece through CountingSink to learn its size and through BufferSink to write it. The two
 * sinks must advance by the same amounts, because BufferSink checks no bounds.
 */
#include "contacts/core/ContactExport.h"

#include <algorithm>
#include <cstring>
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

// Each line is laid out twice by the same code: once counting its bytes, then
// writing them into room already made for them.
class CountingSink {
public:
    void Put(char) { ++size_; }
    void Put(std::string_view s) { size_ += s.size(); }
    void Spaces(std::size_t n) { size_ += n; }
    std::size_t size() const { return size_; }

private:
    std::size_t size_ = 0;
};

// Writes into room already filled with spaces, so padding costs nothing.
class BufferSink {
public:
    explicit BufferSink(std::uint8_t* out) : out_(out) {}
    void Put(char c) { *out_++ = static_cast<std::uint8_t>(c); }
    void Put(std::string_view s) {
        std::memcpy(out_, s.data(), s.size());
        out_ += s.size();
    }
    // Only steps forward; the blanks come from the memset in BuildExportText.
    void Spaces(std::size_t n) { out_ += n; }

private:
    std::uint8_t* out_;
};

class Layout {
public:
    explicit Layout(const ExportOptions& options) : options_(options) {
        // Looping over positions first sorts the slots by position. Fields sharing a position keep
        // ContactField order, and a field whose order lies outside 1 to 9 is left out.
        for (int p = 1; p <= kPositions; ++p)
            for (int f = 0; f < kContactFieldCount; ++f)
                if (options.order[static_cast<std::size_t>(f)] == p)
                    slots_.push_back({p, static_cast<ContactField>(f)});
    }

    static const ExportItem& Item(ContactField f) { return kItems[static_cast<std::size_t>(f)]; }

    template <typename Sink>
    void HeadingLine(Sink& out) const {
        // One pass suffices because the slots are sorted. Every position is ended once, even when
        // no field or several fields occupy it, whereas Contact ends each slot.
        auto next = slots_.begin();
        for (int p = 1; p <= kPositions; ++p) {
            for (; next != slots_.end() && next->position == p; ++next) out.Put(Item(next->field).headingWord);
            EndItem(out, p);
        }
        out.Put("\r\n");
    }

    template <typename Sink>
    void Contact(Sink& out, const ContactTexts& texts) const {
        // Labels need a line per item; without newLine, describe produces the single heading line
        // instead.
        const bool labels = options_.describe && options_.newLine;
        for (const Slot& slot : slots_) {
            const ExportItem& item = Item(slot.field);
            if (labels) {
                out.Put(item.label);
                if (options_.tabAfterLabel) out.Put('\t');
            }
            const std::string& text = texts[slot.field];
            out.Put(text);
            // The padding and the item's own space in one fill.
            out.Spaces(options_.pad && text.size() < item.length ? item.length - text.size() + 1 : 1);
            EndItem(out, slot.position);
        }
        out.Put(options_.newLine ? kContactSeparatorLine : std::string_view("\r\n"));
    }

private:
    template <typename Sink>
    void EndItem(Sink& out, int position) const {
        if (options_.tabAfterItem) out.Put('\t');
        if (options_.separator && position != 1) out.Put(*options_.separator);
        if (options_.newLine) out.Put("\r\n");
    }

    // Held by reference, so the options must outlive the layout.
    const ExportOptions& options_;
    std::vector<Slot> slots_;
};

}  // namespace

// The pointers lead into the register, so they hold only while its entries stay in place. Line
// numbers outside the register's entries are skipped.
std::vector<const ContactTexts*> ContactsInListOrder(const ContactRegister& reg, const ContactLines& lines) {
    std::vector<const ContactTexts*> contacts;
    contacts.reserve(lines.Lines().size());
    for (const int slot : lines.Lines())
        if (slot >= 0 && slot < reg.entryCount) contacts.push_back(&reg.Slot(slot).texts);
    return contacts;
}

Bytes BuildExportText(const ExportOptions& options, std::span<const ContactTexts* const> contacts) {
    const Layout layout(options);
    Bytes out;
    std::size_t used = 0;
    const auto emit = [&](const auto& lines) {
        CountingSink counter;
        lines(counter);
        if (out.size() - used < counter.size())
            out.resize(std::max(out.size() * 2, used + counter.size() * std::max<std::size_t>(contacts.size(), 1)));
        // Resizing fills new bytes with zeros, so the blanks BufferSink steps over must be set
        // here before writing.
        std::memset(out.data() + used, ' ', counter.size());
        BufferSink writer(out.data() + used);
        lines(writer);
        used += counter.size();
    };
    if (options.describe && !options.newLine) emit([&](auto& sink) { layout.HeadingLine(sink); });
    for (const ContactTexts* texts : contacts) emit([&](auto& sink) { layout.Contact(sink, *texts); });
    // Drops the surplus of the estimate, leaving just the bytes written.
    out.resize(used);
    return out;
}

// An empty result means success; otherwise the caller receives the error message to show.
std::optional<UserMessage> WriteExportFile(const std::string& path, const Bytes& text) {
    if (ReplaceFile(path, text) == IoStatus::Ok) return std::nullopt;
    return UserMessage{"Cannot write the file " + path + ".  Nothing was exported.",
                       "Something wrong here", MessageIcon::Error};
}

UserMessage ExportFinishedMessage(const std::string& shownPath) {
    return {shownPath, "Finished exporting to this file.", MessageIcon::Information};
}

}  // namespace vantory
