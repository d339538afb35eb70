/*
 * Keeps the process's window references in one function-local static, built on first use.
 */
#include "base/gui/SharedWindows.h"

namespace vantory {

SharedWindows& Windows() {
    static SharedWindows windows;
    return windows;
}

void ReportWindowClosed() {
    if (TBaseMain* main = Windows().mainWindow) main->WindowClosed();
}

}  // namespace vantory
