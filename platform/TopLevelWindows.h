#pragma once
// Finding and placing this program's top-level windows by caption, as the
// main window does with every window it has opened.

#include <QRect>
#include <QString>

class QWidget;

namespace vantory::platform {

// Hidden windows are skipped by default: Qt keeps a closed window that is not
// deleted yet, and it must not be taken for an open one. A window whose own
// set-up runs before it is first shown can be found with IncludeHidden.
enum class WindowSearch { VisibleOnly, IncludeHidden };

// A top-level window of this process whose caption is exactly `caption`, or
// null. When several match, the first found is returned.
QWidget* FindTopLevelWindow(const QString& caption, WindowSearch search = WindowSearch::VisibleOnly);

// Outer rectangle (see FrameGeometry.h); a null rect for a null window.
QRect WindowRect(const QWidget* window);

enum class WindowOrder { Keep, Top };
enum class Activation { Activate, NoActivate };
enum class Visibility { Keep, Show, Hide };

// Places `window` at the outer rectangle `outer`, optionally at the top of the
// window order, activated or not, shown or hidden. A null window is ignored,
// so a caption search that found nothing leads to no action.
void PlaceWindow(QWidget* window, const QRect& outer, WindowOrder order,
                 Activation activation, Visibility visibility);

// Keeps `window` above the normal windows (or not); visibility is kept.
void SetTopmost(QWidget& window, bool topmost);
bool IsTopmost(const QWidget& window);

}  // namespace vantory::platform
