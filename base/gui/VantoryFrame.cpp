#include "base/gui/VantoryFrame.h"

#include "base/gui/VantoryButtonGadget.h"
#include "base/gui/VantoryControlBar.h"
#include "base/gui/VantoryWindow.h"
#include "base/gui/WindowClassNames.h"
#include "platform/HelpViewer.h"
#include "resources/Resources.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QIcon>

namespace vantory {
namespace {

// The first widget of `client` (itself included) that Tab would reach.
QWidget* FirstFocusable(QWidget& client) {
    const auto reachable = [](const QWidget* w) {
        return (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(w->window());
    };
    if (reachable(&client)) return &client;
    for (QWidget* w : client.findChildren<QWidget*>())
        if (reachable(w)) return w;
    return nullptr;
}

}  // namespace

VantoryFrame::VantoryFrame(QWidget* owner, const QString& caption, VantoryWindow* client)
    : QWidget(owner, Qt::Window), client_(client) {
    setObjectName(kFrameClass.toString());
    setWindowTitle(caption);
    // Tips show even while the program is not the active one.
    setAttribute(Qt::WA_AlwaysShowToolTips);
    // A working window's frame goes, with its client, once its close was
    // allowed; the main frame belongs to the application object.
    if (owner) setAttribute(Qt::WA_DeleteOnClose);
    UpdateFlags(true);

    top_ = new QBoxLayout(QBoxLayout::TopToBottom, this);
    top_->setContentsMargins(0, 0, 0, 0);
    top_->setSpacing(0);
    // The program sets the frame's size; the layout only shares it out.
    top_->setSizeConstraint(QLayout::SetNoConstraint);
    row_ = new QBoxLayout(QBoxLayout::LeftToRight);
    row_->setSpacing(0);
    top_->addLayout(row_, 1);
    if (client_) row_->addWidget(client_, 1);
}

void VantoryFrame::Insert(VantoryControlBar* bar, Edge edge) {
    bar->setParent(this);
    if (edge == Edge::Top)
        top_->insertWidget(top_->count() - 1, bar);
    else
        row_->insertWidget(row_->count() - (client_ ? 1 : 0), bar);
    bars_.push_back(bar);
    if (client_) {
        for (VantoryButtonGadget* button : bar->Buttons())
            if (client_->HandlesCommand(button->Id())) {
                button->setEnabled(true);
                button->ShowKeys(client_->KeysOf(button->Id()));
            }
        connect(bar, &VantoryControlBar::commandSelected, client_, &VantoryWindow::Command);
    }
    bar->show();
}

void VantoryFrame::SetResizable(bool resizable) {
    if (resizable) {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    } else {
        setFixedSize(size());
    }
}

bool VantoryFrame::IsResizable() const { return minimumSize() != maximumSize(); }

void VantoryFrame::SetMaximizeBox(bool present) { UpdateFlags(present); }

bool VantoryFrame::HasMaximizeBox() const { return windowFlags().testFlag(Qt::WindowMaximizeButtonHint); }

void VantoryFrame::UpdateFlags(bool maximizeBox) {
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                            Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
    if (maximizeBox) flags |= Qt::WindowMaximizeButtonHint;
    const bool visible = isVisible();
    setWindowFlags(flags);
    if (visible) show();  // changing the flags hides a shown window
}

void VantoryFrame::SetProgramIcon() {
    QIcon icon(IconPath(2));
    icon.addFile(QStringLiteral(":/icons/2-16.png"));
    setWindowIcon(icon);
    platform::HelpViewer::SetProgramIcon(icon);
}

void VantoryFrame::Create() {
    show();
    if (created_) return;
    created_ = true;
    if (!client_) return;
    client_->SetupWindow();
    // The keyboard starts in the client (the list, the edit, the drawn view),
    // not on the first tool-bar button, whose bars joined the Tab chain first.
    // A client that takes no keys leaves the focus on the frame, so that the
    // first Tab reaches the first bar.
    if (!focusWidget() || !client_->isAncestorOf(focusWidget())) {
        if (QWidget* first = FirstFocusable(*client_))
            first->setFocus(Qt::ActiveWindowFocusReason);
        else
            setFocus(Qt::ActiveWindowFocusReason);
    }
}

void VantoryFrame::closeEvent(QCloseEvent* event) {
    if (client_ && !client_->CanClose()) {
        event->ignore();
        return;
    }
    event->accept();
    emit closed();
}

}  // namespace vantory
