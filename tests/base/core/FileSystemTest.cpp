/*
 * Checks the file layer that Files() gives out, and the routines that replace, rewrite or install
 * whole files, on real files in a temporary directory. Failures come from a FailingFileSystem that
 * a ScopedFileSystem puts in place for a while, or from real limits and permissions of the system.
 * The fixture takes its own reference to the layer before any of that, and reads with it what is
 * left on the disk. Most tests write small files, run one operation, and then compare both the
 * contents and the names left behind.
 */
#include "base/core/FileSystem.h"
#include "tests/support/FailingFileSystem.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vantory {
namespace {

// Builds file contents from plain numbers. Only the low eight bits of a number are kept, so values
// belong in 0 to 255.
Bytes B(std::initializer_list<int> v) {
    Bytes out;
    for (int x : v) out.push_back(static_cast<std::uint8_t>(x));
    return out;
}

class FileSystemTest : public ::testing::Test {
protected:
    testing::TempDir dir;
    // Bound when the fixture is built, before a test puts a failing layer in place, so reads
    // through it show the disk itself.
    FileSystem& fs = Files();
};

TEST_F(FileSystemTest, ReadsWholeFilesAndRanges) {
    ASSERT_EQ(fs.WriteNew("f", B({1, 2, 3, 4, 5})), IoStatus::Ok);
    EXPECT_EQ(fs.ReadAll("f"), B({1, 2, 3, 4, 5}));
    EXPECT_EQ(fs.ReadAt("f", 3, 10), B({4, 5}));  // short at the end
    // A start past the end is no error: the result is present but empty, while a missing file
    // below gives no result at all.
    EXPECT_EQ(fs.ReadAt("f", 9, 2), Bytes{});
    EXPECT_FALSE(fs.ReadAll("missing"));
    EXPECT_FALSE(fs.ReadAt("missing", 0, 1));
}

TEST_F(FileSystemTest, WriteAtNeverCreatesAndWritesInPlace) {
    EXPECT_EQ(fs.WriteAt("missing", 0, B({1})), IoStatus::OpenFailed);
    EXPECT_FALSE(fs.Exists("missing"));
    ASSERT_EQ(fs.WriteNew("f", B({1, 2, 3})), IoStatus::Ok);
    ASSERT_EQ(fs.WriteAt("f", 1, B({9})), IoStatus::Ok);
    // Offset 3 is the length of the file, so this write makes it longer, while the one at offset 1
    // only changed a byte.
    ASSERT_EQ(fs.WriteAt("f", 3, B({7, 8})), IoStatus::Ok);
    EXPECT_EQ(fs.ReadAll("f"), B({1, 9, 3, 7, 8}));
}

// Runs `write` in a child whose files may not grow past `limit` bytes (the
// kernel then stores what fits and fails the rest, as a full disk does) and
// returns the IoStatus it gave, or -1 when the child did not end normally.
int WithFileSizeLimit(rlim_t limit, const std::function<IoStatus()>& write) {
    // A child takes the limit because a lowered hard limit cannot be raised again by an ordinary
    // process, and the test program itself must go on writing.
    const pid_t pid = ::fork();
    if (pid == 0) {
        std::signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails with EFBIG instead
        const rlimit rl{limit, limit};
        // _exit leaves at once, without the exit handlers and output buffers copied from the
        // parent. A limit that could not be set shows up as 100.
        if (::setrlimit(RLIMIT_FSIZE, &rl) != 0) ::_exit(100);
        ::_exit(static_cast<int>(write()));
    }
    int status = 0;
    // A failed fork is tested first, since waitpid with -1 would wait for some other child.
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

// The real file layer on a real file that cannot take the whole write: the
// write fails part-way and the file is left as it was.
TEST_F(FileSystemTest, AWriteThatFailsPartWayLeavesTheRealFileAsItWas) {
    struct Case {
        const char* what;
        std::function<IoStatus()> write;
    };
    const Case cases[] = {
        {"append past the end", [] { return Files().WriteAt("f", 4, B({5, 6, 7, 8})); }},
        {"replace with a longer content", [] { return ReplaceFile("f", B({9, 9, 9, 9, 9, 9, 9})); }},
    };
    for (const Case& c : cases) {
        // The second round writes over the file left by the first.
        ASSERT_EQ(fs.WriteNew("f", B({1, 2, 3, 4})), IoStatus::Ok);
        // With a limit of 5 the append at offset 4 has room for one of its four bytes, and the
        // replacement for five of its seven. Both therefore fail after part of the data is
        // written.
        EXPECT_EQ(WithFileSizeLimit(5, c.write), static_cast<int>(IoStatus::WriteFailed)) << c.what;
        EXPECT_EQ(fs.ReadAll("f"), B({1, 2, 3, 4})) << c.what;
        EXPECT_FALSE(fs.Exists("f.new")) << c.what;
    }
    // Within the limit the same layer writes.
    EXPECT_EQ(WithFileSizeLimit(5, [] { return Files().WriteAt("f", 4, B({5})); }),
              static_cast<int>(IoStatus::Ok));
    // One byte at offset 4 makes the file exactly 5 long, which the limit still allows.
    EXPECT_EQ(fs.ReadAll("f"), B({1, 2, 3, 4, 5}));
}

TEST_F(FileSystemTest, ReplaceFileKeepsTheOldContentWhenTheWriteFails) {
    ASSERT_EQ(ReplaceFile("f", B({1, 2})), IoStatus::Ok);
    ASSERT_EQ(ReplaceFile("f", B({3, 4, 5})), IoStatus::Ok);
    EXPECT_EQ(fs.ReadAll("f"), B({3, 4, 5}));
    {
        testing::FailingFileSystem failing;
        ScopedFileSystem use(failing);
        // Two of the three bytes go through, so the write breaks off in the middle and not at its
        // start.
        failing.FailWritesAfter(2);
        EXPECT_EQ(ReplaceFile("f", B({6, 7, 8})), IoStatus::WriteFailed);
    }
    EXPECT_EQ(fs.ReadAll("f"), B({3, 4, 5}));
    EXPECT_FALSE(fs.Exists("f.new"));
}

TEST_F(FileSystemTest, ReplaceFileSparesOtherFilesAndFollowsLinks) {
    // The other tests look for "f.new" as a leftover of replacing "f". Here that name is already
    // taken, and the replacement must neither use nor remove it.
    ASSERT_EQ(fs.WriteNew("f.new", B({9})), IoStatus::Ok);  // a file of the user's
    ASSERT_EQ(fs.WriteNew("target", B({1})), IoStatus::Ok);
    ASSERT_EQ(::symlink("target", "link"), 0);
    ASSERT_EQ(ReplaceFile("f", B({2})), IoStatus::Ok);
    ASSERT_EQ(ReplaceFile("link", B({3})), IoStatus::Ok);
    EXPECT_EQ(fs.ReadAll("f.new"), B({9}));
    EXPECT_EQ(fs.ReadAll("f"), B({2}));
    EXPECT_EQ(fs.ReadAll("target"), B({3}));
    struct stat st {};
    // lstat looks at the link itself. stat would follow it and could not tell whether the link had
    // been replaced by a plain file.
    ASSERT_EQ(::lstat("link", &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
}

// The mode bits of every write path are held by the reliability check; here
// the owner and group, which only root may give away, and the set-id bits.
TEST_F(FileSystemTest, AReplacementKeepsTheOwnerGroupAndSpecialBits) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root gives a file to another owner";
    constexpr uid_t kOwner = 4321;
    constexpr gid_t kGroup = 4322;
    for (const char* name : {"data", "target"}) {
        ASSERT_EQ(fs.WriteNew(name, B({1})), IoStatus::Ok);
        ASSERT_EQ(::chown(name, kOwner, kGroup), 0);
        // The mode is set after the owner because chown may clear the set-id bits. 02640 is
        // set-group-id, with read and write for the owner and read for the group.
        ASSERT_EQ(::chmod(name, 02640), 0);
    }
    ASSERT_EQ(fs.WriteNew("work", B({2})), IoStatus::Ok);
    ASSERT_EQ(::symlink("target", "link"), 0);
    ASSERT_EQ(ReplaceFile("link", B({3})), IoStatus::Ok);
    ASSERT_EQ(WriteAndInstallWorkFile("data", "work", "prev", B({4})), IoStatus::Ok);
    // "prev" did not exist before, so its owner and mode must have been taken over from the old
    // "data".
    for (const char* name : {"target", "data", "prev"}) {
        SCOPED_TRACE(name);
        struct stat st {};
        ASSERT_EQ(::stat(name, &st), 0);
        EXPECT_EQ(st.st_uid, kOwner);
        EXPECT_EQ(st.st_gid, kGroup);
        // The mask drops the file type, which st_mode holds as well.
        EXPECT_EQ(st.st_mode & 07777, 02640u);
    }
}

TEST_F(FileSystemTest, ReplaceFileReportsAnUnwritableDirectory) {
    if (::geteuid() == 0) GTEST_SKIP() << "root writes anywhere";
    // Without write permission on the directory no file can be created in it. The mode is put back
    // at the end, so that the directory can be changed again.
    ASSERT_EQ(::chmod(dir.path().c_str(), 0555), 0);
    EXPECT_EQ(ReplaceFile("f", B({1})), IoStatus::OpenFailed);
    ::chmod(dir.path().c_str(), 0755);
}

TEST_F(FileSystemTest, AFailedInstallLeavesNoSecondNameOfTheDataFile) {
    ASSERT_EQ(fs.WriteNew("data", B({1})), IoStatus::Ok);
    ASSERT_EQ(fs.WriteNew("work", B({2})), IoStatus::Ok);
    {
        testing::FailingFileSystem failing;
        ScopedFileSystem use(failing);
        failing.FailRenames(true);
        EXPECT_EQ(InstallWorkFile("data", "work", "prev"), IoStatus::WriteFailed);
    }
    // Written in place on purpose: if "prev" were a second name of the same file, the 5 would show
    // up there too.
    ASSERT_EQ(fs.WriteAt("data", 0, B({5})), IoStatus::Ok);
    EXPECT_EQ(fs.ReadAll("data"), B({5}));
    // A missing "prev" passes as well, since no result is unequal to any content.
    EXPECT_NE(fs.ReadAll("prev"), B({5}));
}

TEST_F(FileSystemTest, InstallWorkFileKeepsThePreviousGeneration) {
    ASSERT_EQ(fs.WriteNew("data", B({1})), IoStatus::Ok);
    ASSERT_EQ(fs.WriteNew("prev", B({0})), IoStatus::Ok);
    ASSERT_EQ(fs.WriteNew("work", B({2})), IoStatus::Ok);
    // Each generation moves down by one: 2 becomes the data, 1 the previous file, and the old 0 is
    // dropped.
    ASSERT_EQ(InstallWorkFile("data", "work", "prev"), IoStatus::Ok);
    EXPECT_EQ(fs.ReadAll("data"), B({2}));
    EXPECT_EQ(fs.ReadAll("prev"), B({1}));
    EXPECT_FALSE(fs.Exists("work"));
}

// The previous generation is its own file, and a failed install leaves it
// as it was: a removal that reports failure changes nothing on disk.
TEST_F(FileSystemTest, InstallWorkFileCopiesThePreviousGenerationAndAFailureKeepsIt) {
    ASSERT_EQ(fs.WriteNew("data", B({1})), IoStatus::Ok);
    ASSERT_EQ(fs.WriteNew("prev", B({0})), IoStatus::Ok);
    ASSERT_EQ(fs.WriteNew("work", B({2})), IoStatus::Ok);
    {
        testing::FailingFileSystem failing;
        ScopedFileSystem use(failing);
        failing.FailRenames(true);
        EXPECT_EQ(InstallWorkFile("data", "work", "prev"), IoStatus::WriteFailed);
    }
    EXPECT_EQ(fs.ReadAll("data"), B({1}));
    EXPECT_EQ(fs.ReadAll("prev"), B({0}));
    EXPECT_FALSE(fs.Exists("prev.new"));
    // The failed attempt left "work" in place, so the same call can simply be made again.
    ASSERT_EQ(InstallWorkFile("data", "work", "prev"), IoStatus::Ok);
    // Changing the data in place must not reach "prev", which shows that it is a copy.
    ASSERT_EQ(fs.WriteAt("data", 0, B({7})), IoStatus::Ok);
    EXPECT_EQ(fs.ReadAll("prev"), B({1}));
    EXPECT_FALSE(fs.Exists("prev.new"));
}

TEST_F(FileSystemTest, InstallWorkFileWithoutLinksCopiesAndAFailedRenameKeepsTheData) {
    ASSERT_EQ(fs.WriteNew("data", B({1})), IoStatus::Ok);
    ASSERT_EQ(fs.WriteNew("work", B({2})), IoStatus::Ok);
    testing::FailingFileSystem failing;
    ScopedFileSystem use(failing);
    // Links and renames both fail, so the install cannot finish; the data must survive that.
    failing.FailLinks(true);
    failing.FailRenames(true);
    EXPECT_EQ(InstallWorkFile("data", "work", "prev"), IoStatus::WriteFailed);
    EXPECT_EQ(fs.ReadAll("data"), B({1}));
    failing.FailRenames(false);
    failing.FailLinks(false);
    ASSERT_EQ(InstallWorkFile("data", "work", "prev"), IoStatus::Ok);
    EXPECT_EQ(fs.ReadAll("data"), B({2}));
    EXPECT_EQ(fs.ReadAll("prev"), B({1}));
}

TEST_F(FileSystemTest, RewriteFileChangesOnlyAWritableExistingFile) {
    const auto append = [](Bytes& content) {
        content.push_back(9);
        return true;
    };
    EXPECT_EQ(RewriteFile("missing", append), IoStatus::OpenFailed);
    EXPECT_FALSE(fs.Exists("missing"));
    ASSERT_EQ(fs.WriteNew("f", B({1})), IoStatus::Ok);
    // A change function that returns false asks for no write, and that counts as success.
    EXPECT_EQ(RewriteFile("f", [](Bytes&) { return false; }), IoStatus::Ok);
    EXPECT_EQ(fs.ReadAll("f"), B({1}));
    ASSERT_EQ(RewriteFile("f", append), IoStatus::Ok);
    EXPECT_EQ(fs.ReadAll("f"), B({1, 9}));

    testing::FailingFileSystem failing;
    ScopedFileSystem use(failing);
    failing.FailReads(true);
    // One fault is active at a time and is lifted before the next, so each status can be laid to
    // its own cause.
    EXPECT_EQ(RewriteFile("f", append), IoStatus::ReadFailed);
    failing.FailReads(false);
    failing.MakeFilesReadOnly(true);
    EXPECT_EQ(RewriteFile("f", append), IoStatus::OpenFailed);
    failing.MakeFilesReadOnly(false);
    // The new content would be three bytes, of which only one gets through.
    failing.FailWritesAfter(1);
    EXPECT_EQ(RewriteFile("f", append), IoStatus::WriteFailed);
    EXPECT_EQ(fs.ReadAll("f"), B({1, 9}));
}

TEST_F(FileSystemTest, WriteAndInstallWorkFileLeavesNoWorkFileBehind) {
    ASSERT_EQ(fs.WriteNew("data", B({1})), IoStatus::Ok);
    {
        testing::FailingFileSystem failing;
        ScopedFileSystem use(failing);
        failing.FailWritesAfter(1);
        EXPECT_EQ(WriteAndInstallWorkFile("data", "work", "prev", B({2, 3})), IoStatus::WriteFailed);
        EXPECT_FALSE(fs.Exists("work"));
        // The write limit is lifted so that the work file is completed and the failure comes from
        // the rename after it. The work file must be gone in both cases.
        failing.FailWritesAfter(testing::FailingFileSystem::kUnlimited);
        failing.FailRenames(true);
        EXPECT_EQ(WriteAndInstallWorkFile("data", "work", "prev", B({2, 3})), IoStatus::WriteFailed);
        EXPECT_FALSE(fs.Exists("work"));
    }
    EXPECT_EQ(fs.ReadAll("data"), B({1}));
    ASSERT_EQ(WriteAndInstallWorkFile("data", "work", "prev", B({2, 3})), IoStatus::Ok);
    EXPECT_EQ(fs.ReadAll("data"), B({2, 3}));
    EXPECT_EQ(fs.ReadAll("prev"), B({1}));
    EXPECT_FALSE(fs.Exists("work"));
}

}  // namespace
}  // namespace vantory
