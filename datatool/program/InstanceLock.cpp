#include "datatool/program/InstanceLock.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace vantory::datatool {
namespace {

// As platform::SingleInstance finds it (tests compare the two paths).
QString UserRuntimeDirectory() {
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty()) dir = QDir::tempPath() + QStringLiteral("/vantory-%1").arg(getuid());
    QDir().mkpath(dir);
    return dir;
}

// Whether process `pid` works in the current directory; true when that
// cannot be told, so that doubt refuses.
bool WorksHere(qint64 pid) {
    std::error_code ec;
    const auto theirs = std::filesystem::read_symlink("/proc/" + std::to_string(pid) + "/cwd", ec);
    if (ec) return true;
    const auto ours = std::filesystem::current_path(ec);
    if (ec) return true;
    return std::filesystem::equivalent(theirs, ours, ec) || ec;
}

}  // namespace

InstanceLock::InstanceLock(const QString& directory)
    : path_((directory.isEmpty() ? UserRuntimeDirectory() : directory) + QStringLiteral("/vantory-desktop.lock")) {}

InstanceLock::~InstanceLock() { Release(); }

LockOutcome InstanceLock::Acquire() {
    auto lock = std::make_unique<QLockFile>(path_);
    lock->setStaleLockTime(0);
    if (lock->tryLock(0)) {
        lock_ = std::move(lock);
        return LockOutcome::Held;
    }
    if (lock->error() != QLockFile::LockFailedError) return LockOutcome::Unavailable;
    QString host, app;
    if (!lock->getLockInfo(&holderPid_, &host, &app)) holderPid_ = 0;
    return holderPid_ > 0 && !WorksHere(holderPid_) ? LockOutcome::DesktopElsewhere : LockOutcome::DesktopRuns;
}

void InstanceLock::Release() {
    if (lock_) lock_->unlock();
    lock_.reset();
}

std::string InstanceLock::Holder() const {
    return holderPid_ > 0 ? "process " + std::to_string(holderPid_) : std::string();
}

}  // namespace vantory::datatool
