#pragma once
// Builds a dialog's controls from its description (DialogTemplate.h).
// Dialog units are converted with the dialog font's base units, as the 1998
// dialog manager did: a horizontal unit is a quarter of the font's average
// character width, a vertical unit an eighth of its character height.

#include "platform/DialogTemplate.h"

#include <QFont>
#include <QPoint>
#include <map>

class QDialog;
class QWidget;

namespace vantory::platform {

// The base units of a dialog font: average width of the letters A-Z a-z
// (rounded) and the cell height, in pixels.
struct DialogBaseUnits {
    int width = 0;
    int height = 0;

    static DialogBaseUnits Of(const QFont& font);
    QRect ToPixels(const QRect& units) const;
    QPoint ToPixels(QPoint units) const;
    QSize ToPixels(QSize units) const;
};

// The dialog font: the face substituted as everywhere, the points taken at
// 96 dots per inch.
QFont DialogFont(const QString& face, int points);

// The controls of a built dialog by identifier.
class DialogControls {
public:
    QWidget* Control(int id) const;
    template <class T>
    T* As(int id) const {
        return qobject_cast<T*>(Control(id));
    }
    const std::map<int, QWidget*>& All() const { return controls_; }
    void Add(int id, QWidget* widget) { controls_[id] = widget; }

private:
    std::map<int, QWidget*> controls_;
};

// Fills `dialog` (empty, not shown) from `description`: caption, window
// flags, fixed client size, placement and every control. Each addressed
// control gets the object name "control<id>". Push button 1 accepts and push
// button 2 rejects, as OK and Cancel did; Escape rejects.
DialogControls BuildDialog(QDialog& dialog, const DialogTemplate& description);

}  // namespace vantory::platform
