#include "calendar/gui/TNOTESEdit.h"

#include <QKeyEvent>
#include <QMimeData>

namespace vantory {

TNOTESEdit::TNOTESEdit(QWidget* parent) : QPlainTextEdit(parent) {
    setObjectName(QStringLiteral("TNOTESEdit"));
    setGeometry(10, 30, 280, 200);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setFrameShape(QFrame::Box);
}

int TNOTESEdit::CountedLength(const QString& text) {
    return static_cast<int>(text.size() + text.count(QLatin1Char('\n')) + text.count(QChar::ParagraphSeparator));
}

int TNOTESEdit::Room() const {
    return kMaxLength - CountedLength(toPlainText()) + CountedLength(textCursor().selectedText());
}

void TNOTESEdit::keyPressEvent(QKeyEvent* event) {
    const bool lineBreak = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const QString typed = lineBreak ? QStringLiteral("\n") : event->text();
    const bool inserts = lineBreak || (!typed.isEmpty() && typed.at(0).isPrint());
    if (inserts && CountedLength(typed) > Room()) {
        event->accept();  // full: the key is swallowed, as a full edit control does
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

// A paste that does not fit is cut to what fits.
void TNOTESEdit::insertFromMimeData(const QMimeData* source) {
    if (!source || !source->hasText()) return;
    QString text = source->text();
    text.remove(QLatin1Char('\r'));  // CR LF arrives as one line break
    int room = Room();
    qsizetype take = 0;
    while (take < text.size()) {
        const int cost = text[take] == QLatin1Char('\n') ? 2 : 1;
        if (cost > room) break;
        room -= cost;
        ++take;
    }
    textCursor().insertText(text.left(take));
}

}  // namespace vantory
