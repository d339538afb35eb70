/*
 * Screens text on its three ways into a plain text edit: keys, input-method commits and pasted or
 * dropped data. Each handler asks Accepted what may go in beside the text that stays, and
 * QPlainTextEdit does the inserting.
 */
#include "base/gui/ResourceTextEdit.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>

namespace vantory {

ResourceTextEdit::ResourceTextEdit(const EditRules& rules, bool enterMakesNewLine, QWidget* parent)
    : QPlainTextEdit(parent), rules_(rules), enterMakesNewLine_(enterMakesNewLine) {
    rules_.lineBreaks = true;
    setTabChangesFocus(true);
}

std::optional<QString> ResourceTextEdit::Accepted(const QString& inserted) const {
    // The selection is about to be replaced, so it does not count: 10 stored with 4 selected
    // leaves 6 kept.
    const int kept = StoredLength(toPlainText()) - StoredLength(textCursor().selectedText());
    return AcceptedInsertion(inserted, kept, rules_);
}

void ResourceTextEdit::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && !enterMakesNewLine_) {
        // Ignoring the key lets it travel up to the dialog.
        event->ignore();
        return;
    }
    const QString typed = enter ? QStringLiteral("\n") : event->text();
    const bool inserts = enter || (!typed.isEmpty() && typed[0].isPrint());
    if (inserts && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        const std::optional<QString> accepted = Accepted(typed);
        // A refused key is still accepted as an event, or it would go on to the parent.
        if (!accepted || accepted->isEmpty()) {
            event->accept();
            return;
        }
    }
    QPlainTextEdit::keyPressEvent(event);
}

void ResourceTextEdit::inputMethodEvent(QInputMethodEvent* event) {
    if (!event->commitString().isEmpty()) {
        QInputMethodEvent filtered(event->preeditString(), event->attributes());
        // A refused commit goes on as an empty string, so the base class still receives the new
        // preedit text and its attributes.
        filtered.setCommitString(Accepted(event->commitString()).value_or(QString()),
                                 event->replacementStart(), event->replacementLength());
        QPlainTextEdit::inputMethodEvent(&filtered);
        return;
    }
    QPlainTextEdit::inputMethodEvent(event);
}

void ResourceTextEdit::insertFromMimeData(const QMimeData* source) {
    if (!source || !source->hasText()) return;
    if (const std::optional<QString> accepted = Accepted(source->text()); accepted && !accepted->isEmpty())
        insertPlainText(*accepted);
}

}  // namespace vantory
