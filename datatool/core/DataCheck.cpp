/*
 * Checks the program's data files one by one and gathers what is odd about each as findings,
 * without changing the files. CheckDataFolder walks a fixed table of files and hands the content
 * of each readable one to its check. The contacts and notes checks step through fixed-size
 * records, while the other three go through CheckBlockFile, which makes sure the block is complete
 * before its values are decoded. The checks share one FileCheck per file, in which the trailing
 * size must be set before NoteTrailingPiece is called. ExitStatus then sums up all files in one
 * number.
 */
#include "datatool/core/DataCheck.h"

#include "base/core/ByteField.h"
#include "base/core/FileSystem.h"
#include "base/core/OptionsBlock.h"
#include "base/core/ParameterBlock.h"
#include "base/core/TextCodec.h"
#include "calendar/core/NoteRecord.h"
#include "calendar/core/NoteDateTable.h"
#include "calendar/core/NotesFile.h"
#include "contacts/core/ContactRecord.h"
#include "contacts/core/ContactRegister.h"
#include "contacts/core/ContactsFile.h"
#include "datatool/core/ContactColumns.h"
#include "datatool/core/NoteImport.h"
#include "puzzle/core/PuzzleDifficulty.h"
#include "puzzle/core/PuzzleFile.h"
#include "puzzle/core/PuzzleRecord.h"
#include "world/core/WorldTimeModel.h"

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <tuple>

namespace vantory::datatool {
namespace {

using Content = std::span<const std::uint8_t>;

std::string Num(std::int64_t v) { return std::to_string(v); }
// Records are numbered from 0, as the loops count them, so the first record of a file is "record
// 0".
std::string RecordPlace(std::uint64_t n) { return "record " + std::to_string(n); }
std::string OffsetPlace(std::size_t offset) { return "offset " + std::to_string(offset); }

// The zero has to lie within the width, so a field of 4 bytes passes with at most 3 characters
// before it.
bool HasTerminator(const std::uint8_t* field, std::size_t width) {
    return std::find(field, field + width, std::uint8_t{0}) != field + width;
}

// Reads out.trailing, so the caller sets that first. The empty place marks a finding about the
// file as a whole rather than a record or an offset.
void NoteTrailingPiece(FileCheck& out, const char* after) {
    if (out.trailing != 0)
        out.findings.push_back({{}, "a trailing piece of " + Num(static_cast<std::int64_t>(out.trailing)) +
                                        " bytes after the " + after + " (not read)"});
}

// Upper bound of a saved column width: the list keeps widths as 16-bit
// values, and a negative one cannot be set.
constexpr std::int32_t kWidestColumn = 32767;

void CheckContacts(Content file, FileCheck& out) {
    // Whole division drops a cut-off last record from the loop, so no field is read past the end
    // of the file. With two and a half records, two are checked and the half is reported as the
    // trailing piece.
    const std::uint64_t records = file.size() / ContactRecord::kSize;
    out.records = records;
    out.trailing = file.size() % ContactRecord::kSize;
    NoteTrailingPiece(out, "last whole record");
    for (std::uint64_t n = 0; n < records; ++n) {
        const std::uint8_t* record = file.data() + n * ContactRecord::kSize;
        // The cast relies on the ContactField values running from 0 without gaps up to
        // kContactFieldCount.
        for (int k = 0; k < kContactFieldCount; ++k) {
            const auto f = static_cast<ContactField>(k);
            const ContactFieldWidths& w = WidthsOf(f);
            const std::uint8_t* field = record + w.recordOffset;
            const std::string title(TitleOf(f));
            // Without a terminating zero the text has no end of its own, so the length and
            // category checks are skipped for this field; the record's other fields are still
            // checked.
            if (!HasTerminator(field, w.recordWidth)) {
                out.findings.push_back({RecordPlace(n), title + ": no terminating zero in its " +
                                                            Num(static_cast<std::int64_t>(w.recordWidth)) +
                                                            " bytes"});
                continue;
            }
            const std::string text = ReadText(field, w.recordWidth);
            // Counted before any conversion to UTF-8, where one Cp1252 character may take several
            // bytes and the number would come out too high.
            if (text.size() > LongestText(f))
                out.findings.push_back({RecordPlace(n), title + ": " + Num(static_cast<std::int64_t>(text.size())) +
                                                            " characters; the list keeps " +
                                                            Num(static_cast<std::int64_t>(LongestText(f)))});
            // Only the first character is judged: "3" and "3x" pass, "x3" is reported, and an
            // empty category is accepted.
            if (f == ContactField::Category && !text.empty() && (text[0] < '0' || text[0] > '9'))
                out.findings.push_back({RecordPlace(n), "Category: \"" + Cp1252ToUtf8(text) +
                                                            "\" is not a digit 0-9 (shown as 0)"});
        }
    }
    // Two thresholds share one finding: passing the contact limit reports it, and only a count
    // above the slot count adds that later records are not loaded.
    if (records > static_cast<std::uint64_t>(ContactRegister::kContactLimit))
        out.findings.push_back({{}, Num(static_cast<std::int64_t>(records)) + " records, over the limit of " +
                                        Num(ContactRegister::kContactLimit) +
                                        (records > static_cast<std::uint64_t>(ContactRegister::kSlotCount)
                                             ? "; records after " + Num(ContactRegister::kSlotCount) +
                                                   " are not loaded"
                                             : std::string())});
}

void CheckNotes(Content file, FileCheck& out) {
    const std::size_t records = WholeNoteRecords(file.size());
    out.records = records;
    out.trailing = file.size() % NoteRecord::kSize;
    NoteTrailingPiece(out, "last whole record");
    // Maps each valid date to the first record that has it, so repeats are found in one pass
    // whatever order the notes are in.
    std::map<std::tuple<std::int32_t, std::int32_t, std::int32_t>, std::size_t> firstOnDate;
    for (std::size_t n = 0; n < records; ++n) {
        const NoteRecord record = NoteRecordAt(file, n);
        const Date date = record.date();
        // An invalid date is reported here and never enters the map, so two records with the same
        // invalid date are not also called duplicates. For valid dates emplace leaves an existing
        // entry alone: if records 2, 5 and 9 share a date, both 5 and 9 name record 2 as the
        // first.
        if (!IsValidNoteDate(date))
            out.findings.push_back({RecordPlace(n), "date " + IsoDate(date) + " is not a valid date"});
        else if (const auto [it, first] = firstOnDate.emplace(std::tuple{date.year, date.month, date.day}, n);
                 !first)
            out.findings.push_back({RecordPlace(n), "a second note on " + IsoDate(date) + " (the first is " +
                                                        RecordPlace(it->second) + ")"});
        // Checked even when the date is invalid, so one record can give two findings.
        const std::int32_t flag = record.flag();
        if (flag < 0 || flag > 4)
            out.findings.push_back({RecordPlace(n), "flag " + Num(flag) + " is outside 0-4 (no flag shown)"});
    }
    // The text spells the limit out while the test uses the constant, so the two have to be
    // changed together.
    if (records > static_cast<std::size_t>(NoteDateTable::kCapacity))
        out.findings.push_back({{}, Num(static_cast<std::int64_t>(records)) +
                                        " notes, over the limit of 500: the notes window takes in the "
                                        "first 500"});
}

// A one-block file: the block's findings come from `checkBlock`.
void CheckBlockFile(Content file, std::size_t blockSize, FileCheck& out,
                    const std::function<void(Content)>& checkBlock) {
    // This test is what lets the block checks decode a fixed number of bytes. A short file, an
    // empty one included, keeps its record count and trailing size untouched and gets this finding
    // alone.
    if (file.size() < blockSize) {
        out.findings.push_back({{}, "shorter than its " + Num(static_cast<std::int64_t>(blockSize)) +
                                        "-byte block: the program reads nothing from it"});
        return;
    }
    out.records = 1;
    // For a block of 100 bytes, a file of 130 has 30 trailing bytes. They are reported but cut off
    // before the block is checked.
    out.trailing = file.size() - blockSize;
    NoteTrailingPiece(out, "block");
    checkBlock(file.first(blockSize));
}

void CheckParameters(Content block, FileCheck& out) {
    // The block must hold at least kSize bytes, which CheckBlockFile has made sure of; taking a
    // longer first part than there is would be undefined behaviour.
    const ParameterBlock p = ParameterBlock::Decode(block.first<ParameterBlock::kSize>());
    // The limits themselves are allowed. One finding covers both coordinates and carries the
    // offset of X, even when only Y is out of range.
    if (p.homeX < kHomeXMin || p.homeX > kHomeXMax || p.homeY < kHomeYMin || p.homeY > kHomeYMax)
        out.findings.push_back({OffsetPlace(ParameterBlock::kHomeXOffset),
                                "home location (" + Num(p.homeX) + ", " + Num(p.homeY) +
                                    ") is outside what the map pick gives (" + Num(kHomeXMin) + ".." +
                                    Num(kHomeXMax) + ", " + Num(kHomeYMin) + ".." + Num(kHomeYMax) + ")"});
}

void CheckOptions(Content block, FileCheck& out) {
    const OptionsBlock o = OptionsBlock::Decode(block.first<OptionsBlock::kSize>());
    // The titles are looked up by the same index, so kContactColumnTitles needs an entry, in the
    // same order, for each stored width. The factor 4 in the offset is the size of one stored
    // value: the width at index 3 lies 12 bytes after the first.
    for (std::size_t i = 0; i < o.contactColumnWidths.size(); ++i) {
        const std::int32_t w = o.contactColumnWidths[i];
        if (w < 0 || w > kWidestColumn)
            out.findings.push_back({OffsetPlace(OptionsBlock::kContactColumnWidthsOffset + 4 * i),
                                    std::string(kContactColumnTitles[i]) + " column width " + Num(w) +
                                        " is outside 0.." + Num(kWidestColumn)});
    }
    const std::int32_t columns = o.directorColumns;
    if (!(columns >= 0 && columns <= 14) && columns != 99)
        out.findings.push_back({OffsetPlace(OptionsBlock::kDirectorColumnsOffset),
                                "Director columns " + Num(columns) + " is not 1..14 or 99"});
    // Flags 0 to 15 are in use and not judged here; from 16 on they are reserved and expected to
    // be 0. Flag 16 is reported 64 bytes after the start of the flags.
    for (std::size_t i = 16; i < o.directorButtons.size(); ++i)
        if (o.directorButtons[i] != 0)
            out.findings.push_back({OffsetPlace(OptionsBlock::kDirectorButtonsOffset + 4 * i),
                                    "reserved Director button flag " + Num(static_cast<std::int64_t>(i)) +
                                        " is " + Num(o.directorButtons[i]) + ", not 0"});
    // The same rule with a different boundary: the reserved flags begin at index 7, which is 28
    // bytes into the array.
    for (std::size_t i = 7; i < o.favourites.size(); ++i)
        if (o.favourites[i] != 0)
            out.findings.push_back({OffsetPlace(OptionsBlock::kFavouritesOffset + 4 * i),
                                    "reserved favourites flag " + Num(static_cast<std::int64_t>(i)) + " is " +
                                        Num(o.favourites[i]) + ", not 0"});
}

void CheckPuzzle(Content block, FileCheck& out) {
    const PuzzleRecord record(block);
    const std::int16_t difficulty = record.Difficulty();
    const auto level = DifficultyFromValue(difficulty);
    // The difficulty decides how many cells the board has, so without a valid one the source
    // tables cannot be judged and are skipped. The picture path does not depend on it and is
    // checked either way.
    if (!level) {
        out.findings.push_back({OffsetPlace(PuzzleRecord::kDifficultyOffset),
                                "difficulty " + Num(difficulty) + " is not 0..3"});
    } else {
        const std::int32_t pieces = GridOf(*level).pieces;
        // Only the first `pieces` entries belong to this board; whatever the tables hold after
        // them is not looked at. On a board of 12 pieces a source of 11 passes and 12 is reported.
        // Entries are 2 bytes wide, so the one for cell 5 lies 10 bytes after the table's start.
        const auto checkCells = [&](const PuzzleBoard::Sources& cells, std::size_t offset, const char* name) {
            for (std::int32_t n = 0; n < pieces; ++n) {
                const auto cell = cells[static_cast<std::size_t>(n)];
                if (cell >= pieces)
                    out.findings.push_back({OffsetPlace(offset + 2 * static_cast<std::size_t>(n)),
                                            std::string(name) + " of cell " + Num(n) + " is " + Num(cell) +
                                                ", outside the board's " + Num(pieces) + " cells"});
            }
        };
        checkCells(record.ColumnSource(), PuzzleRecord::kColumnSourceOffset, "column source");
        checkCells(record.RowSource(), PuzzleRecord::kRowSourceOffset, "row source");
    }
    if (!HasTerminator(block.data() + PuzzleRecord::kPathOffset, PuzzleRecord::kPathWidth))
        out.findings.push_back({OffsetPlace(PuzzleRecord::kPathOffset),
                                "picture path: no terminating zero in its 500 bytes"});
}

// One row of the table in CheckDataFolder. The check is called only once the file has been read,
// so it need not deal with missing or unreadable files.
struct DataFile {
    const char* name;
    const char* role;
    std::function<void(Content, FileCheck&)> check;
    bool madeAtFirstRun = true;  // the saved puzzle only when the puzzle first opens
};

}  // namespace

// An unreadable file gives 2 at once, wherever it stands in the list and whatever else was found.
// Otherwise any finding gives 1, including the note that a missing file will be created, and 0
// means there were no findings at all.
int CheckReport::ExitStatus() const {
    int status = 0;
    for (const FileCheck& f : files) {
        if (f.state == FileState::Unreadable) return 2;
        if (!f.findings.empty()) status = 1;
    }
    return status;
}

CheckReport CheckDataFolder() {
    // The order here is the order of the files in the report.
    const std::vector<DataFile> files{
        {kContactsFile, "contacts", CheckContacts},
        {kNotesFile, "notes", CheckNotes},
        {kParameterFileName, "parameters",
         [](Content c, FileCheck& out) {
             // The inner lambda refers to this call's `out`, which works because CheckBlockFile
             // calls it before returning and does not keep it.
             CheckBlockFile(c, ParameterBlock::kSize, out, [&](Content b) { CheckParameters(b, out); });
         }},
        {kOptionsFileName, "options",
         [](Content c, FileCheck& out) {
             CheckBlockFile(c, OptionsBlock::kSize, out, [&](Content b) { CheckOptions(b, out); });
         }},
        {kPuzzleFileName, "puzzle",
         [](Content c, FileCheck& out) {
             CheckBlockFile(c, PuzzleRecord::kSize, out, [&](Content b) { CheckPuzzle(b, out); });
         },
         false},
    };
    CheckReport report;
    FileSystem& fs = Files();
    for (const DataFile& file : files) {
        FileCheck check;
        check.name = file.name;
        check.role = file.role;
        // Asked before reading, so that a file which is not there yet can be told from one that
        // fails to read. A missing puzzle file gets the Missing state but no finding, and so
        // leaves the exit status alone.
        if (!fs.Exists(file.name)) {
            check.state = FileState::Missing;
            if (file.madeAtFirstRun)
                check.findings.push_back({{}, "the program creates it with its defaults at its next start"});
        } else if (const std::optional<Bytes> content = fs.ReadAll(file.name)) {
            check.size = content->size();
            // The check sees a view into `content`, which lives until the end of this branch;
            // findings hold their own strings and can outlast it.
            file.check(*content, check);
        } else {
            check.state = FileState::Unreadable;
            // The finding gives the reason in the report, but it is the state set above that makes
            // the exit status 2. The loop goes on, so the remaining files are still checked.
            check.findings.push_back({{}, "cannot be read"});
        }
        report.files.push_back(std::move(check));
    }
    return report;
}

}  // namespace vantory::datatool
