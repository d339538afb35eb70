#pragma once
// Readers and writers of the options file "pelmopto". Every writer reads the
// whole block first, changes only its own fields and writes nothing when the
// file is missing or short (statuses as RewriteSettingsBlock).

#include "base/core/CreateIfMissing.h"
#include "base/core/FileSystem.h"
#include "base/core/OptionsBlock.h"
#include "base/core/SharedState.h"

#include <optional>

namespace vantory {

// The options reader: directorColumns := 2, then, only when a whole block
// was read, directorColumns, directorButtons and favourites from the file.
// Run before every use of those choices.
void ReadOptions(SharedState& state = State());

// The whole block (Options dialog, contacts window); nullopt when missing or short.
std::optional<OptionsBlock> ReadOptionsBlock();

// Options dialog "Update All": directorColumns, directorButtons[0..15] and
// favourites[0..6] from `chosen`; everything else as in the file.
IoStatus SaveDirectorChoices(const OptionsBlock& chosen);

// Contacts window command 21: contactWidthsSaved := 1 and the nine widths.
IoStatus SaveContactColumnWidths(const ContactColumnWidths& widths);

// Contacts window command 22: contactWidthsSaved := 0; the stored widths stay.
IoStatus ForgetContactColumnWidths();

// First run: the created block, only when the file does not exist.
CreateResult CreateOptionsFileIfMissing();

}  // namespace vantory
