// vantory-data and the desktop program take one and the same lock: the same
// file, and each side reads the other's as held.

#include "datatool/program/InstanceLock.h"

#include "platform/SingleInstance.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <thread>
#include <optional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vantory::datatool {
namespace {

// Sets an environment variable for one scope and puts the earlier state back at its end, also when
// a failed ASSERT leaves the test early.
class ScopedEnvironment final {
public:
    ScopedEnvironment(const char* name, const std::string& value) : name_(name) {
        // The old value is copied before setenv runs, because setenv may invalidate the pointer
        // getenv returned.
        if (const char* old = std::getenv(name)) old_ = old;
        ::setenv(name, value.c_str(), 1);
    }
    ~ScopedEnvironment() {
        if (old_) ::setenv(name_, old_->c_str(), 1);
        else ::unsetenv(name_);
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    // Only the pointer is kept, so the name must outlive the object. The string literals used here
    // do.
    const char* name_;
    // Empty means the variable was not set at all. The destructor then unsets it, which is not the
    // same as setting it to an empty text.
    std::optional<std::string> old_;
};

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Checks that the two sides agree on the path, not which path it is. The cases are a private
// directory, one open to others, one that is not there yet but can be made, and one whose parent
// does not exist.
TEST(InstanceLockTest, IsTheDesktopsLockFileWhereverTheRuntimeDirectoryIs) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string good = dir.path().toStdString() + "/good", loose = dir.path().toStdString() + "/loose";
    ASSERT_EQ(::mkdir(good.c_str(), 0700), 0);
    ASSERT_EQ(::mkdir(loose.c_str(), 0755), 0);
    // Keeps a fallback to the temporary directory, should either side take one, inside this test's
    // own folder.
    ScopedEnvironment tmp("TMPDIR", dir.path().toStdString());
    for (const std::string& runtime : {good, loose, good + "/made", std::string("/nonexistent/runtime")}) {
        ScopedEnvironment xdg("XDG_RUNTIME_DIR", runtime);
        // Asked both ways round, since either may make a directory on the way.
        EXPECT_EQ(Q(InstanceLock().LockPath()), platform::SingleInstance().LockPath()) << runtime;
        EXPECT_EQ(platform::SingleInstance().LockPath(), Q(InstanceLock().LockPath())) << runtime;
    }
}

TEST(InstanceLockTest, EachRefusesWhileTheOtherHoldsIt) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string folder = dir.path().toStdString();
    {
        // The lock lasts as long as this object. The enclosing block ends its life, so that the
        // tool can take the lock afterwards.
        platform::SingleInstance desktop(platform::SingleInstance::kDefaultName, dir.path());
        ASSERT_TRUE(desktop.TryAcquire());
        InstanceLock tool(folder);
        // The desktop here is this very process, so it works in this folder.
        EXPECT_EQ(tool.Acquire(), LockOutcome::DesktopRuns);
        // Both locks live in one process here, so the holder the tool reads from the file is this
        // process itself.
        EXPECT_EQ(tool.Holder(), "process " + std::to_string(QCoreApplication::applicationPid()));
    }
    InstanceLock tool(folder);
    ASSERT_EQ(tool.Acquire(), LockOutcome::Held);
    // The temporary object dies with the statement. In the last line of this test that also gives
    // the lock back.
    EXPECT_FALSE(platform::SingleInstance(platform::SingleInstance::kDefaultName, dir.path()).TryAcquire());
    tool.Release();
    EXPECT_FALSE(QFile::exists(Q(tool.LockPath())));
    EXPECT_TRUE(platform::SingleInstance(platform::SingleInstance::kDefaultName, dir.path()).TryAcquire());
}

// A child that has ended and been waited for supplies a process number that no longer belongs to a
// running process.
TEST(InstanceLockTest, BothTakeOverALockLeftByACopyThatIsGone) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const pid_t child = ::fork();
    // _exit skips the exit handlers and buffers the child inherited from the test program.
    if (child == 0) ::_exit(0);
    ASSERT_GT(child, 0);
    ::waitpid(child, nullptr, 0);
    // Writes the lock file by hand, with the dead child's number as its first line, and closes it
    // without holding any lock.
    const auto leaveStaleLock = [&] {
        QFile file(dir.path() + QStringLiteral("/vantory-desktop.lock"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::number(child) + "\nvantory-desktop\n\n");
    };
    leaveStaleLock();
    InstanceLock tool(dir.path().toStdString());
    EXPECT_EQ(tool.Acquire(), LockOutcome::Held);
    tool.Release();
    // The file must be made again, because the tool's Release removed the first one.
    leaveStaleLock();
    EXPECT_TRUE(platform::SingleInstance(platform::SingleInstance::kDefaultName, dir.path()).TryAcquire());
}

TEST(InstanceLockTest, ALockFileStillBeingWrittenIsWaitedForNotTakenForTheDesktops) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string path = dir.path().toStdString() + "/vantory-desktop.lock";
    // Another import has made the file and holds its lock, but has not written
    // its lines yet; it ends a moment later.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL, 0666);
    ASSERT_GE(fd, 0);
    // flock belongs to the open file description, so this lock also stands against a second open
    // of the file within the same process.
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    // The file is unlinked before the descriptor is closed. The other order would leave an empty,
    // unlocked file at the path for a moment.
    std::thread other([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        ::unlink(path.c_str());
        ::close(fd);
    });
    InstanceLock tool(dir.path().toStdString());
    EXPECT_EQ(tool.Acquire(), LockOutcome::Held);
    // The thread uses path and fd by reference, and a std::thread must be joined before it is
    // destroyed.
    other.join();
}

}  // namespace
}  // namespace vantory::datatool
