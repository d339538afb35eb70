// sync-vdir over 2000 contacts and 500 notes in step with their vdirs: a run
// with nothing changed, and a run with 10 changes on each side (5 contacts
// and 5 notes amended in the data files, 5 cards and 5 events changed in the
// vdirs), each the whole command, against reading the two data files and the
// two vdirs once in the same run. The folder lives in /dev/shm where it can,
// so that the disk's flushes do not hide the program's own time.

#include "bench/BenchMain.h"
#include "bench/datatool/BenchData.h"
#include "calendar/core/NoteRecord.h"
#include "contacts/core/ContactRecord.h"
#include "datatool/commands/Commands.h"
#include "datatool/sync/Vdir.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <variant>

namespace {

using namespace vantory;
using namespace vantory::datatool;
namespace fs = std::filesystem;

using benchdata::NoLock;
using benchdata::RandomText;

int Sync() {
    static const std::vector<std::string_view> args{"sync-vdir", "--contacts", "cards", "--notes", "events"};
    static const CommandLine line = std::get<CommandLine>(ParseCommandLine(args));
    NoLock lock;
    std::ostringstream out, err;
    const int status = RunCommand(line, out, err, lock);
    if (status != 0) {
        std::fprintf(stderr, "sync-vdir gave %d:\n%s%s", status, out.str().c_str(), err.str().c_str());
        std::abort();
    }
    return status;
}

// The folder, made once and synced twice (the second run settles what the
// first sent), as the working directory.
const std::string& Folder() {
    static const std::string folder = [] {
        std::string name = (fs::is_directory("/dev/shm") ? std::string("/dev/shm") : fs::temp_directory_path().string()) +
                           "/vantory-sync-bench-XXXXXX";
        if (!mkdtemp(name.data())) std::abort();
        fs::current_path(name);
        benchdata::WriteFullDataFiles();
        Sync();
        Sync();
        return name;
    }();
    return folder;
}

std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Write(const fs::path& p, const std::string& text) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << text;
}

std::vector<fs::path> Items(const char* dir) {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().extension() == ".vcf" || e.path().extension() == ".ics") out.push_back(e.path());
    std::sort(out.begin(), out.end());
    return out;
}

// Round `round`'s changes, on items no earlier round touched: records and
// notes from the front of the files, cards and events from the back.
void ChangeBothSides(int round) {
    const std::string mark = "round " + std::to_string(round);
    std::string contacts = Read("pelmosee"), notes = Read("pelmotnf");
    for (int k = 0; k < 5; ++k) {
        const std::size_t r = static_cast<std::size_t>(round * 5 + k) % 900;
        std::copy(mark.begin(), mark.end(), contacts.begin() + static_cast<long>(r * ContactRecord::kSize + 342));
        contacts[r * ContactRecord::kSize + 342 + mark.size()] = '\0';
        const std::size_t n = static_cast<std::size_t>(round * 5 + k) % 200;
        std::copy(mark.begin(), mark.end(), notes.begin() + static_cast<long>(n * NoteRecord::kSize + 40));
    }
    Write("pelmosee", contacts);
    Write("pelmotnf", notes);
    const auto cards = Items("cards"), events = Items("events");
    for (int k = 0; k < 5; ++k) {
        const fs::path& card = cards[cards.size() - 1 - static_cast<std::size_t>(round * 5 + k) % 900];
        std::string c = Read(card);
        c.insert(c.find("END:VCARD"), "BDAY:2000-01-01\r\nTEL;TYPE=HOME:" + mark + "\r\n");
        Write(card, c);
        const fs::path& event = events[events.size() - 1 - static_cast<std::size_t>(round * 5 + k) % 200];
        std::string e = Read(event);
        const std::size_t at = e.find("SUMMARY:");
        e.insert(at + 8, mark + " ");
        Write(event, e);
    }
}

void SyncNothingChanged(benchmark::State& state) {
    Folder();
    for (auto _ : state) benchmark::DoNotOptimize(Sync());
}

void SyncTenChangesEachSide(benchmark::State& state) {
    Folder();
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ChangeBothSides(++round);
        state.ResumeTiming();
        benchmark::DoNotOptimize(Sync());
    }
}

// Reading what a run must look at, once: both data files and every item.
void ReadFilesAndVdirsOnce(benchmark::State& state) {
    Folder();
    std::string error;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Read("pelmosee"));
        benchmark::DoNotOptimize(Read("pelmotnf"));
        benchmark::DoNotOptimize(ReadVdir("cards", ".vcf", error));
        benchmark::DoNotOptimize(ReadVdir("events", ".ics", error));
    }
}

BENCHMARK(SyncNothingChanged)->Unit(benchmark::kMillisecond);
BENCHMARK(SyncTenChangesEachSide)->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK(ReadFilesAndVdirsOnce)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    const int status = vantory::bench::RunBenchmarks(argc, argv, [](const vantory::bench::RatioReporter& r) {
        r.PrintRatio("sync, 2000 contacts and 500 notes, nothing changed", "SyncNothingChanged",
                     "ReadFilesAndVdirsOnce");
        r.PrintRatio("sync, 10 changes on each side", "SyncTenChangesEachSide/iterations:40",
                     "ReadFilesAndVdirsOnce");
    });
    fs::remove_all(Folder());
    return status;
}
