#pragma once
// Every write path of the stores, as the reliability checks run them: each
// runs in the current directory against the real file system and says
// whether it reported success, with the message it would show otherwise.

#include <string>
#include <vector>

namespace vantory::reliability {

struct Outcome {
    bool ok = false;
    std::string message;  // the user's message, or the status, when not ok
};

struct WritePath {
    const char* name;
    Outcome (*run)();
    // A later, unkilled operation on the same files: it must not be harmed
    // by whatever the killed run left behind.
    Outcome (*followUp)();
    bool startsEmpty = false;  // run in an empty directory (first start)
    // Brings the starting files into the state this path changes.
    Outcome (*prepare)() = nullptr;
};

const std::vector<WritePath>& WritePaths();

// Fills the current directory with the data files every path starts from:
// a first start, then more contacts and notes and a removal of each, so the
// previous generations exist, and a saved puzzle.
void MakeStartingFiles();

// A contacts export the user chose to write in the working directory.
inline constexpr char kExportFile[] = "export.txt";

// The data files a later start reads (and the export), and the previous
// generations.
inline const std::vector<std::string> kDataFiles{"pelmoset", "pelmopto", "pelmosee", "pelmotnf", "pelmopz",
                                                 kExportFile};
inline const std::vector<std::string> kPreviousFiles{"pelmos.tmp", "pelmo.tmp"};

}  // namespace vantory::reliability
