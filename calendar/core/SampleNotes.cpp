/*
 * Builds the notes file's contents in memory, appending one whole record per sample note to the
 * buffer it returns; date and flag carry over from each pass to the next.
 */
#include "calendar/core/SampleNotes.h"

#include "calendar/core/NoteRecord.h"

namespace vantory {
namespace {

constexpr char kSampleText[] =
    "This is a sample note automatically\r\n"
    "created the first time you run this\r\n"
    "software.  You can delete this note by\r\n"
    "clicking on the trash button and EXIT.";

constexpr int kSampleCount = 9;

}  // namespace

Bytes SampleNotesFile(const Date& today) {
    Bytes file;
    file.reserve(NoteRecord::kSize * kSampleCount);
    Date date = today;
    std::int32_t flag = 1;
    // The pass with k = -1 stores today unchanged, even when it lies past the 26th.
    for (int k = -1; k < kSampleCount - 1; ++k) {
        if (k >= 0) {
            flag = flag == 4 ? 1 : flag + 1;
            date.day += k + 1;
            // Every month has a 26th, so each computed day is real. From the 20th the days run 21,
            // 23, 26, then 30 becomes the 2nd of the next month.
            if (date.day > 26) {
                date.day = 2;
                if (++date.month > 12) {
                    date.month = 1;
                    ++date.year;
                }
            }
        }
        NoteRecord record;
        record.SetDate(date);
        record.SetFlag(flag);
        record.SetText(kSampleText);
        file.insert(file.end(), record.bytes.begin(), record.bytes.end());
    }
    return file;
}

}  // namespace vantory
