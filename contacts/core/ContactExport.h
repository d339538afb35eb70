#pragma once
// The text file of the export: built in memory from the options and the
// contacts in list order, then written in one piece.

#include "base/core/FileSystem.h"
#include "base/core/UserMessage.h"
#include "contacts/core/ContactLines.h"
#include "contacts/core/ContactRegister.h"
#include "contacts/core/ContactTexts.h"
#include "contacts/core/ExportOptions.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace vantory {

// What the export writes, in the list's order: the texts of the slot of each
// line, first line first; nothing of the register outside the list.
std::vector<const ContactTexts*> ContactsInListOrder(const ContactRegister& reg, const ContactLines& lines);

// The exact bytes of the file: the heading line (describe without newLine),
// then each contact's line, or its item lines and the separator line. Lines
// end with CR LF; texts are written as the bytes they are.
Bytes BuildExportText(const ExportOptions& options, std::span<const ContactTexts* const> contacts);

// Replaces `path` with `text` in one piece, so a failed export never leaves a
// half-written file; the failure message, or nullopt when written.
std::optional<UserMessage> WriteExportFile(const std::string& path, const Bytes& text);

// The information message after a successful export; `shownPath` is the full
// path as the user should read it.
UserMessage ExportFinishedMessage(const std::string& shownPath);

}  // namespace vantory
