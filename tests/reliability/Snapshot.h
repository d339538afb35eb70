#pragma once
// The files of one directory and its folders, by their path below it, as a
// later start would find them.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace vantory::reliability {

struct FileState {
    std::vector<std::uint8_t> bytes;
    std::uint64_t inode = 0;
    bool operator==(const FileState& other) const { return bytes == other.bytes; }
};

using Snapshot = std::map<std::string, FileState>;

Snapshot TakeSnapshot(const std::string& dir);
// Empties `dir` and writes the files of `snapshot` into it.
void RestoreSnapshot(const std::string& dir, const Snapshot& snapshot);
// The state of `name`, or nullopt when the file is absent.
std::optional<FileState> Find(const Snapshot& snapshot, const std::string& name);

}  // namespace vantory::reliability
