#pragma once
// A tool bar: button gadgets and separator gadgets in a row (or, for the
// puzzle's VantoryControlBarV, a column), in the order they were inserted.
// A pressed button reports its command; the frame routes it to its client.

#include "base/gui/GadgetButtons.h"
#include "base/gui/GadgetTable.h"

#include <QWidget>
#include <span>
#include <vector>

class QBoxLayout;

namespace vantory {

class VantoryButtonGadget;

class VantoryControlBar : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(VantoryControlBar)

public:
    explicit VantoryControlBar(QWidget* parent = nullptr, Qt::Orientation orientation = Qt::Horizontal);

    // Appends after the last gadget. Exclusive buttons next to each other join
    // one group, in which pressing one releases the others.
    void Insert(const Gadget& gadget);
    void Insert(std::span<const Gadget> gadgets);

    // What was inserted, in order.
    const std::vector<Gadget>& Gadgets() const { return gadgets_; }
    // The button of command `id`, or null.
    VantoryButtonGadget* Button(int id) const { return buttons_.Find(id); }
    const std::vector<VantoryButtonGadget*>& Buttons() const { return buttons_.All(); }

    Qt::Orientation Orientation() const { return orientation_; }

    // The bar's window identifier (the main frame's upper bar carries 32041).
    int WindowId() const { return windowId_; }
    void SetWindowId(int id) { windowId_ = id; }

    static constexpr int kSeparatorSize = 6;  // the gap of one separator gadget
    static constexpr int kMargin = 2;          // around the row of gadgets

signals:
    void commandSelected(int id);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Qt::Orientation orientation_;
    int windowId_ = 0;
    QBoxLayout* layout_;
    std::vector<Gadget> gadgets_;
    GadgetButtons buttons_;
};

}  // namespace vantory
