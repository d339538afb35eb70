#pragma once
// The contacts' texts are Windows-1252 bytes with CR LF line breaks; the
// windows show and edit them as Qt strings. Conversions happen only here.

#include <QString>
#include <string>
#include <string_view>

namespace vantory {

// For a list line: every line break shown as one space.
QString ShownText(std::string_view bytes);
// For an edit field: line breaks as "\n".
QString EditableText(std::string_view bytes);
// What an edit field's text is stored as: "\n" as CR LF, Windows-1252. The
// edits refuse what the code page cannot hold; should such a character
// arrive anyway it becomes "?" rather than being dropped unseen.
std::string StoredText(const QString& text);

}  // namespace vantory
