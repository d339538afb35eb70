/*
 * Turns a dialog resource into a live Qt dialog. The constructor fixes the font and the base
 * units, then makes the controls in resource order, grouping radio buttons and passing names to
 * assistive technology from one control to its neighbour. Controls with a number are kept in a
 * map, through which the accessors and the keyboard handling find them by id. Buttons and keys
 * both end in ButtonPressed, where 1 accepts and 2 rejects. Placement and the tab stops of radio
 * groups wait until the dialog is shown.
 */
#include "base/gui/ResourceDialog.h"

#include "base/gui/ResourceLineEdit.h"
#include "base/gui/ResourceTextEdit.h"
#include "platform/Fonts.h"
#include "resources/Resources.h"
#include "resources/StringTable.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <algorithm>

namespace vantory {
namespace {

// The length is passed along because a string_view need not end in a null character.
QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// With base units 6 x 13, a control 50 wide and 14 high becomes 75 x 23 pixels (14 * 13 / 8 =
// 22.75, rounded up).
QRect PixelGeometry(const ControlResource& c, const DialogBaseUnits& units) {
    const PixelRect r = DialogRectToPixels(c.x, c.y, c.width, c.height, units);
    return {r.x, r.y, r.width, r.height};
}

// The substitute face runs wider than the 1998 one: a text that would wrap
// out of its box is set smaller to fit instead.
void FitInBox(QLabel& label, const QRect& box) {
    const QFontMetrics metrics(label.font());
    // A box less than two lines high can show one line only, so its text is narrowed to the width
    // and wrapping is switched off. A taller box, or a text with its own line breaks, is fitted to
    // the whole box if the label wraps; a label that does not wrap keeps its font there.
    if (box.height() < 2 * metrics.lineSpacing() && !label.text().contains(u'\n')) {
        label.setFont(platform::FittedToWidth(label.font(), label.text(), box.width()));
        label.setWordWrap(false);
    } else if (label.wordWrap()) {
        label.setFont(platform::FittedToBox(label.font(), label.text(), box.size()));
    }
}

// The same for a check or radio box's text beside its indicator.
void FitOneLine(QAbstractButton& button, const QRect& box) {
    const int indicator = button.style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, &button) +
                          button.style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, &button);
    const int room = box.width() - indicator;
    // A box no wider than its indicator leaves no width to fit to, so the font is left alone.
    if (room <= 0) return;
    button.setFont(platform::FittedToWidth(button.font(), button.text(), room));
}

constexpr int kIconSize = 32;
constexpr int kEtchedThickness = 2;
constexpr int kEditMargin = 1;

QWidget* MakeEdit(const ControlResource& c, QWidget* parent) {
    // The multi-line style sets the lineBreaks rule here and picks the widget class below, so a
    // single-line field refuses pasted line breaks.
    const EditRules rules{c.limit, (c.style & kStyleDigits) != 0, (c.style & kStyleMultiLine) != 0};
    const Qt::Alignment alignment = (c.style & kStyleCentred) ? Qt::AlignHCenter : Qt::AlignLeft;
    if (!(c.style & kStyleMultiLine)) {
        auto* edit = new ResourceLineEdit(rules, parent);
        edit->setAlignment(alignment | Qt::AlignVCenter);
        edit->setText(Text(c.text));
        return edit;
    }
    auto* edit = new ResourceTextEdit(rules, (c.style & kStyleWantReturn) != 0, parent);
    edit->document()->setDocumentMargin(kEditMargin);
    edit->setLineWrapMode((c.style & kStyleAutoHScroll) ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
    edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit->setVerticalScrollBarPolicy((c.style & kStyleAutoVScroll) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    edit->setPlainText(Text(c.text));
    if (c.style & kStyleCentred) {
        // QPlainTextEdit has no alignment setting of its own. The document's text option is
        // returned by value, so it is changed and handed back, which keeps its other settings.
        QTextOption option = edit->document()->defaultTextOption();
        option.setAlignment(Qt::AlignHCenter);
        edit->document()->setDefaultTextOption(option);
    }
    return edit;
}

}  // namespace

const DialogResource& DialogResourceOf(int id) {
    if (const DialogResource* resource = FindDialogResource(id)) return *resource;
    // Not reached with the resources the program carries; an empty dialog
    // rather than a crash should one go missing.
    static const DialogResource kEmpty{0, "", "MS Sans Serif", 8, 100, 50, {}};
    return kEmpty;
}

DialogBaseUnits ResourceDialog::MeasureBaseUnits(const QFont& font) {
    const QFontMetrics metrics(font);
    const int letters =
        metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // The 52 letters' width divided by 26 is twice the average width; adding 1 before halving
    // rounds it to the nearest pixel. A width of 350 gives 13, then (13 + 1) / 2 = 7, for an
    // average of 6.7.
    return {(letters / 26 + 1) / 2, metrics.height()};
}

// The fixed units hold for that one face at 8 points, in any letter case; any other pairing is
// measured from the font actually in use.
DialogBaseUnits ResourceDialog::BaseUnitsFor(std::string_view face, int points, const QFont& font) {
    if (points == 8 && Text(face).compare(QStringLiteral("MS Sans Serif"), Qt::CaseInsensitive) == 0)
        return kMsSansSerif8BaseUnits;
    return MeasureBaseUnits(font);
}

ResourceDialog::ResourceDialog(const DialogResource& resource, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          (resource.topmost ? Qt::WindowStaysOnTopHint : Qt::WindowFlags())),
      resourceId_(resource.id),
      placement_(resource.placement),
      placedAt_(resource.x, resource.y) {
    setObjectName(QStringLiteral("dialog_%1").arg(resource.id));
    setWindowTitle(Text(resource.caption));
    QFont font = platform::MakeFont(Text(resource.fontFace), CellHeightForPoints(resource.fontPoints));
    // Nothing compares a dialog's pixels, and a text set smaller to fit its
    // box reads far better antialiased than in one-bit glyphs.
    font.setStyleStrategy(QFont::PreferAntialias);
    // The font must be set before the controls are made: they inherit it, and the fitting helpers
    // start from a control's current font. The units must also be known by then, since MakeControl
    // computes its rectangles from them.
    setFont(font);
    units_ = BaseUnitsFor(resource.fontFace, resource.fontPoints, font);
    const PixelRect size = DialogRectToPixels(0, 0, resource.width, resource.height, units_);
    setFixedSize(size.width, size.height);

    QButtonGroup* radioGroup = nullptr;
    QLabel* lastLabel = nullptr;
    QAbstractButton* unnamedBox = nullptr;
    QString radioGroupTitle;
    // Resource order matters beyond the look: Qt's default Tab order follows creation, and labels,
    // radio groups and pictures are matched to the controls next to them.
    for (const ControlResource& control : resource.controls) {
        QWidget* widget = MakeControl(control);
        if (control.kind == ControlKind::RadioButton) {
            // A run of radio buttons shares one group. A control of another kind ends the run, and
            // the group style starts a new group inside it.
            if (!radioGroup || (control.style & kStyleGroup)) {
                radioGroup = new QButtonGroup(this);
                // The text above a group of choices is its question.
                radioGroupTitle = lastLabel ? lastLabel->text().simplified() : QString();
            }
            radioGroup->addButton(static_cast<QRadioButton*>(widget));
            widget->setAccessibleDescription(radioGroupTitle);
        } else {
            radioGroup = nullptr;
        }
        // This comes after the radio branch because it overwrites lastLabel, which that branch
        // still needs for the group's title.
        NameForAssistiveTechnology(control, widget, lastLabel, unnamedBox);
        widget->setEnabled(!(control.style & kStyleDisabled));
        widget->setVisible(!(control.style & kStyleHidden));
        // A control without a number cannot be reached through Control. If a number occurs twice,
        // the later control takes the map entry.
        if (control.id != kNoControlId) {
            widget->setObjectName(QStringLiteral("control_%1").arg(control.id));
            controls_[control.id] = widget;
        }
    }
}

// Makes the widget for one control as a child of the dialog, which owns it. Most kinds leave the
// switch and get the resource rectangle at the end; etched lines and pictures return early because
// their size does not simply follow that rectangle.
QWidget* ResourceDialog::MakeControl(const ControlResource& c) {
    const QRect geometry = PixelGeometry(c, units_);
    QWidget* widget = nullptr;
    switch (c.kind) {
    case ControlKind::PushButton:
    case ControlKind::DefaultPushButton: {
        auto* button = new QPushButton(Text(c.text), this);
        // With auto-default on, a push button would become the default on taking the focus, and
        // DefaultButtonId would no longer find the one the resource marked.
        button->setAutoDefault(false);
        button->setDefault(c.kind == ControlKind::DefaultPushButton);
        const int id = c.id;
        connect(button, &QPushButton::clicked, this, [this, id] { ButtonPressed(id); });
        widget = button;
        break;
    }
    case ControlKind::RadioButton:
        // Every radio button joins a QButtonGroup, which decides; left auto-
        // exclusive so that assistive technology reports a radio button.
        widget = new QRadioButton(Text(c.text), this);
        FitOneLine(*static_cast<QRadioButton*>(widget), geometry);
        break;
    case ControlKind::CheckBox:
        widget = new QCheckBox(Text(c.text), this);
        FitOneLine(*static_cast<QCheckBox*>(widget), geometry);
        break;
    case ControlKind::Text:
    case ControlKind::CentredText:
    case ControlKind::RightText: {
        auto* label = new QLabel(Text(c.text), this);
        // Right-aligned text stays on one line, so FitInBox narrows it only when the box is too
        // low for two lines.
        label->setWordWrap(c.kind != ControlKind::RightText);
        const Qt::Alignment across = c.kind == ControlKind::CentredText ? Qt::AlignHCenter
                                     : c.kind == ControlKind::RightText ? Qt::AlignRight
                                                                        : Qt::AlignLeft;
        label->setAlignment(across | Qt::AlignTop);
        FitInBox(*label, geometry);
        widget = label;
        break;
    }
    case ControlKind::GroupBox:
        widget = new QGroupBox(Text(c.text), this);
        break;
    case ControlKind::EtchedHorizontal:
    case ControlKind::EtchedVertical: {
        auto* line = new QFrame(this);
        const bool horizontal = c.kind == ControlKind::EtchedHorizontal;
        line->setFrameShape(horizontal ? QFrame::HLine : QFrame::VLine);
        line->setFrameShadow(QFrame::Sunken);
        // Only the length comes from the resource; the other dimension is the fixed thickness of
        // the etched line.
        line->setGeometry(horizontal ? QRect(geometry.x(), geometry.y(), geometry.width(), kEtchedThickness)
                                     : QRect(geometry.x(), geometry.y(), kEtchedThickness, geometry.height()));
        return line;
    }
    case ControlKind::Icon:
    case ControlKind::Bitmap: {
        auto* label = new QLabel(this);
        const bool icon = c.kind == ControlKind::Icon;
        // An icon given a size in the resource keeps its picture's own size and is centred in that
        // box. Without one it is scaled to 32 x 32 at the resource position. A bitmap takes the
        // size of its picture.
        const bool small = icon && c.width > 0 && c.height > 0;
        const QPixmap picture(icon ? IconPath(c.picture) : BitmapPath(c.picture));
        label->setPixmap(icon && !small ? picture.scaled(kIconSize, kIconSize) : picture);
        // This name lasts only for a picture without a number; the constructor renames a numbered
        // one to "control_" and its id.
        label->setObjectName((icon ? QStringLiteral("icon_%1") : QStringLiteral("bitmap_%1")).arg(c.picture));
        if (small) {
            label->setAlignment(Qt::AlignCenter);
            label->setGeometry(geometry);
        } else {
            label->setGeometry(QRect(geometry.topLeft(), icon ? QSize(kIconSize, kIconSize) : picture.size()));
        }
        return label;
    }
    case ControlKind::Edit:
        widget = MakeEdit(c, this);
        break;
    }
    widget->setGeometry(geometry);
    return widget;
}

// What the window system told a screen reader: a field is named by the text
// just before it in the resource, a check box without text by the picture
// beside it (a tool-bar button's, named by its hint).
void ResourceDialog::NameForAssistiveTechnology(const ControlResource& c, QWidget* widget, QLabel*& lastLabel,
                                                QAbstractButton*& unnamedBox) {
    const bool text = c.kind == ControlKind::Text || c.kind == ControlKind::CentredText ||
                      c.kind == ControlKind::RightText;
    if (c.kind == ControlKind::Edit && lastLabel) {
        // As the label's buddy, the field receives the focus when the label's mnemonic is pressed.
        // The "&" marking that mnemonic is removed from the spoken name.
        lastLabel->setBuddy(widget);
        widget->setAccessibleName(lastLabel->text().remove(u'&').simplified());
    }
    if (c.kind == ControlKind::Bitmap) {
        const std::string_view hint = TooltipText(c.picture);
        const QString name = QString::fromLatin1(hint.data(), static_cast<qsizetype>(hint.size()));
        if (!name.isEmpty()) {
            widget->setAccessibleName(name);
            // The picture's hint also names the textless check box made just before it; a picture
            // without a hint leaves both unnamed.
            if (unnamedBox) unnamedBox->setAccessibleName(name);
        }
    }
    // Both pointers are replaced on each call, so they reach only the very next control: in the
    // order text, field, field, the second field gets no name from the text.
    lastLabel = text ? static_cast<QLabel*>(widget) : nullptr;
    unnamedBox = c.kind == ControlKind::CheckBox && c.text.empty() ? static_cast<QAbstractButton*>(widget) : nullptr;
}

// Null for an unknown number. The accessors below rely on this: a missing control reads as
// unticked or empty, and setting it does nothing.
QWidget* ResourceDialog::Control(int id) const {
    const auto found = controls_.find(id);
    return found == controls_.end() ? nullptr : found->second;
}

QAbstractButton* ResourceDialog::Button(int id) const { return qobject_cast<QAbstractButton*>(Control(id)); }

bool ResourceDialog::IsTicked(int id) const {
    const QAbstractButton* button = Button(id);
    return button && button->isChecked();
}

void ResourceDialog::SetTicked(int id, bool ticked) {
    QAbstractButton* button = Button(id);
    if (!button) return;
    QButtonGroup* group = button->group();
    const bool exclusive = group && group->exclusive();
    // An exclusive group refuses to uncheck its chosen button, so exclusivity is lifted for the
    // change and restored afterwards. This is how a group can be left with no choice at all.
    if (exclusive && !ticked) group->setExclusive(false);
    button->setChecked(ticked);
    if (exclusive && !ticked) group->setExclusive(true);
}

QString ResourceDialog::EditText(int id) const {
    if (const auto* line = qobject_cast<const QLineEdit*>(Control(id))) return line->text();
    if (const auto* text = qobject_cast<const QPlainTextEdit*>(Control(id))) return text->toPlainText();
    return {};
}

void ResourceDialog::SetEditText(int id, const QString& text) {
    if (auto* line = qobject_cast<QLineEdit*>(Control(id))) line->setText(text);
    if (auto* edit = qobject_cast<QPlainTextEdit*>(Control(id))) edit->setPlainText(text);
}

// The push button marked as default wins; failing that, button 1 if there is one, else 0, which
// callers take as none.
int ResourceDialog::DefaultButtonId() const {
    int first = 0;
    for (const auto& [id, widget] : controls_) {
        const auto* button = qobject_cast<const QPushButton*>(widget);
        if (!button) continue;
        if (button->isDefault()) return id;
        if (id == 1) first = id;
    }
    return first;
}

// Return and Escape pass through this check so that a key cannot trigger a button that is
// disabled.
void ResourceDialog::PressIfUsable(int id) {
    const QWidget* control = Control(id);
    if (control && control->isEnabled()) ButtonPressed(id);
}

// Numbers other than 1 and 2 have no effect here.
void ResourceDialog::ButtonPressed(int id) {
    if (id == 1) accept();
    if (id == 2) reject();
}

void ResourceDialog::keyPressEvent(QKeyEvent* event) {
    // The keypad flag is ignored so that Enter on the keypad counts as plain. With any other
    // modifier the key is replaced by Key_unknown, and the event goes to QDialog.
    const bool plain = !(event->modifiers() & ~Qt::KeypadModifier);
    switch (plain ? event->key() : Qt::Key_unknown) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // A push button with the focus is pressed, as the window system did.
        if (auto* focused = qobject_cast<QPushButton*>(focusWidget()); focused && focused->isEnabled()) {
            focused->click();
        } else if (const int id = DefaultButtonId(); id != 0) {
            PressIfUsable(id);
        }
        return;
    case Qt::Key_Escape:
        // If button 2 exists but is disabled, Escape does nothing; only a dialog without a control
        // 2 is rejected directly.
        if (Control(2)) PressIfUsable(2);
        else reject();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

void ResourceDialog::showEvent(QShowEvent* event) {
    // Placed on the first show only, so a dialog hidden and shown again stays where the user moved
    // it.
    if (!placed_) {
        placed_ = true;
        if (placement_ == DialogPlacement::Explicit) {
            move(DialogXToPixels(placedAt_.x(), units_), DialogYToPixels(placedAt_.y(), units_));
        } else if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            // The frame rectangle includes the title bar, so the whole window is centred in the
            // area that task bars leave free.
            QRect frame = frameGeometry();
            frame.moveCenter(screen->availableGeometry().center());
            move(frame.topLeft());
        }
    }
    // Tab reaches a group of choices at the one chosen, as the window system's
    // dialogs did (and a screen reader first hears what is chosen); the arrows
    // move within the group.
    for (QButtonGroup* group : findChildren<QButtonGroup*>(QString(), Qt::FindDirectChildrenOnly)) {
        // This is repeated at each show, so a choice set in code beforehand is respected. A group
        // with nothing chosen, or one that is not exclusive, keeps its policies, since no single
        // button could stand for it.
        const QAbstractButton* chosen = group->exclusive() ? group->checkedButton() : nullptr;
        if (!chosen) continue;
        for (QAbstractButton* button : group->buttons())
            if (qobject_cast<QRadioButton*>(button))
                button->setFocusPolicy(button == chosen ? Qt::StrongFocus : Qt::ClickFocus);
    }
    QDialog::showEvent(event);
}

}  // namespace vantory
