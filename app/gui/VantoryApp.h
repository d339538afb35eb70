#pragma once
// The application object: refuses a second copy, builds the main frame with
// the main window as its client and both tool bars, and runs the message loop
// until the main frame closes.

#include <QApplication>
#include <memory>

namespace vantory::platform {
class SingleInstance;
}

namespace vantory {

class VantoryFrame;

class VantoryApp final : public QApplication {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(VantoryApp)

public:
    VantoryApp(int& argc, char** argv);
    ~VantoryApp() override;

    // The whole life of the program; returns the process exit status (1 for
    // a refused second copy).
    int Run();

    // Build main window: the main frame "VANTORY SOFTWARE - Desktop" 470 x 400
    // at (0, 0), neither resizable nor maximizable, icon 2, with TMainWin as
    // its client (recorded as mainWindow) and the upper and lower bars; resets
    // the shared state. Not yet created: Create() runs the set-up.
    static std::unique_ptr<VantoryFrame> BuildMainWindow();

    VantoryFrame* MainFrame() const { return mainFrame_.get(); }

private:
    void EndAfterMainFrameClosed();

    std::unique_ptr<platform::SingleInstance> instance_;
    std::unique_ptr<VantoryFrame> mainFrame_;
    bool mainFrameClosed_ = false;
};

}  // namespace vantory
