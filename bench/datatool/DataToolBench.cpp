// vantory-data's exports of a full register and a full notes file, each the
// whole command (read the store, order, encode, write), against writing the
// same number of bytes to the same kind of stream in the same run; and
// libical's share of the notes export on its own.

#include "bench/BenchMain.h"
#include "bench/datatool/BenchData.h"
#include "contacts/core/ContactRecord.h"
#include "calendar/core/NoteRecord.h"
#include "datatool/commands/Commands.h"
#include "datatool/ical/NotesCalendar.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <variant>

namespace {

using namespace vantory;
using namespace vantory::datatool;

using benchdata::NoLock;
using benchdata::RandomText;

// A data folder of 2000 contacts and 500 notes, made once, as the working directory.
const std::string& Folder() {
    static const std::string folder = [] {
        char name[] = "/tmp/vantory-data-bench-XXXXXX";
        if (!mkdtemp(name)) std::abort();
        std::filesystem::current_path(name);
        benchdata::WriteFullDataFiles();
        return std::string(name);
    }();
    return folder;
}

std::size_t ExportSize(const char* command, const char* format) {
    const std::vector<std::string_view> args{command, "--format", format};
    std::ostringstream out, err;
    NoLock lock;
    RunCommand(std::get<CommandLine>(ParseCommandLine(args)), out, err, lock);
    return out.str().size();
}

void Export(benchmark::State& state, const char* command, const char* format) {
    Folder();
    const std::vector<std::string_view> args{command, "--format", format};
    const CommandLine line = std::get<CommandLine>(ParseCommandLine(args));
    NoLock lock;
    std::ostringstream err;
    for (auto _ : state) {
        std::ofstream out(Folder() + "/export.out", std::ios::binary | std::ios::trunc);
        benchmark::DoNotOptimize(RunCommand(line, out, err, lock));
    }
}

void WriteSameBytes(benchmark::State& state, const char* command, const char* format) {
    Folder();
    const std::string bytes(ExportSize(command, format), 'x');
    for (auto _ : state) {
        std::ofstream out(Folder() + "/export.out", std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        benchmark::DoNotOptimize(out.good());
    }
}

// libical's own share: the 500 events built and written to a string.
void IcsEncodeOnly(benchmark::State& state) {
    std::mt19937 rng(500);
    std::vector<PortableNote> notes;
    for (int i = 0; i < 500; ++i)
        notes.push_back({i + 1, {1990 + i / 12, 1 + i % 12, 1 + i % 28}, i % 5,
                         RandomText(rng, 200) + "\n" + RandomText(rng, 300)});
    for (auto _ : state) benchmark::DoNotOptimize(WriteNotesCalendar(notes));
}

void VCardExport2000(benchmark::State& s) { Export(s, "export-contacts", "vcard"); }
void VCardBaselineWrite(benchmark::State& s) { WriteSameBytes(s, "export-contacts", "vcard"); }
void IcsExport500(benchmark::State& s) { Export(s, "export-notes", "ics"); }
void IcsBaselineWrite(benchmark::State& s) { WriteSameBytes(s, "export-notes", "ics"); }

BENCHMARK(VCardExport2000)->Unit(benchmark::kMillisecond);
BENCHMARK(VCardBaselineWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(IcsExport500)->Unit(benchmark::kMillisecond);
BENCHMARK(IcsBaselineWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(IcsEncodeOnly)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    const int status = vantory::bench::RunBenchmarks(argc, argv, [](const vantory::bench::RatioReporter& r) {
        std::printf("2000 contacts as vCard: %zu bytes; 500 notes as iCalendar: %zu bytes\n",
                    ExportSize("export-contacts", "vcard"), ExportSize("export-notes", "ics"));
        r.PrintRatio("vCard export, 2000 contacts", "VCardExport2000", "VCardBaselineWrite", 5);
        r.PrintRatio("iCalendar export, 500 notes", "IcsExport500", "IcsBaselineWrite", 5);
        r.PrintRatio("iCalendar encoding alone", "IcsEncodeOnly", "IcsBaselineWrite", 5);
    });
    std::filesystem::remove_all(Folder());
    return status;
}
