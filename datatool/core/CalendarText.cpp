/*
 * Turns the raw bytes of a calendar file into UTF-8 text whose quoted-printable values have become
 * ordinary escaped ones. PrepareCalendarText first settles the encoding of the whole file and
 * then, if HasQuotedPrintable sees a sign of such values, runs DecodeQuotedPrintableLines over it.
 * That pass splits off each line's head with ParseHead, decodes the marked values and copies the
 * other lines unchanged. What is assumed or lost on the way goes into the ImportReport.
 */
#include "datatool/core/CalendarText.h"

#include "base/core/TextCodec.h"
#include "datatool/core/ContentLineText.h"
#include "datatool/core/Utf8.h"
#include "datatool/core/ValueDecoding.h"

#include <vector>

namespace vantory::datatool {
namespace {

// A cheap test that may say yes too often: ENCODING=BASE64 passes as well, at the cost of one pass
// that copies its line as it stands. Up to eight characters before each '=' are compared, the
// length of ENCODING.
bool HasQuotedPrintable(std::string_view text) {
    for (std::size_t at = 0; (at = text.find('=', at)) != std::string_view::npos; ++at) {
        const std::string_view before = text.substr(at >= 8 ? at - 8 : 0, std::min<std::size_t>(at, 8));
        if (UpperAscii(before) == "ENCODING") return true;
    }
    return text.find(";QUOTED-PRINTABLE") != std::string_view::npos ||
           text.find(";quoted-printable") != std::string_view::npos;
}

struct Head {
    std::string kept;  // the name and the parameters an iCalendar parser keeps
    bool quotedPrintable = false;
    std::string charset;
};

Head ParseHead(std::string_view head) {
    Head h;
    bool quoted = false;
    std::size_t start = 0;
    // Goes one step past the end so that the last part is closed like the others.
    // SUMMARY;CHARSET=utf-8;QUOTED-PRINTABLE gives kept "SUMMARY", charset "UTF-8" and
    // quotedPrintable true.
    for (std::size_t i = 0; i <= head.size(); ++i) {
        if (i < head.size() && head[i] == '"') quoted = !quoted;
        if (i < head.size() && (head[i] != ';' || quoted)) continue;
        const std::string_view part = head.substr(start, i - start);
        const std::string upper = UpperAscii(part);
        if (start == 0) {
            h.kept = std::string(part);
        } else if (upper == "ENCODING=QUOTED-PRINTABLE" || upper == "QUOTED-PRINTABLE") {
            h.quotedPrintable = true;
        } else if (upper.rfind("CHARSET=", 0) == 0) {
            h.charset = upper.substr(8);
        } else {
            h.kept += ';';
            h.kept += part;
        }
        start = i + 1;
    }
    return h;
}

// Inside this namespace it hides the shared function of the same name, which drops a CR. Here CR
// LF, a lone CR and a lone LF each become one escaped line break.
void AppendEscapedText(std::string& out, std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r') {
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
            out += "\\n";
        } else if (c == '\n') {
            out += "\\n";
        } else {
            if (c == '\\' || c == ',' || c == ';') out += '\\';
            out += c;
        }
    }
}

// Each quoted-printable line, with its soft line breaks, as one plain line.
std::string DecodeQuotedPrintableLines(std::string_view text, ImportReport& report) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t end = text.find_first_of("\r\n", i);
        if (end == std::string_view::npos) end = text.size();
        std::string line(text.substr(i, end - i));
        // The start of the next line: two past a CR LF, one past a lone CR or LF, and the end
        // itself when the text stops here.
        std::size_t next = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : end < text.size() ? 1 : 0);
        const std::size_t colon = ValueColon(line);
        Head head = colon == std::string_view::npos ? Head{} : ParseHead(std::string_view(line).substr(0, colon));
        if (!head.quotedPrintable) {
            out.append(text.substr(i, next - i));
            i = next;
            continue;
        }
        std::string value = line.substr(colon + 1);
        // Joined lines are taken raw, with no search for a head. An '=' with no further line to
        // join stays in the value.
        while (!value.empty() && value.back() == '=' && next < text.size()) {  // a soft line break
            value.pop_back();
            std::size_t e = text.find_first_of("\r\n", next);
            if (e == std::string_view::npos) e = text.size();
            value.append(text.substr(next, e - next));
            next = e + (text.compare(e, 2, "\r\n") == 0 ? 2 : e < text.size() ? 1 : 0);
        }
        std::string problem;
        // The charset describes the decoded octets, so the conversion has to come after the
        // decoding.
        const auto utf8 = CharsetToUtf8(DecodeQuotedPrintable(value), head.charset, problem);
        if (!utf8) {
            report.Add(kFileItems, ChangeKind::Changed, head.kept + " not kept: " + problem, {});
        } else {
            out += head.kept;
            out += ':';
            AppendEscapedText(out, *utf8);
            out += "\r\n";
        }
        i = next;
    }
    return out;
}

}  // namespace

std::string PrepareCalendarText(std::string_view file, ImportReport& report) {
    if (file.substr(0, 3) == "\xEF\xBB\xBF") file.remove_prefix(3);
    std::string text;
    if (IsValidUtf8(file)) {
        text.assign(file);
    } else {
        text = Cp1252ToUtf8(file);
        report.Add(kFileItems, ChangeKind::Warning, "not UTF-8: read as Windows-1252", {});
    }
    if (HasQuotedPrintable(text)) text = DecodeQuotedPrintableLines(text, report);
    return text;
}

}  // namespace vantory::datatool
