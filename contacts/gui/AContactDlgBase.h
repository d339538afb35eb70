#pragma once
// The add/amend dialog's hooks, reached by the contacts window while the
// dialog runs.

#include "base/gui/ResourceDialog.h"

namespace vantory {

class AContactDlgBase : public ResourceDialog {
public:
    AContactDlgBase(const DialogResource& resource, QWidget* parent) : ResourceDialog(resource, parent) {}

    // Hooks, in slot order.
    virtual void WarnFinishFirst() {}
    virtual void CloseDialog() {}
};

}  // namespace vantory
