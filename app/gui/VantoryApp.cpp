#include "app/gui/VantoryApp.h"

#include "app/gui/MainFrameCaption.h"
#include "app/gui/TMainWin.h"
#include "base/core/SharedState.h"
#include "base/core/WindowFrames.h"
#include "base/gui/GadgetTable.h"
#include "base/gui/SharedWindows.h"
#include "base/gui/VantoryControlBar.h"
#include "base/gui/VantoryFrame.h"
#include "platform/FrameGeometry.h"
#include "platform/OwnedDialog.h"
#include "platform/SingleInstance.h"
#include "platform/TopLevelWindows.h"

namespace vantory {
namespace {

constexpr int kInitialFrameHeight = 400;  // the set-up brings it to the normal height at once

}  // namespace

VantoryApp::VantoryApp(int& argc, char** argv) : QApplication(argc, argv) {
    // The program ends with its main frame, whatever else is still open.
    setQuitOnLastWindowClosed(false);
}

VantoryApp::~VantoryApp() = default;

std::unique_ptr<VantoryFrame> VantoryApp::BuildMainWindow() {
    auto* client = new TMainWin(nullptr);
    auto frame = std::make_unique<VantoryFrame>(nullptr, kMainFrameCaption, client);
    Windows().mainWindow = client;

    auto* upper = new VantoryControlBar(frame.get());
    auto* lower = new VantoryControlBar(frame.get());
    upper->SetWindowId(kStandardToolBarId);
    upper->Insert(ParseGadgets(bars::kMainUpper));
    lower->Insert(ParseGadgets(bars::kMainLower));

    platform::SetOuterRect(*frame, QRect(0, 0, kMainFrameWidth, kInitialFrameHeight));
    frame->SetMaximizeBox(false);
    frame->SetResizable(false);
    frame->Insert(upper, VantoryFrame::Edge::Top);
    frame->Insert(lower, VantoryFrame::Edge::Top);
    frame->SetProgramIcon();

    CloseAllWindowsAndSuspendTimers(State());
    Windows().clockWindow = nullptr;
    Windows().worldWindow = nullptr;
    return frame;
}

int VantoryApp::Run() {
    instance_ = std::make_unique<platform::SingleInstance>();
    if (!instance_->TryAcquire()) return instance_->RefuseSecondCopy();

    mainFrame_ = BuildMainWindow();
    VantoryFrame* frame = mainFrame_.get();
    connect(frame, &VantoryFrame::closed, this, &VantoryApp::EndAfterMainFrameClosed);
    connect(instance_.get(), &platform::SingleInstance::raiseRequested, frame, [frame] {
        platform::PlaceWindow(frame, platform::WindowRect(frame), platform::WindowOrder::Top,
                              platform::Activation::Activate, platform::Visibility::Keep);
    });
    frame->Create();
    // Closed already inside its own set-up (a box of a window it opened): no loop.
    const int status = mainFrameClosed_ ? 0 : exec();
    mainFrame_.reset();  // the working windows go with the main window
    // The loop has ended, so what the close left to it (the Director palette,
    // which follows the main window by deleteLater) is deleted here.
    sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return status;
}

// The main frame's close query has decided. Every window learns that it is
// going (its handlers stop after their nested loops) and every loop ends, the
// nested loops of boxes and dialogs too. QApplication::quit would first try
// to close each window, and a window held by its own dialog refuses, which
// left the program running without its main frame.
void VantoryApp::EndAfterMainFrameClosed() {
    mainFrameClosed_ = true;
    for (QWidget* window : topLevelWidgets()) platform::MarkClosing(window);
    exit(0);
}

}  // namespace vantory
