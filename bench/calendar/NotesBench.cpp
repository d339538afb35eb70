// A note saved over one of 500 stored notes, as a ratio to writing and
// flushing the same bytes to a new file in the same run: the save's own work
// (lookup, the whole file replaced safely, the change signal) on top of the
// unavoidable write.
#include "bench/BenchMain.h"
#include "calendar/core/NoteRecord.h"
#include "calendar/core/NotesFile.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace vantory {
namespace {

Bytes FiveHundredNotes() {
    Bytes file;
    Date d{1998, 1, 1};
    for (int i = 0; i < 500; ++i) {
        NoteRecord r;
        r.SetDate(d);
        r.SetFlag(i % 4 + 1);
        r.SetText("A note of an ordinary length\r\nwith a second line");
        file.insert(file.end(), r.bytes.begin(), r.bytes.end());
        if (++d.day > 28) {
            d.day = 1;
            if (++d.month > 12) d = {d.year + 1, 1, 1};
        }
    }
    return file;
}

// A scratch working directory for the run.
class ScratchDir {
public:
    ScratchDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "vantory-bench-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(path_);
        Files().WriteNew("pelmoset", Bytes(1500, 0));
        Files().WriteNew(kNotesFile, FiveHundredNotes());
    }
    ~ScratchDir() {
        std::filesystem::current_path(previous_);
        std::filesystem::remove_all(path_);
    }

private:
    std::filesystem::path path_, previous_;
};

void BaselineWriteNew(benchmark::State& state) {
    const ScratchDir dir;
    const Bytes content = FiveHundredNotes();
    for (auto _ : state) benchmark::DoNotOptimize(Files().WriteNew("copy", content));
}

void SaveWith500Notes(benchmark::State& state) {
    const ScratchDir dir;
    NotesFile notes;
    notes.LoadNoteDates();
    int n = 0;
    for (auto _ : state) {
        const SaveNoteResult result = notes.SaveNote({1998, 6, 15}, 2, "changed " + std::to_string(++n));
        if (result.outcome != SaveOutcome::Saved) state.SkipWithError("the save failed");
    }
}

// Each save raising the signal anew, as when the calendar took it between two
// saves: "pelmoset" is rewritten too.
void SaveWith500NotesSignalling(benchmark::State& state) {
    const ScratchDir dir;
    NotesFile notes;
    notes.LoadNoteDates();
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        TakeNotesChangedSignal();
        state.ResumeTiming();
        const SaveNoteResult result = notes.SaveNote({1998, 6, 15}, 2, "changed " + std::to_string(++n));
        if (result.outcome != SaveOutcome::Saved) state.SkipWithError("the save failed");
    }
}

BENCHMARK(BaselineWriteNew);
BENCHMARK(SaveWith500Notes);
BENCHMARK(SaveWith500NotesSignalling);

}  // namespace
}  // namespace vantory

int main(int argc, char** argv) {
    return vantory::bench::RunBenchmarks(argc, argv, [](const vantory::bench::RatioReporter& r) {
        r.PrintRatio("note save, 500 notes stored", "SaveWith500Notes", "BaselineWriteNew", 2);
        r.PrintRatio("the same, raising the signal anew", "SaveWith500NotesSignalling", "BaselineWriteNew");
    });
}
