/*
 * Reads a vdir folder into a sorted list of items with their content hashes, and makes names for
 * new items. A single unreadable item fails the whole read, so that a partial list is not mistaken
 * for one with items deleted.
 */
#include "datatool/sync/Vdir.h"

#include "base/core/FileSystem.h"
#include "datatool/sync/SyncState.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <random>
#include <system_error>

namespace vantory::datatool {

namespace fs = std::filesystem;

std::optional<std::vector<VdirItem>> ReadVdir(const std::string& dir, std::string_view extension,
                                              std::string& error) {
    std::vector<VdirItem> items;
    std::error_code ec;
    if (!fs::exists(dir, ec)) return items;
    fs::directory_iterator it(dir, ec);
    // A failed step also ends the loop; `ec`, checked afterwards, tells it from the normal end.
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // The length test comes first so that the subtraction cannot wrap. The match is
        // case-sensitive: "a.VCF" is no item for ".vcf".
        if (name.empty() || name[0] == '.' || name.size() <= extension.size() ||
            name.compare(name.size() - extension.size(), extension.size(), extension) != 0)
            continue;
        if (!it->is_regular_file(ec)) continue;
        const auto bytes = Files().ReadAll(it->path().string());
        if (!bytes) {
            error = "cannot read " + it->path().string();
            return std::nullopt;
        }
        std::string content(bytes->begin(), bytes->end());
        const std::uint64_t hash = ContentHash(content);
        items.push_back({name, std::move(content), hash});
    }
    if (ec) {
        error = "cannot read the folder " + dir + ": " + ec.message();
        return std::nullopt;
    }
    // Directory order is unspecified; sorting gives the same list for the same folder.
    std::sort(items.begin(), items.end(), [](const VdirItem& a, const VdirItem& b) { return a.name < b.name; });
    return items;
}

NewItemName FreshItemName(std::string_view extension) {
    static std::mt19937_64 random(std::random_device{}());
    const std::uint64_t a = random(), b = random();
    char uid[48];
    // A random version 4 UUID: the fixed 4 is the version, and the mask with 0x8000 makes the
    // fourth group 8000 to bfff. The folder is not checked; uniqueness rests on the 122 random
    // bits. Its 36 characters and the terminator fit in `uid`.
    std::snprintf(uid, sizeof uid, "%08llx-%04llx-4%03llx-%04llx-%012llx",
                  static_cast<unsigned long long>(a >> 32), static_cast<unsigned long long>((a >> 16) & 0xFFFF),
                  static_cast<unsigned long long>(a & 0xFFF),
                  static_cast<unsigned long long>(0x8000 | ((b >> 48) & 0x3FFF)),
                  static_cast<unsigned long long>(b & 0xFFFFFFFFFFFFull));
    return {uid, std::string(uid) + std::string(extension)};
}

}  // namespace vantory::datatool
