/*
 * Runs EnsureDataFiles against an empty directory, a complete set of files, a set with one missing
 * and a file system that refuses new data, and compares both its result and what is left on disk.
 * The fixture sets up the directory and a fixed clock first. Tests that need failures then swap in
 * a FailingFileSystem for the rest of their scope, after any files they rely on have been written.
 */
#include "app/core/FirstRun.h"

#include "base/core/Clock.h"
#include "base/core/OptionsBlock.h"
#include "base/core/ParameterBlock.h"
#include "calendar/core/Date.h"
#include "calendar/core/SampleNotes.h"
#include "contacts/core/SampleContacts.h"
#include "tests/support/FailingFileSystem.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace vantory {
namespace {

using testing::FailingFileSystem;
using testing::TempDir;

constexpr CreateResult kExisted = CreateResult::Existed;
constexpr CreateResult kCreated = CreateResult::Created;

Bytes AsBytes(const auto& array) { return Bytes(array.begin(), array.end()); }
std::optional<Bytes> Content(const std::string& path) { return Files().ReadAll(path); }

class FirstRun : public ::testing::Test {
protected:
    // The sample notes depend on the current date, so the clock is held at 31 December 2026 to
    // make the expected bytes repeatable.
    FirstRun() : clock_(MakeLocalTime(2026, 12, 31)), scope_(clock_) {}

    void WriteAllFour() {
        // Three bytes are far short of the real sizes, so a file kept with them was accepted for
        // existing, not for its content.
        for (const char* name : {"pelmoset", "pelmotnf", "pelmopto", "pelmosee"})
            ASSERT_EQ(Files().WriteNew(name, Bytes{1, 2, 3}), IoStatus::Ok);
    }

    TempDir dir_;
    // scope_ is given clock_, so it must be declared after it: it is then built second and
    // destroyed first.
    FixedClock clock_;
    ScopedClock scope_;
};

TEST_F(FirstRun, EmptyDirectoryGetsAllFourWithTheirDefaults) {
    EXPECT_EQ(EnsureDataFiles(), (DataFilesResult{kCreated, kCreated, kCreated, kCreated}));
    EXPECT_EQ(Content("pelmoset"), AsBytes(ParameterBlock::Created().Encode()));
    EXPECT_EQ(Content("pelmopto"), AsBytes(OptionsBlock::Created().Encode()));
    EXPECT_EQ(Content("pelmotnf"), SampleNotesFile(Date{2026, 12, 31}));
    EXPECT_EQ(Content("pelmosee"), SampleContactsFile());
    EXPECT_EQ(Content("pelmoset")->size(), 1500u);
    EXPECT_EQ(Content("pelmopto")->size(), 1500u);
    EXPECT_EQ(Content("pelmotnf")->size(), 9u * 550u);
    EXPECT_EQ(Content("pelmosee")->size(), 3u * 890u);
}

TEST_F(FirstRun, NothingIsWrittenWhenAllFourExist) {
    WriteAllFour();
    FailingFileSystem noWrites;
    noWrites.FailWritesAfter(0);
    noWrites.FailRenames(true);
    ScopedFileSystem scope(noWrites);
    EXPECT_EQ(EnsureDataFiles(), (DataFilesResult{kExisted, kExisted, kExisted, kExisted}));
    for (const char* name : {"pelmoset", "pelmotnf", "pelmopto", "pelmosee"})
        EXPECT_EQ(Content(name), (Bytes{1, 2, 3})) << name;
}

TEST_F(FirstRun, DeletingOnlyTheOptionsFileRecreatesOnlyIt) {
    WriteAllFour();
    ASSERT_TRUE(Files().Remove("pelmopto"));
    // The third result is the one for pelmopto.
    EXPECT_EQ(EnsureDataFiles(), (DataFilesResult{kExisted, kExisted, kCreated, kExisted}));
    EXPECT_EQ(Content("pelmopto"), AsBytes(OptionsBlock::Created().Encode()));
    for (const char* name : {"pelmoset", "pelmotnf", "pelmosee"})
        EXPECT_EQ(Content(name), (Bytes{1, 2, 3})) << name;
}

TEST_F(FirstRun, FilesThatCannotBeCreatedAreSkippedAndLeaveNothing) {
    // A disk that fills up part-way, and a directory that takes no new files.
    for (const bool readOnlyDirectory : {false, true}) {
        // Even the smallest of the four files is 1500 bytes, so a limit of 100 stops each one
        // part-way.
        FailingFileSystem faulty;
        if (readOnlyDirectory) faulty.FailCreates(true);
        else faulty.FailWritesAfter(100);
        ScopedFileSystem scope(faulty);
        const auto skipped = CreateResult::CouldNotCreate;
        EXPECT_EQ(EnsureDataFiles(), (DataFilesResult{skipped, skipped, skipped, skipped}));
        // A part-written file left behind would count as existing on the next start and would not
        // be filled in.
        for (const char* name : {"pelmoset", "pelmotnf", "pelmopto", "pelmosee"})
            EXPECT_FALSE(Files().Exists(name)) << name << (readOnlyDirectory ? " read-only" : " full");
    }
}

}  // namespace
}  // namespace vantory
