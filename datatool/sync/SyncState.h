#pragma once
// What the last sync saw, kept in the data folder as "vantory-sync.state":
// for each side the vdir it ran with, the content hash of the data file it
// left, and for each item the vdir file's name, the hash of its content and
// the record as the data file held it. A text file:
//
//   vantory-sync-state 1
//   contacts <vdir>
//   contacts-file <hash>
//   c <name> TAB <hash> TAB <sent> TAB <nine fields, Windows-1252>   in file order
//   notes <vdir>
//   notes-file <hash>
//   n <name> TAB <hash> TAB <sent> TAB <yyyy-mm-dd> TAB <flag> TAB <text>
//   end
//
// <sent> is 1 when the run wrote the data file's version into the item, so
// that a change of the item before the next run (vdirsyncer's taking the
// server's version in a conflict) counts as a change on both sides; else 0.
// Hashes are 16 hexadecimal digits; in names and texts a backslash, a tab,
// CR, LF and the other control bytes are escaped (\\ \t \r \n \xHH).

#include "calendar/core/Date.h"
#include "contacts/core/ContactTexts.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantory::datatool {

inline constexpr char kSyncStateFile[] = "vantory-sync.state";
// The state a run that is about to replace the data files will leave; it
// stands only between that replacement and the state's (see SyncVdir.cpp).
inline constexpr char kSyncPendingFile[] = "vantory-sync.pending";

struct ContactState {
    std::string name;  // the file in the vdir
    std::uint64_t hash = 0;
    bool sent = false;
    ContactTexts texts;
    bool operator==(const ContactState&) const = default;
};

struct NoteState {
    std::string name;
    std::uint64_t hash = 0;
    bool sent = false;
    Date date;
    std::int32_t flag = 0;
    std::string text;  // Windows-1252, CR LF
    bool operator==(const NoteState&) const = default;
};

template <typename Item>
struct SideState {
    bool present = false;
    std::string vdir;
    std::uint64_t fileHash = 0;  // of the data file as the run left it
    std::vector<Item> items;
    bool operator==(const SideState&) const = default;
};

struct SyncState {
    SideState<ContactState> contacts;
    SideState<NoteState> notes;
    bool operator==(const SyncState&) const = default;
};

std::string WriteSyncState(const SyncState& state);
// nullopt when the text is not a whole state file.
std::optional<SyncState> ReadSyncState(std::string_view text);

// 64-bit FNV-1a: tells contents apart, nothing more.
std::uint64_t ContentHash(std::string_view bytes);

}  // namespace vantory::datatool
