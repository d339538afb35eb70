#pragma once
// The notes window's edit control: multi-line with both scroll bars, child id
// 200 at (10, 30) of the notes window, 280 x 200, empty at creation. It holds
// at most 510 characters, a line break counting as two (the note record's
// text field, line breaks stored as CR LF). The main window creates it
// together with the notes window.

#include <QPlainTextEdit>

namespace vantory {

class TNOTESEdit final : public QPlainTextEdit {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TNOTESEdit)

public:
    explicit TNOTESEdit(QWidget* parent);

    static constexpr int kControlId = 200;
    static constexpr int kMaxLength = 510;
    int ControlId() const { return kControlId; }

    // The length as the limit counts it.
    static int CountedLength(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    // How much more may go in when the selection is replaced.
    int Room() const;
};

}  // namespace vantory
