#pragma once
// A vdir as vdirsyncer keeps it: a folder with one file per item, ".vcf"
// for cards, ".ics" for calendar items; other files (vdirsyncer's and our
// own side files while they are written, hidden files) are not items.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantory::datatool {

struct VdirItem {
    std::string name;  // the file's name in the folder
    std::string content;
    std::uint64_t hash = 0;
};

// Every item of `dir`, by name; none when the folder does not exist yet.
// nullopt when it cannot be read, with the reason in `error`.
std::optional<std::vector<VdirItem>> ReadVdir(const std::string& dir, std::string_view extension,
                                              std::string& error);

// A change the sync makes in a vdir: the item written whole (through a side
// file and a rename, so a reader never sees half of it) or removed.
struct VdirChange {
    std::string name;
    std::optional<std::string> content;  // nullopt: remove the item
};

// A name of the form "<uid><extension>" that no item has, and the UID.
struct NewItemName {
    std::string uid;
    std::string name;
};
NewItemName FreshItemName(std::string_view extension);

}  // namespace vantory::datatool
