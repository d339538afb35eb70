// The main window's command table and its handlers, which stay empty until
// the window management of the main window is written.
#include "app/dialogs/AboutBox.h"
#include "app/dialogs/OptionsDialog.h"
#include "app/director/Director.h"
#include "app/gui/CommandIds.h"
#include "app/gui/TMainWin.h"

namespace vantory {

const TMainWin::CommandEntry TMainWin::kCommands[] = {
    {cmd::kContacts, &TMainWin::OpenContacts},
    {cmd::kCalendar, &TMainWin::OpenCalendar},
    {cmd::kWorldView, &TMainWin::OpenWorldView},
    {cmd::kNotes, &TMainWin::OpenNotes},
    {cmd::kPuzzle, &TMainWin::OpenPuzzle},
    {cmd::kClock, &TMainWin::OpenClock},
    {cmd::kTileAll, &TMainWin::TileAll},
    {cmd::kFavourites, &TMainWin::ApplyFavourites},
    {cmd::kCycle, &TMainWin::CmCycle},
    {cmd::kStopCycling, &TMainWin::CmStopCycling},
    {cmd::kStartDirector, &TMainWin::StartDirector},
    {cmd::kShutDownDirector, &TMainWin::ShutDownDirector},
    {cmd::kDirectorOnly, &TMainWin::CmDirectorOnly},
    {cmd::kMinimize, &TMainWin::CmMinimize},
    {cmd::kNormalSize, &TMainWin::NormalSize},
    {cmd::kShrink, &TMainWin::ShrinkMainWindow},
    {cmd::kOptions, &TMainWin::CmOptions},
    {cmd::kAbout, &TMainWin::CmAbout},
    {cmd::kHelp, &TMainWin::CmHelp},
    {cmd::kCloseDown, &TMainWin::CmCloseDown},
};

bool TMainWin::Command(int id) {
    for (const CommandEntry& entry : kCommands)
        if (entry.id == id) {
            (this->*entry.handler)();
            return true;
        }
    return false;
}

bool TMainWin::HandlesCommand(int id) const {
    for (const CommandEntry& entry : kCommands)
        if (entry.id == id) return true;
    return false;
}

void TMainWin::OpenNotesForSelectedDate() {}
void TMainWin::OpenWorldView() {}
void TMainWin::WindowClosed() {}

void TMainWin::OpenContacts() {}
void TMainWin::OpenCalendar() {}
void TMainWin::OpenNotes() {}
void TMainWin::OpenPuzzle() {}
void TMainWin::OpenClock() {}
void TMainWin::TileAll() {}
void TMainWin::ApplyFavourites() {}
void TMainWin::CmCycle() {}
void TMainWin::CmStopCycling() {}
void TMainWin::StartDirector() { vantory::StartDirector(*this); }
void TMainWin::ShutDownDirector() { vantory::ShutDownDirector(*this); }
void TMainWin::CmDirectorOnly() {}
void TMainWin::CmMinimize() {}
void TMainWin::NormalSize() {}
void TMainWin::ShrinkMainWindow() {}
void TMainWin::CmOptions() { RunOptionsDialog(this); }
void TMainWin::CmAbout() { RunAboutBox(this); }
void TMainWin::CmHelp() {}
void TMainWin::CmCloseDown() {}

}  // namespace vantory
