/*
 * Lays out a one-row search dialog and places it beneath its owner whenever it is started. It does
 * no searching itself: the button emits findNext with the typed text, and whoever is connected
 * does the rest.
 */
#include "contacts/gui/ContactFindBox.h"

#include "contacts/core/ContactMessages.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

namespace vantory {

ContactFindBox::ContactFindBox(QWidget* owner) : QDialog(owner), field_(new QLineEdit(this)) {
    setWindowTitle(QString::fromLatin1(kFindBoxCaption));
    setObjectName(QStringLiteral("contactFindBox"));
    auto* label = new QLabel(QString::fromLatin1(kFindBoxLabel), this);
    label->setBuddy(field_);
    field_->setAccessibleName(label->text().remove(u'&'));
    auto* next = new QPushButton(QString::fromLatin1(kFindNextButton), this);
    // As the default button it is also pressed by Return in the field.
    next->setDefault(true);
    auto* close = new QPushButton(QString::fromLatin1(kFindCloseButton), this);

    auto* row = new QHBoxLayout(this);
    row->addWidget(label);
    row->addWidget(field_, 1);
    row->addWidget(next);
    row->addWidget(close);

    connect(next, &QPushButton::clicked, this, [this] {
        // An empty field asks for nothing.
        if (!field_->text().isEmpty()) emit findNext(field_->text());
    });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
}

void ContactFindBox::Start() {
    // Just below the owner's frame, so that the lines it finds stay in sight;
    // kept on the screen.
    if (QWidget* owner = parentWidget()) {
        // The size must be settled first, because the clamping below depends on it.
        adjustSize();
        // QRect's bottom is its last row inside, so one more pixel gives the first row below the
        // frame.
        QPoint at = owner->window()->frameGeometry().bottomLeft() + QPoint(0, 1);
        if (const QScreen* screen = owner->screen()) {
            const QRect room = screen->availableGeometry();
            // On a screen from 0 to 1919, a box 300 wide asked to stand at 1800 moves to 1619. The
            // inner max keeps the upper limit from falling below the lower one, which std::clamp
            // does not allow; a box wider than the screen starts at its left edge.
            at.setX(std::clamp(at.x(), room.left(), std::max(room.left(), room.right() - frameGeometry().width())));
            at.setY(std::clamp(at.y(), room.top(), std::max(room.top(), room.bottom() - frameGeometry().height())));
        }
        move(at);
    }
    show();
    raise();
    activateWindow();
    field_->setFocus();
    field_->selectAll();
}

}  // namespace vantory
