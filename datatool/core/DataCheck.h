#pragma once
// The check of a data folder (the working directory): every data file is
// read whole through Files() and described — its size, its whole records,
// a trailing piece, texts without a terminator, values out of range, notes
// on the same date. Nothing is written.

#include <cstdint>
#include <string>
#include <vector>

namespace vantory::datatool {

struct Finding {
    std::string where;  // "record 3", "offset 84"; empty for the whole file
    std::string what;

    bool operator==(const Finding&) const = default;
};

enum class FileState { Present, Missing, Unreadable };

struct FileCheck {
    std::string name;  // "pelmosee"
    std::string role;  // "contacts"
    FileState state = FileState::Present;
    std::uint64_t size = 0;
    std::uint64_t records = 0;   // whole records; 1 or 0 for a one-block file
    std::uint64_t trailing = 0;  // bytes after the last whole record or block
    std::vector<Finding> findings;
};

struct CheckReport {
    std::vector<FileCheck> files;

    // 0 clean, 1 something found (a missing file counts, except the saved
    // puzzle, which the puzzle window makes), 2 a file could not be read.
    int ExitStatus() const;
};

CheckReport CheckDataFolder();

}  // namespace vantory::datatool
