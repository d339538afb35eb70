#pragma once
// A dialog built from its resource (resources/dialogs): the dialog font
// chosen by face and size, its base units measured from that font, and every
// control placed in pixels from its dialog units. Controls with an id are
// named "control_<id>". Push button 1 accepts and 2 rejects unless a dialog
// handles them itself. Enter presses the button with the focus, else the
// default button (button 1 when none is marked); Escape presses button 2, or
// rejects. The dialog has no close box; when first shown it centres itself on
// the screen or goes where its resource places it.

#include "base/gui/DialogUnits.h"
#include "resources/dialogs/DialogResource.h"

#include <QDialog>
#include <QPoint>
#include <map>

class QAbstractButton;
class QLabel;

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

    // An edit field's text, line breaks as "\n"; empty for any other control.
    QString EditText(int id) const;
    void SetEditText(int id, const QString& text);

    // The font's base units as the window system measured them: the average
    // width of the 52 letters (rounded) and the cell height.
    static DialogBaseUnits MeasureBaseUnits(const QFont& font);
    // The units a dialog in `face` at `points` is laid out in: the design
    // face's own where it is known, else those measured from `font`.
    static DialogBaseUnits BaseUnitsFor(std::string_view face, int points, const QFont& font);

protected:
    // A push button was pressed.
    virtual void ButtonPressed(int id);

    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QWidget* MakeControl(const ControlResource& control);
    static void NameForAssistiveTechnology(const ControlResource& control, QWidget* widget, QLabel*& lastLabel,
                                           QAbstractButton*& unnamedBox);
    int DefaultButtonId() const;  // 0 when there is none
    void PressIfUsable(int id);

    int resourceId_;
    DialogPlacement placement_;
    QPoint placedAt_;  // dialog units
    DialogBaseUnits units_;
    std::map<int, QWidget*> controls_;
    bool placed_ = false;
};

// A dialog resource the program carries; a missing one is a build fault.
const DialogResource& DialogResourceOf(int id);

}  // namespace vantory
