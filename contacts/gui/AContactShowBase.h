#pragma once
// The expanded view's hooks, reached by the contacts window.

#include "base/gui/ResourceDialog.h"

namespace vantory {

class AContactShowBase : public ResourceDialog {
public:
    AContactShowBase(const DialogResource& resource, QWidget* parent) : ResourceDialog(resource, parent) {}

    // Hooks, in slot order.
    virtual void RefreshFields() {}
    virtual void CloseDialog() {}
};

}  // namespace vantory
