#pragma once
// The operations on the contacts file "pelmosee". Each opens the file, does
// its work and closes it. A failure comes back as the message for the user
// (shown by the contacts window as an error box); std::nullopt is success.

#include "base/core/UserMessage.h"
#include "contacts/core/ContactRegister.h"
#include "contacts/core/ContactTexts.h"

#include <cstdint>
#include <optional>

namespace vantory {

inline constexpr char kContactsFile[] = "pelmosee";
inline constexpr char kContactsWorkFile[] = "pelmo0.stm";      // the new file a removal builds
inline constexpr char kContactsPreviousFile[] = "pelmos.tmp";  // the file before the last removal

// Refills the register from the file: slot i = record i, at most 2010 records;
// a trailing piece shorter than a record is not a record. On failure the
// register keeps what it held.
std::optional<UserMessage> LoadRegister(ContactRegister& reg = contactRegister);

// Writes `texts` as a new last record and copies it into slot entryCount with
// recordIndex = entryCount. The caller shows the new slot and then increments
// entryCount. On failure (also a write failing part-way) nothing is added.
std::optional<UserMessage> AppendRecord(ContactRegister& reg = contactRegister,
                                        const ContactTexts& texts = contactTransfer);

// Overwrites record n with `texts`; the caller has already put the same texts
// into the register slot. Only the record's 890 bytes change; the file is
// replaced whole, so a failed rewrite leaves it as it was.
std::optional<UserMessage> RewriteRecord(std::int32_t n, const ContactTexts& texts = contactTransfer);

// The amend of the contact in `slot`: the slot takes `texts` as a register
// slot holds them and its record is rewritten with them. When the rewrite
// fails the slot gets its old texts back, so the list never shows what the
// file does not hold, and the failure comes back.
std::optional<UserMessage> AmendRecord(ContactRegister& reg, int slot, const ContactTexts& texts);

// Removes record n through the work file, keeps the old file as the previous
// generation and refills the register from the new content. On failure
// "pelmosee" is as it was.
std::optional<UserMessage> RemoveRecord(std::int32_t n, ContactRegister& reg = contactRegister);

// The information message that refuses a new contact at 2000 contacts, or
// nullopt when there is room; checked before the add dialog opens.
std::optional<UserMessage> CheckContactLimit(const ContactRegister& reg = contactRegister);

}  // namespace vantory
