#include "app/gui/TMainWin.h"

#include "app/core/FirstRun.h"
#include "app/core/MainWindowRules.h"
#include "app/gui/MainFrameCaption.h"
#include "base/core/OptionsFile.h"
#include "base/core/SharedState.h"
#include "base/core/WindowFrames.h"
#include "base/gui/SharedWindows.h"
#include "base/gui/WindowClassNames.h"
#include "platform/Fonts.h"
#include "platform/HelpViewer.h"
#include "platform/TopLevelWindows.h"
#include "platform/WindowTimers.h"

namespace vantory {
namespace {

// The three lines of the product box, drawn and told to assistive technology.
const QString kProductLine = QStringLiteral("Product: Vantory Software Desktop");
const QString kVersionLine = QStringLiteral("Version Number 3.4 ");
const QString kDateLine = QStringLiteral("Version Date 25 November 1998");

}  // namespace

TMainWin::TMainWin(QWidget* parent)
    : TBaseMain(parent), timers_(new platform::WindowTimers(this, [this](int id) { EvTimer(id); })) {
    setObjectName(kMainWindowClass.toString());
    setAccessibleName(kProductLine);
    setAccessibleDescription(kVersionLine.trimmed() + QStringLiteral(", ") + kDateLine);
    Windows().dialogParent = parent;
    TakeCommands();
}

TMainWin::~TMainWin() = default;

void TMainWin::SetupWindow() {
    SharedState& s = State();
    SharedWindows& w = Windows();
    w.appPalette.clear();
    ResumeTimersAndClearDirector(s);
    ReadOptions(s);
    infoPicture_ = platform::Picture(kInfoWidth, kInfoHeight);
    EnsureParameterFile();
    ClearAboutTilingAndDateHandOver(s);
    w.notesWindow = nullptr;
    EnsureNotesFile();
    PaintInfoText();
    EnsureOptionsFile();
    EnsureContactsFile();

    w.mainFrameHandle = platform::FindTopLevelWindow(kMainFrameCaption);
    w.directorPalette = nullptr;
    s.mainWindowState = kMainNormal;

    const QRect frame = platform::WindowRect(w.mainFrameHandle);
    platform::PlaceWindow(w.mainFrameHandle, QRect(frame.topLeft(), QSize(frame.width(), kMainFrameNormalHeight)),
                          platform::WindowOrder::Top, platform::Activation::Activate, platform::Visibility::Show);

    for (const MainWindowTimer& timer : kMainWindowTimers) timers_->Start(timer.id, timer.periodMs);
    Invalidate();
}

void TMainWin::PaintInfoText() {
    infoPicture_.Fill(QRect(0, 0, 480, 410), platform::SystemColour::ButtonFace);
    // Etched box: grey left and top, then white right and bottom, pens 2
    // wide; the white stroke comes second, so it wins at the two corners.
    const QColor grey(128, 128, 128), white(255, 255, 255);
    for (int d = 0; d < 2; ++d) {
        infoPicture_.VerticalLine(5 + d, 20, 63, grey);
        infoPicture_.HorizontalLine(5, 20 + d, 451, grey);
    }
    for (int d = 0; d < 2; ++d) {
        infoPicture_.VerticalLine(455 + d, 20, 63, white);
        infoPicture_.HorizontalLine(5, 82 + d, 452, white);
    }
    const QFont font = platform::MakeFont(QStringLiteral("Arial"), 15, platform::kNormalWeight);
    const QColor navy(0, 0, 128);
    infoPicture_.Text(QPoint(130, 27), kProductLine, font, navy);
    infoPicture_.Text(QPoint(100, 45), kVersionLine, font, navy);
    infoPicture_.Text(QPoint(127, 63), kDateLine, font, navy);
}

void TMainWin::PaintScreen(const QRect& area) {
    if (ShouldHideInsteadOfPaint(State())) {
        // Director only: hidden once this paint is over, not from inside it.
        QMetaObject::invokeMethod(
            this, [this] { if (ShouldHideInsteadOfPaint(State())) HideMainWindow(); }, Qt::QueuedConnection);
        return;
    }
    if (infoPicture_.IsNull()) {
        FillScreen(area, platform::SystemColourValue(platform::SystemColour::ButtonFace));
        return;
    }
    CopyToScreen(infoPicture_, area, area.topLeft());
}

// Unsaved notes are the one thing the end of the program could lose: their
// window may keep the program running.
bool TMainWin::CanClose() {
    if (TBaseEditWindow* notes = Windows().notesWindow; notes && !notes->MayEndProgram()) return false;
    Windows().mainWindow = nullptr;
    timers_->StopAll();
    infoPicture_ = platform::Picture();
    platform::HelpViewer::Close();
    return true;
}

}  // namespace vantory
