#include "platform/MessageBox.h"

#include "platform/OwnedDialog.h"

#include <QMessageBox>

namespace vantory::platform {

namespace {

QMessageBox::Icon QtIcon(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::Error: return QMessageBox::Critical;
    case MessageIcon::Question: return QMessageBox::Question;
    case MessageIcon::None: break;
    }
    return QMessageBox::NoIcon;
}
}  // namespace

void MessageBoxRecorder::QueueAnswer(MessageAnswer answer) { answers_.push_back(answer); }

MessageAnswer MessageBoxRecorder::Record(RecordedMessage message) {
    const MessageButtons buttons = message.buttons;
    messages_.push_back(std::move(message));
    if (answers_.empty()) return buttons == MessageButtons::YesNo ? MessageAnswer::Yes : MessageAnswer::Ok;
    const MessageAnswer answer = answers_.front();
    answers_.erase(answers_.begin());
    return answer;
}

int AnswerCode(MessageAnswer answer) {
    switch (answer) {
    case MessageAnswer::Ok: return 1;
    case MessageAnswer::Yes: return 6;
    case MessageAnswer::No: return 7;
    }
    return 0;
}

MessageAnswer ShowMessage(QWidget* owner, const QString& text, const QString& caption,
                          MessageIcon icon, MessageButtons buttons) {
    // A window being shut down asks nothing more: the cancelling answer.
    if (owner && IsClosing(owner)) return buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Ok;
    if (MessageBoxRecorder* recorder = MessageBoxRecorder::Current())
        return recorder->Record({owner, text, caption, icon, buttons});

    // On the heap: a window shut down under its own box takes the box along.
    GuardedDialog<QMessageBox> box(QtIcon(icon), caption, text,
                                   buttons == MessageButtons::YesNo ? QMessageBox::Yes | QMessageBox::No
                                                                    : QMessageBox::Ok,
                                   owner ? owner->window() : nullptr);
    box->setDefaultButton(buttons == MessageButtons::YesNo ? QMessageBox::Yes : QMessageBox::Ok);
    if (buttons == MessageButtons::YesNo) box->setEscapeButton(QMessageBox::No);
    box.Run(owner);
    if (buttons == MessageButtons::Ok) return MessageAnswer::Ok;
    // A box closed without a button (window manager, destroyed or closing
    // owner) counts as its cancelling answer.
    if (!box) return MessageAnswer::No;
    return box->standardButton(box->clickedButton()) == QMessageBox::Yes ? MessageAnswer::Yes
                                                                          : MessageAnswer::No;
}

MessageAnswer ShowMessage(QWidget* owner, const UserMessage& message, MessageButtons buttons) {
    return ShowMessage(owner, QString::fromStdString(message.text),
                       QString::fromStdString(message.caption), message.icon, buttons);
}

}  // namespace vantory::platform
