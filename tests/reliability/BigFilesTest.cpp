// A data file of any length loads in time and memory bounded by the record
// limits: each reader runs on a sparse gigabyte of zeros in a child process
// whose address space is too small to hold the file, under a time limit.

#include "base/core/OptionsFile.h"
#include "base/core/ParameterFile.h"
#include "calendar/core/CalendarNoteTable.h"
#include "calendar/core/NotesFile.h"
#include "contacts/core/ContactsFile.h"
#include "puzzle/core/PuzzleFile.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vantory {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressLimitWorks = false;  // the sanitizer reserves terabytes
#else
constexpr bool kAddressLimitWorks = true;
#endif

constexpr off_t kGigabyte = off_t{1} << 30;

struct Reader {
    const char* name;
    const char* file;
    bool (*load)();  // whether it loaded what the record limits allow
};

void PrintTo(const Reader& r, std::ostream* os) { *os << r.name; }

const Reader kReaders[] = {
    {"NotesWindow", kNotesFile,
     [] {
         NotesFile notes;
         return notes.LoadNoteDates() == IoStatus::Ok && notes.noteCount() == NoteDateTable::kCapacity;
     }},
    {"Calendar", kNotesFile,
     [] {
         auto table = std::make_unique<CalendarNoteTable>();
         return ReadCalendarNotes(*table) == kCalendarNotesRead;
     }},
    {"Contacts", kContactsFile,
     [] { return !LoadRegister(contactRegister) && contactRegister.entryCount == ContactRegister::kSlotCount; }},
    {"ParameterRead", kParameterFileName, [] { return ReadParameters().has_value(); }},
    // The calendar's check at every paint, which writes nothing while the
    // signal is clear.
    {"ParameterSignalCheck", kParameterFileName,
     [] {
         return UpdateParameters([](ParameterBlock& b) { return b.notesChanged != 0; }) == IoStatus::Ok;
     }},
    {"Options", kOptionsFileName, [] { return ReadOptionsBlock().has_value(); }},
    {"Puzzle", kPuzzleFileName,
     [] {
         PuzzleBoard board;
         return StoredPicturePath().empty() && RestorePuzzle(board).check.has_value();
     }},
};

class BigFile : public ::testing::TestWithParam<Reader> {};

TEST_P(BigFile, LoadsWithinTheRecordLimits) {
    testing::TempDir dir;
    const Reader& reader = GetParam();
    {
        const int fd = ::creat(reader.file, 0644);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::ftruncate(fd, kGigabyte), 0);
        ::close(fd);
    }
    std::fflush(nullptr);  // the child must not print the parent's buffered output again
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        if (kAddressLimitWorks) {
            const rlimit limit{256u << 20, 256u << 20};
            ::setrlimit(RLIMIT_AS, &limit);
        }
        ::alarm(20);
        ::_exit(reader.load() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status)
                                   << " (out of memory or time: the whole file was read)";
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

INSTANTIATE_TEST_SUITE_P(Readers, BigFile, ::testing::ValuesIn(kReaders),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vantory
