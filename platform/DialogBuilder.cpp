/*
 * Turns a dialog description into live widgets at fixed pixel positions. BuildDialog measures the
 * dialog font first, because the dialog's size and the controls' rectangles are scaled by it, then
 * makes the controls in the order listed and carries the current radio group from one to the next.
 * The widgets are children of the dialog, which owns them; the returned table merely points to
 * those that have an identifier.
 */
#include "platform/DialogBuilder.h"

#include "platform/Fonts.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialog>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <cmath>

namespace vantory::platform {

namespace {

// Works in double, so the product can't overflow an int, and rounds halves away from zero: 7 * 6 /
// 4 is 10.5 and gives 11.
int MulDiv(int value, int numerator, int denominator) {
    return static_cast<int>(std::lround(static_cast<double>(value) * numerator / denominator));
}

// Enter in a multi-line edit without "wantReturn" presses the dialog's
// default button instead of making a new line.
class EnterToDefault final : public QObject {
public:
    EnterToDefault(QDialog& dialog, QObject* parent) : QObject(parent), dialog_(dialog) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                for (QPushButton* button : dialog_.findChildren<QPushButton*>()) {
                    if (button->isDefault() && button->isEnabled()) {
                        button->click();
                        break;
                    }
                }
                // The key is swallowed even when no enabled default button was found, so Enter
                // doesn't add a line in that case either.
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QDialog& dialog_;
};

Qt::Alignment AlignmentOf(TextAlign align) {
    switch (align) {
    case TextAlign::Centre: return Qt::AlignHCenter | Qt::AlignTop;
    case TextAlign::Right: return Qt::AlignRight | Qt::AlignTop;
    case TextAlign::Left: break;
    }
    return Qt::AlignLeft | Qt::AlignTop;
}

QWidget* MakeEdit(QDialog& dialog, const ControlTemplate& c) {
    const bool readOnly = (c.styles & kReadOnly) != 0;
    if ((c.styles & kMultiline) == 0) {
        auto* edit = new QLineEdit(c.text, &dialog);
        if (c.maxLength > 0) edit->setMaxLength(c.maxLength);
        edit->setReadOnly(readOnly);
        return edit;
    }
    auto* edit = new QPlainTextEdit(c.text, &dialog);
    edit->setReadOnly(readOnly);
    edit->setTabChangesFocus(true);
    edit->setLineWrapMode((c.styles & kHorizontalScroll) ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
    edit->setVerticalScrollBarPolicy((c.styles & kVerticalScroll) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The edit is the filter's parent, so both end together.
    if ((c.styles & kWantReturn) == 0) edit->installEventFilter(new EnterToDefault(dialog, edit));
    if (c.maxLength > 0) {
        const int limit = c.maxLength;
        // Cuts from the end: with a limit of 5, "abcdef" becomes "abcde". setPlainText raises
        // textChanged again, but the nested call finds the text within the limit and returns. It
        // also resets the cursor, hence the move to the end.
        QObject::connect(edit, &QPlainTextEdit::textChanged, edit, [edit, limit] {
            const QString text = edit->toPlainText();
            if (text.size() <= limit) return;
            edit->setPlainText(text.left(limit));
            edit->moveCursor(QTextCursor::End);
        });
    }
    return edit;
}

QWidget* MakeControl(QDialog& dialog, const ControlTemplate& c, QButtonGroup*& radioGroup) {
    switch (c.kind) {
    case ControlKind::PushButton:
    case ControlKind::DefaultPushButton: {
        auto* button = new QPushButton(c.text, &dialog);
        // In a dialog Qt would otherwise let a push button with the focus take over as default;
        // this keeps the described one, which EnterToDefault looks for.
        button->setAutoDefault(false);
        button->setDefault(c.kind == ControlKind::DefaultPushButton);
        if (c.id == 1) QObject::connect(button, &QPushButton::clicked, &dialog, &QDialog::accept);
        if (c.id == 2) QObject::connect(button, &QPushButton::clicked, &dialog, &QDialog::reject);
        return button;
    }
    case ControlKind::Edit: return MakeEdit(dialog, c);
    case ControlKind::CheckBox: {
        auto* box = new QCheckBox(c.text, &dialog);
        box->setChecked((c.styles & kChecked) != 0);
        return box;
    }
    case ControlKind::RadioButton: {
        auto* radio = new QRadioButton(c.text, &dialog);
        radio->setAutoExclusive(false);  // exclusive within its own group only
        // The group is the caller's variable, so it lasts from one control to the next. Four radio
        // buttons in a row with "group" on the first and third make two groups of two.
        if (!radioGroup || (c.styles & kGroup)) radioGroup = new QButtonGroup(&dialog);
        radioGroup->addButton(radio);
        // Checked after joining, so the group clears an earlier button that was marked checked as
        // well.
        radio->setChecked((c.styles & kChecked) != 0);
        return radio;
    }
    case ControlKind::Text: {
        auto* label = new QLabel(c.text, &dialog);
        label->setAlignment(AlignmentOf(c.align));
        label->setWordWrap(true);
        return label;
    }
    case ControlKind::Icon:
    case ControlKind::Bitmap: {
        auto* label = new QLabel(&dialog);
        label->setPixmap(QPixmap(c.picture));
        return label;
    }
    case ControlKind::EtchedHorizontal:
    case ControlKind::EtchedVertical: {
        auto* line = new QFrame(&dialog);
        line->setFrameShape(c.kind == ControlKind::EtchedHorizontal ? QFrame::HLine : QFrame::VLine);
        line->setFrameShadow(QFrame::Sunken);
        return line;
    }
    case ControlKind::GroupBox: return new QGroupBox(c.text, &dialog);
    }
    return nullptr;
}

}  // namespace

DialogBaseUnits DialogBaseUnits::Of(const QFont& font) {
    const QFontMetrics metrics(font);
    const int letters = metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // Over 52 letters, dividing by 26 gives twice the average; adding 1 and halving rounds it. A
    // total of 338 gives 13, then 14 / 2 = 7, for an average of 6.5.
    return {(letters / 26 + 1) / 2, metrics.height()};
}

// With base units 6 by 13, the point (252, 84) becomes (378, 137), the second from 136.5.
QPoint DialogBaseUnits::ToPixels(QPoint units) const {
    return {MulDiv(units.x(), width, 4), MulDiv(units.y(), height, 8)};
}

QSize DialogBaseUnits::ToPixels(QSize units) const {
    return {MulDiv(units.width(), width, 4), MulDiv(units.height(), height, 8)};
}

// Corner and size are rounded separately, so equal sizes in units stay equal in pixels wherever
// the control stands.
QRect DialogBaseUnits::ToPixels(const QRect& units) const {
    return {ToPixels(units.topLeft()), ToPixels(units.size())};
}

QFont DialogFont(const QString& face, int points) {
    QFont font = MakeFont(face, 1);
    // Replaces the size of 1 given above. 8 points give 10.67, so 11 pixels; the lower bound is
    // there because Qt refuses a pixel size of zero or less.
    font.setPixelSize(std::max(1, MulDiv(points, 96, 72)));
    return font;
}

QWidget* DialogControls::Control(int id) const {
    const auto it = controls_.find(id);
    return it == controls_.end() ? nullptr : it->second;
}

DialogControls BuildDialog(QDialog& dialog, const DialogTemplate& d) {
    const QFont font = DialogFont(d.fontFace, d.fontPoints);
    const DialogBaseUnits base = DialogBaseUnits::Of(font);
    // Set before any control exists: the controls inherit it, and their natural sizes below then
    // fit the font the base units came from.
    dialog.setFont(font);
    dialog.setWindowTitle(d.caption);
    // CustomizeWindowHint turns off the default title bar buttons, so a close button appears only
    // when the description asks for one.
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::MSWindowsFixedSizeDialogHint;
    if (d.closeBox) flags |= Qt::WindowCloseButtonHint;
    if (d.topmost) flags |= Qt::WindowStaysOnTopHint;
    dialog.setWindowFlags(flags);
    dialog.setFixedSize(base.ToPixels(d.units));

    DialogControls controls;
    QButtonGroup* radioGroup = nullptr;
    for (const ControlTemplate& c : d.controls) {
        // Any other control ends the run, so a text between two radio buttons puts them in
        // separate groups even without the "group" style.
        if (c.kind != ControlKind::RadioButton) radioGroup = nullptr;
        QWidget* widget = MakeControl(dialog, c, radioGroup);
        if (!widget) continue;
        QRect pixels = base.ToPixels(c.units);
        const QSize natural = widget->sizeHint();
        // Zero asks for the natural size; the minimum of 2 pixels covers a widget whose hint is
        // zero or negative.
        if (c.units.width() == 0) pixels.setWidth(std::max(natural.width(), 2));
        if (c.units.height() == 0) pixels.setHeight(std::max(natural.height(), 2));
        widget->setGeometry(pixels);
        widget->setEnabled((c.styles & kDisabled) == 0);
        // Lowering makes the order in the description irrelevant: a box listed after its controls
        // still doesn't cover them.
        if (c.kind == ControlKind::GroupBox) widget->lower();  // a frame behind its controls
        if (c.id != kNoControlId) {
            widget->setObjectName(QStringLiteral("control%1").arg(c.id));
            // If an identifier occurs twice, the later control replaces the earlier one in the
            // table.
            controls.Add(c.id, widget);
        }
    }

    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect desktop = screen ? screen->availableGeometry() : QRect();
    switch (d.placement) {
    case DialogPlacement::Centred:
        // On a 1920 by 1080 desktop at the origin the centre is (959, 539), so a 400 by 200 dialog
        // goes to (759, 439).
        dialog.move(desktop.center() - QPoint(dialog.width() / 2, dialog.height() / 2));
        break;
    case DialogPlacement::ScreenTopLeft: dialog.move(desktop.topLeft()); break;
    case DialogPlacement::At: dialog.move(base.ToPixels(d.at)); break;
    }
    return controls;
}

}  // namespace vantory::platform
