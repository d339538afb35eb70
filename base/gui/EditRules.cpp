/*
 * Filters typed or pasted text in a fixed order: line breaks are unified, a forbidden character
 * refuses the whole insertion, and only then is the rest cut to the room left.
 */
#include "base/gui/EditRules.h"

#include "base/core/TextCodec.h"

namespace vantory {
namespace {

bool IsLineBreak(QChar c) { return c == u'\n' || c == QChar::ParagraphSeparator || c == QChar::LineSeparator; }

}  // namespace

int StoredLength(const QString& text) {
    int length = 0;
    for (const QChar c : text) length += IsLineBreak(c) ? 2 : 1;
    return length;
}

std::optional<QString> AcceptedInsertion(const QString& inserted, int keptLength, const EditRules& rules) {
    QString text = inserted;
    // CR LF goes first: replacing lone CRs before it would turn one break into two.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    text.replace(QChar::ParagraphSeparator, u'\n');
    text.replace(QChar::LineSeparator, u'\n');
    if (!rules.lineBreaks && text.contains(u'\n')) return std::nullopt;
    if (!CanStoreText(text.toStdString())) return std::nullopt;
    if (rules.digitsOnly) {
        for (const QChar c : text)
            if (c < u'0' || c > u'9') return std::nullopt;
    }
    if (rules.limit <= 0) return text;
    int room = rules.limit - keptLength;
    qsizetype taken = 0;
    // Limit 5 with 3 bytes kept leaves room 2: "a\n" is cut to "a", since the break needs two
    // bytes.
    for (; taken < text.size(); ++taken) {
        const int size = text[taken] == u'\n' ? 2 : 1;
        if (size > room) break;
        room -= size;
    }
    return text.left(taken);
}

}  // namespace vantory
