/*
 * Lays gadgets out along a box layout and turns a button's click into commandSelected with its id.
 * Insert records the gadget, then places a gap or a button ahead of the closing stretch, while
 * buttons_ creates the buttons and keeps their groups. The bar paints only its background and
 * edges.
 */
#include "base/gui/VantoryControlBar.h"

#include "base/gui/VantoryButtonGadget.h"
#include "base/gui/WindowClassNames.h"
#include "platform/Picture.h"

#include <QBoxLayout>
#include <QPainter>

namespace vantory {

VantoryControlBar::VantoryControlBar(QWidget* parent, Qt::Orientation orientation)
    : QWidget(parent), orientation_(orientation) {
    setObjectName(kControlBarClass.toString());
    QFont gadgetFont = font();
    gadgetFont.setPointSize(10);
    gadgetFont.setBold(false);
    gadgetFont.setItalic(false);
    setFont(gadgetFont);
    layout_ = new QBoxLayout(orientation == Qt::Horizontal ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, this);
    layout_->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    layout_->setSpacing(0);
    // The stretch takes up the spare length and packs the gadgets at the start; Insert relies on
    // it staying last.
    layout_->addStretch(1);
    if (orientation == Qt::Horizontal)
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    else
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
}

void VantoryControlBar::Insert(const Gadget& gadget) {
    gadgets_.push_back(gadget);
    // With the stretch alone the count is 1 and the gadget goes to index 0; after three gadgets it
    // goes to 3.
    const int at = layout_->count() - 1;  // before the closing stretch
    if (gadget.kind == GadgetKind::Separator) {
        layout_->insertSpacing(at, kSeparatorSize);
        // Exclusive buttons on the two sides of a separator thus do not release each other.
        buttons_.EndGroup();
        return;
    }
    VantoryButtonGadget* button = buttons_.Add(gadget, *this);
    const Qt::Alignment across = orientation_ == Qt::Horizontal ? Qt::AlignTop : Qt::AlignLeft;
    layout_->insertWidget(at, button, 0, across);
    // The lambda keeps its own copy of the id, since the gadget reference may not outlive this
    // call.
    const int id = gadget.id;
    connect(button, &QAbstractButton::clicked, this, [this, id] { emit commandSelected(id); });
}

void VantoryControlBar::Insert(std::span<const Gadget> gadgets) {
    for (const Gadget& g : gadgets) Insert(g);
}

void VantoryControlBar::paintEvent(QPaintEvent*) {
    using platform::SystemColour;
    using platform::SystemColourValue;
    QPainter p(this);
    p.fillRect(rect(), SystemColourValue(SystemColour::ButtonFace));
    // Etched edge between the bar and its neighbour, as the 1998 bars had.
    p.setPen(SystemColourValue(SystemColour::ButtonHighlight));
    if (orientation_ == Qt::Horizontal)
        p.drawLine(0, 0, width() - 1, 0);
    else
        p.drawLine(0, 0, 0, height() - 1);
    p.setPen(SystemColourValue(SystemColour::ButtonShadow));
    if (orientation_ == Qt::Horizontal)
        p.drawLine(0, height() - 1, width() - 1, height() - 1);
    else
        p.drawLine(width() - 1, 0, width() - 1, height() - 1);
}

}  // namespace vantory
