#pragma once
// One function for every message box of the program, and a recorder that
// tests install so that no box ever shows or blocks.

#include "base/core/UserMessage.h"
#include "platform/CurrentWhileAlive.h"

#include <QString>
#include <vector>

class QMessageBox;
class QWidget;

namespace vantory::platform {

// The core's icons, so that a UserMessage reaches the box unchanged.
using MessageIcon = vantory::MessageIcon;
enum class MessageButtons { Ok, YesNo, YesNoCancel };
enum class MessageAnswer { Ok, Yes, No, Cancel };

// Shows a box owned by `owner` (may be null) and waits for the answer. The
// box is modal to its owner's window only (see OwnedDialog.h).
MessageAnswer ShowMessage(QWidget* owner, const QString& text, const QString& caption,
                          MessageIcon icon = MessageIcon::None,
                          MessageButtons buttons = MessageButtons::Ok);
// The same for a message the core returned (texts in UTF-8).
MessageAnswer ShowMessage(QWidget* owner, const UserMessage& message,
                          MessageButtons buttons = MessageButtons::Ok);

// The width a box needs for its caption to show whole in the title bar: the
// caption in a bold face and room for the bar's icon and buttons.
int CaptionWidth(const QString& caption);
// The box ShowMessage runs, made but not shown: at least CaptionWidth wide.
QMessageBox* MakeMessageBox(QWidget* owner, const QString& text, const QString& caption, MessageIcon icon,
                            MessageButtons buttons);

// The numeric result the 1998 boxes returned (OK 1, Cancel 2, Yes 6, No 7); a second
// copy of the program exits with it.
int AnswerCode(MessageAnswer answer);

struct RecordedMessage {
    QWidget* owner = nullptr;
    QString text;
    QString caption;
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;
};

// While one exists, ShowMessage records each call instead of showing a box
// and answers with the queued answers in order; with none queued it answers
// the box's default button (Ok, or Yes for a box that asks).
class MessageBoxRecorder final : public CurrentWhileAlive<MessageBoxRecorder> {
public:
    void QueueAnswer(MessageAnswer answer);
    const std::vector<RecordedMessage>& Messages() const { return messages_; }
    void Clear() { messages_.clear(); }

    // Used by ShowMessage.
    MessageAnswer Record(RecordedMessage message);

private:
    std::vector<RecordedMessage> messages_;
    std::vector<MessageAnswer> answers_;
};

}  // namespace vantory::platform
