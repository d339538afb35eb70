// The main window's command table and its simple commands; the window
// management is in TMainWinWindows.cpp.
#include "app/dialogs/AboutBox.h"
#include "app/dialogs/OptionsDialog.h"
#include "app/director/Director.h"
#include "app/gui/TMainWin.h"
#include "base/core/CommandIds.h"
#include "base/core/SharedState.h"
#include "base/gui/SharedWindows.h"
#include "platform/HelpViewer.h"
#include "platform/Pointer.h"

namespace vantory {
namespace {

// Start and end of cycling are announced by four simple beeps.
void BeepFourTimes() {
    for (int i = 0; i < 4; ++i) platform::Beep();
}

}  // namespace

const CommandRow<TMainWin> TMainWin::kCommands[] = {
    {cmd::kContacts, &TMainWin::OpenContacts},
    {cmd::kCalendar, &TMainWin::OpenCalendar},
    {cmd::kWorldView, &TMainWin::OpenWorldView},
    {cmd::kNotes, &TMainWin::OpenNotes},
    {cmd::kPuzzle, &TMainWin::OpenPuzzle},
    {cmd::kClock, &TMainWin::OpenClock},
    {cmd::kTileAll, &TMainWin::TileAll},
    {cmd::kFavourites, &TMainWin::ApplyFavourites},
    {cmd::kCycle, &TMainWin::StartCycling},
    {cmd::kStopCycling, &TMainWin::StopCycling},
    {cmd::kStartDirector, &TMainWin::StartDirector},
    {cmd::kShutDownDirector, &TMainWin::ShutDownDirector},
    {cmd::kDirectorOnly, &TMainWin::ShowDirectorOnly},
    {cmd::kMinimize, &TMainWin::MinimizeMainWindow},
    {cmd::kNormalSize, &TMainWin::RestoreMainWindow},
    {cmd::kShrink, &TMainWin::ShrinkMainWindow},
    {cmd::kOptions, &TMainWin::RunOptions},
    {cmd::kAbout, &TMainWin::ShowAbout},
    {cmd::kHelp, &TMainWin::ShowHelp, "F1"},
    {cmd::kCloseDown, &TMainWin::CloseDown},
};

void TMainWin::TakeCommands() { SetCommands(this, kCommands); }

// The Director palette's start and shut-down live with the palette.
void TMainWin::StartDirector() { vantory::StartDirector(*this); }
void TMainWin::ShutDownDirector() { vantory::ShutDownDirector(*this); }

void TMainWin::ShowDirectorOnly() {
    vantory::StartDirector(*this);
    State().directorOnly = 1;
    HideMainWindow();
}

void TMainWin::StartCycling() {
    BeepFourTimes();
    TileAll();
    State().cyclingOn = kRunning;
}

void TMainWin::StopCycling() {
    State().cyclingOn = 0;
    BeepFourTimes();
}

// Both refuse silently while their dialog shows (the Director palette can
// send them then); the dialogs set and clear their own flag. The main window
// owns them, although `dialogParent` is none: an unowned dialog would leave
// the main frame closable under a running dialog, whose loop would then go on
// over a destroyed main window. Owned, only the main frame's own input is held
// (platform/OwnedDialog.h); the working windows and the palette stay usable.
void TMainWin::RunOptions() { RunOptionsDialog(this); }
void TMainWin::ShowAbout() { RunAboutBox(this); }

void TMainWin::ShowHelp() { platform::HelpViewer::ShowContents(this); }

// The main frame's close runs the close query; the program ends with the frame.
void TMainWin::CloseDown() {
    if (QWidget* frame = window(); frame != this)
        frame->close();
    else if (CanClose())
        deleteLater();
}

}  // namespace vantory
