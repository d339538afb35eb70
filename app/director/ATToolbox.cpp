#include "app/director/ATToolbox.h"

#include "app/core/DirectorButtons.h"
#include "app/gui/VantoryButtonGadget.h"
#include "app/gui/WindowClassNames.h"

#include <QButtonGroup>
#include <QGridLayout>

namespace vantory {

ATToolbox::ATToolbox(int columns, QWidget* parent)
    : QWidget(parent), columns_(DirectorColumnsToUse(columns)), grid_(new QGridLayout(this)) {
    setObjectName(kDirectorToolboxClass.toString());
    grid_->setContentsMargins(0, 0, 0, 0);
    grid_->setSpacing(0);
    grid_->setSizeConstraint(QLayout::SetFixedSize);
}

void ATToolbox::Insert(const Gadget& gadget) {
    if (gadget.kind == GadgetKind::Separator) return;
    auto* button = new VantoryButtonGadget(gadget, this);
    const int at = static_cast<int>(buttons_.size());
    grid_->addWidget(button, at / columns_, at % columns_);
    buttons_.push_back(button);
    if (gadget.kind == GadgetKind::Exclusive) {
        if (!openGroup_) openGroup_ = new QButtonGroup(this);
        openGroup_->addButton(button);
    } else {
        openGroup_ = nullptr;
    }
    const int id = gadget.id;
    connect(button, &QAbstractButton::clicked, this, [this, id] { emit commandSelected(id); });
}

std::vector<VantoryButtonGadget*> ATToolbox::Buttons() const { return buttons_; }

VantoryButtonGadget* ATToolbox::Button(int id) const {
    for (VantoryButtonGadget* button : buttons_)
        if (button->Id() == id) return button;
    return nullptr;
}

}  // namespace vantory
