#pragma once
// Contacts from the rows of another address book's CSV export, by the
// layout its headings are in (CsvLayouts.h): the names joined into the
// person, the first e-mail address and phone number set, the home (else
// business) address with its parts on lines, the notes as the comments;
// whatever else is set, and headings the layout does not know, go into the
// report.

#include "datatool/core/CsvLayouts.h"
#include "datatool/core/CsvRows.h"
#include "datatool/core/ImportReport.h"
#include "datatool/core/PortableContact.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantory::datatool {

// A heading as headings are compared: without case and surrounding blanks.
std::string NormalizedHeading(std::string_view heading);

// The layout the (normalized) headings are in: ours exactly, or else the
// one whose marks are all there and that knows the most headings; nullptr
// when none fits.
const CsvLayout* LayoutOf(const std::vector<std::string>& headings);

// "Vantory Desktop, Google Contacts, ..."
std::string KnownCsvLayoutNames();

class CsvRowMapper {
public:
    CsvRowMapper(const CsvRow& header, const CsvLayout& layout);

    // Headings the layout does not know: a loss where a row has a value, a
    // warning where none has.
    void ReportUnknown(const std::vector<CsvRow>& rows, ImportReport& report) const;

    // Row `number` (from 1) as a contact.
    PortableContact Map(const CsvRow& row, int number, ImportReport& report) const;

private:
    const CsvRow& header_;
    std::vector<std::optional<CsvRole>> roles_;
};

}  // namespace vantory::datatool
