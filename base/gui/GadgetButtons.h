#pragma once
// The buttons of a tool bar or of the Director's tool box, in insertion
// order. Exclusive buttons next to each other form one group, in which
// pressing one releases the others; any other gadget ends the group.

#include "base/gui/GadgetTable.h"

#include <vector>

class QButtonGroup;
class QWidget;

namespace vantory {

class VantoryButtonGadget;

class GadgetButtons final {
public:
    // The button of `gadget`, a child of `owner`; the owner places it and
    // reports its clicks.
    VantoryButtonGadget* Add(const Gadget& gadget, QWidget& owner);
    // A separator: the next exclusive button starts a new group.
    void EndGroup() { openGroup_ = nullptr; }

    const std::vector<VantoryButtonGadget*>& All() const { return buttons_; }
    // The button of command `id`, or null.
    VantoryButtonGadget* Find(int id) const;

private:
    std::vector<VantoryButtonGadget*> buttons_;  // children of their owner
    QButtonGroup* openGroup_ = nullptr;           // the group the next exclusive button joins
};

}  // namespace vantory
