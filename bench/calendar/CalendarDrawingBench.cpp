// The calendar's drawings as ratios to copying their pictures in the same
// run: the full year view (fifteen boxes with numbers and the dots of the
// sample notes) against a memcpy of the 650 x 490 year image, the month view
// against a memcpy of the 400 x 400 month image.
#include "bench/GuiBenchMain.h"
#include "calendar/core/NoteRecord.h"
#include "calendar/core/SampleNotes.h"
#include "calendar/gui/MonthGrid.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <vector>

namespace vantory {
namespace {

constexpr Date kToday{1998, 3, 15};

// The note table both views draw from. Entry n describes record n of the sample file and stores n
// as its last value, so table place and record number agree; count ends as the number of entries
// filled.
struct Notes {
    CalendarNoteTable table{};
    std::int32_t count = 0;
    Notes() {
        const Bytes file = SampleNotesFile(kToday);
        for (std::size_t n = 0; n < WholeNoteRecords(file.size()); ++n) {
            const NoteRecord r = NoteRecordAt(file, n);
            table[n] = {r.date().year, r.date().month, r.date().day, r.flag(), static_cast<std::int32_t>(n)};
            ++count;
        }
    }
};

void Memcpy(benchmark::State& state, int width, int height) {
    // One 32-bit value per pixel: 650 x 490 gives 318500 elements, so 1274000 bytes are copied per
    // iteration; the month's 400 x 400 gives 640000 bytes.
    std::vector<std::uint32_t> from(static_cast<std::size_t>(width * height), 0xffefefefu), to(from.size());
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), from.size() * sizeof(std::uint32_t));
        // Nothing reads the target, so without these two calls the optimizer could drop the copy
        // and the baseline would measure an empty loop.
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
}
void BaselineYearCopy(benchmark::State& state) { Memcpy(state, 650, 490); }
void BaselineMonthCopy(benchmark::State& state) { Memcpy(state, 400, 400); }

void FullYearView(benchmark::State& state) {
    // Pictures, painter, notes and target image are made before the loop, so that only drawing is
    // timed. Each iteration paints over the result of the one before.
    const CalendarPictures pictures;
    MonthGridPainter painter(pictures);
    const Notes notes;
    platform::Picture image(650, 490);
    const MonthBoxes boxes = YearBoxes(kToday.year, kToday.month);
    for (auto _ : state) {
        for (const MonthBox& box : boxes)
            painter.Draw(image, QPoint(box.rect.left, box.rect.top), GridKind::YearBox, box.year, box.month, kToday,
                         notes.table, notes.count);
        benchmark::DoNotOptimize(image.Image().constBits());
    }
}

void MonthView(benchmark::State& state) {
    const CalendarPictures pictures;
    MonthGridPainter painter(pictures);
    const Notes notes;
    platform::Picture image(400, 400);
    ShownMonth shown;
    for (auto _ : state) {
        painter.Draw(image, QPoint(0, 0), GridKind::MonthView, kToday.year, kToday.month, kToday, notes.table,
                     notes.count, &shown);
        // constBits gives the pixels without the deep copy that bits() makes when the image is
        // shared.
        benchmark::DoNotOptimize(image.Image().constBits());
    }
}

// The function names become the benchmark names that main looks up as strings. After a rename on
// one side only, the lookup fails and the ratio's line is silently left out.
BENCHMARK(BaselineYearCopy);
BENCHMARK(FullYearView);
BENCHMARK(BaselineMonthCopy);
BENCHMARK(MonthView);

}  // namespace
}  // namespace vantory

int main(int argc, char** argv) {
    return vantory::bench::RunGuiBenchmarks(argc, argv, [](const vantory::bench::RatioReporter& r) {
        // The last argument is the highest ratio accepted: with a copy of 50 us, a view of 900 us
        // prints 18.00x and meets the aim, one of 1100 us prints 22.00x and is marked as above it.
        r.PrintRatio("full year view, 15 boxes with dots and numbers", "FullYearView", "BaselineYearCopy", 20);
        r.PrintRatio("month view with flags", "MonthView", "BaselineMonthCopy", 10);
    });
}
