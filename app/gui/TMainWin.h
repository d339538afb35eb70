#pragma once
// The main window: the client of the main frame and the switchboard of the
// program. Its set-up creates the missing data files, draws the product and
// version lines, sizes the frame and starts its three timers; its commands
// (from both main tool bars and the Director palette) open and arrange the
// working windows.

#include "base/core/WorkingWindow.h"
#include "base/gui/TBaseMain.h"
#include "platform/Picture.h"

namespace vantory::platform {
class WindowTimers;
}

namespace vantory {

class TMainWin final : public TBaseMain {
    Q_DISABLE_COPY_MOVE(TMainWin)

public:
    explicit TMainWin(QWidget* parent = nullptr);
    ~TMainWin() override;

    // Hooks.
    void OpenNotesForSelectedDate() override;
    void OpenWorldView() override;
    void WindowClosed() override;

    // Framework steps.
    void SetupWindow() override;
    bool CanClose() override;

    // What the window shows: 645 x 485, null before set-up and after the close query.
    const platform::Picture& InfoPicture() const { return infoPicture_; }
    platform::WindowTimers& Timers() const { return *timers_; }

    static constexpr int kInfoWidth = 645;
    static constexpr int kInfoHeight = 485;

protected:
    void PaintScreen(const QRect& area) override;

private:
    static const CommandRow<TMainWin> kCommands[];
    void TakeCommands();  // next to the table, which is complete only there

    void PaintInfoText();
    void EvTimer(int id);

    // Command handlers (TMainWinCommands.cpp).
    void OpenContacts();
    void OpenCalendar();
    void OpenNotes();
    void OpenPuzzle();
    void OpenClock();
    void TileAll();
    void ApplyFavourites();
    void StartCycling();
    void StopCycling();
    void StartDirector();
    void ShutDownDirector();
    void ShowDirectorOnly();
    void MinimizeMainWindow();
    void RestoreMainWindow();
    void ShrinkMainWindow();
    void RunOptions();
    void ShowAbout();
    void ShowHelp();
    void CloseDown();

    // Window management (TMainWinWindows.cpp).
    void HideMainWindow();
    void OpenWindow(WorkingWindow window);
    // An open window comes to the top, shown and activated; false when closed.
    bool RaiseIfOpen(WorkingWindow window);
    // Frames `client` as the table gives it, then shows it and runs its set-up.
    void ShowWorkingFrame(WorkingWindow window, VantoryWindow* client);

    platform::Picture infoPicture_;
    platform::WindowTimers* timers_;  // child of this window
};

}  // namespace vantory
