/*
 * Draws a bitmap button and gives it its keyboard behaviour within a bar. The constructor prepares
 * the normal and the disabled picture, the hint and a fixed size, and paintEvent chooses among the
 * looks by the down, checked and enabled states. The focus events set or clear keyboardFocus_, on
 * which the key handlers and the focus mark depend. Gaining focus or changing the enabled state
 * also updates the row's Tab stop through the helpers of GadgetFocus.h.
 */
#include "base/gui/VantoryButtonGadget.h"

#include "base/gui/GadgetAccessible.h"
#include "base/gui/GadgetFocus.h"
#include "platform/AccessibleEvents.h"
#include "platform/Picture.h"
#include "resources/Resources.h"
#include "resources/StringTable.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>

namespace vantory {
namespace {

QString Tooltip(int id) {
    const std::string_view text = TooltipText(id);
    // The length is passed along because a string_view need not end in a null character.
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// The picture grey and embossed, as a disabled 1998 button showed it: every
// dark pixel becomes shadow with a highlight below and right of it.
QPixmap Disabled(const QPixmap& picture) {
    const QImage source = picture.toImage().convertToFormat(QImage::Format_ARGB32);
    QImage out(source.size(), QImage::Format_ARGB32);
    out.fill(Qt::transparent);
    const QRgb light = platform::SystemColourValue(platform::SystemColour::ButtonHighlight).rgb();
    const QRgb shadow = platform::SystemColourValue(platform::SystemColour::ButtonShadow).rgb();
    const auto dark = [&source](int x, int y) {
        const QRgb p = source.pixel(x, y);
        // Darkness is judged by weighted grey: pure red gives 87 and counts as dark, yellow gives
        // 215 and does not. Fully transparent pixels are left out whatever their colour.
        return qAlpha(p) > 0 && qGray(p) < 160;
    };
    // Highlights go down first, so a dark pixel that lies below and right of another ends up as
    // shadow. In the last column and row there is no room for a highlight, and it is dropped.
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x)
            if (dark(x, y) && x + 1 < out.width() && y + 1 < out.height()) out.setPixel(x + 1, y + 1, light);
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x)
            if (dark(x, y)) out.setPixel(x, y, shadow);
    return QPixmap::fromImage(out);
}

}  // namespace

VantoryButtonGadget::VantoryButtonGadget(const Gadget& gadget, QWidget* parent)
    : QAbstractButton(parent), id_(gadget.id), picture_(BitmapPath(gadget.id)) {
    // Before anything below asks for the button's accessible interface.
    InstallGadgetAccessibility();
    disabledPicture_ = picture_.isNull() ? QPixmap() : Disabled(picture_);
    setObjectName(QStringLiteral("gadget_%1").arg(id_));
    setCheckable(gadget.kind == GadgetKind::Exclusive);
    setEnabled(gadget.enabled);
    setFocusPolicy(Qt::NoFocus);
    if (parent) KeepTabStop(*parent);
    hint_ = Tooltip(id_);
    setToolTip(hint_);
    setAccessibleName(hint_);
    setFixedSize(sizeHint());
}

void VantoryButtonGadget::ReportChecked(bool checked) {
    // Nothing has been reported at first, and that equals neither true nor false, so the first
    // report is announced even when it is false.
    if (reportedChecked_ == checked) return;
    reportedChecked_ = checked;
    QAccessible::State changed;
    // This flag says which state changed, not its new value. The value must therefore be stored
    // before the announcement, for a listener that asks at once.
    changed.checked = true;
    QAccessibleStateChangeEvent event(this, changed);
    platform::Announce(event);
}

void VantoryButtonGadget::ShowKeys(const QString& keys) {
    // hint_ itself stays untouched, so a later call replaces the keys instead of adding to them.
    // The two-argument arg fills both places in one pass, so a percent sign in the hint is not
    // taken for a place marker.
    setToolTip(keys.isEmpty() ? hint_ : QStringLiteral("%1 (%2)").arg(hint_, keys));
}

QSize VantoryButtonGadget::sizeHint() const {
    const QSize picture = picture_.isNull() ? QSize(20, 20) : picture_.size();
    // A missing picture counts as 20 by 20, which makes the button 24 by 24 with two pixels of
    // bevel on each side.
    return picture + QSize(2 * kBevel, 2 * kBevel);
}

void VantoryButtonGadget::paintEvent(QPaintEvent*) {
    using platform::SystemColour;
    using platform::SystemColourValue;
    QPainter p(this);
    const QColor face = SystemColourValue(SystemColour::ButtonFace);
    const QColor shadow = SystemColourValue(SystemColour::ButtonShadow);
    const QColor light = SystemColourValue(SystemColour::ButtonHighlight);
    const QColor dark(0, 0, 0);
    const QRect r = rect();
    const bool sunk = isDown() || isChecked();
    p.fillRect(r, face);

    // Outer and inner bevel: light above and left, dark below and right.
    const auto bevel = [&p](QRect box, const QColor& topLeft, const QColor& bottomRight) {
        // The second colour is drawn last and so takes the top-right and bottom-left corners,
        // where the lines meet.
        p.setPen(topLeft);
        p.drawLine(box.topLeft(), box.topRight());
        p.drawLine(box.topLeft(), box.bottomLeft());
        p.setPen(bottomRight);
        p.drawLine(box.bottomLeft(), box.bottomRight());
        p.drawLine(box.topRight(), box.bottomRight());
    };
    const QRect outer = r.adjusted(0, 0, -1, -1);
    const QRect inner = outer.adjusted(1, 1, -1, -1);
    if (sunk) {
        bevel(outer, dark, light);
        bevel(inner, shadow, face);
        if (isChecked() && !isDown()) {  // a button left down shows a dithered face
            // Repeated as a brush, the tile gives a checkerboard of highlight and face colour.
            QImage dither(2, 2, QImage::Format_RGB32);
            dither.fill(face);
            dither.setPixel(0, 0, light.rgb());
            dither.setPixel(1, 1, light.rgb());
            p.fillRect(inner.adjusted(1, 1, 0, 0), QBrush(dither));
        }
    } else {
        bevel(outer, light, dark);
        bevel(inner, face, shadow);
    }
    if (picture_.isNull()) return;
    // A sunk button moves its picture one pixel right and down, from (2, 2) to (3, 3).
    const QPoint at(kBevel + (sunk ? 1 : 0), kBevel + (sunk ? 1 : 0));
    p.drawPixmap(at, isEnabled() ? picture_ : disabledPicture_);
    if (ShowsFocusMark()) {
        QPen dotted(dark, 1, Qt::DotLine);
        p.setPen(dotted);
        p.setBrush(Qt::NoBrush);
        p.drawRect(inner.adjusted(1, 1, -1, -1));
    }
}

void VantoryButtonGadget::keyPressEvent(QKeyEvent* event) {
    // Ctrl+Tab leaves an edit that types Tab (the note's) for the bar; from
    // the bar it goes on as Tab does, so the same keys lead back.
    if ((event->modifiers() & Qt::ControlModifier) &&
        (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab)) {
        // Only Tab without Shift goes forward; Shift+Tab goes back whether it arrives as Key_Tab
        // or as Key_Backtab.
        focusNextPrevChild(event->key() == Qt::Key_Tab && !(event->modifiers() & Qt::ShiftModifier));
        return;
    }
    // The keypad flag is let through so that the keypad's Enter works. With another modifier the
    // key becomes Key_unknown, and the event is ignored below.
    const bool plain = !(event->modifiers() & ~Qt::KeypadModifier);
    const int key = plain ? event->key() : Qt::Key_unknown;
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
        if (!keyboardFocus_) {  // the first arrow only shows where the focus is
            keyboardFocus_ = true;
            update();
        } else if (key == Qt::Key_Up || key == Qt::Key_Down) {
            MoveGadgetFocusAcrossRows(*this, key == Qt::Key_Up ? -1 : 1);
        } else {
            MoveGadgetFocus(*this, key == Qt::Key_Left ? -1 : 1);
        }
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (keyboardFocus_ && isEnabled()) {
            animateClick();
            return;
        }
        break;
    case Qt::Key_Space:
        if (keyboardFocus_) {
            // The base class presses on Space going down and clicks on its release, so
            // keyReleaseEvent has to pass Space on as well.
            QAbstractButton::keyPressEvent(event);
            return;
        }
        break;
    default:
        break;
    }
    // Ignored keys go on to the parent, among them Space and Return while no keyboard focus is
    // shown.
    event->ignore();
}

void VantoryButtonGadget::keyReleaseEvent(QKeyEvent* event) {
    if (keyboardFocus_ && event->key() == Qt::Key_Space) {
        QAbstractButton::keyReleaseEvent(event);
        return;
    }
    event->ignore();
}

void VantoryButtonGadget::focusInEvent(QFocusEvent* event) {
    // Focus handed back on activation keeps the mark it had; focus taken with
    // Tab, Shift+Tab or a shortcut shows it.
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason)
        keyboardFocus_ = true;
    else if (reason != Qt::ActiveWindowFocusReason)
        keyboardFocus_ = false;
    TakeTabStop(*this);
    QAbstractButton::focusInEvent(event);
}

void VantoryButtonGadget::focusOutEvent(QFocusEvent* event) {
    // When the window is deactivated the flag survives, because focusInEvent keeps whatever it
    // finds on reactivation.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        keyboardFocus_ = false;
    QAbstractButton::focusOutEvent(event);
}

void VantoryButtonGadget::changeEvent(QEvent* event) {
    // Enabling or disabling a button can change which one Tab should reach, so the row is gone
    // over again.
    if (event->type() == QEvent::EnabledChange)
        if (QWidget* row = parentWidget()) KeepTabStop(*row);
    QAbstractButton::changeEvent(event);
}

}  // namespace vantory
