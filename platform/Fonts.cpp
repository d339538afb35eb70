#include "platform/Fonts.h"

#include <QFontMetrics>
#include <algorithm>
#include <array>

namespace vantory::platform {

namespace {
struct Substitution {
    const char16_t* face;
    const char16_t* replacement;
};
constexpr std::array kSubstitutions{
    Substitution{u"Arial", u"Liberation Sans"},
    Substitution{u"MS Sans Serif", u"Liberation Sans"},
    Substitution{u"small fonts", u"DejaVu Sans"},
};
}  // namespace

QString SubstituteFace(const QString& faceName) {
    for (const auto& s : kSubstitutions) {
        if (faceName.compare(QString::fromUtf16(s.face), Qt::CaseInsensitive) == 0)
            return QString::fromUtf16(s.replacement);
    }
    return faceName;
}

QFont MakeFont(const QString& faceName, int cellHeight, int weight, int characterWidth) {
    QFont font(SubstituteFace(faceName));
    font.setStyleStrategy(QFont::NoAntialias);
    font.setWeight(static_cast<QFont::Weight>(std::clamp(weight, 100, 900)));
    // Largest pixel size whose cell (ascent + descent) still fits the height.
    const int wanted = std::max(1, cellHeight);
    int size = wanted;
    font.setPixelSize(size);
    while (size > 1 && QFontMetrics(font).height() > wanted) {
        --size;
        font.setPixelSize(size);
    }
    if (characterWidth > 0) {
        const int natural = std::max(1, QFontMetrics(font).averageCharWidth());
        font.setStretch(std::clamp((100 * characterWidth + natural / 2) / natural, 1, 4000));
    }
    return font;
}

}  // namespace vantory::platform
