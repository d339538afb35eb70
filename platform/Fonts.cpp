#include "platform/Fonts.h"

#include <QFontMetrics>
#include <algorithm>
#include <array>

namespace vantory::platform {

namespace {
struct Substitution {
    const char16_t* face;
    const char16_t* replacement;
    // Liberation Sans's one-bit glyphs merge up to 13 pixels ("uv" reads
    // "w", the zeros of "1000" join); DejaVu's hinting keeps them apart.
    const char16_t* smallCellReplacement;
};
constexpr std::array kSubstitutions{
    Substitution{u"Arial", u"Liberation Sans", u"DejaVu Sans Condensed"},
    Substitution{u"MS Sans Serif", u"Liberation Sans", u"DejaVu Sans Condensed"},
    Substitution{u"small fonts", u"DejaVu Sans", u"DejaVu Sans"},
};
}  // namespace

QString SubstituteFace(const QString& faceName, int cellHeight) {
    for (const auto& s : kSubstitutions) {
        if (faceName.compare(QString::fromUtf16(s.face), Qt::CaseInsensitive) == 0)
            return QString::fromUtf16(cellHeight <= kSmallCellHeight ? s.smallCellReplacement : s.replacement);
    }
    return faceName;
}

QFont MakeFont(const QString& faceName, int cellHeight, int weight) {
    QFont font(SubstituteFace(faceName, cellHeight));
    font.setStyleStrategy(QFont::NoAntialias);
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setWeight(static_cast<QFont::Weight>(std::clamp(weight, 100, 900)));
    // Largest pixel size whose cell (ascent + descent) still fits the height.
    const int wanted = std::max(1, cellHeight);
    int size = wanted;
    font.setPixelSize(size);
    while (size > 1 && QFontMetrics(font).height() > wanted) {
        --size;
        font.setPixelSize(size);
    }
    return font;
}

namespace {
// Through the condensed face and down the sizes until `fits`.
template <class Fits>
QFont Fitted(const QFont& font, Fits fits) {
    QFont fitted = font;
    if (fits(fitted)) return fitted;
    if (fitted.family() == QStringLiteral("DejaVu Sans")) {
        fitted.setFamily(QStringLiteral("DejaVu Sans Condensed"));
        if (fits(fitted)) return fitted;
    }
    for (int size = fitted.pixelSize() - 1; size >= kSmallestFittedSize && !fits(fitted); --size)
        fitted.setPixelSize(size);
    return fitted;
}
}  // namespace

QFont FittedToWidth(const QFont& font, const QString& text, int width) {
    // The ink is what must fit: the advance counts the last letter's bearing too.
    return Fitted(font, [&](const QFont& f) { return QFontMetrics(f).tightBoundingRect(text).right() < width; });
}

QFont MakeFittingFont(const QString& faceName, int cellHeight, int weight, const QString& text, int width) {
    // Through MakeFont, so a smaller cell also takes its own face.
    QFont font = MakeFont(faceName, cellHeight, weight);
    const auto fits = [&] { return QFontMetrics(font).tightBoundingRect(text).right() < width; };
    for (int cell = cellHeight - 1; cell >= kSmallestFittedSize && !fits(); --cell)
        font = MakeFont(faceName, cell, weight);
    return font;
}

QFont FittedToBox(const QFont& font, const QString& text, QSize box) {
    return Fitted(font, [&](const QFont& f) {
        const QRect all(0, 0, box.width(), 1 << 16);
        return QFontMetrics(f).boundingRect(all, Qt::TextWordWrap, text).height() <= box.height();
    });
}

}  // namespace vantory::platform
