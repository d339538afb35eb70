/*
 * Opens and closes the Director palette and keeps directorOpen and the shared window pointers in
 * step with it. Starting reads the options, builds the tool box from them, wraps it in the palette
 * and shows that on top. Shutting down undoes this and may bring the main frame back to normal
 * size.
 */
#include "app/director/Director.h"

#include "app/core/DirectorButtons.h"
#include "app/core/MainWindowRules.h"
#include "app/director/ATToolbox.h"
#include "app/director/TButtonPalette.h"
#include "base/core/CommandIds.h"
#include "base/core/OptionsFile.h"
#include "base/core/SharedState.h"
#include "base/gui/SharedWindows.h"
#include "base/gui/TBaseMain.h"
#include "platform/Pointer.h"
#include "platform/TopLevelWindows.h"

namespace vantory {
namespace {

constexpr QPoint kPalettePosition{400, 200};

bool IsCyclePair(std::int32_t command) { return command == cmd::kCycle || command == cmd::kStopCycling; }

}  // namespace

void StartDirector(TBaseMain& mainWindow) {
    SharedState& s = State();
    // A second start while the palette is open does nothing, so there is one palette at a time.
    if (s.directorOpen != 0) return;
    // Must come before the tool box is built, since the columns and the button choices are taken
    // from the shared state.
    ReadOptions(s);
    s.directorOpen = kShowing;
    // Stores the usable count back, so a 0 from the file becomes 2 in the shared state too.
    s.directorColumns = DirectorColumnsToUse(s.directorColumns);

    auto* toolbox = new ATToolbox(s.directorColumns, &mainWindow);
    for (const std::int32_t command : DirectorPaletteCommands(s))
        toolbox->Insert({IsCyclePair(command) ? GadgetKind::Exclusive : GadgetKind::Command, command, true});
    Windows().directorToolbox = toolbox;

    auto* palette = new TButtonPalette(mainWindow, toolbox);
    Windows().directorPalette = palette;

    // Without a valid screen size the earlier values stay.
    if (const QSize screen = platform::ScreenSize(); screen.isValid()) {
        s.screenWidth = screen.width();
        s.screenHeight = screen.height();
    }
    palette->move(kPalettePosition);
    platform::SetTopmost(*palette, true);
    palette->show();
    // The size is taken after show(), and the window is placed without being activated.
    platform::PlaceWindow(palette, QRect(kPalettePosition, platform::WindowRect(palette).size()),
                          platform::WindowOrder::Top, platform::Activation::NoActivate, platform::Visibility::Show);
}

void ShutDownDirector(TBaseMain& mainWindow) { ShutDownDirector(&mainWindow); }

void ShutDownDirector(TBaseMain* mainWindow) {
    SharedState& s = State();
    if (QWidget* palette = Windows().directorPalette) {
        // Possibly called from one of its own buttons: the window goes at
        // once, the object when the event loop is next free.
        palette->hide();
        palette->deleteLater();
    }
    // Cleared at once, because the palette object lives on until the event loop deletes it and
    // must not be reached through these pointers.
    Windows().directorPalette = nullptr;
    Windows().directorToolbox = nullptr;
    s.directorOpen = 0;
    s.directorOnly = 0;
    // Runs after the flags are cleared, so the command finds the Director closed. A null main
    // window skips only this step.
    if (ShouldRestoreAfterDirector(s) && mainWindow) mainWindow->Command(cmd::kNormalSize);
}

}  // namespace vantory
