/*
 * Checks the lock that lets one copy of the program run per directory, and how a refused copy
 * makes the running one come forward. Two SingleInstance objects in one process stand for two
 * copies; a forked child stands for one that crashed. Each fixture test has its own temporary
 * directory, so a copy really running on the machine does not interfere.
 */
#include "platform/MessageBox.h"
#include "platform/SingleInstance.h"

#include "tests/support/TempDir.h"

#include <QCoreApplication>
#include <QFile>
#include <QLockFile>
#include <QTest>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vantory::platform {
namespace {

class SingleInstanceTest : public ::testing::Test {
protected:
    vantory::testing::TempDir dir;
    QString Directory() const { return QString::fromStdString(dir.path()); }
};

TEST_F(SingleInstanceTest, SecondCopyIsRefusedUntilTheFirstEnds) {
    auto first = std::make_unique<SingleInstance>(SingleInstance::kDefaultName, Directory());
    ASSERT_TRUE(first->TryAcquire());
    EXPECT_TRUE(first->TryAcquire());  // asking again keeps it

    SingleInstance second(SingleInstance::kDefaultName, Directory());
    EXPECT_FALSE(second.TryAcquire());
    EXPECT_FALSE(second.IsHeld());

    // Destroying the holder must release the lock, and the object refused before can then take it
    // without being rebuilt.
    first.reset();
    EXPECT_TRUE(second.TryAcquire());
}

TEST_F(SingleInstanceTest, LockOfACrashedCopyIsTakenOver) {
    SingleInstance probe(SingleInstance::kDefaultName, Directory());
    const QString lockPath = probe.LockPath();
    // A child process takes the lock and dies without releasing it.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        QLockFile lock(lockPath);
        // _exit skips destructors, so QLockFile does not remove its file and the lock stays as
        // after a crash. The exit code tells the parent whether the lock was taken.
        _exit(lock.tryLock(0) ? 0 : 1);
    }
    int status = 0;
    // The child must be reaped before the takeover: an unreaped zombie still counts as an existing
    // process, and the lock would look held.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_EQ(WEXITSTATUS(status), 0);
    ASSERT_TRUE(QFile::exists(lockPath));

    EXPECT_TRUE(probe.TryAcquire());
}

TEST_F(SingleInstanceTest, SecondCopyAsksTheFirstToRaiseAndTellsTheUser) {
    SingleInstance first(SingleInstance::kDefaultName, Directory());
    ASSERT_TRUE(first.TryAcquire());
    int raised = 0;
    QObject::connect(&first, &SingleInstance::raiseRequested, &first, [&] { ++raised; });

    SingleInstance second(SingleInstance::kDefaultName, Directory());
    ASSERT_FALSE(second.TryAcquire());
    // The recorder must exist before the refusal, whose message box it records.
    MessageBoxRecorder recorder;
    EXPECT_EQ(second.RefuseSecondCopy(), 1);
    // The request reaches the first copy through the event loop, so the test has to run it, for
    // two seconds at most.
    EXPECT_TRUE(QTest::qWaitFor([&] { return raised != 0; }, 2000));
    EXPECT_EQ(raised, 1);

    ASSERT_EQ(recorder.Messages().size(), 1u);
    const RecordedMessage& box = recorder.Messages()[0];
    EXPECT_EQ(box.text, QStringLiteral("VANTORY SOFTWARE - Desktop is already running"));
    EXPECT_EQ(box.caption, QStringLiteral("Already Running"));
    EXPECT_EQ(box.icon, MessageIcon::Information);
    EXPECT_EQ(box.buttons, MessageButtons::Ok);
}

TEST(SingleInstance, LockThatCannotBeMadeDoesNotRefuseTheStart) {
    SingleInstance instance(SingleInstance::kDefaultName, QStringLiteral("/proc/vantory-no-such-dir"));
    // True here means the program may start, not that it holds the lock; only IsHeld tells the two
    // apart.
    EXPECT_TRUE(instance.TryAcquire());
    EXPECT_FALSE(instance.IsHeld());
}

TEST_F(SingleInstanceTest, NoRunningCopyToAsk) {
    SingleInstance lonely(SingleInstance::kDefaultName, Directory());
    EXPECT_FALSE(lonely.AskRunningCopyToRaise());
}

}  // namespace
}  // namespace vantory::platform
