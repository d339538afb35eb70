#pragma once
// The window references of the shared state (the integers and flags are in
// base/core/SharedState.h). All are non-owning: a window is owned by its frame,
// and a reference is to be used only while the window's open flag is 77.
// QPointer also turns a reference to a destroyed window into none.

#include "base/gui/TBaseCAL.h"
#include "base/gui/TBaseContactB.h"
#include "base/gui/TBaseEditWindow.h"
#include "base/gui/TBaseMain.h"
#include "base/gui/TBasePuzzle.h"
#include "base/gui/TBaseTime.h"
#include "base/gui/TBaseWorld.h"
#include "base/gui/VantoryButtonGadget.h"

#include <QList>
#include <QPointer>
#include <QRgb>
#include <array>

namespace vantory {

// The puzzle bar's gadgets the puzzle window changes the state of, in this
// order: 123, 194, 198, 121, 122, 189, 146, 196, 2, 199, 200.
inline constexpr std::array<int, 11> kPuzzleButtonIds{123, 194, 198, 121, 122, 189, 146, 196, 2, 199, 200};

struct SharedWindows {
    QPointer<TBaseMain> mainWindow;  // none once the main window starts to close
    QPointer<TBaseContactB> contactsWindow;
    QPointer<TBaseCAL> calendarWindow;
    QPointer<TBaseEditWindow> notesWindow;
    QPointer<TBaseWorld> worldWindow;
    QPointer<TBasePuzzle> puzzleWindow;
    QPointer<TBaseTime> clockWindow;
    QPointer<QWidget> directorToolbox;  // ATToolbox
    QPointer<QWidget> directorPalette;  // TButtonPalette, its floating frame
    std::array<QPointer<VantoryButtonGadget>, kPuzzleButtonIds.size()> puzzleButtons;
    QList<QRgb> appPalette;              // the puzzle's colour table; empty is none
    QPointer<QWidget> mainFrameHandle;   // found by caption at the main window's set-up
    QPointer<QWidget> dialogParent;      // parent of the Options and About dialogs: none
};

// The one set of window references of the process.
SharedWindows& Windows();

// A working window's close query reports here: the main window's
// WindowClosed hook, unless the main window is closing.
void ReportWindowClosed();

}  // namespace vantory
