#pragma once
// One row of a window's command table (see VantoryWindow.h): the command's
// number (its button's), the member that handles it, and the keys that run
// it too, as Qt's portable key names with "; " between alternatives
// ("F1", "Esc; Ctrl+W"); empty for none.

namespace vantory {

template <class Window>
struct CommandRow {
    int id;
    void (Window::*handler)();
    const char* keys = "";
};

}  // namespace vantory
