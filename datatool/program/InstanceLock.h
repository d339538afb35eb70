#pragma once
// The desktop program's single-instance lock (platform/SingleInstance.h),
// taken the way its QLockFile takes it, without Qt: the file
// "vantory-desktop.lock" in the user's runtime directory, made with
// O_CREAT | O_EXCL, held under flock and fcntl locks, holding the lines
//   pid, process name, host name, machine id, boot id
// and taken over only when the process it names is gone (never by age).
// A desktop program that holds it but works in another data folder (its
// working directory) does not stop an import here: no second copy can
// start meanwhile, and the running one never opens this folder.

#include "datatool/commands/WriteLock.h"

#include <string>

namespace vantory::datatool {

class InstanceLock final : public WriteLock {
public:
    // `directory` empty: the user's runtime directory, found as Qt finds it.
    explicit InstanceLock(std::string directory = {});
    ~InstanceLock() override;
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    LockOutcome Acquire() override;
    void Release() override;
    std::string Holder() const override;

    std::string LockPath() const;

private:
    std::string directory_;
    int fd_ = -1;
    long holderPid_ = 0;
};

// Qt's runtime location on Linux: $XDG_RUNTIME_DIR when it is a directory of
// this user with mode 0700, else <temp>/runtime-<user>, made 0700 if missing;
// "<temp>/vantory-<uid>" when neither can be had (as SingleInstance does).
std::string UserRuntimeDirectory();

}  // namespace vantory::datatool
