/*
 * Runs the load, append, rewrite, amend and remove operations on contact records of 890 bytes and
 * checks the stored bytes and the in-memory register against each other. A test usually stores a
 * file built from numbered records, loads it, performs one operation and compares the file with an
 * expected image. Failures come from a missing file, a read-only one, or a failing file system
 * installed for a scope. The operations return an empty optional on success and a message
 * otherwise, so EXPECT_FALSE on a result means that the operation worked.
 */
#include "contacts/core/ContactsFile.h"
#include "tests/contacts/core/ContactFixtures.h"
#include "tests/support/FailingFileSystem.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace vantory {
namespace {

using testing::Contact;
using testing::NumberedFile;
using testing::RecordsFile;

// Load, rewrite and amend share this text. The numbered texts below belong to append and to the
// reading and writing halves of a removal, so a test can tell which step gave up.
const std::string kOpenFailed = "Cannot open the file pelmosee.  Exit the program and then try again.";
const std::string kAppendFailed =
    "Cannot open the file pelmosee - 2756.  Exit the program and then try again.";
const std::string kRemoveReadFailed =
    "Cannot open the file pelmosee - 2757.  Exit the program and then try again.";
const std::string kRemoveWriteFailed =
    "Cannot open the file pelmosee - 2758.  Exit the program and then try again.";

// Turns record positions into byte offsets. Slice(three, 1, 2) gives bytes 890 to 2669 of a
// 2670-byte file. The range has to lie inside the file.
Bytes Slice(const Bytes& file, std::size_t firstRecord, std::size_t count) {
    return Bytes(file.begin() + static_cast<std::ptrdiff_t>(firstRecord * 890),
                 file.begin() + static_cast<std::ptrdiff_t>((firstRecord + count) * 890));
}

// The first argument is taken by value, so the caller's bytes stay as they were.
Bytes Concat(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class ContactsFileTest : public ::testing::Test {
protected:
    // ASSERT_EQ needs a function that returns void, and its failure leaves Store only, not the
    // calling test. Loops call this on an existing file and rely on its content being replaced.
    void Store(const Bytes& bytes) { ASSERT_EQ(Files().WriteNew(kContactsFile, bytes), IoStatus::Ok); }
    // A missing file reads as empty bytes here, so tests that must tell missing from empty also
    // ask Exists.
    Bytes Stored(const char* name = kContactsFile) { return Files().ReadAll(name).value_or(Bytes{}); }

    // Presence is asserted first because reading an empty optional is undefined. The limit message
    // has another caption and icon and is therefore checked by hand in its own test.
    static void ExpectFailure(const std::optional<UserMessage>& result, const std::string& text) {
        ASSERT_TRUE(result.has_value());
        EXPECT_EQ(result->text, text);
        EXPECT_EQ(result->caption, "Something wrong here");
        EXPECT_EQ(result->icon, MessageIcon::Error);
    }

    testing::TempDir dir;
    // googletest builds a new fixture for each test, so no register state passes between tests,
    // but the cases of a loop inside one test share it.
    std::unique_ptr<ContactRegister> reg = std::make_unique<ContactRegister>();
};

// The count is the file size divided by 890, rounded down and capped at 2010: 3 * 890 + 100 = 2770
// bytes give 3 entries, and 889 bytes give none.
TEST_F(ContactsFileTest, LoadsWholeRecordsOnlyAndAtMost2010) {
    struct Case {
        const char* name;
        Bytes file;
        int entries;
    };
    const Case cases[] = {
        {"empty", {}, 0},
        {"three records and 100 bytes", Concat(NumberedFile(3), Bytes(100, 'x')), 3},
        {"piece shorter than a record", Bytes(889, 'x'), 0},
        {"2011 records", NumberedFile(2011), 2010},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Store(c.file);
        // A stale count shows that a load sets it even when the file is empty.
        reg->entryCount = 7;
        EXPECT_FALSE(LoadRegister(*reg));
        // Asserted, so that the loop below does not look at entries the load never filled.
        ASSERT_EQ(reg->entryCount, c.entries);
        for (int i = 0; i < c.entries; ++i) {
            EXPECT_EQ(reg->entries[i].recordIndex, i);
            EXPECT_EQ(reg->entries[i].texts.person, testing::NumberedPerson(i));
        }
    }
}

TEST_F(ContactsFileTest, FailedLoadKeepsTheRegister) {
    reg->entryCount = 1;
    reg->entries[0].texts.person = "kept";
    ExpectFailure(LoadRegister(*reg), kOpenFailed);  // no file
    Store(NumberedFile(2));
    testing::FailingFileSystem failing;
    failing.FailReads(true);
    // Installed after Store, because the failing file system answers from here to the end of the
    // test.
    ScopedFileSystem installed(failing);
    ExpectFailure(LoadRegister(*reg), kOpenFailed);
    EXPECT_EQ(reg->entryCount, 1);
    EXPECT_EQ(reg->entries[0].texts.person, "kept");
}

// An append cuts off an incomplete record before it writes. With the trailing piece, 1880 bytes
// shrink to 1780 and the new record brings them to 2670.
TEST_F(ContactsFileTest, AppendStartsAtTheWholeRecordBoundary) {
    struct Case {
        const char* name;
        Bytes before;
        Bytes kept;  // what stays in front of the new record
    };
    const Case cases[] = {
        {"empty file", {}, {}},
        {"two records", NumberedFile(2), NumberedFile(2)},
        {"trailing piece", Concat(NumberedFile(2), Bytes(100, 'x')), NumberedFile(2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Store(c.before);
        ASSERT_FALSE(LoadRegister(*reg));
        const ContactTexts added = Contact("3", "New", "555");
        EXPECT_FALSE(AppendRecord(*reg, added));
        EXPECT_EQ(Stored(), Concat(c.kept, RecordsFile({added})));
        // The append fills the slot just past the last entry but leaves entryCount alone;
        // advancing it is the caller's part. After two loaded records the new texts are in
        // entries[2] while the count is still 2.
        const ContactEntry& slot = reg->entries[reg->entryCount];
        EXPECT_EQ(slot.recordIndex, reg->entryCount);
        EXPECT_EQ(slot.texts, added);
    }
}

TEST_F(ContactsFileTest, FailedAppendAddsNothing) {
    ExpectFailure(AppendRecord(*reg, Contact("1", "A")), kAppendFailed);
    EXPECT_FALSE(Files().Exists(kContactsFile));  // never created by an append

    const Bytes before = NumberedFile(2);
    Store(before);
    ASSERT_FALSE(LoadRegister(*reg));
    testing::FailingFileSystem failing;
    // The write breaks off at 300 of the record's 890 bytes, so the file has to be brought back to
    // its former 1780.
    failing.FailWritesAfter(300);
    ScopedFileSystem installed(failing);
    ExpectFailure(AppendRecord(*reg, Contact("1", "Lost")), kAppendFailed);
    EXPECT_EQ(Stored(), before);
    EXPECT_EQ(reg->entryCount, 2);
    // The free slot must not show the lost texts either.
    EXPECT_NE(reg->entries[2].texts.person, "Lost");
}

TEST_F(ContactsFileTest, TheLimitIs2000Contacts) {
    Store(NumberedFile(1999));
    ASSERT_FALSE(LoadRegister(*reg));
    EXPECT_FALSE(CheckContactLimit(*reg));
    EXPECT_FALSE(AppendRecord(*reg, Contact("1", "Last")));
    // Raised by hand, since AppendRecord does not do it. 1999 becomes 2000, the first count that
    // is refused.
    ++reg->entryCount;

    const auto refused = CheckContactLimit(*reg);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->text,
              "The contact registry is currently limited to 2000 entries.  Please refer to the main "
              "help on system limits.");
    EXPECT_EQ(refused->caption, "Current system limitation.");
    EXPECT_EQ(refused->icon, MessageIcon::Information);
    // The append makes the limit check itself and returns the same message, so a caller that
    // skipped the check still adds nothing.
    EXPECT_EQ(AppendRecord(*reg, Contact("1", "Too many")), refused);
    EXPECT_EQ(Stored().size(), 2000u * 890u);
}

// A rewrite works on the file alone, without the register. Record 1 covers bytes 890 to 1779, and
// the 10 stray bytes at the end stay, unlike in an append.
TEST_F(ContactsFileTest, RewriteTouchesOnlyItsRecord) {
    const Bytes before = Concat(NumberedFile(3), Bytes(10, 'x'));
    Store(before);
    const ContactTexts amended = Contact("9", "Amended");
    EXPECT_FALSE(RewriteRecord(1, amended));
    Bytes expected = before;
    const ContactRecord r = BuildRecord(amended);
    std::copy(r.bytes.begin(), r.bytes.end(), expected.begin() + 890);
    EXPECT_EQ(Stored(), expected);
}

TEST_F(ContactsFileTest, FailedRewriteReports) {
    ExpectFailure(RewriteRecord(0, Contact("1", "A")), kOpenFailed);
    EXPECT_FALSE(Files().Exists(kContactsFile));

    Store(NumberedFile(1));
    std::filesystem::permissions(kContactsFile, std::filesystem::perms::owner_read);
    ExpectFailure(RewriteRecord(0, Contact("1", "A")), kOpenFailed);  // read-only: not replaced
    EXPECT_EQ(Stored(), NumberedFile(1));
    // Made writable again so that the failures below come from the failing file system and not
    // from the file's mode.
    std::filesystem::permissions(kContactsFile, std::filesystem::perms::owner_all);

    testing::FailingFileSystem failing;
    failing.FailWritesAfter(0);
    ScopedFileSystem installed(failing);
    // The file has one record, so index 1 lies past its end.
    ExpectFailure(RewriteRecord(1, Contact("1", "A")), kOpenFailed);
    EXPECT_EQ(Stored(), NumberedFile(1));  // not lengthened

    // A write failing inside the record leaves no half-amended contact.
    failing.FailWritesAfter(100);
    ExpectFailure(RewriteRecord(0, Contact("1", "A")), kOpenFailed);
    EXPECT_EQ(Stored(), NumberedFile(1));
}

TEST_F(ContactsFileTest, AmendPutsTheTextsIntoTheSlotAndItsRecordOnly) {
    Store(NumberedFile(3));
    ASSERT_FALSE(LoadRegister(*reg));
    ContactTexts amended = Contact("7", "Amended");
    amended.comments = std::string(250, 'c');  // more than a slot holds
    // The slot keeps the first 199 characters of the comments, while the expected record below is
    // built from the uncut texts.
    EXPECT_FALSE(AmendRecord(*reg, 1, amended));
    EXPECT_EQ(reg->Slot(1).texts.person, "Amended");
    EXPECT_EQ(reg->Slot(1).texts.comments, std::string(199, 'c'));
    EXPECT_EQ(reg->Slot(1).recordIndex, 1);
    EXPECT_EQ(reg->Slot(2).texts.person, "P2");
    Bytes expected = NumberedFile(3);
    const ContactRecord r = BuildRecord(amended);
    std::copy(r.bytes.begin(), r.bytes.end(), expected.begin() + 890);
    EXPECT_EQ(Stored(), expected);
}

TEST_F(ContactsFileTest, AFailedAmendPutsTheOldTextsBack) {
    Store(NumberedFile(3));
    ASSERT_FALSE(LoadRegister(*reg));
    // A copy of the whole entry, so the later comparison covers the record index as well as the
    // texts.
    const ContactEntry before = reg->Slot(2);
    testing::FailingFileSystem failing;
    // The record write stops after 100 bytes, and both the slot and the file must return to their
    // old state.
    failing.FailWritesAfter(100);
    ScopedFileSystem installed(failing);
    ExpectFailure(AmendRecord(*reg, 2, Contact("1", "Never stored")), kOpenFailed);
    EXPECT_EQ(reg->Slot(2), before);
    EXPECT_EQ(Stored(), NumberedFile(3));

    // A slot beyond the register is no contact: nothing is written.
    ExpectFailure(AmendRecord(*reg, 3, Contact("1", "Beyond")), kOpenFailed);
    ExpectFailure(AmendRecord(*reg, -1, Contact("1", "Before")), kOpenFailed);
    EXPECT_EQ(Stored(), NumberedFile(3));
}

// Removing the middle of three joins bytes 0 to 889 with 1780 to 2669, which leaves 1780 bytes.
TEST_F(ContactsFileTest, RemoveClosesTheGapAndKeepsThePreviousFile) {
    struct Case {
        const char* name;
        int records;
        int removed;
        Bytes after;
    };
    const Bytes three = NumberedFile(3);
    const Case cases[] = {
        {"first of three", 3, 0, Slice(three, 1, 2)},
        {"middle of three", 3, 1, Concat(Slice(three, 0, 1), Slice(three, 2, 1))},
        {"last of three", 3, 2, Slice(three, 0, 2)},
        {"the only record", 1, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Bytes before = NumberedFile(c.records);
        Store(before);
        // No load comes before this, so the count and indexes checked below must be set by the
        // removal itself.
        EXPECT_FALSE(RemoveRecord(c.removed, *reg));
        EXPECT_EQ(Stored(), c.after);
        EXPECT_EQ(Stored(kContactsPreviousFile), before);
        EXPECT_FALSE(Files().Exists(kContactsWorkFile));
        ASSERT_EQ(reg->entryCount, c.records - 1);
        for (int i = 0; i < reg->entryCount; ++i) EXPECT_EQ(reg->entries[i].recordIndex, i);
    }
}

// Index 0 names a different contact each time: the first removal takes P0, P1 moves up to 0 and
// goes next, and P2 remains. The previous file reaches back one removal only.
TEST_F(ContactsFileTest, TwoRemovalsKeepTheFileBeforeTheSecond) {
    Store(NumberedFile(3));
    ASSERT_FALSE(RemoveRecord(0, *reg));
    const Bytes afterFirst = Stored();
    ASSERT_FALSE(RemoveRecord(0, *reg));
    EXPECT_EQ(Stored(kContactsPreviousFile), afterFirst);
    EXPECT_EQ(Stored(), Slice(NumberedFile(3), 2, 1));
    ASSERT_EQ(reg->entryCount, 1);
    EXPECT_EQ(reg->entries[0].texts.person, "P2");
}

TEST_F(ContactsFileTest, FailedRemovalLeavesTheContactsFileAsItWas) {
    struct Case {
        const char* name;
        void (*arrange)(testing::FailingFileSystem&);
        // Refers to the strings at the top, which outlive the table.
        const std::string& message;
    };
    // The two remaining records need 1780 bytes, so a limit of 1000 stops the copy inside the
    // second one.
    const Case cases[] = {
        {"read fails", [](testing::FailingFileSystem& f) { f.FailReads(true); }, kRemoveReadFailed},
        {"copy write fails part-way", [](testing::FailingFileSystem& f) { f.FailWritesAfter(1000); },
         kRemoveWriteFailed},
        {"renames fail", [](testing::FailingFileSystem& f) { f.FailRenames(true); }, kRemoveWriteFailed},
    };
    const Bytes before = NumberedFile(3);
    const Bytes previous = NumberedFile(5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Store(before);
        ASSERT_EQ(Files().WriteNew(kContactsPreviousFile, previous), IoStatus::Ok);
        ASSERT_FALSE(LoadRegister(*reg));
        testing::FailingFileSystem failing;
        c.arrange(failing);
        {
            // The inner scope ends before the checks, because with reads still failing Stored
            // would return empty bytes.
            ScopedFileSystem installed(failing);
            ExpectFailure(RemoveRecord(0, *reg), c.message);
        }
        EXPECT_EQ(Stored(), before);
        EXPECT_EQ(reg->entryCount, 3);
        EXPECT_FALSE(Files().Exists(kContactsWorkFile));
    }
    Files().Remove(kContactsFile);
    ExpectFailure(RemoveRecord(0, *reg), kRemoveReadFailed);
}

}  // namespace
}  // namespace vantory
