/*
 * Copies the files of a directory tree into memory and writes such a copy back, so that a test can
 * start again from the same files. TakeSnapshot keys each regular file by its path below the
 * directory, and RestoreSnapshot joins those keys to a directory again. Only files are kept, so a
 * folder that held none does not come back.
 */
#include "Snapshot.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <sys/stat.h>

namespace vantory::reliability {

namespace fs = std::filesystem;

Snapshot TakeSnapshot(const std::string& dir) {
    Snapshot out;
    // Folders too (a sync's vdirs), their files named by their path below `dir`.
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        FileState state;
        state.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        struct stat st {};
        // The inode stays 0 when stat fails. FileState's == leaves it out, so a file replaced by
        // one with equal bytes still compares equal.
        if (::stat(entry.path().c_str(), &st) == 0) state.inode = st.st_ino;
        out[fs::relative(entry.path(), dir).string()] = std::move(state);
    }
    return out;
}

void RestoreSnapshot(const std::string& dir, const Snapshot& snapshot) {
    for (const auto& entry : fs::directory_iterator(dir)) fs::remove_all(entry.path());
    for (const auto& [name, state] : snapshot) {
        const fs::path path = fs::path(dir) / name;
        fs::create_directories(path.parent_path());
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(state.bytes.data()),
                  static_cast<std::streamsize>(state.bytes.size()));
        if (!out) throw std::runtime_error("cannot write " + name + " in " + dir);
    }
}

std::optional<FileState> Find(const Snapshot& snapshot, const std::string& name) {
    const auto it = snapshot.find(name);
    if (it == snapshot.end()) return std::nullopt;
    return it->second;
}

}  // namespace vantory::reliability
