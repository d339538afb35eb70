// "pelmopto": the options reader copies the choices only from a whole block,
// the Director palette built from whatever it copied stays a sane grid, and
// each writer keeps the other writers' fields and the reserved bytes.

#include "MemoryFiles.h"
#include "app/core/DirectorButtons.h"
#include "base/core/OptionsFile.h"
#include "contacts/core/ContactColumns.h"

#include <initializer_list>

using namespace vantory;

namespace {

struct Range {
    std::size_t from, to;
};

// Equal sizes and equal bytes outside the writer's own ranges.
bool SameOutside(const Bytes& a, const Bytes& b, std::initializer_list<Range> own) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        bool mine = false;
        for (const Range& r : own) mine = mine || (i >= r.from && i < r.to);
        if (!mine && a[i] != b[i]) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::MemoryFiles files;
    ScopedFileSystem scope(files);
    const Bytes input(data, data + size);
    const bool whole = size >= OptionsBlock::kSize;
    files.files[kOptionsFileName] = input;

    SharedState state;
    state.directorColumns = 7;
    ReadOptions(state);
    if (!whole) FUZZ_CHECK(state.directorColumns == kDefaultDirectorColumns);

    // The contacts list's widths, as it applies them.
    if (const auto widths = ReadOptionsBlock(); widths && widths->contactWidthsSaved == 1)
        for (const std::int32_t w : widths->contactColumnWidths)
            FUZZ_CHECK(SaneColumnWidth(w) >= 0 && SaneColumnWidth(w) <= kWidestColumn);

    const std::vector<std::int32_t> commands = DirectorPaletteCommands(state);
    FUZZ_CHECK(commands.size() <= kDirectorPaletteOrder.size());
    const int count = static_cast<int>(commands.size());
    const DirectorGrid grid = DirectorGridFor(state.directorColumns, count);
    if (count > 0) {
        FUZZ_CHECK(grid.columns >= 1 && grid.columns <= count);
        FUZZ_CHECK(grid.rows >= 1 && grid.rows <= count);
        FUZZ_CHECK(grid.rows * grid.columns >= count);
    }

    // Contacts window command 21 owns offsets 0..39 only.
    const ContactColumnWidths widths{10, 20, 30, 40, 50, 60, 70, 80, 90};
    const IoStatus saved = SaveContactColumnWidths(widths);
    const Bytes& afterWidths = files.files[kOptionsFileName];
    FUZZ_CHECK((saved == IoStatus::Ok) == whole);
    if (!whole) {
        FUZZ_CHECK(afterWidths == input);
        return 0;
    }
    FUZZ_CHECK(SameOutside(afterWidths, input, {{0, 40}}));
    const auto read = ReadOptionsBlock();
    FUZZ_CHECK(read && read->contactWidthsSaved == 1 && read->contactColumnWidths == widths);

    // "Update All" owns offset 84, buttons 0..15 and favourites 0..6.
    files.files[kOptionsFileName] = input;
    FUZZ_CHECK(SaveDirectorChoices(OptionsBlock::Created()) == IoStatus::Ok);
    const Bytes& afterChoices = files.files[kOptionsFileName];
    FUZZ_CHECK(SameOutside(afterChoices, input,
                           {{84, 88 + 4 * kDirectorButtonUsedCount},
                            {400, 400 + 4 * kFavouriteUsedCount}}));
    return 0;
}
