#pragma once
// A dialog built from its resource (resources/dialogs): the dialog font
// chosen by face and size, its base units measured from that font, and every
// control placed in pixels from its dialog units. Controls with an id are
// named "control_<id>". Push button 1 accepts and 2 rejects unless a dialog
// handles them itself; Escape rejects. The dialog has no close box and
// centres itself on the screen when first shown.

#include "base/gui/DialogUnits.h"
#include "resources/dialogs/DialogResource.h"

#include <QDialog>
#include <map>

class QAbstractButton;

namespace vantory {

class ResourceDialog : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ResourceDialog)

public:
    ResourceDialog(const DialogResource& resource, QWidget* parent);

    int ResourceId() const { return resourceId_; }
    DialogBaseUnits BaseUnits() const { return units_; }

    // The control of `id`, or null.
    QWidget* Control(int id) const;
    QAbstractButton* Button(int id) const;
    bool IsTicked(int id) const;
    void SetTicked(int id, bool ticked);  // may untick the last ticked radio button

    // The font's base units as the window system measured them: the average
    // width of the 52 letters (rounded) and the cell height.
    static DialogBaseUnits MeasureBaseUnits(const QFont& font);

protected:
    // A push button was pressed.
    virtual void ButtonPressed(int id);

    void showEvent(QShowEvent* event) override;

private:
    QWidget* MakeControl(const ControlResource& control);

    int resourceId_;
    DialogBaseUnits units_;
    std::map<int, QWidget*> controls_;
    bool centred_ = false;
};

// A dialog resource the program carries; a missing one is a build fault.
const DialogResource& DialogResourceOf(int id);

}  // namespace vantory
