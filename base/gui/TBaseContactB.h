#pragma once
// The contacts window's hooks, reached by its dialogs and the main window.

#include "base/gui/VantoryWindow.h"
#include "base/gui/WindowClassNames.h"

#include <cstdint>

namespace vantory {

class TBaseContactB : public VantoryWindow {
public:
    explicit TBaseContactB(QWidget* parent = nullptr) : VantoryWindow(parent) {
        setObjectName(kContactsWindowClass.toString());
    }

    // Hooks, in slot order, called by the contacts list and its dialogs.
    virtual void AddContact() {}
    virtual void DeleteContact() {}
    virtual void AmendContact() {}
    virtual void RefreshDetails() {}
    virtual void NextExportEntry() {}
    virtual void WriteContact(std::int32_t /*recordIndex*/) {}
    // Closes the window and its dialogs (command 148, the Favorites command).
    virtual void ShutDown() {}
};

}  // namespace vantory
