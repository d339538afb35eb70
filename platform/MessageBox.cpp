#include "platform/MessageBox.h"

#include "platform/OwnedDialog.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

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
// The answer of a box that ends without a button (window manager, Escape,
// destroyed or closing owner).
MessageAnswer CancellingAnswer(MessageButtons buttons) {
    switch (buttons) {
    case MessageButtons::YesNo: return MessageAnswer::No;
    case MessageButtons::YesNoCancel: return MessageAnswer::Cancel;
    case MessageButtons::Ok: break;
    }
    return MessageAnswer::Ok;
}

QMessageBox::StandardButtons QtButtons(MessageButtons buttons) {
    switch (buttons) {
    case MessageButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case MessageButtons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MessageButtons::Ok: break;
    }
    return QMessageBox::Ok;
}

// The window manager's icon, minimise, maximise and close buttons and margins.
constexpr int kTitleBarButtons = 110;
}  // namespace

int CaptionWidth(const QString& caption) {
    QFont bold = QApplication::font();
    bold.setBold(true);
    return QFontMetrics(bold).horizontalAdvance(caption) + kTitleBarButtons;
}

QMessageBox* MakeMessageBox(QWidget* owner, const QString& text, const QString& caption, MessageIcon icon,
                            MessageButtons buttons) {
    auto* box = new QMessageBox(QtIcon(icon), caption, text, QtButtons(buttons), owner ? owner->window() : nullptr);
    const bool asks = buttons != MessageButtons::Ok;
    box->setDefaultButton(asks ? QMessageBox::Yes : QMessageBox::Ok);
    if (asks) box->setEscapeButton(buttons == MessageButtons::YesNo ? QMessageBox::No : QMessageBox::Cancel);
    // A box sizes itself to its text and buttons, and the window manager cuts
    // a longer caption ("Finished ex... to this file."): a spacer across the
    // box's grid holds it wide enough. (QMessageBox overrides a minimum width.)
    if (auto* grid = qobject_cast<QGridLayout*>(box->layout()))
        grid->addItem(new QSpacerItem(CaptionWidth(caption), 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    return box;
}

void MessageBoxRecorder::QueueAnswer(MessageAnswer answer) { answers_.push_back(answer); }

MessageAnswer MessageBoxRecorder::Record(RecordedMessage message) {
    const MessageButtons buttons = message.buttons;
    messages_.push_back(std::move(message));
    if (answers_.empty()) return buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::Yes;
    const MessageAnswer answer = answers_.front();
    answers_.erase(answers_.begin());
    return answer;
}

int AnswerCode(MessageAnswer answer) {
    switch (answer) {
    case MessageAnswer::Ok: return 1;
    case MessageAnswer::Cancel: return 2;
    case MessageAnswer::Yes: return 6;
    case MessageAnswer::No: return 7;
    }
    return 0;
}

MessageAnswer ShowMessage(QWidget* owner, const QString& text, const QString& caption,
                          MessageIcon icon, MessageButtons buttons) {
    // A window being shut down asks nothing more: the cancelling answer.
    if (owner && IsClosing(owner)) return CancellingAnswer(buttons);
    if (MessageBoxRecorder* recorder = MessageBoxRecorder::Current())
        return recorder->Record({owner, text, caption, icon, buttons});

    // On the heap: a window shut down under its own box takes the box along.
    GuardedDialog<QMessageBox> box(GuardedDialog<QMessageBox>::Adopt{}, MakeMessageBox(owner, text, caption, icon, buttons));
    const bool asks = buttons != MessageButtons::Ok;
    box.Run(owner);
    if (!asks) return MessageAnswer::Ok;
    if (!box) return CancellingAnswer(buttons);
    switch (box->standardButton(box->clickedButton())) {
    case QMessageBox::Yes: return MessageAnswer::Yes;
    case QMessageBox::No: return MessageAnswer::No;
    default: return CancellingAnswer(buttons);
    }
}

MessageAnswer ShowMessage(QWidget* owner, const UserMessage& message, MessageButtons buttons) {
    return ShowMessage(owner, QString::fromStdString(message.text),
                       QString::fromStdString(message.caption), message.icon, buttons);
}

}  // namespace vantory::platform
