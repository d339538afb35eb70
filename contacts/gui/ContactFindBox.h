#pragma once
// The contacts window's small find box (Ctrl+F): a text and "Find Next". It
// asks the window for the next line holding the text; Return finds next
// again, Escape or Close hides the box, the window keeps the text for F3.
// The box belongs to the window and goes with it.

#include <QDialog>

class QLineEdit;

namespace vantory {

class ContactFindBox final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ContactFindBox)

public:
    explicit ContactFindBox(QWidget* owner);

    QLineEdit* Field() const { return field_; }
    // Shown above its owner, the text selected to be typed over.
    void Start();

signals:
    void findNext(const QString& text);

private:
    QLineEdit* field_;
};

}  // namespace vantory
