/*
 * Renders one CheckReport in two forms, as lines for a reader and as a JSON object. Both walk the
 * files and their findings in the report's order and share StateName for the state words. Neither
 * changes the report or judges it anew: the JSON status is what ExitStatus returns.
 */
#include "datatool/core/CheckReportText.h"

#include "datatool/core/Json.h"

namespace vantory::datatool {
namespace {

const char* StateName(FileState s) {
    switch (s) {
    case FileState::Present: return "present";
    case FileState::Missing: return "missing";
    case FileState::Unreadable: return "unreadable";
    }
    // Reached only by a value outside the enumeration.
    return "unreadable";
}

// Only 1 takes the singular, so 0 gives "0 bytes".
std::string Plural(std::uint64_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

}  // namespace

std::string CheckReportText(const CheckReport& report) {
    std::string out;
    // Counts files, not findings: a file with three findings adds one.
    int withFindings = 0;
    for (const FileCheck& f : report.files) {
        out += f.name + " (" + f.role + "): ";
        if (f.state == FileState::Present) {
            out += Plural(f.size, "byte", "bytes") + ", " + Plural(f.records, "record", "records");
            // Bytes beyond the counted records are shown after them, as in "3 records + 12 bytes".
            if (f.trailing != 0) out += " + " + Plural(f.trailing, "byte", "bytes");
        } else {
            out += StateName(f.state);
        }
        if (f.state == FileState::Missing && f.findings.empty())
            out += ", not made yet\n";
        else
            out += f.findings.empty() ? ", clean\n" : "\n";
        if (!f.findings.empty()) ++withFindings;
        for (const Finding& finding : f.findings)
            out += "  " + (finding.where.empty() ? std::string() : finding.where + ": ") + finding.what + "\n";
    }
    out += withFindings == 0 ? std::string("All data files are clean.\n")
                             : Plural(static_cast<std::uint64_t>(withFindings), "file", "files") +
                                   " with findings.\n";
    return out;
}

std::string CheckReportJson(const CheckReport& report) {
    std::string out = "{\"status\": " + std::to_string(report.ExitStatus()) + ", \"files\": [";
    for (std::size_t i = 0; i < report.files.size(); ++i) {
        const FileCheck& f = report.files[i];
        // The separator comes before each item, and the first gets none, so no comma is left at
        // the end; the findings below do the same.
        out += i ? ",\n  " : "\n  ";
        out += "{\"name\": " + JsonString(f.name) + ", \"role\": " + JsonString(f.role) +
               ", \"state\": " + JsonString(StateName(f.state)) + ", \"size\": " + std::to_string(f.size) +
               ", \"records\": " + std::to_string(f.records) + ", \"trailing\": " + std::to_string(f.trailing) +
               ", \"findings\": [";
        // The std::string in the middle is needed, as two plain literals cannot be joined with +.
        for (std::size_t k = 0; k < f.findings.size(); ++k)
            out += (k ? ", " : "") + std::string("{\"where\": ") + JsonString(f.findings[k].where) +
                   ", \"what\": " + JsonString(f.findings[k].what) + "}";
        out += "]}";
    }
    return out + "\n]}\n";
}

}  // namespace vantory::datatool
