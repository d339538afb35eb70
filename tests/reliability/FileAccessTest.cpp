// Every write path on files a user made private: whatever a path replaces,
// rewrites or installs keeps the permission bits of the file it stands in
// for, and a file it makes anew gets the mode the umask leaves.

#include "WritePaths.h"

#include "base/core/Clock.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sys/stat.h>

namespace vantory::reliability {
namespace {

namespace fs = std::filesystem;

std::map<std::string, mode_t> Modes() {
    std::map<std::string, mode_t> modes;
    for (const fs::directory_entry& e : fs::directory_iterator(fs::current_path())) {
        struct stat st {};
        if (::stat(e.path().c_str(), &st) == 0) modes[e.path().filename().string()] = st.st_mode & 07777;
    }
    return modes;
}

// Not the usual 022, so that a mode fixed in the code shows (new files 0664).
class ScopedUmask {
public:
    explicit ScopedUmask(mode_t mask) : previous_(::umask(mask)) {}
    ~ScopedUmask() { ::umask(previous_); }
    ScopedUmask(const ScopedUmask&) = delete;
    ScopedUmask& operator=(const ScopedUmask&) = delete;

private:
    mode_t previous_;
};

TEST(FileAccess, EveryWritePathKeepsTheModeOfWhatItReplaces) {
    const ScopedUmask mask(002);
    FixedClock clock(MakeLocalTime(1998, 11, 25));  // the day the starting notes are dated from
    const ScopedClock useClock(clock);
    for (const WritePath& path : WritePaths()) {
        SCOPED_TRACE(path.name);
        testing::TempDir dir;
        if (!path.startsEmpty) MakeStartingFiles();
        if (path.prepare) {
            ASSERT_TRUE(path.prepare().ok);
        }
        const std::map<std::string, mode_t> before = Modes();
        for (const auto& entry : before) ASSERT_EQ(::chmod(entry.first.c_str(), 0600), 0);
        const Outcome outcome = path.run();
        ASSERT_TRUE(outcome.ok) << outcome.message;
        for (const auto& [name, mode] : Modes()) {
            EXPECT_EQ(mode, before.contains(name) ? 0600 : 0664) << name;
        }
    }
}

}  // namespace
}  // namespace vantory::reliability
