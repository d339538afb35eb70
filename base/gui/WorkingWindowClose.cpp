#include "base/gui/WorkingWindowClose.h"

#include "base/gui/SharedWindows.h"
#include "platform/OwnedDialog.h"

#include <QWidget>

namespace vantory {

bool ReportWorkingWindowClosed(WorkingWindow window) {
    OpenFlagOf(State(), window) = kClosed;
    ReportWindowClosed();
    return true;
}

void DestroyWithFrame(QWidget& client) {
    QWidget* frame = client.window();
    // Its dialogs end first, and its handlers learn that they must stop.
    platform::MarkClosing(frame);
    frame->hide();
    frame->deleteLater();
}

}  // namespace vantory
