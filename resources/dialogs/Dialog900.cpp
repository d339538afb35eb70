// Dialog 900: the About box.
#include "resources/dialogs/DialogResource.h"

namespace vantory {
namespace {

using enum ControlKind;

// The adjacent literals join into one text, in which only the \n characters force a new line; a
// line too long for the 280 units wraps. As the default button, "ok" is also pressed by Enter.
constexpr ControlResource kControls[] = {
    {DefaultPushButton, 1, "ok", 252, 84, 23, 21},
    {Icon, kNoControlId, "", 16, 84, 0, 0, kStyleNone, 2},
    {CentredText, kNoControlId,
     "Vantory Software Desktop\n"
     "Your contacts, calendar and notes, the world's time, a clock and a puzzle.\n"
     "Open the windows from the tool bars or from the Director Buttons.\n"
     "How to uninstall this software is described in the help system by pressing MAIN HELP.",
     4, 4, 280, 72},
    {CentredText, 101, "Version Number 3.4      Version date 25 November 1998.", 52, 88, 188, 13},
};

}  // namespace

// With no placement given, the box is centred on the screen.
extern const DialogResource kDialog900{900, "Vantory Software", "MS Sans Serif", 8, 287, 112, kControls};

}  // namespace vantory
