// vantory-data and the desktop program take one and the same lock.

#include "datatool/program/InstanceLock.h"

#include "platform/SingleInstance.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace vantory::datatool {
namespace {

TEST(InstanceLockTest, IsTheDesktopsLockFile) {
    const platform::SingleInstance desktop;
    EXPECT_EQ(InstanceLock().LockPath(), desktop.LockPath());
}

TEST(InstanceLockTest, EachRefusesWhileTheOtherHoldsIt) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    {
        platform::SingleInstance desktop(platform::SingleInstance::kDefaultName, dir.path());
        ASSERT_TRUE(desktop.TryAcquire());
        InstanceLock tool(dir.path());
        // The desktop here is this very process, so it works in this folder.
        EXPECT_EQ(tool.Acquire(), LockOutcome::DesktopRuns);
        EXPECT_EQ(tool.Holder(), "process " + std::to_string(QCoreApplication::applicationPid()));
    }
    InstanceLock tool(dir.path());
    ASSERT_EQ(tool.Acquire(), LockOutcome::Held);
    EXPECT_FALSE(platform::SingleInstance(platform::SingleInstance::kDefaultName, dir.path()).TryAcquire());
    tool.Release();
    EXPECT_TRUE(platform::SingleInstance(platform::SingleInstance::kDefaultName, dir.path()).TryAcquire());
}

}  // namespace
}  // namespace vantory::datatool
