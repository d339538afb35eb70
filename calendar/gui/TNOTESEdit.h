#pragma once
// The notes window's edit control: multi-line with both scroll bars, child id
// 200 at (10, 30) of the notes window, 280 x 200, empty at creation. It holds
// at most 510 bytes as the note record stores them: one a character, two a
// line break (CR LF). Every way in (typing, Tab, paste, drop, input method)
// keeps to that limit and takes only characters that Windows-1252 can hold,
// NUL excepted. Tab types a tab; Ctrl+Tab and Ctrl+Shift+Tab leave the edit. The main window creates it together with the notes window.

#include <QPlainTextEdit>
#include <optional>
#include <string>

namespace vantory {

class TNOTESEdit final : public QPlainTextEdit {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TNOTESEdit)

public:
    explicit TNOTESEdit(QWidget* parent);

    static constexpr int kControlId = 200;
    static constexpr int kMaxLength = 510;
    int ControlId() const { return kControlId; }

    // The length as the limit counts it: a line break ("\n", U+2028, U+2029)
    // takes two.
    static int CountedLength(const QString& text);

    // The text exactly as typed (no-break spaces stay), line breaks as "\n".
    QString NoteText() const;
    // The text as the record stores it: Windows-1252 bytes, line breaks CR LF;
    // nullopt when it cannot be stored whole (too long, or a character
    // outside the code page).
    std::optional<std::string> StoredNote() const;
    // Shows a stored text (Windows-1252, CR LF).
    void LoadNote(const std::string& stored);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    // How much more may go in when `replaced` characters of the text around
    // the caret give way (the selection by default).
    int Room() const;
    // What of `text` may go in: characters that cannot be stored dropped,
    // cut where the room ends, never inside a line break.
    QString Admitted(QString text, int room) const;
};

}  // namespace vantory
