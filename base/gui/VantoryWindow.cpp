#include "base/gui/VantoryWindow.h"

#include "base/gui/VantoryButtonGadget.h"

#include <QKeySequence>
#include <QShortcut>
#include <QStringList>

namespace vantory {

void VantoryWindow::AddCommand(int id, const char* keys, std::function<void()> run) {
    const QList<QKeySequence> sequences = QKeySequence::listFromString(QString::fromLatin1(keys));
    QStringList shown;
    for (const QKeySequence& sequence : sequences) {
        if (sequence.isEmpty()) continue;
        shown << sequence.toString(QKeySequence::PortableText);
        // The whole frame's: the key works wherever the focus is inside it.
        auto* shortcut = new QShortcut(sequence, this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, id] {
            ShowButtonDown(id);
            Command(id);
        });
    }
    commands_.push_back({id, shown.join(QStringLiteral(", ")), std::move(run)});
}

// A key presses the command's button as a click would: an exclusive button
// goes down (and the others of its group up) before the command runs.
void VantoryWindow::ShowButtonDown(int id) {
    for (VantoryButtonGadget* button : window()->findChildren<VantoryButtonGadget*>())
        if (button->Id() == id && button->IsExclusive() && button->isEnabled()) button->setChecked(true);
}

const VantoryWindow::BoundCommand* VantoryWindow::Find(int id) const {
    for (const BoundCommand& command : commands_)
        if (command.id == id) return &command;
    return nullptr;
}

bool VantoryWindow::Command(int id) {
    const BoundCommand* command = Find(id);
    if (!command) return false;
    if (!IsClosed()) command->run();
    return true;
}

bool VantoryWindow::HandlesCommand(int id) const { return Find(id) != nullptr; }

QString VantoryWindow::KeysOf(int id) const {
    const BoundCommand* command = Find(id);
    return command ? command->keys : QString();
}

}  // namespace vantory
