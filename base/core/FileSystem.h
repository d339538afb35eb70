#pragma once
// The file operations every data store is built from. Each call opens the
// file, does its work and closes it again: nothing is ever held open.
// Paths are plain names in the working directory or any path the user chose.
//
// Tests replace the active file system (ScopedFileSystem) with one that fails
// part-way, so the "write failed after open" paths are exercised for real.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace vantory {

using Bytes = std::vector<std::uint8_t>;

enum class IoStatus {
    Ok,
    OpenFailed,   // the file could not be opened (or created)
    ReadFailed,   // opened, but reading failed
    WriteFailed,  // opened, but not every byte reached the file or the disk
};

class FileSystem {
public:
    virtual ~FileSystem() = default;

    virtual bool Exists(const std::string& path) = 0;
    // Whether `path` exists and is not marked read-only. Whole-file writes
    // go through a side file and a rename, which would pass over a
    // read-only file that an in-place update ("r+b") could not open; a
    // writer that stands for such an update asks this first.
    virtual bool IsWritable(const std::string& path) = 0;
    // Whole content; nullopt when the file cannot be opened or read.
    virtual std::optional<Bytes> ReadAll(const std::string& path) = 0;
    // At most `size` bytes from `offset` (fewer at the end of the file);
    // nullopt when the file cannot be opened or read.
    virtual std::optional<Bytes> ReadAt(const std::string& path, std::uint64_t offset,
                                        std::size_t size) = 0;
    // Writes into an existing file at `offset` ("r+b": never creates) and
    // flushes it to disk. A failed write never leaves the file longer than
    // it was before the call.
    virtual IoStatus WriteAt(const std::string& path, std::uint64_t offset,
                             std::span<const std::uint8_t> data) = 0;
    // Creates or truncates `path`, writes `data` and flushes it to disk. A
    // new file gets the mode the umask leaves; an existing one keeps its own.
    virtual IoStatus WriteNew(const std::string& path, std::span<const std::uint8_t> data) = 0;
    // Makes `path` an empty file with the permission bits of `model` and,
    // where the process may set them, its owner and group, before anything
    // is written into it: a file that takes `model`'s place is never open to
    // more people than `model` was. True without making anything when
    // `model` does not exist. The default is for doubles without modes.
    virtual bool CreateLike(const std::string& model, const std::string& path) {
        (void)model;
        (void)path;
        return true;
    }
    virtual bool Remove(const std::string& path) = 0;  // true also when it did not exist
    virtual bool Rename(const std::string& from, const std::string& to) = 0;
    // A second name for the same file; false where links are not supported.
    virtual bool Link(const std::string& existing, const std::string& newName) = 0;
};

// The file system in use: the real one unless a test installed another.
FileSystem& Files();

// Installs a file system for the lifetime of this object (tests only).
class ScopedFileSystem {
public:
    explicit ScopedFileSystem(FileSystem& replacement);
    ~ScopedFileSystem();
    ScopedFileSystem(const ScopedFileSystem&) = delete;
    ScopedFileSystem& operator=(const ScopedFileSystem&) = delete;

private:
    FileSystem* previous_;
};

// POSIX implementation; public so that test doubles can derive from it.
class PosixFileSystem : public FileSystem {
public:
    bool Exists(const std::string& path) override;
    bool IsWritable(const std::string& path) override;
    std::optional<Bytes> ReadAll(const std::string& path) override;
    std::optional<Bytes> ReadAt(const std::string& path, std::uint64_t offset,
                                std::size_t size) override;
    IoStatus WriteAt(const std::string& path, std::uint64_t offset,
                     std::span<const std::uint8_t> data) override;
    IoStatus WriteNew(const std::string& path, std::span<const std::uint8_t> data) override;
    bool CreateLike(const std::string& model, const std::string& path) override;
    bool Remove(const std::string& path) override;
    bool Rename(const std::string& from, const std::string& to) override;
    bool Link(const std::string& existing, const std::string& newName) override;
};

// Replaces the whole content of `path` so that a crash at any moment leaves
// either the old or the new content under that name: the data goes to a
// side file which is flushed and then renamed over `path`. The file keeps its
// permission bits, owner and group (CreateLike).
IoStatus ReplaceFile(const std::string& path, std::span<const std::uint8_t> data);

// Read-modify-write of a whole file that must already exist: `change` edits
// the content in place and says whether to store it (by ReplaceFile).
//   OpenFailed   missing (nothing is created) or read-only
//   ReadFailed   it could not be read
//   WriteFailed  the new content could not be stored; the old one stands
//   Ok           stored, or `change` asked for no write
IoStatus RewriteFile(const std::string& path, const std::function<bool(Bytes&)>& change);

// Installs a freshly written and flushed work file as the data file and keeps
// the old data file as the previous generation (with the data file's access):
//   previous := old data file, data file := work file, work file gone.
// The data file's name never stands empty in between, and a crash at any
// moment leaves the previous generation whole: the old data file is copied
// beside it first, and that copy renamed into place after the work file.
IoStatus InstallWorkFile(const std::string& dataFile, const std::string& workFile,
                         const std::string& previousFile);

// The whole of a removal: writes `content` as the work file, flushed, then
// installs it as above; the work file takes the data file's access. On failure
// the work file is gone again and the data file stands as it was.
IoStatus WriteAndInstallWorkFile(const std::string& dataFile, const std::string& workFile,
                                 const std::string& previousFile,
                                 std::span<const std::uint8_t> content);

}  // namespace vantory
