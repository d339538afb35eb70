/*
 * Supplies the wording, caption and icon of the contacts window's boxes as plain values; showing
 * them and acting on the answer is left to the caller. Most texts are fixed. The delete question
 * is built from a contact, whose bytes go through OneLine first, and the not-found message takes
 * in the text it is given.
 */
#include "contacts/core/ContactMessages.h"

#include "base/core/TextCodec.h"

#include <string_view>

namespace vantory {
namespace {

// A text as one line of a box: each line break (CR LF, CR or LF) a space.
std::string OneLine(std::string_view bytes) {
    std::string line;
    line.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        // c still holds the CR when the LF is skipped, so a pair gives one space, not two:
        // "a\r\nb" becomes "a b".
        if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
        line += c == '\r' || c == '\n' ? ' ' : c;
    }
    // Converted last, so the loop above can look at single Windows-1252 bytes.
    return Cp1252ToUtf8(line);
}

}  // namespace

UserMessage ListFailedMessage() { return {"failure 22", "Error", MessageIcon::Information}; }

UserMessage ListProblemMessage() { return {"problem 001 contacts", "error", MessageIcon::None}; }

UserMessage SelectLineToDeleteMessage() {
    return {"Please select a line to delete by clicking on the Category symbol on the left end of the line.",
            "Please select a line", MessageIcon::Information};
}

// The spaces between the three parts are added even when a part is empty, so category "A" with
// neither person nor organization reads "DELETE: A" and two trailing spaces.
UserMessage DeleteContactQuestion(const ContactTexts& contact) {
    return {
        "DELETE: " + OneLine(contact.category) + ' ' + OneLine(contact.person) + ' ' + OneLine(contact.organization),
        "Delete this contact record?", MessageIcon::Question};
}

UserMessage FinishAddingFirstMessage() {
    return {"Please finish adding or amending contacts before opening the EXPANDED view box.",
            "Please finish adding/amending first.", MessageIcon::Information};
}

UserMessage ExpandedViewTipsMessage() {
    // The adjacent literals join into one string, so a piece that breaks off between words must
    // keep its trailing space. The tab is all that separates the two tips.
    return {
        "Tip 1.  With this expanded view window open, select a contact by click on it's Category symbol on the "
        "left hand end of the line.  Then you can use the UP and DOWN ARROWS to move around contacts and show "
        "the expanded information.\tTip 2.  You can select text in the expanded information window by swiping "
        "the text with the mouse, then press CTRL+INSERT buttons to capture the information in the windows "
        "clipboard.  Then you could go to another application and press SHIFT+INSERT buttons to paste the "
        "information you captured.",
        "TIPS", MessageIcon::Information};
}

// The text goes in unconverted and must already be UTF-8, unlike the contact's texts in
// DeleteContactQuestion.
UserMessage TextNotFoundMessage(const std::string& text) {
    return {"Cannot find \"" + text + "\" in the contacts.", "Find", MessageIcon::Information};
}

UserMessage OptionsFileProblemMessage() {
    return {
        "seems to be a problem with the pelmopto file.  exit the whole program and then try again.  If still "
        "a problem, exit the whole program and delete the pelmopto file.  The software should then re create "
        "it for you, some settings will revert to standard",
        "A problem", MessageIcon::Information};
}

UserMessage ColumnWidthsSetMessage() {
    return {
        "Your current column widths are now set and will be used automatically when you start up the contact "
        "window.  You can still change them and set them as often as you like, or reset them to the standard "
        "program defaults.",
        "Column widths are set", MessageIcon::Information};
}

// Calling this resets nothing; the caller does so once the answer is Yes.
UserMessage ResetColumnWidthsQuestion() {
    return {
        "This will reset the column widths to the system defaults.  Also next time you use the contact window "
        "it will use these standard defaults.  OK?",
        "Reset column widths to standard defaults", MessageIcon::Question};
}

}  // namespace vantory
