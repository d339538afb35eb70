#pragma once
// Starting and shutting down the Director palette (commands 6, 8 and 27 of
// the main window, and the Favorites command). The palette's buttons send
// their commands to the main window's Command(), exactly as its tool bars do.
// Flags: directorOpen, directorOnly, directorColumns, directorButtons,
// screenWidth/Height (base/core/SharedState.h); the palette and its tool box
// are recorded in Windows().directorPalette / directorToolbox.

namespace vantory {

class TBaseMain;

// Command 6. Does nothing while a palette runs (directorOpen set); otherwise
// reads the options file, builds the palette from it and shows it topmost at
// (400, 200) without activating it. Call it qualified from TMainWin's
// handler of the same name: vantory::StartDirector(*this).
void StartDirector(TBaseMain& mainWindow);

// Command 8, and the palette's close box: the palette goes away,
// directorOpen and directorOnly become 0, and a hidden or minimized main
// frame (mainWindowState above 1) is brought back by the main window's
// command 80 (Normal size). Safe when no palette exists.
void ShutDownDirector(TBaseMain& mainWindow);
// The same when the main window may be gone already (null: the palette and
// the flags only).
void ShutDownDirector(TBaseMain* mainWindow);

}  // namespace vantory
