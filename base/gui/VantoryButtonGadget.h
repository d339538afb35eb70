#pragma once
// A bitmap button inside a tool bar: shows picture N (N its command), drawn
// raised with the classic two-pixel bevel, sunk while pressed or down. Its
// tooltip and accessible name are the hint text of N. It is reached from the
// keyboard only (see GadgetFocus.h) and shows a focus mark only then.

#include "base/gui/GadgetTable.h"

#include <QAbstractButton>
#include <QPixmap>
#include <optional>

namespace vantory {

class VantoryButtonGadget final : public QAbstractButton {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(VantoryButtonGadget)

public:
    VantoryButtonGadget(const Gadget& gadget, QWidget* parent);

    int Id() const { return id_; }
    bool IsExclusive() const { return isCheckable(); }
    // The keys that run the command too, after the hint in the tool tip:
    // "Hint text (Esc, Ctrl+W)"; none: the hint alone.
    void ShowKeys(const QString& keys);
    // A state of the window that assistive technology hears as the button's
    // checked state; the drawing is not touched. Changes are announced.
    void ReportChecked(bool checked);
    std::optional<bool> ReportedChecked() const { return reportedChecked_; }

    QSize sizeHint() const override;

    static constexpr int kBevel = 2;  // each side of the picture

    // The focus came from the keyboard: the focus mark shows, and Space or
    // Return press the button.
    bool ShowsFocusMark() const { return hasFocus() && keyboardFocus_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    int id_;
    QString hint_;
    QPixmap picture_;
    QPixmap disabledPicture_;
    bool keyboardFocus_ = false;
    std::optional<bool> reportedChecked_;
};

}  // namespace vantory
