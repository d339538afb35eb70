/*
 * Creates the buttons and groups exclusive ones as they arrive, so the order of Add and EndGroup
 * calls decides the grouping.
 */
#include "base/gui/GadgetButtons.h"

#include "base/gui/VantoryButtonGadget.h"

#include <QButtonGroup>

namespace vantory {

VantoryButtonGadget* GadgetButtons::Add(const Gadget& gadget, QWidget& owner) {
    auto* button = new VantoryButtonGadget(gadget, &owner);
    buttons_.push_back(button);
    if (gadget.kind == GadgetKind::Exclusive) {
        // The owner is the group's parent and deletes it, so EndGroup merely drops the pointer.
        if (!openGroup_) openGroup_ = new QButtonGroup(&owner);
        openGroup_->addButton(button);
    } else {
        EndGroup();
    }
    return button;
}

VantoryButtonGadget* GadgetButtons::Find(int id) const {
    for (VantoryButtonGadget* button : buttons_)
        if (button->Id() == id) return button;
    return nullptr;
}

}  // namespace vantory
