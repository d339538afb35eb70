// "pelmoset": the reader takes a block only when a whole one is there, the
// World Time View never uses a home outside the pick range, and every writer
// changes only its own field, keeping every other byte (also past the block).

#include "MemoryFiles.h"
#include "base/core/ParameterFile.h"
#include "world/core/WorldTimeModel.h"

using namespace vantory;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::MemoryFiles files;
    ScopedFileSystem scope(files);
    const Bytes input(data, data + size);
    const bool whole = size >= ParameterBlock::kSize;
    files.files[kParameterFileName] = input;

    const auto block = ReadParameters();
    FUZZ_CHECK(block.has_value() == whole);
    if (block) {
        const HomeLocation home = BringIntoPickRange({block->homeX, block->homeY});
        FUZZ_CHECK(home.x >= kHomeXMin && home.x <= kHomeXMax);
        FUZZ_CHECK(home.y >= kHomeYMin && home.y <= kHomeYMax);
        const WorldTimeView view = ComputeWorldTime(block->homeX, MakeLocalTime(1998, 11, 25));
        FUZZ_CHECK(view.home.column >= 0 && view.home.column <= 23);
        FUZZ_CHECK(view.home.offset >= 0 && view.home.offset <= 23);
    }

    // Notes window's signal: offset 0 becomes 1, nothing else moves.
    const IoStatus signal = UpdateParameters([](ParameterBlock& b) {
        b.notesChanged = 1;
        return true;
    });
    const Bytes& after = files.files[kParameterFileName];
    if (whole) {
        FUZZ_CHECK(signal == IoStatus::Ok);
        FUZZ_CHECK(after.size() == size);
        FUZZ_CHECK(after[0] == 1 && after[1] == 0 && after[2] == 0 && after[3] == 0);
        FUZZ_CHECK(std::equal(after.begin() + 4, after.end(), input.begin() + 4));
    } else {
        FUZZ_CHECK(signal != IoStatus::Ok);
        FUZZ_CHECK(after == input);
    }

    // Set-home: writes a whole block whatever it found.
    files.files[kParameterFileName] = input;
    ParameterBlock viewCopy;
    const SetHomeResult set = WriteHome(viewCopy, 100, 120);
    FUZZ_CHECK(set.status == IoStatus::Ok);
    FUZZ_CHECK(set.notice.has_value() == !whole);
    const auto stored = ReadParameters();
    FUZZ_CHECK(stored && stored->homeX == 100 && stored->homeY == 120);
    if (whole) {
        const Bytes& home = files.files[kParameterFileName];
        FUZZ_CHECK(home.size() == size);
        FUZZ_CHECK(std::equal(home.begin(), home.begin() + 40, input.begin()));
        FUZZ_CHECK(std::equal(home.begin() + 48, home.end(), input.begin() + 48));
    }
    return 0;
}
