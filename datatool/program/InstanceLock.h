#pragma once
// The desktop program's single-instance lock (platform/SingleInstance.h),
// taken the same way: a QLockFile named "vantory-desktop.lock" in the
// user's runtime directory, never stale by age. QtCore is linked for this
// alone, so that both programs read and write the lock file with the same
// code. A desktop program that holds it but works in another data folder
// (its working directory) does not stop an import here.

#include "datatool/commands/WriteLock.h"

#include <QLockFile>
#include <QString>

#include <memory>

namespace vantory::datatool {

class InstanceLock final : public WriteLock {
public:
    // `directory` empty: the user's runtime directory, as the desktop's.
    explicit InstanceLock(const QString& directory = QString());
    ~InstanceLock() override;
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    LockOutcome Acquire() override;
    void Release() override;
    std::string Holder() const override;

    QString LockPath() const { return path_; }

private:
    QString path_;
    std::unique_ptr<QLockFile> lock_;
    qint64 holderPid_ = 0;
};

}  // namespace vantory::datatool
