#pragma once
// The Director palette's tool box: button gadgets in a grid of a given number
// of columns (99: every button in one row), each row filled left to right
// before the next. A pressed button reports its command.

#include "base/gui/GadgetButtons.h"
#include "base/gui/GadgetTable.h"

#include <QWidget>
#include <vector>

class QGridLayout;

namespace vantory {

class VantoryButtonGadget;

class ATToolbox final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ATToolbox)

public:
    ATToolbox(int columns, QWidget* parent);

    int Columns() const { return columns_; }

    // Appends a button after the last one. Exclusive buttons next to each
    // other form one group; separators have no place in a tool box.
    void Insert(const Gadget& gadget);

    const std::vector<VantoryButtonGadget*>& Buttons() const { return buttons_.All(); }
    VantoryButtonGadget* Button(int id) const { return buttons_.Find(id); }

signals:
    void commandSelected(int id);

private:
    int columns_;
    QGridLayout* grid_;
    GadgetButtons buttons_;
};

}  // namespace vantory
