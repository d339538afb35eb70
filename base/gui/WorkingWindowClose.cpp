#include "base/gui/WorkingWindowClose.h"

#include "base/gui/SharedWindows.h"

#include <QWidget>

namespace vantory {

bool ReportWorkingWindowClosed(WorkingWindow window) {
    OpenFlagOf(State(), window) = kClosed;
    ReportWindowClosed();
    return true;
}

void DestroyWithFrame(QWidget& client) {
    QWidget* frame = client.window();
    frame->hide();
    frame->deleteLater();
}

}  // namespace vantory
