/*
 * Turns a kind of working window into a finished frame around its client, without calling the
 * frame's Create. The kind picks a row of the frame table for caption, size and border, and a
 * notation that is parsed into tool-bar gadgets; the shared state passed in decides the position.
 * The clock takes a separate path throughout: it has no notation, no bar and no object name.
 */
#include "base/gui/WorkingFrames.h"

#include "base/core/WindowFrames.h"
#include "base/gui/GadgetTable.h"
#include "base/gui/VantoryControlBar.h"
#include "base/gui/VantoryControlBarV.h"
#include "base/gui/VantoryFrame.h"
#include "platform/FrameGeometry.h"

namespace vantory {

std::string_view BarOf(WorkingWindow window) {
    switch (window) {
    case WorkingWindow::Contacts: return bars::kContacts;
    case WorkingWindow::Calendar: return bars::kCalendar;
    case WorkingWindow::WorldView: return bars::kWorld;
    case WorkingWindow::Notes: return bars::kNotes;
    case WorkingWindow::Puzzle: return bars::kPuzzle;
    case WorkingWindow::Clock: break;
    }
    return {};
}

VantoryFrame* BuildWorkingFrame(QWidget* owner, WorkingWindow window, VantoryWindow* client,
                                const SharedState& s) {
    const WindowFrame& row = FrameOf(window);
    auto* frame = new VantoryFrame(owner, QString::fromLatin1(row.caption), client);
    VantoryControlBar* bar = nullptr;
    if (window == WorkingWindow::Puzzle)
        bar = new VantoryControlBarV(frame);
    else if (window != WorkingWindow::Clock)
        bar = new VantoryControlBar(frame);
    if (bar) bar->Insert(ParseGadgets(BarOf(window)));

    const ScreenPoint at = OpeningPosition(window, s);
    platform::SetOuterRect(*frame, QRect(at.x, at.y, row.width, row.height));
    frame->SetMaximizeBox(false);
    frame->SetResizable(row.resizable);
    // The edge is chosen by the same test that chose the bar's class above, so the two must change
    // together.
    if (bar) frame->Insert(bar, window == WorkingWindow::Puzzle ? VantoryFrame::Edge::Left : VantoryFrame::Edge::Top);
    else frame->setObjectName(QString());  // the clock's plain frame keeps the framework's class
    frame->SetProgramIcon();
    return frame;
}

}  // namespace vantory
