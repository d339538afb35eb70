#pragma once
// An edit field of several lines in a resource dialog. Typed, pasted and
// input-method text passes the field's rules (EditRules.h) before it goes in;
// Tab moves the focus on, and Enter makes a new line only when the field asks
// for it (otherwise it reaches the dialog's default button).

#include "base/gui/EditRules.h"

#include <QPlainTextEdit>

namespace vantory {

class ResourceTextEdit final : public QPlainTextEdit {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ResourceTextEdit)

public:
    ResourceTextEdit(const EditRules& rules, bool enterMakesNewLine, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    // What of `inserted` may replace the current selection.
    std::optional<QString> Accepted(const QString& inserted) const;

    EditRules rules_;
    bool enterMakesNewLine_;
};

}  // namespace vantory
