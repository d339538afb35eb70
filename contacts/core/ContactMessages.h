#pragma once
// The contacts window's own texts for its message boxes, its dialogs' boxes,
// its find box and its save dialog.
// Each message function answers text, caption and icon; the file operations'
// messages come with the operations (ContactsFile.h, ContactExport.h).

#include "base/core/UserMessage.h"
#include "contacts/core/ContactTexts.h"

#include <string>

namespace vantory {

// The list could not be made; the second box follows the first.
UserMessage ListFailedMessage();
UserMessage ListProblemMessage();

// Delete without a selected line.
UserMessage SelectLineToDeleteMessage();
// Asked with Yes and No buttons before the contact goes; names it by its
// category, person and organization.
UserMessage DeleteContactQuestion(const ContactTexts& contact);

// "pelmopto" is missing, short or cannot be written (set and reset widths).
UserMessage OptionsFileProblemMessage();
UserMessage ColumnWidthsSetMessage();
// Asked with Yes and No buttons; anything but Yes leaves the widths.
UserMessage ResetColumnWidthsQuestion();

// The add/amend dialog is open while the expanded view is asked for.
UserMessage FinishAddingFirstMessage();
// The expanded view's Tips button.
UserMessage ExpandedViewTipsMessage();

// The find box found no line holding `text` (UTF-8).
UserMessage TextNotFoundMessage(const std::string& text);

// The find box.
inline constexpr char kFindBoxCaption[] = "Find";
inline constexpr char kFindBoxLabel[] = "Find &what:";
inline constexpr char kFindNextButton[] = "&Find Next";
inline constexpr char kFindCloseButton[] = "Close";

// The export's save dialog.
inline constexpr char kExportSaveCaption[] = "Save As";
inline constexpr char kExportFileFilter[] = "Text Files (*.TXT)";
inline constexpr char kExportFileSuffix[] = "TXT";

}  // namespace vantory
