// The export layout of 2000 padded contacts against copying as many bytes,
// and the list sort of 2000 contacts against a byte-comparison sort of the
// same texts. Each figure is printed as a ratio to its baseline of this run.

#include "bench/BenchMain.h"
#include "bench/contacts/RandomContacts.h"
#include "contacts/core/ContactExport.h"
#include "contacts/core/ContactOrdering.h"
#include "contacts/core/PlainTextComparison.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <random>
#include <string_view>

namespace {

using namespace vantory;

// Also the number of register entries filled, so the register must have room for at least this
// many.
constexpr int kContacts = 2000;

// Filled once: the register of a full contacts window.
const ContactRegister& Register() {
    // Built by the first caller and kept until the program exits, which is why Lines and
    // SortBaselineBytes may hold pointers and views into it instead of copies.
    static const std::unique_ptr<ContactRegister> reg = [] {
        auto r = std::make_unique<ContactRegister>();
        const std::vector<ContactTexts> contacts = bench::RandomContacts(kContacts);
        for (int i = 0; i < kContacts; ++i) {
            r->entries[static_cast<std::size_t>(i)].texts = contacts[static_cast<std::size_t>(i)];
            r->entries[static_cast<std::size_t>(i)].recordIndex = i;
        }
        r->entryCount = kContacts;
        return r;
    }();
    return *reg;
}

std::vector<const ContactTexts*> Lines() {
    std::vector<const ContactTexts*> lines;
    for (int i = 0; i < kContacts; ++i) lines.push_back(&Register().entries[static_cast<std::size_t>(i)].texts);
    return lines;
}

ExportOptions EveryItemPadded() {
    ExportOptions o;
    // Field numbers in the order are counted from 1: field 0 is written as 1 in place 0, and so
    // on, which exports the fields in their own sequence.
    for (int f = 0; f < kContactFieldCount; ++f) o.order[static_cast<std::size_t>(f)] = f + 1;
    o.newLine = false;
    o.describe = false;
    o.pad = true;
    o.tabAfterItem = true;
    o.separator = ';';
    return o;
}

void ExportPadded(benchmark::State& state) {
    const auto lines = Lines();
    const ExportOptions options = EveryItemPadded();
    for (auto _ : state) benchmark::DoNotOptimize(BuildExportText(options, lines));
}

void ExportBaselineMemcpy(benchmark::State& state) {
    // The bytes copied are an export made with the same options and lines as in ExportPadded, so
    // both benchmarks produce equally many bytes. It is built before the loop and not timed.
    const Bytes source = BuildExportText(EveryItemPadded(), Lines());
    for (auto _ : state) {
        // The buffer is made anew in each iteration, so its allocation counts towards the baseline
        // as well as the memcpy.
        Bytes copy(source.size());
        std::memcpy(copy.data(), source.data(), source.size());
        benchmark::DoNotOptimize(copy.data());
    }
}

std::vector<int> ShuffledSlots() {
    std::vector<int> slots(kContacts);
    for (int i = 0; i < kContacts; ++i) slots[static_cast<std::size_t>(i)] = i;
    // The fixed seed gives each caller the same permutation, so the measured sorts and their
    // baseline start from the same disorder.
    std::shuffle(slots.begin(), slots.end(), std::mt19937(7));
    return slots;
}

void SortLines(benchmark::State& state, int column) {
    const PlainTextComparison texts(Register(), CompareIgnoringAsciiCase);
    ContactOrdering ordering;
    // A fresh ordering gets both clicks before the loop, so the direction stays the same in all
    // iterations.
    ordering.HeadingClicked(column);
    ordering.HeadingClicked(column);  // ascending
    const std::vector<int> shuffled = ShuffledSlots();
    for (auto _ : state) {
        // The sort works in place. Without a new copy, the second iteration onwards would sort
        // lines that are already in order. Copying the 2000 ints is part of the time.
        std::vector<int> lines = shuffled;
        ordering.Sort(lines, texts);
        benchmark::DoNotOptimize(lines.data());
    }
}

void SortByPerson(benchmark::State& state) { SortLines(state, 1); }
void SortByCategory(benchmark::State& state) { SortLines(state, 0); }

void SortBaselineBytes(benchmark::State& state) {
    std::vector<std::string_view> shuffled;
    // Views refer to the register's characters, so the baseline sort moves views and not the
    // texts.
    for (int slot : ShuffledSlots()) shuffled.push_back(Register().entries[static_cast<std::size_t>(slot)].texts.person);
    for (auto _ : state) {
        std::vector<std::string_view> persons = shuffled;
        // The default order compares byte values, so capitals come before small letters: "Zoe"
        // precedes "adam", as 'Z' is 90 and 'a' is 97. SortLines ignores ASCII case and so does
        // more work per comparison.
        std::sort(persons.begin(), persons.end());
        benchmark::DoNotOptimize(persons.data());
    }
}

BENCHMARK(ExportPadded);
BENCHMARK(ExportBaselineMemcpy);
BENCHMARK(SortByPerson);
BENCHMARK(SortByCategory);
BENCHMARK(SortBaselineBytes);

}  // namespace

int main(int argc, char** argv) {
    return vantory::bench::RunBenchmarks(argc, argv, [](const vantory::bench::RatioReporter& r) {
        // A ratio needs both of its benchmarks in the run: the filter "SortBy" selects the two
        // measured sorts but not SortBaselineBytes, and then neither sort line is printed.
        r.PrintRatio("export of 2000 contacts, padded", "ExportPadded", "ExportBaselineMemcpy", 5);
        r.PrintRatio("sort of 2000 contacts by person", "SortByPerson", "SortBaselineBytes", 10);
        // Sorting by category has no baseline of its own; it is set against the byte sort of the
        // persons.
        r.PrintRatio("sort of 2000 contacts by category", "SortByCategory", "SortBaselineBytes", 10);
    });
}
