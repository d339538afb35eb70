/*
 * Keeps the contacts file and the register in step, slot i standing for record i after a load.
 * Loading and removing refill the slots through FillRegister, while appending and amending touch a
 * single slot. Slot texts are taken from record bytes in every case, so they have the same cuts
 * whether they came from the file or from a dialog.
 */
#include "contacts/core/ContactsFile.h"

#include "base/core/FileSystem.h"
#include "contacts/core/ContactRecord.h"

#include <algorithm>
#include <cstddef>

namespace vantory {
namespace {

constexpr std::uint64_t kRecordSize = ContactRecord::kSize;
constexpr char kCaption[] = "Something wrong here";

UserMessage FileError(const char* text) { return {text, kCaption, MessageIcon::Error}; }

UserMessage CannotOpen() {
    return FileError("Cannot open the file pelmosee.  Exit the program and then try again.");
}
// Serves for a failed read and a failed write alike in AppendRecord, whereas a removal has a
// separate message for each.
UserMessage CannotAppend() {
    return FileError("Cannot open the file pelmosee - 2756.  Exit the program and then try again.");
}
UserMessage CannotReadForRemoval() {
    return FileError("Cannot open the file pelmosee - 2757.  Exit the program and then try again.");
}
UserMessage CannotWriteWorkFile() {
    return FileError("Cannot open the file pelmosee - 2758.  Exit the program and then try again.");
}

// The division drops a trailing piece: 1790 bytes are 2 records, and the last 10 bytes do not
// count.
std::uint64_t WholeRecords(const Bytes& file) { return file.size() / kRecordSize; }

// Slot i := record i of the file's content, for at most every slot.
void FillRegister(ContactRegister& reg, const Bytes& file) {
    const auto count = static_cast<std::int32_t>(
        std::min<std::uint64_t>(WholeRecords(file), ContactRegister::kSlotCount));
    for (std::int32_t i = 0; i < count; ++i) {
        const std::span<const std::uint8_t, ContactRecord::kSize> record(
            file.data() + kRecordSize * static_cast<std::uint64_t>(i), ContactRecord::kSize);
        reg.entries[static_cast<std::size_t>(i)] = EntryFromRecord(record, i);
    }
    // Slots from count on keep their former texts; only entryCount tells that they are out of use.
    reg.entryCount = count;
}

}  // namespace

std::optional<UserMessage> LoadRegister(ContactRegister& reg) {
    // A read error after opening is reported like a failed open, so a load
    // never shows a silently shortened register.
    const std::optional<Bytes> file =
        Files().ReadAt(kContactsFile, 0, kRecordSize * ContactRegister::kSlotCount);
    if (!file) return CannotOpen();
    FillRegister(reg, *file);
    return std::nullopt;
}

std::optional<UserMessage> AppendRecord(ContactRegister& reg, const ContactTexts& texts) {
    // Passing this check also keeps entryCount below 2000, so the slot filled further down lies
    // inside the table of 2010.
    if (auto full = CheckContactLimit(reg)) return full;
    const std::optional<Bytes> file = Files().ReadAll(kContactsFile);
    if (!file) return CannotAppend();
    // A trailing piece shorter than a record is not a record: the new record
    // goes at the whole-record boundary floor(size / 890) * 890 and covers it.
    const std::uint64_t offset = WholeRecords(*file) * kRecordSize;
    const ContactRecord record = BuildRecord(texts);
    if (Files().WriteAt(kContactsFile, offset, record.bytes) != IoStatus::Ok) return CannotAppend();
    // Filled only after the write has succeeded. Until the caller raises entryCount, another
    // append would take this same slot.
    reg.entries[static_cast<std::size_t>(reg.entryCount)] = EntryFromRecord(record.bytes, reg.entryCount);
    return std::nullopt;
}

std::optional<UserMessage> RewriteRecord(std::int32_t n, const ContactTexts& texts) {
    // The bound also limits how far the file can be made to grow below: at most to 2010 * 890 =
    // 1788900 bytes.
    if (n < 0 || n >= ContactRegister::kSlotCount) return CannotOpen();
    const ContactRecord record = BuildRecord(texts);
    // Replaced whole: a write failing inside the record must not leave a
    // contact half old, half amended.
    const IoStatus status = RewriteFile(kContactsFile, [&](Bytes& file) {
        const std::uint64_t offset = kRecordSize * static_cast<std::uint64_t>(n);
        // A file that ends before or inside record n is lengthened to hold it: with 890 bytes and
        // n = 2 it becomes 2670.
        if (file.size() < offset + kRecordSize) file.resize(offset + kRecordSize);
        std::copy(record.bytes.begin(), record.bytes.end(),
                  file.begin() + static_cast<std::ptrdiff_t>(offset));
        return true;
    });
    return status == IoStatus::Ok ? std::nullopt : std::optional(CannotOpen());
}

std::optional<UserMessage> AmendRecord(ContactRegister& reg, int slot, const ContactTexts& texts) {
    if (slot < 0 || slot >= reg.entryCount) return CannotOpen();
    ContactEntry& entry = reg.Slot(slot);
    // A copy, not a reference, since entry is overwritten before the file is known to have taken
    // the change.
    const ContactEntry before = entry;
    // Passing the old recordIndex on matters: the rewrite below uses it, not the slot number, to
    // find the record.
    entry = EntryFromRecord(BuildRecord(texts).bytes, entry.recordIndex);
    auto failure = RewriteRecord(entry.recordIndex, texts);
    if (failure) entry = before;
    return failure;
}

// On success each contact after n sits one slot lower, so slot numbers kept from before, such as
// the list's lines, no longer fit and must be made anew.
std::optional<UserMessage> RemoveRecord(std::int32_t n, ContactRegister& reg) {
    FileSystem& fs = Files();
    const std::optional<Bytes> file = fs.ReadAll(kContactsFile);
    if (!file) return CannotReadForRemoval();

    Bytes copy;
    copy.reserve(file->size());
    const std::uint64_t records = WholeRecords(*file);
    for (std::uint64_t i = 0; i < records; ++i) {
        // With records 0, 1, 2 and n = 1 the copy holds 0 and 2, and the old record 2 becomes
        // record 1. An n that matches no record leaves them all in.
        if (n >= 0 && i == static_cast<std::uint64_t>(n)) continue;
        const auto begin = file->begin() + static_cast<std::ptrdiff_t>(i * kRecordSize);
        copy.insert(copy.end(), begin, begin + static_cast<std::ptrdiff_t>(kRecordSize));
    }

    // The register is refilled only once the new file is in place, so a failure here leaves the
    // slots untouched too.
    if (WriteAndInstallWorkFile(kContactsFile, kContactsWorkFile, kContactsPreviousFile, copy) !=
        IoStatus::Ok)
        return CannotWriteWorkFile();
    // The register follows what was just written, without reading it back.
    FillRegister(reg, copy);
    return std::nullopt;
}

std::optional<UserMessage> CheckContactLimit(const ContactRegister& reg) {
    // At 1999 contacts one more is allowed; at 2000 the message comes back.
    if (reg.entryCount < ContactRegister::kContactLimit) return std::nullopt;
    return UserMessage{"The contact registry is currently limited to 2000 entries.  Please refer "
                       "to the main help on system limits.",
                       "Current system limitation.", MessageIcon::Information};
}

}  // namespace vantory
