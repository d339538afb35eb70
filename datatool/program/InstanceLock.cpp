#include "datatool/program/InstanceLock.h"

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <optional>
#include <pwd.h>
#include <signal.h>
#include <sstream>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <thread>
#include <vector>

namespace vantory::datatool {
namespace {

namespace fs = std::filesystem;

std::string TempPath() {
    const char* tmp = std::getenv("TMPDIR");
    std::string dir = tmp && *tmp ? tmp : "/tmp";
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    return dir;
}

bool IsPrivateDirectory(const std::string& dir) {
    struct stat st {};
    return ::stat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() &&
           (st.st_mode & 07777) == 0700;
}

// Made when missing, and only this user's directory counts.
bool MakePrivateDirectory(const std::string& dir) {
    if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) return false;
    struct stat st {};
    if (::stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) return false;
    return (st.st_mode & 07777) == 0700 || ::chmod(dir.c_str(), 0700) == 0;
}

std::string UserName() {
    const uid_t uid = ::geteuid();
    std::vector<char> buffer(4096);
    passwd entry {};
    passwd* found = nullptr;
    if (::getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) == 0 && found) return found->pw_name;
    return std::to_string(uid);
}

std::string FirstLine(const std::string& path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    return line;
}

std::string HostName() {
    char name[256] = {};
    return ::gethostname(name, sizeof name - 1) == 0 ? name : "";
}

std::string ProcessName(long pid) {
    std::error_code ec;
    std::string exe = fs::read_symlink("/proc/" + std::to_string(pid) + "/exe", ec).filename().string();
    const std::string deleted = " (deleted)";
    if (exe.size() > deleted.size() && exe.compare(exe.size() - deleted.size(), deleted.size(), deleted) == 0)
        exe.resize(exe.size() - deleted.size());
    return ec ? std::string() : exe;
}

std::string LockContents() {
    const long pid = ::getpid();
    std::string machine = FirstLine("/etc/machine-id");
    if (machine.empty()) machine = FirstLine("/var/lib/dbus/machine-id");
    return std::to_string(pid) + "\n" + ProcessName(pid) + "\n" + HostName() + "\n" + machine + "\n" +
           FirstLine("/proc/sys/kernel/random/boot_id") + "\n";
}

bool SetNativeLocks(int fd) {
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    return ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fcntl(fd, F_SETLK, &lock) != -1;
}

struct LockInfo {
    long pid = 0;
    std::string process;
    std::string host;
};

std::optional<LockInfo> ReadLockInfo(const std::string& path) {
    std::ifstream in(path);
    LockInfo info;
    std::string pid;
    if (!std::getline(in, pid)) return std::nullopt;
    std::getline(in, info.process);
    std::getline(in, info.host);
    char* end = nullptr;
    info.pid = std::strtol(pid.c_str(), &end, 10);
    if (pid.empty() || *end != '\0' || info.pid <= 0) return std::nullopt;
    return info;
}

// Whether the process a lock names still runs, judged as QLockFile judges it.
bool HolderRuns(const LockInfo& info) {
    if (!info.host.empty() && info.host != HostName()) return true;  // another machine's lock stays
    if (::kill(static_cast<pid_t>(info.pid), 0) == -1 && errno == ESRCH) return false;
    const std::string running = ProcessName(info.pid);
    return running.empty() || fs::path(info.process).filename() == running;
}

// Whether another open file holds the lock file's flock: the copy that made
// it, before it has written its lines, or one that is removing it.
bool HeldByAnother(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool held = ::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return held;
}

// vantory-data's own imports take the lock too; they are not the desktop.
bool IsAnImport(const LockInfo& info) { return fs::path(info.process).filename() == "vantory-data"; }

// Whether process `pid` works in the current directory; true when that
// cannot be told, so that doubt refuses.
bool WorksHere(long pid) {
    std::error_code ec;
    const auto theirs = fs::read_symlink("/proc/" + std::to_string(pid) + "/cwd", ec);
    if (ec) return true;
    const auto ours = fs::current_path(ec);
    if (ec) return true;
    return fs::equivalent(theirs, ours, ec) || ec;
}

}  // namespace

std::string UserRuntimeDirectory() {
    const char* xdg = std::getenv("XDG_RUNTIME_DIR");
    if (xdg && *xdg && IsPrivateDirectory(xdg)) return xdg;
    const std::string fallback = TempPath() + "/runtime-" + UserName();
    if (MakePrivateDirectory(fallback)) return fallback;
    const std::string own = TempPath() + "/vantory-" + std::to_string(::getuid());
    std::error_code ec;
    fs::create_directories(own, ec);
    return own;
}

InstanceLock::InstanceLock(std::string directory) : directory_(std::move(directory)) {}

InstanceLock::~InstanceLock() { Release(); }

std::string InstanceLock::LockPath() const {
    return (directory_.empty() ? UserRuntimeDirectory() : directory_) + "/vantory-desktop.lock";
}

LockOutcome InstanceLock::Acquire() {
    if (fd_ >= 0) return LockOutcome::Held;
    const std::string path = LockPath();
    // A lock just made and not yet written, or another import in this
    // folder, is waited for a while: both end soon.
    constexpr auto kPause = std::chrono::milliseconds(10);
    constexpr int kAttempts = 500;
    LockOutcome outcome = LockOutcome::ImportRuns;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        if (attempt > 0) std::this_thread::sleep_for(kPause);
        const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            SetNativeLocks(fd);
            const std::string contents = LockContents();
            if (::write(fd, contents.data(), contents.size()) != static_cast<ssize_t>(contents.size())) {
                ::unlink(path.c_str());
                ::close(fd);
                return LockOutcome::Unavailable;
            }
            ::fdatasync(fd);
            fd_ = fd;
            return LockOutcome::Held;
        }
        if (errno != EEXIST) return LockOutcome::Unavailable;
        const std::optional<LockInfo> info = ReadLockInfo(path);
        if (info && HolderRuns(*info)) {
            holderPid_ = info->pid;
            if (!WorksHere(info->pid)) return LockOutcome::DesktopElsewhere;
            if (!IsAnImport(*info)) return LockOutcome::DesktopRuns;
            outcome = LockOutcome::ImportRuns;
            continue;
        }
        if (!info && HeldByAnother(path)) continue;  // its maker is still writing it
        // A lock left by a copy that is gone: removed only under its own
        // locks, so a holder that still has it open keeps it.
        const int stale = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
        if (stale < 0) continue;
        if (SetNativeLocks(stale)) ::unlink(path.c_str());
        ::close(stale);
        outcome = LockOutcome::DesktopRuns;
    }
    return outcome;
}

void InstanceLock::Release() {
    if (fd_ < 0) return;
    ::unlink(LockPath().c_str());
    ::close(fd_);
    fd_ = -1;
}

std::string InstanceLock::Holder() const {
    return holderPid_ > 0 ? "process " + std::to_string(holderPid_) : std::string();
}

}  // namespace vantory::datatool
