/*
 * Holds the column tables of five CSV layouts for contacts as compile-time data. Each table pairs
 * a heading with the role its column plays in a contact, each layout adds a name and a list of
 * marks, and CsvLayouts hands them all out as one span. Several columns may share a role, as phone
 * numbers, e-mail addresses and the parts of an address do. Unkept stands for a column that is
 * known but has no place in a contact, Label for one that only describes a neighbouring value. The
 * arrays have static storage, so views of them stay valid for the whole run.
 */
#include "datatool/core/CsvLayouts.h"

#include "datatool/core/ContactColumns.h"

#include <array>

namespace vantory::datatool {
namespace {

using R = CsvRole;

// The titles come from TitleOf, which reads the same table as the header AppendCsvHeader writes,
// so renaming a column changes both together; files written under the old title then no longer
// match the headings listed here. The order matters too: for this layout ReadContactsCsv copies
// fields by position and does not look at the roles, so the entries must follow the list's column
// order. Category, Ref1 and Ref2 are roles that no other table uses. The address counts as a whole
// one, not as a part to be joined.
constexpr std::array kOurs{
    CsvColumn{TitleOf(ContactField::Category), R::Category},   CsvColumn{TitleOf(ContactField::Person), R::Person},
    CsvColumn{TitleOf(ContactField::Organization), R::Organization},
    CsvColumn{TitleOf(ContactField::Address), R::HomeWhole},   CsvColumn{TitleOf(ContactField::Phone), R::Phone},
    CsvColumn{TitleOf(ContactField::Email), R::Email},         CsvColumn{TitleOf(ContactField::Ref1), R::Ref1},
    CsvColumn{TitleOf(ContactField::Ref2), R::Ref2},           CsvColumn{TitleOf(ContactField::Comments), R::Comments},
};
// Empty, where each of the other layouts names two marks; this layout is instead the one flagged
// as exact in kLayouts. Element type and size are spelled out because there is no element from
// which the compiler could deduce them.
constexpr std::array<std::string_view, 0> kOursMarks{};

// Google Contacts since 2023 ("Labels", "E-mail 1 - Label").
constexpr std::array kGoogle{
    CsvColumn{"First Name", R::FirstName},           CsvColumn{"Middle Name", R::MiddleName},
    CsvColumn{"Last Name", R::LastName},             CsvColumn{"Phonetic First Name", R::Unkept},
    CsvColumn{"Phonetic Middle Name", R::Unkept},    CsvColumn{"Phonetic Last Name", R::Unkept},
    CsvColumn{"Name Prefix", R::Unkept},             CsvColumn{"Name Suffix", R::Unkept},
    CsvColumn{"Nickname", R::Unkept},                CsvColumn{"File As", R::Person},
    CsvColumn{"Organization Name", R::Organization}, CsvColumn{"Organization Title", R::Unkept},
    CsvColumn{"Organization Department", R::Unkept}, CsvColumn{"Birthday", R::Unkept},
    CsvColumn{"Notes", R::Comments},                 CsvColumn{"Photo", R::Unkept},
    CsvColumn{"Labels", R::Unkept},                  CsvColumn{"E-mail 1 - Label", R::Label},
    CsvColumn{"E-mail 1 - Value", R::Email},         CsvColumn{"E-mail 2 - Label", R::Label},
    CsvColumn{"E-mail 2 - Value", R::Email},         CsvColumn{"E-mail 3 - Label", R::Label},
    CsvColumn{"E-mail 3 - Value", R::Email},         CsvColumn{"Phone 1 - Label", R::Label},
    CsvColumn{"Phone 1 - Value", R::Phone},          CsvColumn{"Phone 2 - Label", R::Label},
    CsvColumn{"Phone 2 - Value", R::Phone},          CsvColumn{"Phone 3 - Label", R::Label},
    CsvColumn{"Phone 3 - Value", R::Phone},          CsvColumn{"Address 1 - Label", R::Label},
    CsvColumn{"Address 1 - Formatted", R::HomeWhole}, CsvColumn{"Address 1 - Street", R::HomeAddress},
    CsvColumn{"Address 1 - Extended Address", R::HomeAddress}, CsvColumn{"Address 1 - PO Box", R::HomeAddress},
    CsvColumn{"Address 1 - City", R::HomeAddress},   CsvColumn{"Address 1 - Region", R::HomeAddress},
    CsvColumn{"Address 1 - Postal Code", R::HomeAddress}, CsvColumn{"Address 1 - Country", R::HomeAddress},
    CsvColumn{"Address 2 - Label", R::Label},        CsvColumn{"Address 2 - Formatted", R::WorkWhole},
    CsvColumn{"Address 2 - Street", R::WorkAddress}, CsvColumn{"Address 2 - Extended Address", R::WorkAddress},
    CsvColumn{"Address 2 - PO Box", R::WorkAddress}, CsvColumn{"Address 2 - City", R::WorkAddress},
    CsvColumn{"Address 2 - Region", R::WorkAddress}, CsvColumn{"Address 2 - Postal Code", R::WorkAddress},
    CsvColumn{"Address 2 - Country", R::WorkAddress}, CsvColumn{"Website 1 - Label", R::Label},
    CsvColumn{"Website 1 - Value", R::Unkept},       CsvColumn{"Relation 1 - Label", R::Label},
    CsvColumn{"Relation 1 - Value", R::Unkept},      CsvColumn{"Event 1 - Label", R::Label},
    CsvColumn{"Event 1 - Value", R::Unkept},         CsvColumn{"Custom Field 1 - Label", R::Label},
    CsvColumn{"Custom Field 1 - Value", R::Unkept},
};
// Neither heading is enough alone: "First Name" also stands in the Outlook and Thunderbird tables,
// and "E-mail 1 - Value" in the older Google one. Only this layout has both. The marks repeat
// headings of the table above, so a heading changed there has to be changed here as well. In that
// table "File As" holds the person as a whole beside the three name parts, and both addresses come
// whole, under "Formatted", as well as in parts.
constexpr std::array<std::string_view, 2> kGoogleMarks{"First Name", "E-mail 1 - Value"};

// Google Contacts before 2023 ("Group Membership", "E-mail 1 - Type").
constexpr std::array kGoogleOlder{
    CsvColumn{"Name", R::Person},                     CsvColumn{"Given Name", R::FirstName},
    CsvColumn{"Additional Name", R::MiddleName},      CsvColumn{"Family Name", R::LastName},
    CsvColumn{"Yomi Name", R::Unkept},                CsvColumn{"Given Name Yomi", R::Unkept},
    CsvColumn{"Additional Name Yomi", R::Unkept},     CsvColumn{"Family Name Yomi", R::Unkept},
    CsvColumn{"Name Prefix", R::Unkept},              CsvColumn{"Name Suffix", R::Unkept},
    CsvColumn{"Initials", R::Unkept},                 CsvColumn{"Nickname", R::Unkept},
    CsvColumn{"Short Name", R::Unkept},               CsvColumn{"Maiden Name", R::Unkept},
    CsvColumn{"Birthday", R::Unkept},                 CsvColumn{"Gender", R::Unkept},
    CsvColumn{"Location", R::Unkept},                 CsvColumn{"Billing Information", R::Unkept},
    CsvColumn{"Directory Server", R::Unkept},         CsvColumn{"Mileage", R::Unkept},
    CsvColumn{"Occupation", R::Unkept},               CsvColumn{"Hobby", R::Unkept},
    CsvColumn{"Sensitivity", R::Unkept},              CsvColumn{"Priority", R::Unkept},
    CsvColumn{"Subject", R::Unkept},                  CsvColumn{"Notes", R::Comments},
    CsvColumn{"Language", R::Unkept},                 CsvColumn{"Photo", R::Unkept},
    CsvColumn{"Group Membership", R::Unkept},         CsvColumn{"E-mail 1 - Type", R::Label},
    CsvColumn{"E-mail 1 - Value", R::Email},          CsvColumn{"E-mail 2 - Type", R::Label},
    CsvColumn{"E-mail 2 - Value", R::Email},          CsvColumn{"E-mail 3 - Type", R::Label},
    CsvColumn{"E-mail 3 - Value", R::Email},          CsvColumn{"Phone 1 - Type", R::Label},
    CsvColumn{"Phone 1 - Value", R::Phone},           CsvColumn{"Phone 2 - Type", R::Label},
    CsvColumn{"Phone 2 - Value", R::Phone},           CsvColumn{"Phone 3 - Type", R::Label},
    CsvColumn{"Phone 3 - Value", R::Phone},           CsvColumn{"Address 1 - Type", R::Label},
    CsvColumn{"Address 1 - Formatted", R::HomeWhole}, CsvColumn{"Address 1 - Street", R::HomeAddress},
    CsvColumn{"Address 1 - PO Box", R::HomeAddress},  CsvColumn{"Address 1 - Extended Address", R::HomeAddress},
    CsvColumn{"Address 1 - City", R::HomeAddress},    CsvColumn{"Address 1 - Region", R::HomeAddress},
    CsvColumn{"Address 1 - Postal Code", R::HomeAddress}, CsvColumn{"Address 1 - Country", R::HomeAddress},
    CsvColumn{"Address 2 - Type", R::Label},          CsvColumn{"Address 2 - Formatted", R::WorkWhole},
    CsvColumn{"Address 2 - Street", R::WorkAddress},  CsvColumn{"Address 2 - PO Box", R::WorkAddress},
    CsvColumn{"Address 2 - Extended Address", R::WorkAddress}, CsvColumn{"Address 2 - City", R::WorkAddress},
    CsvColumn{"Address 2 - Region", R::WorkAddress},  CsvColumn{"Address 2 - Postal Code", R::WorkAddress},
    CsvColumn{"Address 2 - Country", R::WorkAddress}, CsvColumn{"Organization 1 - Type", R::Label},
    CsvColumn{"Organization 1 - Name", R::Organization}, CsvColumn{"Organization 1 - Yomi Name", R::Unkept},
    CsvColumn{"Organization 1 - Title", R::Unkept},   CsvColumn{"Organization 1 - Department", R::Unkept},
    CsvColumn{"Organization 1 - Symbol", R::Unkept},  CsvColumn{"Organization 1 - Location", R::Unkept},
    CsvColumn{"Organization 1 - Job Description", R::Unkept}, CsvColumn{"Website 1 - Type", R::Label},
    CsvColumn{"Website 1 - Value", R::Unkept},        CsvColumn{"Relation 1 - Type", R::Label},
    CsvColumn{"Relation 1 - Value", R::Unkept},       CsvColumn{"Event 1 - Type", R::Label},
    CsvColumn{"Event 1 - Value", R::Unkept},          CsvColumn{"Custom Field 1 - Type", R::Label},
    CsvColumn{"Custom Field 1 - Value", R::Unkept},
};
// Neither heading occurs in another table; the newer Google layout says "First Name" and "Last
// Name" instead. The two Google tables share "E-mail 1 - Value" and the numbered phone values,
// which therefore cannot tell them apart. In the older one the whole name is under "Name", the
// describing columns end in "Type" and not in "Label", and the PO box comes before the extended
// address, not after it.
constexpr std::array<std::string_view, 2> kGoogleOlderMarks{"Given Name", "Family Name"};

// No column holds a whole name or a whole address, so the person has to come from the first,
// middle and last name and an address from its parts. Nineteen columns share the role Phone, with
// fax, pager and telex among them, and three share Email. The third address, from "Other Street"
// on, is unkept throughout, its PO box included. The home and business PO boxes stand apart from
// the rest of their addresses but have the same roles. Title and Suffix are unkept, like the name
// prefix and suffix in the Google tables.
constexpr std::array kOutlook{
    CsvColumn{"Title", R::Unkept},                  CsvColumn{"First Name", R::FirstName},
    CsvColumn{"Middle Name", R::MiddleName},        CsvColumn{"Last Name", R::LastName},
    CsvColumn{"Suffix", R::Unkept},                 CsvColumn{"Nickname", R::Unkept},
    CsvColumn{"Given Yomi", R::Unkept},             CsvColumn{"Surname Yomi", R::Unkept},
    CsvColumn{"Company", R::Organization},          CsvColumn{"Department", R::Unkept},
    CsvColumn{"Job Title", R::Unkept},              CsvColumn{"E-mail Address", R::Email},
    CsvColumn{"E-mail Type", R::Label},             CsvColumn{"E-mail Display Name", R::Label},
    CsvColumn{"E-mail 2 Address", R::Email},        CsvColumn{"E-mail 2 Type", R::Label},
    CsvColumn{"E-mail 2 Display Name", R::Label},   CsvColumn{"E-mail 3 Address", R::Email},
    CsvColumn{"E-mail 3 Type", R::Label},           CsvColumn{"E-mail 3 Display Name", R::Label},
    CsvColumn{"Primary Phone", R::Phone},           CsvColumn{"Home Phone", R::Phone},
    CsvColumn{"Home Phone 2", R::Phone},            CsvColumn{"Mobile Phone", R::Phone},
    CsvColumn{"Business Phone", R::Phone},          CsvColumn{"Business Phone 2", R::Phone},
    CsvColumn{"Company Main Phone", R::Phone},      CsvColumn{"Other Phone", R::Phone},
    CsvColumn{"Car Phone", R::Phone},               CsvColumn{"Pager", R::Phone},
    CsvColumn{"Home Fax", R::Phone},                CsvColumn{"Business Fax", R::Phone},
    CsvColumn{"Other Fax", R::Phone},               CsvColumn{"Assistant's Phone", R::Phone},
    CsvColumn{"Callback", R::Phone},                CsvColumn{"ISDN", R::Phone},
    CsvColumn{"Radio Phone", R::Phone},             CsvColumn{"Telex", R::Phone},
    CsvColumn{"TTY/TDD Phone", R::Phone},           CsvColumn{"Home Street", R::HomeAddress},
    CsvColumn{"Home Street 2", R::HomeAddress},     CsvColumn{"Home Street 3", R::HomeAddress},
    CsvColumn{"Home City", R::HomeAddress},         CsvColumn{"Home State", R::HomeAddress},
    CsvColumn{"Home Postal Code", R::HomeAddress},  CsvColumn{"Home Country/Region", R::HomeAddress},
    CsvColumn{"Business Street", R::WorkAddress},   CsvColumn{"Business Street 2", R::WorkAddress},
    CsvColumn{"Business Street 3", R::WorkAddress}, CsvColumn{"Business City", R::WorkAddress},
    CsvColumn{"Business State", R::WorkAddress},    CsvColumn{"Business Postal Code", R::WorkAddress},
    CsvColumn{"Business Country/Region", R::WorkAddress}, CsvColumn{"Other Street", R::Unkept},
    CsvColumn{"Other Street 2", R::Unkept},         CsvColumn{"Other Street 3", R::Unkept},
    CsvColumn{"Other City", R::Unkept},             CsvColumn{"Other State", R::Unkept},
    CsvColumn{"Other Postal Code", R::Unkept},      CsvColumn{"Other Country/Region", R::Unkept},
    CsvColumn{"Home Address PO Box", R::HomeAddress}, CsvColumn{"Business Address PO Box", R::WorkAddress},
    CsvColumn{"Other Address PO Box", R::Unkept},   CsvColumn{"Office Location", R::Unkept},
    CsvColumn{"Manager's Name", R::Unkept},         CsvColumn{"Assistant's Name", R::Unkept},
    CsvColumn{"Company Yomi", R::Unkept},           CsvColumn{"Account", R::Unkept},
    CsvColumn{"Anniversary", R::Unkept},            CsvColumn{"Birthday", R::Unkept},
    CsvColumn{"Billing Information", R::Unkept},    CsvColumn{"Categories", R::Unkept},
    CsvColumn{"Children", R::Unkept},               CsvColumn{"Directory Server", R::Unkept},
    CsvColumn{"Gender", R::Unkept},                 CsvColumn{"Government ID Number", R::Unkept},
    CsvColumn{"Hobby", R::Unkept},                  CsvColumn{"Initials", R::Unkept},
    CsvColumn{"Internet Free Busy", R::Unkept},     CsvColumn{"Keywords", R::Unkept},
    CsvColumn{"Language", R::Unkept},               CsvColumn{"Location", R::Unkept},
    CsvColumn{"Mileage", R::Unkept},                CsvColumn{"Notes", R::Comments},
    CsvColumn{"Organizational ID Number", R::Unkept}, CsvColumn{"Personal Web Page", R::Unkept},
    CsvColumn{"Priority", R::Unkept},               CsvColumn{"Private", R::Unkept},
    CsvColumn{"Profession", R::Unkept},             CsvColumn{"Referred By", R::Unkept},
    CsvColumn{"Sensitivity", R::Unkept},            CsvColumn{"Spouse", R::Unkept},
    CsvColumn{"User 1", R::Unkept},                 CsvColumn{"User 2", R::Unkept},
    CsvColumn{"User 3", R::Unkept},                 CsvColumn{"User 4", R::Unkept},
    CsvColumn{"Web Page", R::Unkept},               CsvColumn{"IMAddress", R::Unkept},
    CsvColumn{"Schools", R::Unkept},
};
// "E-mail Address" occurs in this table alone, while "First Name" is shared with the newer Google
// and the Thunderbird tables and could not decide by itself. The further addresses carry a number
// inside the heading, as in "E-mail 2 Address", and so are headings of their own.
constexpr std::array<std::string_view, 2> kOutlookMarks{"First Name", "E-mail Address"};

// The shortest of the four tables for other programs, with no middle name and no Label column.
// "Display Name" holds the person as a whole beside the first and last name. Home and work address
// come in six parts each and never whole. Five columns share the role Phone, fax and pager
// included, and two share Email. The birthday is spread over three columns, all of them unkept, as
// are the four custom ones.
constexpr std::array kThunderbird{
    CsvColumn{"First Name", R::FirstName},      CsvColumn{"Last Name", R::LastName},
    CsvColumn{"Display Name", R::Person},       CsvColumn{"Nickname", R::Unkept},
    CsvColumn{"Primary Email", R::Email},       CsvColumn{"Secondary Email", R::Email},
    CsvColumn{"Screen Name", R::Unkept},        CsvColumn{"Work Phone", R::Phone},
    CsvColumn{"Home Phone", R::Phone},          CsvColumn{"Fax Number", R::Phone},
    CsvColumn{"Pager Number", R::Phone},        CsvColumn{"Mobile Number", R::Phone},
    CsvColumn{"Home Address", R::HomeAddress},  CsvColumn{"Home Address 2", R::HomeAddress},
    CsvColumn{"Home City", R::HomeAddress},     CsvColumn{"Home State", R::HomeAddress},
    CsvColumn{"Home ZipCode", R::HomeAddress},  CsvColumn{"Home Country", R::HomeAddress},
    CsvColumn{"Work Address", R::WorkAddress},  CsvColumn{"Work Address 2", R::WorkAddress},
    CsvColumn{"Work City", R::WorkAddress},     CsvColumn{"Work State", R::WorkAddress},
    CsvColumn{"Work ZipCode", R::WorkAddress},  CsvColumn{"Work Country", R::WorkAddress},
    CsvColumn{"Job Title", R::Unkept},          CsvColumn{"Department", R::Unkept},
    CsvColumn{"Organization", R::Organization}, CsvColumn{"Web Page 1", R::Unkept},
    CsvColumn{"Web Page 2", R::Unkept},         CsvColumn{"Birth Year", R::Unkept},
    CsvColumn{"Birth Month", R::Unkept},        CsvColumn{"Birth Day", R::Unkept},
    CsvColumn{"Custom 1", R::Unkept},           CsvColumn{"Custom 2", R::Unkept},
    CsvColumn{"Custom 3", R::Unkept},           CsvColumn{"Custom 4", R::Unkept},
    CsvColumn{"Notes", R::Comments},
};
// Both headings stand in this table only. Outlook's "E-mail Display Name" contains the first of
// them but is a different heading, so the two must not be taken for each other.
constexpr std::array<std::string_view, 2> kThunderbirdMarks{"Display Name", "Primary Email"};

// Ties each table to its name and its marks. Only the first entry sets the last member, exact:
// ReadContactsCsv then demands nine fields in every row and copies them by position, while rows of
// the other layouts go through CsvRowMapper. A further layout needs a table, marks that no other
// table has together, and an entry here. The sizes of the tables and of this list are deduced, so
// no count has to be kept in step.
constexpr std::array kLayouts{
    CsvLayout{"Vantory Desktop", kOurs, kOursMarks, true},
    CsvLayout{"Google Contacts", kGoogle, kGoogleMarks},
    CsvLayout{"Google Contacts (older)", kGoogleOlder, kGoogleOlderMarks},
    CsvLayout{"Outlook", kOutlook, kOutlookMarks},
    CsvLayout{"Thunderbird", kThunderbird, kThunderbirdMarks},
};

}  // namespace

// A view of kLayouts, not a copy. The array lasts as long as the program, so a caller may keep the
// span or a pointer to one of its layouts.
std::span<const CsvLayout> CsvLayouts() { return kLayouts; }

}  // namespace vantory::datatool
