/*
 * Keeps the hint texts in one constant array and finds them by a linear search on the command
 * number. LoadString does the search, and TooltipText cuts the tooltip part out of what it
 * returns. Both hand out views into string literals, so nothing is allocated and a result stays
 * valid for the whole run. An unknown number gives an empty view, never an error.
 */
#include "resources/StringTable.h"

#include <algorithm>
#include <array>

namespace vantory {
namespace {

// Entries are grouped by window, not sorted by number, so a binary search would not work here. The
// array's length is deduced from the list, which is why each element names its type and a new
// entry needs no count changed. Numbers must stay unique: the search stops at the first match, so
// a second entry with the same number could never be reached. Keep the leading space and line
// break, since an entry without the line break has no tooltip.
constexpr std::array kTable{
    // Main window and Director palette.
    StringEntry{6, " \nStart the Director Buttons."},
    StringEntry{7, " \nMinimize Vantory Software Desktop."},
    StringEntry{8, " \nShut Down the Director Buttons"},
    StringEntry{9, " \nSet or change options."},
    StringEntry{10, " \nOpen or Bring to Top the Contacts Window"},
    StringEntry{27, " \nUse the Director Buttons only."},
    StringEntry{50, " \nOpen or Bring to Top the Calendar Window"},
    StringEntry{53, " \nOpen or Bring to Top The World View Window"},
    StringEntry{54, " \nOpen or Bring to Top The Notes Window"},
    StringEntry{58, " \nOpen and Tile all Windows"},
    StringEntry{80, " \nMake this main window normal size."},
    StringEntry{81, " \nShrink this Window to just show it's buttons"},
    StringEntry{85, " \nFavorites. Show only windows set in options"},
    StringEntry{88, " \nAbout Vantory Software"},
    StringEntry{108, " \nOpen and Cycle all the Windows in Desktop"},
    StringEntry{109, " \nStop Cycling the Windows"},
    StringEntry{111, " \nOpen or Bring to Top The Puzzle Window"},
    StringEntry{147, " \nClose Down Vantory Software Desktop"},
    StringEntry{208, " \nGet some more detailed Help"},
    StringEntry{256, " \nBring up the little Clock"},
    // Shared by the working windows.
    StringEntry{148, " \nShut Down this window."},
    StringEntry{3, " \nMore information"},
    // Contacts.
    StringEntry{13, " \nDelete the selected contact line."},
    StringEntry{18, " \nAdd a new contact entry."},
    StringEntry{20, " \nShow full information in another Window."},
    StringEntry{21, " \nSet current column widths for future use."},
    StringEntry{22, " \nReset program default column widths."},
    StringEntry{33, " \nExport the Contact Register to a text file."},
    // Calendar.
    StringEntry{1, " \nCentre me at the current month"},
    StringEntry{30, " \nGo back in time"},
    StringEntry{31, " \nMove forward in time"},
    // Notes for a Date.
    StringEntry{90, " \nCut selected text."},
    StringEntry{91, " \nCopy selected text."},
    StringEntry{92, " \nPASTE copied or cut text."},
    StringEntry{94, " \nSave this days note and flag."},
    StringEntry{95, " \nSet flag for the day to Red."},
    StringEntry{96, " \nSet flag for the day to Blue."},
    StringEntry{97, " \nSet flag for the day to Green."},
    StringEntry{98, " \nSet flag for the day to Purple."},
    StringEntry{99, " \nMove forward a Month."},
    StringEntry{101, " \nMove forward a day."},
    StringEntry{102, " \nMove back a Month."},
    StringEntry{103, " \nMove back a day."},
    StringEntry{104, " \nRemove this note and flag."},
    // World Time View.
    StringEntry{4, " \nDo not show Time Grid."},
    StringEntry{5, " \nShow Time Grid."},
    StringEntry{25, " \nStart the boat"},
    StringEntry{26, " \nStop the boat"},
    StringEntry{128, " \nHide Cities"},
    StringEntry{161, " \nShow Cities"},
    StringEntry{251, " \nStart the plane flying"},
    StringEntry{254, " \nSet your home location"},
    StringEntry{255, " \nStop the plane"},
    // Puzzle.
    StringEntry{2, " \nStop computer moving the pieces"},
    StringEntry{121, " \nDisplay the Finished Picture"},
    StringEntry{122, " \nSet Puzzle to Easy Mode"},
    StringEntry{123, " \nComputer moves at random in Current Difficulty."},
    StringEntry{124, " \nMore information"},
    StringEntry{146, " \nSet Puzzle to Vert Hard Mode"},
    StringEntry{156, " \nShut Down the Puzzle Window"},
    StringEntry{157, " \nSave the puzzle exactly as it is now."},
    StringEntry{158, " \nBring back the puzzle as it was when saved"},
    StringEntry{162, " \nLink to a different picture to use as the puzzle."},
    StringEntry{189, " \nSet Puzzle to Hard Mode"},
    StringEntry{193, " \nBring back and use the original default picture."},
    StringEntry{194, " \nEnable Sound."},
    StringEntry{195, " \nSound Off."},
    StringEntry{196, " \nSet Puzzle to Medium difficulty"},
    StringEntry{197, " \nShow green tick when the piece is correct."},
    StringEntry{198, " \nDo not show green tick when the piece is correct."},
    StringEntry{199, " \nComputer solves puzzle in Current Difficulty."},
    StringEntry{200, " \nComputer not to solve puzzle automatically."},
};

}  // namespace

// The span refers to the table itself, so callers see the entries without a copy and cannot change
// them.
std::span<const StringEntry> StringTable() { return kTable; }

std::string_view LoadString(int id) {
    // Compares the numbers one by one; for 58 it passes the nine entries before it and stops at
    // the tiling hint.
    const auto* it = std::find_if(kTable.begin(), kTable.end(),
                                  [id](const StringEntry& e) { return e.id == id; });
    // The end iterator must not be dereferenced, so a miss is turned into an empty view before the
    // text is read.
    return it == kTable.end() ? std::string_view{} : it->text;
}

// For 195 the entry is a space, a line break and "Sound Off."; the line break is at index 1, so
// the result starts at index 2.
std::string_view TooltipText(int id) {
    const std::string_view entry = LoadString(id);
    const auto lineBreak = entry.find('\n');
    // Covers two cases at once: an unknown number, whose entry is empty, and a text with no line
    // break. The test must come before the addition, because npos + 1 wraps to 0 and substr would
    // then return the whole entry. A line break at the very end is fine, as substr at the full
    // length gives an empty view.
    return lineBreak == std::string_view::npos ? std::string_view{} : entry.substr(lineBreak + 1);
}

}  // namespace vantory
