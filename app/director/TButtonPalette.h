#pragma once
// The Director palette's floating frame "Director VLD": a small-caption tool
// window with a close box, fitted to its tool box without margins, that keeps
// above the other windows. Its buttons' commands go to the main window; its
// close box shuts the Director down.
//
// It is a window of its own rather than a child window of the main frame, so
// that hiding or minimizing the main frame (command 27) leaves it on the
// screen; it still goes away with the main window.

#include <QPointer>
#include <QWidget>

namespace vantory {

class ATToolbox;
class TBaseMain;

class TButtonPalette final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TButtonPalette)

public:
    // Takes `toolbox` as its client.
    TButtonPalette(TBaseMain& mainWindow, ATToolbox* toolbox);

    ATToolbox* Client() const { return toolbox_; }

    static constexpr QStringView kCaption = u"Director VLD";

    // F6 from any window of the program: the keyboard goes into the palette
    // (it is never activated by opening) and, pressed there, back to the
    // window it came from.
    void ToggleKeyboardFocus();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QPointer<TBaseMain> mainWindow_;
    ATToolbox* toolbox_;
    QPointer<QWidget> cameFrom_;
};

}  // namespace vantory
