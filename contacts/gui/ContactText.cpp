/*
 * Turns stored bytes into Qt strings and back. Both reading functions share one helper and differ
 * only in what a break becomes; storing goes character by character.
 */
#include "contacts/gui/ContactText.h"

#include "base/core/TextCodec.h"

namespace vantory {
namespace {

QString Decoded(std::string_view bytes) { return QString::fromStdString(Cp1252ToUtf8(bytes)); }

// CR LF, a lone CR and a lone LF each count as one break.
QString WithBreaksAs(std::string_view bytes, QChar replacement) {
    QString text = Decoded(bytes);
    // The pair goes first: otherwise its CR and LF would be replaced separately and one break
    // would show as two spaces.
    text.replace(QStringLiteral("\r\n"), QString(replacement));
    text.replace(u'\r', replacement);
    text.replace(u'\n', replacement);
    return text;
}

}  // namespace

QString ShownText(std::string_view bytes) { return WithBreaksAs(bytes, u' '); }

QString EditableText(std::string_view bytes) { return WithBreaksAs(bytes, u'\n'); }

std::string StoredText(const QString& text) {
    std::string stored;
    // Only a first estimate, as each break adds two bytes for one character.
    stored.reserve(static_cast<std::size_t>(text.size()));
    for (const QChar c : text) {
        if (c == u'\n' || c == QChar::ParagraphSeparator || c == QChar::LineSeparator) {
            stored += "\r\n";
            continue;
        }
        const std::optional<std::string> byte = Utf8ToCp1252(QString(c).toStdString());
        stored += byte ? *byte : std::string("?");
    }
    return stored;
}

}  // namespace vantory
