/*
 * Reads a dialog description from JSON and gives up at the first entry it refuses, returning a
 * message in place of a half-filled description. Words for kinds, styles and alignments go through
 * fixed tables; ParseControl handles one control and ParseDialogTemplate collects them in file
 * order, which the builder needs for its radio groups. Missing optional entries take defaults,
 * unknown words in the tables' fields are errors, and unknown keys are ignored.
 */
#include "platform/DialogTemplate.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <array>

namespace vantory::platform {

namespace {

template <class T>
struct Named {
    const char16_t* name;
    T value;
};

// A new control kind needs a row here before a description can use it, besides its case in the
// builder.
constexpr std::array kKinds{
    Named<ControlKind>{u"pushButton", ControlKind::PushButton},
    Named<ControlKind>{u"defaultPushButton", ControlKind::DefaultPushButton},
    Named<ControlKind>{u"edit", ControlKind::Edit},
    Named<ControlKind>{u"checkBox", ControlKind::CheckBox},
    Named<ControlKind>{u"radioButton", ControlKind::RadioButton},
    Named<ControlKind>{u"text", ControlKind::Text},
    Named<ControlKind>{u"icon", ControlKind::Icon},
    Named<ControlKind>{u"bitmap", ControlKind::Bitmap},
    Named<ControlKind>{u"etchedHorizontal", ControlKind::EtchedHorizontal},
    Named<ControlKind>{u"etchedVertical", ControlKind::EtchedVertical},
    Named<ControlKind>{u"groupBox", ControlKind::GroupBox},
};

constexpr std::array kStyles{
    Named<unsigned>{u"disabled", kDisabled},      Named<unsigned>{u"checked", kChecked},
    Named<unsigned>{u"group", kGroup},            Named<unsigned>{u"multiline", kMultiline},
    Named<unsigned>{u"hscroll", kHorizontalScroll}, Named<unsigned>{u"vscroll", kVerticalScroll},
    Named<unsigned>{u"wantReturn", kWantReturn},  Named<unsigned>{u"readOnly", kReadOnly},
};

constexpr std::array kAligns{
    Named<TextAlign>{u"left", TextAlign::Left},
    Named<TextAlign>{u"centre", TextAlign::Centre},
    Named<TextAlign>{u"right", TextAlign::Right},
};

// The match is exact, case included: "edit" is found, "Edit" is not. A missing or non-text value
// arrives as an empty string, which matches no row.
template <class T, std::size_t N>
std::optional<T> Lookup(const std::array<Named<T>, N>& table, const QString& name) {
    for (const auto& entry : table) {
        if (name == QString::fromUtf16(entry.name)) return entry.value;
    }
    return std::nullopt;
}

DialogTemplateResult Failure(const QString& error) { return {std::nullopt, error}; }

// Callers index the array without further checks, so the exact count is what keeps them in bounds.
bool IsIntArray(const QJsonValue& value, qsizetype count) {
    if (!value.isArray() || value.toArray().size() != count) return false;
    for (const QJsonValue& v : value.toArray()) {
        if (!v.isDouble()) return false;
    }
    return true;
}

std::optional<ControlTemplate> ParseControl(const QJsonObject& object, QString& error) {
    ControlTemplate control;
    const auto kind = Lookup(kKinds, object.value(u"kind").toString());
    if (!kind) {
        error = QStringLiteral("unknown control kind \"%1\"").arg(object.value(u"kind").toString());
        return std::nullopt;
    }
    control.kind = *kind;
    // Read before the remaining checks so that their messages can name the control; one without an
    // identifier shows as -1.
    control.id = object.value(u"id").toInt(kNoControlId);
    control.text = object.value(u"text").toString();
    const QJsonValue rect = object.value(u"rect");
    if (!IsIntArray(rect, 4)) {
        error = QStringLiteral("control %1: \"rect\" must be [left, top, width, height]").arg(control.id);
        return std::nullopt;
    }
    const QJsonArray r = rect.toArray();
    control.units = QRect(r[0].toInt(), r[1].toInt(), r[2].toInt(), r[3].toInt());
    // Absent and wrong are kept apart: without the key the text stays left-aligned, while a key
    // with an unknown word is an error.
    if (object.contains(u"align")) {
        const auto align = Lookup(kAligns, object.value(u"align").toString());
        if (!align) {
            error = QStringLiteral("control %1: unknown align").arg(control.id);
            return std::nullopt;
        }
        control.align = *align;
    }
    // A missing list reads as an empty array and sets nothing. The bits add up in any order, and
    // repeats do no harm: "checked" and "group" give 2 | 4 = 6.
    for (const QJsonValue& style : object.value(u"styles").toArray()) {
        const auto bit = Lookup(kStyles, style.toString());
        if (!bit) {
            error = QStringLiteral("control %1: unknown style \"%2\"").arg(control.id).arg(style.toString());
            return std::nullopt;
        }
        control.styles |= *bit;
    }
    control.maxLength = object.value(u"maxLength").toInt(0);
    control.picture = object.value(u"picture").toString();
    return control;
}

}  // namespace

DialogTemplateResult ParseDialogTemplate(const QByteArray& json) {
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    // Malformed text gives a null document, so this one test catches both that and valid JSON
    // whose top level is not an object.
    if (!document.isObject()) return Failure(QStringLiteral("not a dialog description: %1").arg(parseError.errorString()));
    const QJsonObject root = document.object();

    DialogTemplate dialog;
    dialog.id = root.value(u"id").toInt(0);
    dialog.caption = root.value(u"caption").toString();
    const QJsonObject font = root.value(u"font").toObject();
    // The present value is passed as the fallback, so the defaults stand in the DialogTemplate
    // struct alone.
    dialog.fontFace = font.value(u"face").toString(dialog.fontFace);
    dialog.fontPoints = font.value(u"points").toInt(dialog.fontPoints);
    // Unlike the font and the caption, the size has no default and must be given.
    if (!IsIntArray(root.value(u"size"), 2)) return Failure(QStringLiteral("\"size\" must be [width, height]"));
    const QJsonArray size = root.value(u"size").toArray();
    dialog.units = QSize(size[0].toInt(), size[1].toInt());

    const QJsonValue placement = root.value(u"placement");
    // The array form is tried first. Anything that is neither two numbers nor text, such as [10]
    // or 5, reads as an empty string further down and ends as an unknown placement.
    if (IsIntArray(placement, 2)) {
        dialog.placement = DialogPlacement::At;
        dialog.at = QPoint(placement.toArray()[0].toInt(), placement.toArray()[1].toInt());
    } else if (placement.isUndefined() || placement.toString() == u"centred") {
        dialog.placement = DialogPlacement::Centred;
    } else if (placement.toString() == u"screenTopLeft") {
        dialog.placement = DialogPlacement::ScreenTopLeft;
    } else {
        return Failure(QStringLiteral("unknown placement"));
    }
    dialog.closeBox = root.value(u"closeBox").toBool(false);
    dialog.topmost = root.value(u"topmost").toBool(false);

    for (const QJsonValue& value : root.value(u"controls").toArray()) {
        QString error;
        auto control = ParseControl(value.toObject(), error);
        // One bad control rejects the whole dialog. An entry that isn't an object reads as an
        // empty one and fails on its missing kind.
        if (!control) return Failure(error);
        dialog.controls.push_back(std::move(*control));
    }
    return {std::move(dialog), QString()};
}

// A file that can't be opened and one with bad contents are reported alike, through the result's
// error; an empty file opens but is then refused by the parser.
DialogTemplateResult LoadDialogTemplate(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return Failure(QStringLiteral("cannot read %1").arg(path));
    return ParseDialogTemplate(file.readAll());
}

}  // namespace vantory::platform
