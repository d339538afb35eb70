// "pelmosee": a load fills at most 2010 slots, each text within its slot
// width whatever the bytes (no terminator, CR LF, any code page), and the
// list can be sorted; the writers keep every other record byte for byte.

#include "MemoryFiles.h"
#include "contacts/core/ContactColumns.h"
#include "contacts/core/ContactOrdering.h"
#include "contacts/core/ContactRecord.h"
#include "contacts/core/ContactsFile.h"
#include "contacts/core/PlainTextComparison.h"

#include <memory>
#include <numeric>

using namespace vantory;

namespace {

// Record n starts at n * kRecord; the offsets and expected sizes below are all built from this
// stride.
constexpr std::size_t kRecord = ContactRecord::kSize;

// The comments text holds a CR LF, so the amend and the add both write a line break inside a
// field.
ContactTexts SomeTexts() {
    ContactTexts t;
    t.category = "F";
    t.person = "Fuzz Person";
    t.comments = "line\r\nline";
    return t;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::MemoryFiles files;
    ScopedFileSystem scope(files);
    const Bytes input(data, data + size);
    files.files[kContactsFile] = input;
    // Built once and reused by later inputs, so it is reset before each load; otherwise entries of
    // the previous input could satisfy the checks below.
    static auto reg = std::make_unique<ContactRegister>();
    *reg = ContactRegister{};

    FUZZ_CHECK(!LoadRegister(*reg));
    // Integer division leaves a trailing piece uncounted: 2000 bytes give 2 records of 890 and 220
    // bytes over.
    const std::size_t records = size / kRecord;
    FUZZ_CHECK(reg->entryCount ==
               static_cast<std::int32_t>(std::min<std::size_t>(records, ContactRegister::kSlotCount)));
    for (std::int32_t i = 0; i < reg->entryCount; ++i) {
        const ContactEntry& e = reg->entries[static_cast<std::size_t>(i)];
        FUZZ_CHECK(e.recordIndex == i);
        // The category byte comes straight from the input, yet it must still give an image number
        // from 0 to 9.
        const int image = CategoryImage(categoryNumber(e.texts.category));
        FUZZ_CHECK(image >= 0 && image <= 9);
        for (int f = 0; f < kContactFieldCount; ++f) {
            const auto field = static_cast<ContactField>(f);
            // Strictly less than the width, so a text that fills its field without a terminator
            // has to be cut.
            FUZZ_CHECK(e.texts[field].size() < WidthsOf(field).entryWidth);
        }
    }

    std::vector<int> lines(static_cast<std::size_t>(reg->entryCount));
    std::iota(lines.begin(), lines.end(), 0);
    const PlainTextComparison texts(*reg, CompareIgnoringAsciiCase);
    ContactOrdering order;
    order.Reset();
    // The ordering and the lines carry over from one pass to the next, so later sorts start from
    // an already rearranged list and an earlier choice of heading.
    for (int column = 0; column < ContactOrdering::kColumnCount; column += 4) {
        order.HeadingClicked(column);
        order.Sort(lines, texts);
    }

    // Amend record 0: only its 890 bytes change.
    const ContactTexts amended = SomeTexts();
    // Has to succeed on an empty or short file too, which then grows to one whole record: 0 or 100
    // bytes become 890, while 2000 stay 2000.
    FUZZ_CHECK(!RewriteRecord(0, amended));
    // A copy, not a reference, because the add below changes the stored file and is compared with
    // this state.
    const Bytes afterAmend = files.files[kContactsFile];
    FUZZ_CHECK(afterAmend.size() == std::max(size, kRecord));
    // The size test keeps input.begin() + kRecord inside the input; a shorter file has no later
    // bytes to compare.
    if (size > kRecord) FUZZ_CHECK(std::equal(afterAmend.begin() + kRecord, afterAmend.end(), input.begin() + kRecord));

    // Add: one record at the whole-record boundary, covering a trailing piece.
    if (!LoadRegister(*reg) && !CheckContactLimit(*reg)) {
        // Rounds down to the record boundary: 2000 bytes give 1780, so the new record covers the
        // 220 loose bytes and the file ends at 2670.
        const std::size_t whole = afterAmend.size() / kRecord * kRecord;
        FUZZ_CHECK(!AppendRecord(*reg, amended));
        const Bytes& afterAdd = files.files[kContactsFile];
        FUZZ_CHECK(afterAdd.size() == std::max(afterAmend.size(), whole + kRecord));
        FUZZ_CHECK(std::equal(afterAdd.begin(), afterAdd.begin() + static_cast<std::ptrdiff_t>(whole),
                              afterAmend.begin()));
    }

    // Delete record 0: the rest in order, the old file kept as "pelmos.tmp".
    const Bytes beforeRemove = files.files[kContactsFile];
    FUZZ_CHECK(!RemoveRecord(0, *reg));
    const Bytes& afterRemove = files.files[kContactsFile];
    const std::size_t had = beforeRemove.size() / kRecord;
    // The count is unsigned, so 0 - 1 would wrap to a huge number.
    const std::size_t left = had > 0 ? had - 1 : 0;
    // The rewritten file holds whole records only, so a trailing piece goes too: 2000 bytes become
    // 890.
    FUZZ_CHECK(afterRemove.size() == left * kRecord);
    if (had > 0)
        FUZZ_CHECK(std::equal(afterRemove.begin(), afterRemove.end(), beforeRemove.begin() + kRecord));
    // Indexing the map creates an empty entry for a missing name, but beforeRemove holds at least
    // the amended record, so a missing old file still fails here.
    FUZZ_CHECK(files.files[kContactsPreviousFile] == beforeRemove);
    FUZZ_CHECK(!files.Exists(kContactsWorkFile));
    // RemoveRecord must leave the register matching the new file, without a separate load by the
    // caller.
    FUZZ_CHECK(reg->entryCount == static_cast<std::int32_t>(std::min<std::size_t>(left, ContactRegister::kSlotCount)));
    return 0;
}
