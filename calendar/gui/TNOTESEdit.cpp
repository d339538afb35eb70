/*
 * Keeps a plain-text editor within the byte budget of a stored note. Key presses, pasted or
 * dropped text and input-method commits each measure the free room before anything goes in; a key
 * is refused whole, while the other two are trimmed by Admitted. LoadNote and StoredNote convert
 * between stored bytes and the document, where a line break is one character but is charged as
 * two. Loading applies no limit, so StoredNote tests length and characters again and can answer
 * nullopt.
 */
#include "calendar/gui/TNOTESEdit.h"

#include "base/core/TextCodec.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextDocument>

namespace vantory {
namespace {

bool IsLineBreak(QChar c) { return c == u'\n' || c == QChar::ParagraphSeparator || c == QChar::LineSeparator; }

bool Storable(QChar c) {
    if (c.isNull()) return false;
    // Line breaks pass before the code-page test: U+2028 and U+2029 have no Windows-1252 byte, but
    // they are stored as CR LF.
    if (IsLineBreak(c)) return true;
    return CanStoreText(QString(c).toStdString());
}

bool AllStorable(const QString& text) {
    for (const QChar c : text)
        if (!Storable(c)) return false;
    return true;
}

}  // namespace

TNOTESEdit::TNOTESEdit(QWidget* parent) : QPlainTextEdit(parent) {
    setObjectName(QStringLiteral("TNOTESEdit"));
    setAccessibleName(QStringLiteral("Note"));
    setGeometry(10, 30, 280, 200);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setFrameShape(QFrame::Box);
}

int TNOTESEdit::CountedLength(const QString& text) {
    int length = 0;
    for (const QChar c : text) length += IsLineBreak(c) ? 2 : 1;
    return length;
}

QString TNOTESEdit::NoteText() const {
    // toPlainText would turn no-break spaces into spaces.
    QString text = document()->toRawText();
    text.replace(QChar::ParagraphSeparator, u'\n');
    text.replace(QChar::LineSeparator, u'\n');
    return text;
}

std::optional<std::string> TNOTESEdit::StoredNote() const {
    const QString text = NoteText();
    if (CountedLength(text) > kMaxLength || !AllStorable(text)) return std::nullopt;
    QString crlf = text;
    // NoteText leaves "\n" as the break, so each one grows by the byte CountedLength already
    // charged: "a\nb" counts 4 and becomes 4 bytes.
    crlf.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return Utf8ToCp1252(crlf.toStdString());
}

void TNOTESEdit::LoadNote(const std::string& stored) {
    QString text = QString::fromStdString(Cp1252ToUtf8(stored));
    // Pairs go first; replacing single CRs before them would turn each CR LF into two breaks.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    setPlainText(text);
    document()->setModified(false);
}

int TNOTESEdit::Room() const {
    // An insertion replaces the selection, so its length is free again: 508 counted with 5 letters
    // selected leaves 7. The result is negative when an overlong note was loaded, and then nothing
    // more is admitted.
    return kMaxLength - CountedLength(NoteText()) + CountedLength(textCursor().selectedText());
}

QString TNOTESEdit::Admitted(QString text, int room) const {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    QString taken;
    for (const QChar c : text) {
        if (!Storable(c)) continue;
        const int cost = IsLineBreak(c) ? 2 : 1;
        // Stops at the first character that does not fit instead of trying later, shorter ones;
        // with one byte left, a line break ends the text.
        if (cost > room) break;
        room -= cost;
        taken += c;
    }
    return taken;
}

void TNOTESEdit::keyPressEvent(QKeyEvent* event) {
    // Tab types a tab into the note, so Ctrl+Tab and Ctrl+Shift+Tab are the
    // keyboard's way out of the edit, to the tool bar and back.
    const bool control = event->modifiers() & Qt::ControlModifier;
    if (control && (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab)) {
        const bool back = event->key() == Qt::Key_Backtab || (event->modifiers() & Qt::ShiftModifier);
        QWidget::focusNextPrevChild(!back);  // the edit's own refuses while Tab types
        event->accept();
        return;
    }
    const bool lineBreak = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const QString typed = lineBreak ? QStringLiteral("\n") : event->text();
    // Backspace, arrows and control shortcuts carry no insertable text, so they reach the base
    // class even when the note is full.
    const bool inserts =
        lineBreak || (!typed.isEmpty() && (typed.at(0).isPrint() || typed.at(0) == u'\t' ||
                                           typed.at(0).category() == QChar::Other_Format));
    if (inserts && (!AllStorable(typed) || CountedLength(typed) > Room())) {
        event->accept();  // refused whole, as a full edit control swallows the key
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

// A paste or drop that does not fit is cut to what fits.
void TNOTESEdit::insertFromMimeData(const QMimeData* source) {
    if (!source || !source->hasText()) return;
    textCursor().insertText(Admitted(source->text(), Room()));
}

void TNOTESEdit::inputMethodEvent(QInputMethodEvent* event) {
    // Text still being composed is not yet part of the note, so it passes unmeasured until it is
    // committed.
    if (event->commitString().isEmpty()) {
        QPlainTextEdit::inputMethodEvent(event);
        return;
    }
    const QString admitted = Admitted(event->commitString(), Room());
    QInputMethodEvent filtered(event->preeditString(), event->attributes());
    filtered.setCommitString(admitted, event->replacementStart(), event->replacementLength());
    QPlainTextEdit::inputMethodEvent(&filtered);
    event->accept();
}

}  // namespace vantory
