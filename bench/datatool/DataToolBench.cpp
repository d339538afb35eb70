// vantory-data's exports of a full register (vCard and CSV) and a full notes
// file, each the whole command (read the store, order, encode, write),
// against writing the same number of bytes to the same kind of stream in the
// same run; the notes encoder on its own; and the import of a calendar of
// 20,000 events (read, plan, one write of the notes file) against libical's
// parse of the same text alone.

#include "bench/BenchMain.h"
#include "bench/datatool/BenchData.h"
#include "contacts/core/ContactRecord.h"
#include "calendar/core/NoteRecord.h"
#include "datatool/commands/Commands.h"
#include "datatool/core/CalendarWriter.h"
#include "datatool/ical/IcalLibrary.h"

#include <benchmark/benchmark.h>

#include <algorithm>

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
    // The initialiser runs on the first call only, and it moves the whole process into the new
    // folder. Relative names used later, such as "big.ics" and "imported", resolve there, so a
    // benchmark calls Folder() before it touches files.
    static const std::string folder = [] {
        char name[] = "/tmp/vantory-data-bench-XXXXXX";
        // mkdtemp writes the final name over the X's, so `name` has to be a writable array.
        if (!mkdtemp(name)) std::abort();
        std::filesystem::current_path(name);
        // Must follow current_path, since the data files are opened by bare name.
        benchdata::WriteFullDataFiles();
        return std::string(name);
    }();
    return folder;
}

// Runs the export once into memory and returns its length in bytes. The status is not looked at,
// and messages go to a stream that is dropped.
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
    // Parsed before the loop, so that only the run is timed. std::get throws if the parse did not
    // yield a CommandLine.
    const CommandLine line = std::get<CommandLine>(ParseCommandLine(args));
    NoLock lock;
    std::ostringstream err;
    for (auto _ : state) {
        // Opened anew for each round and closed at the end of the loop body, so opening,
        // truncating, the last flush and closing all count. WriteSameBytes does the same, which
        // keeps the two comparable.
        std::ofstream out(Folder() + "/export.out", std::ios::binary | std::ios::trunc);
        benchmark::DoNotOptimize(RunCommand(line, out, err, lock));
    }
}

void WriteSameBytes(benchmark::State& state, const char* command, const char* format) {
    Folder();
    // Measured by a real export ahead of the timed loop; only the length matters, not the content.
    const std::string bytes(ExportSize(command, format), 'x');
    for (auto _ : state) {
        std::ofstream out(Folder() + "/export.out", std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Without the flush, good() could report on bytes still in the stream's buffer.
        out.flush();
        benchmark::DoNotOptimize(out.good());
    }
}

// libical's own share: the 500 events built and written to a string.
void IcsEncodeOnly(benchmark::State& state) {
    std::mt19937 rng(500);
    std::vector<PortableNote> notes;
    // Days stop at 28, so each date exists in its month: i = 499 gives 24 August 2031 and a flag
    // of 4.
    for (int i = 0; i < 500; ++i)
        notes.push_back({i + 1, {1990 + i / 12, 1 + i % 12, 1 + i % 28}, i % 5,
                         RandomText(rng, 200) + "\n" + RandomText(rng, 300)});
    for (auto _ : state) benchmark::DoNotOptimize(WriteNotesCalendar(notes));
}

// 20,000 events over 400 days (50 a day, at all hours, some with an empty
// DESCRIPTION or LOCATION), as calendar feeds are.
const std::string& BigCalendar() {
    static const std::string text = [] {
        std::mt19937 rng(20000);
        std::string ics = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//bench//EN\r\n";
        char line[96];
        for (int i = 0; i < 20000; ++i) {
            // The day number wraps at 400, so neighbouring events fall on different days and the
            // text is not in date order.
            const int day = i % 400;
            // Counts in months of 28 days and years of 336: day 399 becomes 2021-03-08. The line
            // takes 26 characters, well within the buffer.
            std::snprintf(line, sizeof line, "DTSTART:%04d%02d%02dT%02d%02d00Z\r\n", 2020 + day / 336,
                          1 + day / 28 % 12, 1 + day % 28, static_cast<int>(rng() % 24), static_cast<int>(rng() % 60));
            ics += "BEGIN:VEVENT\r\nUID:e" + std::to_string(i) + "@bench\r\nDTSTAMP:20200101T000000Z\r\n";
            ics += line;
            // Every twentieth event, from e0 on, has an empty DESCRIPTION, 1,000 in all; LOCATION
            // is empty in each one.
            ics += "SUMMARY:Event " + std::to_string(i) + "\r\nDESCRIPTION:" + (i % 20 ? RandomText(rng, 80) : "") +
                   "\r\nLOCATION:\r\nEND:VEVENT\r\n";
        }
        return ics + "END:VCALENDAR\r\n";
    }();
    return text;
}

// Set by the import benchmark and read by the callback in main, which captures nothing. It holds
// the count from the latest round, and stays 0 if that benchmark is filtered out.
std::size_t reportLines = 0;

void IcsImport20000(benchmark::State& state) {
    Folder();
    {
        // The block closes the file, so its last buffered bytes are on hand before the command
        // reads it.
        std::ofstream big("big.ics", std::ios::binary);
        big << BigCalendar();
    }
    const std::vector<std::string_view> args{"--data-dir", "imported", "import-notes", "big.ics"};
    const CommandLine line = std::get<CommandLine>(ParseCommandLine(args));
    NoLock lock;
    for (auto _ : state) {
        state.PauseTiming();
        // Each round must import into a folder that does not exist yet, or it would meet the notes
        // of the round before. On the first round there is nothing to remove, which is no error.
        std::filesystem::remove_all("imported");
        std::ostringstream out, err;
        state.ResumeTiming();
        benchmark::DoNotOptimize(RunCommand(line, out, err, lock));
        state.PauseTiming();
        const std::string report = err.str();
        // Counted with the timer stopped, from what the command wrote to its error stream.
        reportLines = static_cast<std::size_t>(std::count(report.begin(), report.end(), '\n'));
        state.ResumeTiming();
    }
}

void IcalParseOnly(benchmark::State& state) {
    std::string error;
    const IcalLibrary* ical = Ical(error);
    if (!ical) {
        // Without the library the benchmark is marked as failed, with the reason, and the others
        // still run.
        state.SkipWithError(error.c_str());
        return;
    }
    // Otherwise libical may abort the process on a parse error.
    ical->icalerror_set_errors_are_fatal(0);
    for (auto _ : state) {
        icalcomponent* root = ical->icalparser_parse_string(BigCalendar().c_str());
        benchmark::DoNotOptimize(root);
        // The caller owns the parsed tree; freeing it here adds to the timed work but keeps 20,000
        // events from piling up each round.
        ical->icalcomponent_free(root);
    }
}

// BENCHMARK registers a function by its name, so each pairing of command and format gets a
// wrapper. The ratios in main look these names up as strings, so rename both together.
void VCardExport2000(benchmark::State& s) { Export(s, "export-contacts", "vcard"); }
void VCardBaselineWrite(benchmark::State& s) { WriteSameBytes(s, "export-contacts", "vcard"); }
void CsvExport2000(benchmark::State& s) { Export(s, "export-contacts", "csv"); }
void CsvBaselineWrite(benchmark::State& s) { WriteSameBytes(s, "export-contacts", "csv"); }
void IcsExport500(benchmark::State& s) { Export(s, "export-notes", "ics"); }
void IcsBaselineWrite(benchmark::State& s) { WriteSameBytes(s, "export-notes", "ics"); }

BENCHMARK(VCardExport2000)->Unit(benchmark::kMillisecond);
BENCHMARK(VCardBaselineWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(CsvExport2000)->Unit(benchmark::kMillisecond);
BENCHMARK(CsvBaselineWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(IcsExport500)->Unit(benchmark::kMillisecond);
BENCHMARK(IcsBaselineWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(IcsEncodeOnly)->Unit(benchmark::kMillisecond);
// A fixed count makes the library append "/iterations:5" to the reported name; the lookups in main
// carry the same suffix and must change with it.
BENCHMARK(IcsImport20000)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(IcalParseOnly)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
    const int status = vantory::bench::RunBenchmarks(argc, argv, [](const vantory::bench::RatioReporter& r) {
        // Exports both formats once more, so the data folder must still exist at this point.
        std::printf("2000 contacts as vCard: %zu bytes; 500 notes as iCalendar: %zu bytes\n",
                    ExportSize("export-contacts", "vcard"), ExportSize("export-notes", "ics"));
        r.PrintRatio("vCard export, 2000 contacts", "VCardExport2000", "VCardBaselineWrite", 5);
        r.PrintRatio("CSV export, 2000 contacts", "CsvExport2000", "CsvBaselineWrite", 5);
        r.PrintRatio("iCalendar export, 500 notes", "IcsExport500", "IcsBaselineWrite", 5);
        r.PrintRatio("iCalendar encoding alone", "IcsEncodeOnly", "IcsBaselineWrite", 5);
        r.PrintRatio("import of 20,000 events (under a second in the table)", "IcsImport20000/iterations:5",
                     "IcalParseOnly/iterations:5");
        std::printf("its report: %zu lines\n", reportLines);
    });
    // Comes after RunBenchmarks because its callback still exports from the folder. The path is
    // absolute, so it holds although the folder is also the working directory.
    std::filesystem::remove_all(Folder());
    return status;
}
