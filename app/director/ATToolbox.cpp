/*
 * Lays gadget buttons out in a fixed number of columns and turns each click into commandSelected
 * with the gadget's id.
 */
#include "app/director/ATToolbox.h"

#include "app/core/DirectorButtons.h"
#include "base/gui/VantoryButtonGadget.h"
#include "base/gui/WindowClassNames.h"

#include <QGridLayout>

namespace vantory {

ATToolbox::ATToolbox(int columns, QWidget* parent)
    : QWidget(parent), columns_(DirectorColumnsToUse(columns)), grid_(new QGridLayout(this)) {
    setObjectName(kDirectorToolboxClass.toString());
    grid_->setContentsMargins(0, 0, 0, 0);
    grid_->setSpacing(0);
    // The tool box keeps the size its buttons need and cannot be resized.
    grid_->setSizeConstraint(QLayout::SetFixedSize);
}

void ATToolbox::Insert(const Gadget& gadget) {
    if (gadget.kind == GadgetKind::Separator) return;
    // Taken before Add, so it is the new button's zero-based place: with 2 columns, place 5 is row
    // 2, column 1.
    const int at = static_cast<int>(buttons_.All().size());
    VantoryButtonGadget* button = buttons_.Add(gadget, *this);
    grid_->addWidget(button, at / columns_, at % columns_);
    const int id = gadget.id;
    connect(button, &QAbstractButton::clicked, this, [this, id] { emit commandSelected(id); });
}

}  // namespace vantory
