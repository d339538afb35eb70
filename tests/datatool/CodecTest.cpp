// The vCard and CSV codecs of the contacts: what other programs read from our
// files and what we read from theirs.

#include "datatool/core/ContactCsv.h"
#include "datatool/core/ContentLineText.h"
#include "datatool/core/VCardReader.h"
#include "datatool/core/VCardWriter.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace vantory::datatool {
namespace {

// The nine texts fill the members in order: category, person, organization, address, phone,
// e-mail, the two refs and the comments. Each holds something a codec may have to treat: a comma,
// a semicolon, a backslash, a line break or a byte above 0x7F. The literal is cut before the 5
// because a hex escape takes in every hex digit that follows it.
ContactTexts Sample() {
    // Windows-1252 bytes: e acute 0xE9, euro sign 0x80; CR LF inside texts.
    return {"4", "Golf-Sampleperson, John", "A; Company", "123 Drive, City\r\nLine 2", "(123) 123",
            "j@example.com", "1999-05-21", "R\\2", "Caf\xE9 \x80" "5\r\nsecond; line"};
}

// Splits at CR LF only, so a bare LF stays inside its line. Text after the last CR LF is dropped:
// "a\r\nb" gives just "a", which makes a card whose last line lacks its line end fail the
// comparison.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // The search result is stored and tested in one step, and the next search starts two bytes on,
    // past both CR and LF.
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

// The whole list is compared, so the order of the properties is fixed as well as their text. A
// comma is escaped in FN but parts family from given name in N. A semicolon is escaped in ORG,
// where it would separate components, and stays bare in NOTE. The CR LF inside a text becomes one
// \n escape, and the Windows-1252 bytes come out as UTF-8: 0xE9 as C3 A9, 0x80 as E2 82 AC.
TEST(VCardWriterTest, OneCardWithEveryFieldEscapedAsRfc6350Asks) {
    const std::vector<ContactTexts> contacts{Sample()};
    EXPECT_EQ(Lines(WriteVCards(contacts)),
              (std::vector<std::string>{
                  "BEGIN:VCARD", "VERSION:4.0", "FN:Golf-Sampleperson\\, John", "N:Golf-Sampleperson;John;;;",
                  "ORG:A\\; Company", "ADR:;;123 Drive\\, City\\nLine 2;;;;", "TEL:(123) 123",
                  "EMAIL:j@example.com", "X-VANTORY-CATEGORY:4", "NOTE:Caf\xC3\xA9 \xE2\x82\xAC" "5\\nsecond; line",
                  "X-VANTORY-REF1:1999-05-21", "X-VANTORY-REF2:R\\\\2", "END:VCARD"}));
}

// Only the person is set, so the other eight texts must leave no line at all, not even a bare
// "TEL:". With no comma to split at, the last blank decides: "Mary Ann Smith" gives the family
// name "Smith" and the given names "Mary Ann".
TEST(VCardWriterTest, EmptyTextsGiveNoPropertyAndANameWithoutCommaSplitsAtTheLastWord) {
    ContactTexts c;
    c.person = "Mary Ann Smith";
    EXPECT_EQ(Lines(WriteVCards(std::vector<ContactTexts>{c})),
              (std::vector<std::string>{"BEGIN:VCARD", "VERSION:4.0", "FN:Mary Ann Smith", "N:Smith;Mary Ann;;;",
                                        "END:VCARD"}));
}

// The way back is not byte for byte: texts go in as Windows-1252 with CR LF and come out as UTF-8
// with LF alone, so the expected values differ from those in Sample().
TEST(VCardReaderTest, ReadsBackWhatItWrites) {
    ContactTexts a = Sample(), b;
    b.person = "Bob";
    const std::vector<ContactTexts> contacts{a, b};
    const ReadContacts read = ReadVCards(WriteVCards(contacts));
    // These two checks end the test on failure, so the indexing below never reaches past the
    // contacts that were read.
    ASSERT_TRUE(read.problems.empty());
    ASSERT_EQ(read.contacts.size(), 2u);
    EXPECT_EQ(read.contacts[0][ContactField::Address], "123 Drive, City\nLine 2");
    EXPECT_EQ(read.contacts[0][ContactField::Organization], "A; Company");
    EXPECT_EQ(read.contacts[0][ContactField::Comments], "Caf\xC3\xA9 \xE2\x82\xAC" "5\nsecond; line");
    EXPECT_EQ(read.contacts[0][ContactField::Ref2], "R\\2");
    EXPECT_EQ(read.contacts[1].number, 2);
    EXPECT_EQ(read.contacts[1].line, 14);
    EXPECT_EQ(read.contacts[1][ContactField::Person], "Bob");
}

// One card, the single field to look at and the UTF-8 text it must hold. A new case needs a name
// of its own made of letters, digits or underscores, as it becomes part of the test's name.
struct VersionCase {
    const char* name;
    const char* card;
    ContactField field;
    const char* expected;
};

class VCardVersionsTest : public ::testing::TestWithParam<VersionCase> {};

TEST_P(VCardVersionsTest, TakesTheField) {
    const ReadContacts read = ReadVCards(GetParam().card);
    // The message is built only when the check fails, so front() is never called on an empty list.
    ASSERT_TRUE(read.problems.empty()) << Describe(read.problems.front());
    ASSERT_EQ(read.contacts.size(), 1u);
    EXPECT_EQ(read.contacts[0][GetParam().field], GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cards, VCardVersionsTest,
    ::testing::Values(
        // abook writes 2.1 without a VERSION line, LF or CR LF, with bare parameters.
        VersionCase{"abook21", "BEGIN:VCARD\nFN:Smith, Ann\nEMAIL;PREF;INTERNET:a@x.org\nEND:VCARD\n",
                    ContactField::Person, "Smith, Ann"},
        VersionCase{"quotedPrintable",
                    "BEGIN:VCARD\r\nVERSION:2.1\r\nN:X\r\nNOTE;ENCODING=QUOTED-PRINTABLE;CHARSET=ISO-8859-1:Caf=E9=0D=0A=\r\nline\r\nEND:VCARD\r\n",
                    ContactField::Comments, "Caf\xC3\xA9\r\nline"},
        VersionCase{"unmarkedWindowsBytes", "BEGIN:VCARD\r\nVERSION:2.1\r\nFN:Ren\xE9\r\nEND:VCARD\r\n",
                    ContactField::Person, "Ren\xC3\xA9"},
        VersionCase{"folded30", "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Long\r\n  name\r\nEND:VCARD\r\n",
                    ContactField::Person, "Long name"},
        VersionCase{"nameFromN", "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Doe;Jane;;;\r\nEND:VCARD\r\n",
                    ContactField::Person, "Doe, Jane"},
        VersionCase{"preferredPhone",
                    "BEGIN:VCARD\r\nVERSION:4.0\r\nFN:A\r\nTEL;TYPE=home:1\r\nTEL;PREF=1:2\r\nTEL:3\r\nEND:VCARD\r\n",
                    ContactField::Phone, "2"},
        VersionCase{"telUri", "BEGIN:VCARD\r\nVERSION:4.0\r\nFN:A\r\nTEL;VALUE=uri:tel:+1-555\r\nEND:VCARD\r\n",
                    ContactField::Phone, "+1-555"},
        VersionCase{"otherWritersAddress",
                    "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:A\r\nADR;TYPE=home:;;1 Road;Town;;12345;Land\r\nEND:VCARD\r\n",
                    ContactField::Address, "1 Road\nTown\n12345\nLand"},
        VersionCase{"groupedProperty", "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:A\r\nitem1.EMAIL:g@x.org\r\nEND:VCARD\r\n",
                    ContactField::Email, "g@x.org"},
        VersionCase{"firstOfTwoNotPreferred",
                    "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:A\r\nEMAIL;TYPE=work:w@x.org\r\nEMAIL;TYPE=home:h@x.org\r\nEND:VCARD\r\n",
                    ContactField::Email, "w@x.org"},
        VersionCase{"quotedPrintableEndingInAnEscape",
                    "BEGIN:VCARD\r\nVERSION:2.1\r\nFN:A\r\nNOTE;QUOTED-PRINTABLE:Caf=E9\r\nEND:VCARD\r\n",
                    ContactField::Comments, "Caf\xC3\xA9"},
        // 2.1 escapes only the semicolon: a backslash before anything else stays.
        VersionCase{"backslash21", "BEGIN:VCARD\r\nVERSION:2.1\r\nFN:A\r\nORG:C:\\new\\;x\r\nEND:VCARD\r\n",
                    ContactField::Organization, "C:\\new;x"},
        VersionCase{"backslash30", "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:A\r\nNOTE:C:\\new\r\nEND:VCARD\r\n",
                    ContactField::Comments, "C:\new"},
        VersionCase{"versionAfterTheProperties", "BEGIN:VCARD\r\nNOTE:a\\nb\r\nVERSION:3.0\r\nFN:A\r\nEND:VCARD\r\n",
                    ContactField::Comments, "a\nb"},
        VersionCase{"blankBeforeTheName", "BEGIN:VCARD\r\nVERSION:3.0\r\nFN: Ann Lee \r\nEND:VCARD\r\n",
                    ContactField::Person, "Ann Lee"},
        // A 2.1 picture's base64 lines, unindented, up to a blank line.
        VersionCase{"unindentedPicture21",
                    "BEGIN:VCARD\r\nVERSION:2.1\r\nFN:A\r\nPHOTO;ENCODING=BASE64;TYPE=JPEG:/9j/4AAQ\r\nSkZJRgAB\r\nAQEASABI==\r\n\r\n"
                    "TEL:5\r\nEND:VCARD\r\n",
                    ContactField::Phone, "5"}),
    [](const auto& info) { return std::string(info.param.name); });

// A bad line does not stop the reading: the first card gives two problems and the second is still
// looked at. The second card also shows that a missing VERSION is no problem in itself.
TEST(VCardReaderTest, ReportsWhatCannotBeRead) {
    const ReadContacts read = ReadVCards(
        "BEGIN:VCARD\r\nVERSION:5.0\r\nFN:A\r\nno colon here\r\nEND:VCARD\r\nBEGIN:VCARD\r\nFN:B\r\n");
    ASSERT_EQ(read.problems.size(), 3u);
    EXPECT_EQ(Describe(read.problems[0]), "card 1 (line 2): VERSION: version 5.0 is not 2.1, 3.0 or 4.0");
    EXPECT_EQ(Describe(read.problems[1]), "card 1 (line 4): not a vCard line (no ':')");
    EXPECT_EQ(Describe(read.problems[2]), "card 2 (line 6): the card has no END:VCARD");
    // Text without any card is a problem too, so a file of another kind is not taken for an empty
    // address book.
    EXPECT_FALSE(ReadVCards("Category,Person\r\n").problems.empty());
}

// A loss is not a problem: the contacts are still delivered and the report tells what was left
// behind. Three properties test the limits of that. An empty TITLE loses nothing and gives no
// line, a NOTE in an unsupported character set is dropped whole, and the PHOTO is reported as a
// photo, without a word on its character set.
TEST(VCardReaderTest, ReportsWhatACardHoldsThatTheContactsCannotKeep) {
    const ReadContacts read = ReadVCards(
        "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Anna Zed\r\nEMAIL:a@x.org\r\nEMAIL:b@x.org\r\nEMAIL:c@x.org\r\n"
        "CATEGORIES:Friends,Work\r\nBDAY:1970-01-01\r\nTITLE:\r\nNOTE;CHARSET=KOI8-R:x\r\n"
        "PHOTO;ENCODING=b;CHARSET=KOI8-R:AAAA\r\nEND:VCARD\r\n"
        "BEGIN:VCARD\r\nVERSION:4.0\r\nFN:Bob\r\nEMAIL:a@x.org\r\nEMAIL:b@x.org\r\nEND:VCARD\r\n");
    ASSERT_TRUE(read.problems.empty());
    ASSERT_EQ(read.contacts.size(), 2u);
    EXPECT_EQ(read.contacts[0][ContactField::Email], "a@x.org");
    EXPECT_EQ(read.contacts[0][ContactField::Category], "");  // groups never become the digit
    // Equal losses of several cards share one line that counts cards, not values: the first card
    // drops two further addresses and still counts once. The lines stand in the order in which
    // each kind of loss first turned up.
    EXPECT_EQ(read.report.LossLines(),
              (std::vector<std::string>{
                  "2 cards: second e-mail address not kept (card 1 \"Anna Zed\", card 2 \"Bob\")",
                  "1 card: categories (groups) not kept (card 1 \"Anna Zed\")",
                  "1 card: birthday not kept (card 1 \"Anna Zed\")",
                  "1 card: NOTE not kept: character set KOI8-R is not supported (UTF-8, ISO-8859-1, Windows-1252) "
                  "(card 1 \"Anna Zed\")",
                  "1 card: photo not kept (card 1 \"Anna Zed\")",
              }));
}

// A comma or a line break calls for quotes; a semicolon or a backslash does not, so "A; Company"
// and "R\2" stay bare. Empty fields are written as nothing between the commas, which keeps nine
// fields in each row.
TEST(ContactCsvTest, QuotesOnlyWhatNeedsItAndReadsItBack) {
    ContactTexts plain;
    plain.person = "Plain";
    const std::vector<ContactTexts> contacts{Sample(), plain};
    const std::string csv = WriteContactsCsv(contacts);
    // The line breaks inside the quoted texts stay CR LF in the file and become LF only when it is
    // read.
    EXPECT_EQ(csv,
              "Category,Person,Organization,Address,Phone,email,Ref 1,Ref 2,Comments\r\n"
              "4,\"Golf-Sampleperson, John\",A; Company,\"123 Drive, City\r\nLine 2\",(123) 123,j@example.com,"
              "1999-05-21,R\\2,\"Caf\xC3\xA9 \xE2\x82\xAC" "5\r\nsecond; line\"\r\n"
              ",Plain,,,,,,,\r\n");
    const ReadContacts read = ReadContactsCsv(csv);
    ASSERT_TRUE(read.problems.empty());
    ASSERT_EQ(read.contacts.size(), 2u);
    EXPECT_EQ(read.contacts[0][ContactField::Address], "123 Drive, City\nLine 2");
    EXPECT_EQ(read.contacts[1].line, 5);  // the quoted line breaks count
    EXPECT_EQ(read.contacts[1].number, 2);
}

// With unknown headings there is one problem for the file and none for its rows, as no field could
// be placed.
TEST(ContactCsvTest, RefusesHeadingsOfNoKnownLayoutAndShortRowsOfOurs) {
    const ReadContacts foreign = ReadContactsCsv("Name,Mail\r\nA,b\r\n");
    ASSERT_EQ(foreign.problems.size(), 1u);
    // Only the list of layouts is looked for, so the rest of the message may be reworded freely.
    EXPECT_NE(foreign.problems[0].what.find("Google Contacts, Google Contacts (older), Outlook, Thunderbird"),
              std::string::npos);
    // The UTF-8 byte order mark, the changed case of the headings and the bare LF line ends must
    // all be accepted, or the two row problems below would not be reached. The literal is cut
    // after the mark because the c of "category" is a hex digit.
    const ReadContacts read = ReadContactsCsv(
        "\xEF\xBB\xBF" "category,person,organization,address,phone,EMAIL,ref 1,ref 2,comments\n1,A,,,\n\"open");
    ASSERT_EQ(read.problems.size(), 2u);
    // The row "1,A,,," has four commas and therefore five fields.
    EXPECT_EQ(Describe(read.problems[0]), "row 1 (line 2): 5 fields, expected 9");
    EXPECT_EQ(Describe(read.problems[1]), "line 3: a quoted field is never closed");
}

// One file with a single row, the texts it must give and the exact loss lines. An empty list of
// losses is a claim too: nothing may be reported.
struct LayoutCase {
    const char* name;
    const char* csv;
    std::array<const char*, 6> expected;  // person, organization, address, phone, email, comments
    std::vector<std::string> losses;
};

class CsvLayoutTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(CsvLayoutTest, MapsTheHeadingsAndReportsWhatIsNotKept) {
    const LayoutCase& c = GetParam();
    // The reader is not told which layout it gets; it has to find that out from the heading row,
    // and the separator with it.
    const ReadContacts read = ReadContactsCsv(c.csv);
    ASSERT_TRUE(read.problems.empty()) << Describe(read.problems.front());
    ASSERT_EQ(read.contacts.size(), 1u);
    const PortableContact& got = read.contacts[0];
    // The order must match that of LayoutCase::expected, since the loop below pairs the two by
    // index.
    const ContactField fields[] = {ContactField::Person, ContactField::Organization, ContactField::Address,
                                   ContactField::Phone,  ContactField::Email,        ContactField::Comments};
    for (std::size_t k = 0; k < 6; ++k) EXPECT_EQ(got[fields[k]], c.expected[k]) << k;
    // Compared even when all fields are right, so that a value can neither vanish unreported nor
    // be reported without cause.
    EXPECT_EQ(read.report.LossLines(), c.losses);
}

// The cases differ in how a field is chosen. A formatted address is taken in place of the street
// and city beside it; where there is none, street and city are joined by a line break. An empty
// home phone or home address gives way to the business one. A known column that is not kept is
// reported per row and only if it holds something, while an unknown heading is reported once for
// the file. A row with a company but no person is read without a problem.
INSTANTIATE_TEST_SUITE_P(
    AddressBooks, CsvLayoutTest,
    ::testing::Values(
        LayoutCase{"google",
                   "First Name,Middle Name,Last Name,Nickname,Organization Name,Birthday,Notes,Labels,"
                   "E-mail 1 - Label,E-mail 1 - Value,E-mail 2 - Label,E-mail 2 - Value,Phone 1 - Label,"
                   "Phone 1 - Value,Address 1 - Label,Address 1 - Formatted,Address 1 - Street,Address 1 - City\r\n"
                   "Jos\xC3\xA9,Mar\xC3\xAD" "a,N\xC3\xBA\xC3\xB1" "ez,,Caf\xC3\xA9 Ltd,,likes tea,* myContacts,* Home,"
                   "jose@x.es,Work,j2@x.es,Mobile,+34 600,Home,\"Calle 1\nMadrid\",Calle 1,Madrid\r\n",
                   {"Jos\xC3\xA9 Mar\xC3\xAD" "a N\xC3\xBA\xC3\xB1" "ez", "Caf\xC3\xA9 Ltd", "Calle 1\nMadrid", "+34 600",
                    "jose@x.es", "likes tea"},
                   {"1 row: \"Labels\" not kept (row 1 \"Jos\xC3\xA9 Mar\xC3\xAD" "a N\xC3\xBA\xC3\xB1" "ez\")",
                    "1 row: second e-mail address not kept (row 1 \"Jos\xC3\xA9 Mar\xC3\xAD" "a N\xC3\xBA\xC3\xB1" "ez\")"}},
        LayoutCase{"googleOlder",
                   "Name,Given Name,Additional Name,Family Name,Birthday,Notes,Group Membership,E-mail 1 - Type,"
                   "E-mail 1 - Value,Phone 1 - Type,Phone 1 - Value,Phone 2 - Type,Phone 2 - Value,"
                   "Address 1 - Type,Address 1 - Street,Address 1 - City,Organization 1 - Type,Organization 1 - Name\r\n"
                   "Zo\xC3\xAB Bront\xC3\xAB,Zo\xC3\xAB,,Bront\xC3\xAB,1990-01-01,,* My Contacts,* Home,zoe@x.uk,Mobile,"
                   "07700,Work,01632,Home,1 Lane,Haworth,,\r\n",
                   {"Zo\xC3\xAB Bront\xC3\xAB", "", "1 Lane\nHaworth", "07700", "zoe@x.uk", ""},
                   {"1 row: \"Birthday\" not kept (row 1 \"Zo\xC3\xAB Bront\xC3\xAB\")",
                    "1 row: \"Group Membership\" not kept (row 1 \"Zo\xC3\xAB Bront\xC3\xAB\")",
                    "1 row: second phone number not kept (row 1 \"Zo\xC3\xAB Bront\xC3\xAB\")"}},
        LayoutCase{"outlook",
                   "First Name,Middle Name,Last Name,Company,E-mail Address,Home Phone,Business Phone,Home Street,"
                   "Home City,Business Street,Business City,Notes\r\n"
                   "Fran\xC3\xA7ois,,L\xC3\xA9ger,Soci\xC3\xA9t\xC3\xA9 G\xC3\xA9n\xC3\xA9rale,fl@x.fr,,01 23,,,"
                   "1 Rue de la Paix,Paris,Tr\xC3\xA8s bien\r\n",
                   {"Fran\xC3\xA7ois L\xC3\xA9ger", "Soci\xC3\xA9t\xC3\xA9 G\xC3\xA9n\xC3\xA9rale", "1 Rue de la Paix\nParis",
                    "01 23", "fl@x.fr", "Tr\xC3\xA8s bien"},
                   {}},
        LayoutCase{"thunderbird",
                   "First Name,Last Name,Display Name,Nickname,Primary Email,Secondary Email,Work Phone,Home Phone,"
                   "Home Address,Home City,Organization,Notes,Custom 9\r\n"
                   "J\xC3\xBCrgen,Gro\xC3\x9F,J\xC3\xBCrgen Gro\xC3\x9F,,jg@x.de,,,030 1,Stra\xC3\x9F" "e 5,Berlin,"
                   "M\xC3\xBCller AG,,x\r\n",
                   {"J\xC3\xBCrgen Gro\xC3\x9F", "M\xC3\xBCller AG", "Stra\xC3\x9F" "e 5\nBerlin", "030 1", "jg@x.de", ""},
                   {"1 file: column \"Custom 9\" not imported: heading not known"}},
        LayoutCase{"oursWithSemicolons",
                   "Category;Person;Organization;Address;Phone;email;Ref 1;Ref 2;Comments\r\n"
                   "3;\xC3\x89mile;\"A; B\";;555;;;;\r\n",
                   {"\xC3\x89mile", "A; B", "", "555", "", ""},
                   {}},
        LayoutCase{"noNameButACompany",
                   "First Name,Last Name,Company,E-mail Address\r\n,,Acme,a@acme.example\r\n",
                   {"", "Acme", "", "", "a@acme.example", ""},
                   {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Folding keeps each physical line to 75 octets, never cuts a character,
// and unfolds to what it was; bytes that are not UTF-8 are cut anywhere
// rather than looped over.
TEST(ContentLineText, FoldsWithinSeventyFiveOctetsAndUnfoldsToTheSame) {
    const std::string e = "\xC3\xA9";  // one character, two octets
    // In turn: a line that just fits, one that is an octet too long, one whose 75th octet is the
    // first half of a character, a run of bytes that never starts a character, and one that needs
    // several folds.
    const std::vector<std::string> lines{
        std::string(75, 'a'), std::string(76, 'a'), std::string(74, 'a') + e + "b",
        std::string(3, 'x') + std::string(200, '\x80'), std::string(300, 'z') + e};
    for (const std::string& logical : lines) {
        std::string folded;
        AppendFolded(folded, logical);
        ASSERT_TRUE(folded.ends_with("\r\n"));
        std::string unfolded;
        std::size_t at = 0;
        // AppendFolded ends its last line with CR LF too, so the loop reaches every piece and
        // nothing is left over after it.
        for (std::size_t end; (end = folded.find("\r\n", at)) != std::string::npos; at = end + 2) {
            const std::string_view physical = std::string_view(folded).substr(at, end - at);
            EXPECT_LE(physical.size(), 75u) << logical.size();
            // The first physical line counts whole; each later one loses the single octet that
            // marks it as a continuation. That octet is part of the 75 measured above.
            unfolded += at == 0 ? physical : physical.substr(1);
        }
        EXPECT_EQ(unfolded, logical);
        if (logical.ends_with(e)) {
            EXPECT_EQ(folded.find("\xC3\r\n"), std::string::npos) << "a character cut";
        }
    }
    // The line has 76 octets. A cut at 75 would fall inside the two-octet character, so the first
    // line stops at 74. The full comparison also fixes the mark of a continuation line as one
    // blank.
    std::string folded;
    AppendFolded(folded, std::string(74, 'a') + e);
    EXPECT_EQ(folded, std::string(74, 'a') + "\r\n " + e + "\r\n") << "the character goes whole to the next line";
}

}  // namespace
}  // namespace vantory::datatool
