#pragma once
// The contacts window's own commands (its tool bar's buttons); shut-down and
// help are the commands every working window shares (base/core/CommandIds.h).

namespace vantory::cmd {

inline constexpr int kDeleteContact = 13;
inline constexpr int kAddContact = 18;
inline constexpr int kExpandedView = 20;
inline constexpr int kSetColumnWidths = 21;
inline constexpr int kResetColumnWidths = 22;
inline constexpr int kExportContacts = 33;

// Keyboard-only: no button, picture or hint carries these numbers.
inline constexpr int kAmendSelectedContact = 2001;
inline constexpr int kFindContact = 2002;
inline constexpr int kFindNextContact = 2003;
// Ctrl+1 to Ctrl+9: as a click on the heading of column 0 to 8.
inline constexpr int kSortByFirstColumn = 2004;

}  // namespace vantory::cmd
