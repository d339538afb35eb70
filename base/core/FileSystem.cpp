#include "base/core/FileSystem.h"

#include <cerrno>
#include <filesystem>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vantory {
namespace {

PosixFileSystem realFileSystem;
FileSystem* current = &realFileSystem;

// Closes the descriptor however the function using it returns.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // Closing can report a delayed write error; callers that wrote must ask.
    bool close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

bool WriteFully(int fd, std::uint64_t offset, std::span<const std::uint8_t> data) {
    std::size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::pwrite(fd, data.data() + done, data.size() - done,
                                   static_cast<off_t>(offset + done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

std::optional<Bytes> ReadFrom(int fd, std::uint64_t offset, std::size_t size) {
    Bytes out(size);
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::pread(fd, out.data() + done, size - done,
                                  static_cast<off_t>(offset + done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::nullopt;
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    out.resize(done);
    return out;
}

// A name beside `path` that no file has yet, so the side file never
// overwrites something of the user's (an export may go to any folder).
std::string FreeSideName(FileSystem& fs, const std::string& path) {
    const std::string base = path + ".new";
    std::string side = base;
    for (int n = 1; fs.Exists(side); ++n) {
        side = base;
        side.append(std::to_string(n));
    }
    return side;
}

// Replacing a symbolic link's target, not the link: the user chose the name.
std::string ResolvedTarget(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::is_symlink(path, ec)) return path;
    const auto target = std::filesystem::weakly_canonical(path, ec);
    return ec ? path : target.string();
}

// After a rename the directory entry must reach the disk too.
void SyncDirectoryOf(const std::string& path) {
    std::filesystem::path dir = std::filesystem::path(path).parent_path();
    std::error_code ec;
    if (dir.empty()) dir = std::filesystem::current_path(ec);
    Descriptor fd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.valid()) ::fsync(fd.get());
}

}  // namespace

FileSystem& Files() { return *current; }

ScopedFileSystem::ScopedFileSystem(FileSystem& replacement) : previous_(current) {
    current = &replacement;
}
ScopedFileSystem::~ScopedFileSystem() { current = previous_; }

bool PosixFileSystem::Exists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

bool PosixFileSystem::IsWritable(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && (st.st_mode & S_IWUSR) != 0;
}

std::optional<Bytes> PosixFileSystem::ReadAll(const std::string& path) {
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd.valid()) return std::nullopt;
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) return std::nullopt;
    Bytes out;
    auto head = ReadFrom(fd.get(), 0, static_cast<std::size_t>(st.st_size));
    if (!head) return std::nullopt;
    out = std::move(*head);
    // The file may have grown since fstat; take the rest too.
    for (;;) {
        auto more = ReadFrom(fd.get(), out.size(), 65536);
        if (!more) return std::nullopt;
        if (more->empty()) break;
        out.insert(out.end(), more->begin(), more->end());
    }
    return out;
}

std::optional<Bytes> PosixFileSystem::ReadAt(const std::string& path, std::uint64_t offset,
                                             std::size_t size) {
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd.valid()) return std::nullopt;
    return ReadFrom(fd.get(), offset, size);
}

IoStatus PosixFileSystem::WriteAt(const std::string& path, std::uint64_t offset,
                                  std::span<const std::uint8_t> data) {
    Descriptor fd(::open(path.c_str(), O_RDWR | O_CLOEXEC));
    if (!fd.valid()) return IoStatus::OpenFailed;
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) return IoStatus::WriteFailed;
    const auto oldSize = static_cast<std::uint64_t>(st.st_size);
    const bool ok = WriteFully(fd.get(), offset, data) && ::fsync(fd.get()) == 0;
    if (!ok) {
        if (offset + data.size() > oldSize) {
            // Never leave a half record hanging past the old end.
            [[maybe_unused]] const int rc = ::ftruncate(fd.get(), static_cast<off_t>(oldSize));
        }
        return IoStatus::WriteFailed;
    }
    return fd.close() ? IoStatus::Ok : IoStatus::WriteFailed;
}

IoStatus PosixFileSystem::WriteNew(const std::string& path, std::span<const std::uint8_t> data) {
    Descriptor fd(::open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
    if (!fd.valid()) return IoStatus::OpenFailed;
    if (!WriteFully(fd.get(), 0, data) || ::fsync(fd.get()) != 0) return IoStatus::WriteFailed;
    return fd.close() ? IoStatus::Ok : IoStatus::WriteFailed;
}

// Made private first, then given the owner (where permitted: only root may
// give a file away, a member of both groups may change its group) and then
// the bits, as a change of owner clears the set-id bits.
bool PosixFileSystem::CreateLike(const std::string& model, const std::string& path) {
    struct stat st {};
    if (::stat(model.c_str(), &st) != 0) return errno == ENOENT;
    Descriptor fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
    if (!fd.valid()) return false;
    if (::fchown(fd.get(), st.st_uid, st.st_gid) != 0) {
        if (errno != EPERM) return false;
        if (::fchown(fd.get(), static_cast<uid_t>(-1), st.st_gid) != 0 && errno != EPERM) return false;
    }
    if (::fchmod(fd.get(), st.st_mode & 07777) != 0) return false;
    return fd.close();
}

bool PosixFileSystem::Remove(const std::string& path) {
    return ::unlink(path.c_str()) == 0 || errno == ENOENT;
}

bool PosixFileSystem::Rename(const std::string& from, const std::string& to) {
    if (::rename(from.c_str(), to.c_str()) != 0) return false;
    SyncDirectoryOf(to);
    return true;
}

bool PosixFileSystem::Link(const std::string& existing, const std::string& newName) {
    return ::link(existing.c_str(), newName.c_str()) == 0;
}

IoStatus ReplaceFile(const std::string& name, std::span<const std::uint8_t> data) {
    FileSystem& fs = Files();
    const std::string path = ResolvedTarget(name);
    const std::string side = FreeSideName(fs, path);
    const IoStatus written = fs.CreateLike(path, side) ? fs.WriteNew(side, data) : IoStatus::OpenFailed;
    if (written != IoStatus::Ok) {
        fs.Remove(side);
        return written;
    }
    if (!fs.Rename(side, path)) {
        fs.Remove(side);
        return IoStatus::WriteFailed;
    }
    return IoStatus::Ok;
}

IoStatus RewriteFile(const std::string& path, const std::function<bool(Bytes&)>& change) {
    FileSystem& fs = Files();
    if (!fs.IsWritable(path)) return IoStatus::OpenFailed;
    std::optional<Bytes> content = fs.ReadAll(path);
    if (!content) return IoStatus::ReadFailed;
    if (!change(*content)) return IoStatus::Ok;
    return ReplaceFile(path, *content);
}

IoStatus InstallWorkFile(const std::string& dataFile, const std::string& workFile,
                         const std::string& previousFile) {
    FileSystem& fs = Files();
    // The previous generation is a copy of its own, renamed into place only
    // after the data file: a second name of the data file, left by a crash
    // before the work file's rename, would change with every in-place write.
    std::optional<std::string> side;
    if (auto old = fs.ReadAll(dataFile)) {
        side = FreeSideName(fs, previousFile);
        if (!fs.CreateLike(dataFile, *side) || fs.WriteNew(*side, *old) != IoStatus::Ok) {
            fs.Remove(*side);
            return IoStatus::WriteFailed;
        }
    }
    if (!fs.Rename(workFile, dataFile)) {
        if (side) fs.Remove(*side);
        return IoStatus::WriteFailed;
    }
    // The data file is in place; a previous generation that cannot follow
    // stays the one before.
    if (!side) {
        fs.Remove(previousFile);
    } else if (!fs.Rename(*side, previousFile)) {
        fs.Remove(*side);
    }
    return IoStatus::Ok;
}

IoStatus WriteAndInstallWorkFile(const std::string& dataFile, const std::string& workFile,
                                 const std::string& previousFile,
                                 std::span<const std::uint8_t> content) {
    FileSystem& fs = Files();
    IoStatus status = fs.CreateLike(dataFile, workFile) ? fs.WriteNew(workFile, content) : IoStatus::OpenFailed;
    if (status == IoStatus::Ok) status = InstallWorkFile(dataFile, workFile, previousFile);
    if (status != IoStatus::Ok) fs.Remove(workFile);
    return status;
}

}  // namespace vantory
