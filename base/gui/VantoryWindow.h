#pragma once
// The plain window every window of the program derives from (through its
// TBase... chain): a screen window with the three framework steps the windows
// override. Its frame calls them: SetupWindow once when the frame is created,
// CanClose when the frame is asked to close, Command for each tool-bar button.
//
// Commands. A window lists its commands once, in one static table of
// CommandRow (base/gui/CommandRow.h), and hands it to SetCommands in its
// constructor:
//
//     const CommandRow<TFooWin> TFooWin::kCommands[] = {
//         {cmd::kShutDownWindow, &TFooWin::ShutDown, "Esc; Ctrl+W"},
//         {cmd::kMoreInformation, &TFooWin::ShowHelp, "F1"},
//         {cmd::kFooBar, &TFooWin::FooBar},             // no key
//     };
//     TFooWin::TFooWin(QWidget* parent) : TBaseFoo(parent) { SetCommands(this, kCommands); }
//
// From the table this base answers HandlesCommand (so the frame enables
// exactly the buttons that have a handler) and runs Command. Each non-empty
// key text is a window-wide shortcut running the same command (Qt's portable
// key names, alternatives separated by "; "), and the button of that command
// shows the keys in its tool tip after the hint: "Hint text (Esc, Ctrl+W)".
// To give a command a key, write it into its row; a keyboard-only command
// (no button) is a row with an id that no button of the window carries.
//
// A window that is closing or closed (IsClosed) still answers "handled" for
// each of its ids, so a button never looks usable without a handler, and
// runs nothing.

#include "base/gui/CommandRow.h"
#include "platform/ScreenWindow.h"

#include <QString>
#include <cstddef>
#include <functional>
#include <vector>

namespace vantory {

class VantoryWindow : public platform::ScreenWindow {
public:
    explicit VantoryWindow(QWidget* parent = nullptr) : ScreenWindow(parent) {}

    // Runs once, after the frame exists and before the first message.
    virtual void SetupWindow() {}

    // The close query: release resources, report; true lets the window close.
    virtual bool CanClose() { return true; }

    // A tool-bar command (or its key) routed to this window by number. False
    // when the window has no handler for it; true otherwise, the handler run
    // unless the window is closed.
    virtual bool Command(int id);

    // The command-enabling pass: a button whose command this window handles
    // is usable whatever its initial flag said.
    virtual bool HandlesCommand(int id) const;

    // The keys of command `id` as its tool tip shows them ("Esc, Ctrl+W");
    // empty when it has none.
    QString KeysOf(int id) const;

protected:
    // Installs `table` as the window's commands, each keyed row as a
    // shortcut of the whole window (its frame, tool bars included).
    template <class Window, std::size_t N>
    void SetCommands(Window* self, const CommandRow<Window> (&table)[N]) {
        for (const CommandRow<Window>& row : table)
            AddCommand(row.id, row.keys, [self, handler = row.handler] { (self->*handler)(); });
    }

    // True once the window is closing or closed: its commands do nothing.
    virtual bool IsClosed() const { return false; }

private:
    struct BoundCommand {
        int id;
        QString keys;
        std::function<void()> run;
    };
    void AddCommand(int id, const char* keys, std::function<void()> run);
    const BoundCommand* Find(int id) const;
    void ShowButtonDown(int id);

    std::vector<BoundCommand> commands_;
};

}  // namespace vantory
