// Which contact is which between two syncs, and the edits of cards and
// events that must keep what our records cannot hold.

#include "datatool/core/NoteImport.h"
#include "datatool/core/VCardReader.h"
#include "datatool/ical/NotesCalendar.h"
#include "datatool/sync/EventMerge.h"
#include "datatool/sync/RecordAlignment.h"
#include "datatool/sync/SyncState.h"
#include "datatool/sync/VCardMerge.h"

#include "tests/datatool/PrintContactTexts.h"

#include <gtest/gtest.h>

#include <map>

namespace vantory::datatool {
namespace {

// A contact per letter: upper case the original, lower case an amendment
// that keeps its person ("B" -> "b" keeps B's person and email, new phone).
ContactTexts Contact(char c) {
    ContactTexts t;
    // The cast matters: toupper and islower are undefined for a negative char.
    const char base = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    t.category = "1";
    t.person = std::string("Person ") + base;
    t.email = std::string(1, base) + "@example.org";
    // The phone is the only text in which the two cases of a letter differ, so "b" still shares
    // person and e-mail address with "B".
    t.phone = std::islower(static_cast<unsigned char>(c)) ? "555 new" : "555 old";
    return t;
}

// Shares nothing but the category with a lettered contact, so neither person nor e-mail address
// ties it to an old record.
ContactTexts Stranger(char c) {
    ContactTexts t;
    t.category = "1";
    t.person = std::string("Stranger ") + c;
    return t;
}

// Turns a row such as "A?C" into contacts, one for each letter, with '?' as the stranger. An empty
// text gives an empty list.
std::vector<ContactTexts> List(std::string_view letters) {
    std::vector<ContactTexts> out;
    for (const char c : letters) out.push_back(c == '?' ? Stranger('?') : Contact(c));
    return out;
}

// before and after are lists in the letters of List. The two vectors are the whole expected
// result.
struct AlignCase {
    const char* name;
    const char* before;
    const char* after;
    // Has one entry for each old record: its new position, or -1 if it was removed. "ABC" to "AC"
    // gives 0, -1, 1.
    std::vector<int> newIndexOfOld;
    // The new positions that no old record maps to.
    std::vector<int> added;
};

class AlignmentTest : public ::testing::TestWithParam<AlignCase> {};

TEST_P(AlignmentTest, TellsAmendedAddedAndRemovedApart) {
    const AlignCase& c = GetParam();
    const auto before = List(c.before), after = List(c.after);
    const RecordAlignment a = AlignRecords(before, after);
    EXPECT_EQ(a.newIndexOfOld, c.newIndexOfOld);
    EXPECT_EQ(a.added, c.added);
}

// Unchanged records hold the lists in place, and the gaps between them decide the rest. In "ABCD"
// to "AbD" the gap between A and D holds B and C before and b after. b shares its person with B,
// so B is amended and C removed. The last argument names each test after its case, so names must
// be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, AlignmentTest,
    ::testing::Values(
        AlignCase{"Unchanged", "ABC", "ABC", {0, 1, 2}, {}},
        AlignCase{"AddedAtTheEnd", "AB", "ABC", {0, 1}, {2}},
        AlignCase{"AmendedInPlace", "ABC", "AbC", {0, 1, 2}, {}},
        AlignCase{"RemovedClosingTheGap", "ABC", "AC", {0, -1, 1}, {}},
        // One gap, one record left in it: the likelier one was amended.
        AlignCase{"AmendAndRemoveInOneGapFirst", "ABCD", "AbD", {0, 1, -1, 2}, {}},
        AlignCase{"AmendAndRemoveInOneGapSecond", "ABCD", "AcD", {0, -1, 1, 2}, {}},
        // In a middle gap nothing can have been added: a wholly rewritten record is still an amendment.
        AlignCase{"MiddleRewrittenWhole", "ABC", "A?C", {0, 1, 2}, {}},
        // After the last unchanged record a stranger was added, not amended.
        AlignCase{"TailStrangerIsAdded", "AB", "A?", {0, -1}, {1}},
        AlignCase{"TailAmendThenAdd", "AB", "Ab?", {0, 1}, {2}},
        AlignCase{"TwoIdenticalTheLaterRemoved", "AA", "A", {0, -1}, {}},
        AlignCase{"TwoIdenticalTheFirstAmended", "AAB", "aAB", {0, 1, 2}, {}},
        AlignCase{"TwoIdenticalTheSecondAmended", "AAB", "AaB", {0, 1, 2}, {}},
        AlignCase{"EverythingRemovedThenAdded", "AB", "?", {-1, -1}, {0}},
        AlignCase{"FromNothing", "", "AB", {}, {0, 1}},
        AlignCase{"RemoveFirstAndAmendLast", "ABC", "Bc", {-1, 0, 1}, {}}),
    [](const auto& info) { return std::string(info.param.name); });


// Reads a single card into the form a record has, so that tests can compare whole contacts. The
// texts stay in UTF-8. If no contact came out, the test has already failed and empty texts are
// returned, to avoid an index into an empty list.
ContactTexts Read(const std::string& card) {
    const ReadContacts read = ReadVCards(card);
    EXPECT_TRUE(read.problems.empty());
    EXPECT_EQ(read.contacts.size(), 1u);
    ContactTexts t;
    if (read.contacts.empty()) return t;
    for (int k = 0; k < kContactFieldCount; ++k) {
        const auto f = static_cast<ContactField>(k);
        // After the insert the LF has moved one place on, so the search resumes two places later.
        // With one place it would find the same LF again and never end.
        t[f] = read.contacts[0][f];
        // The reader gives LF; the records hold CR LF.
        for (std::size_t at = 0; (at = t[f].find('\n', at)) != std::string::npos; at += 2) t[f].insert(at, 1, '\r');
    }
    return t;
}

// A card a phone wrote: a group, a birthday, a photo, two phones (the
// second preferred), a folded note.
const char kPhoneCard[] =
    "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:phone-1\r\nPRODID:-//Phone//EN\r\n"
    "FN:Anna Zed\r\nN:Zed;Anna;;;\r\nBDAY:1970-01-02\r\n"
    "item1.TEL;TYPE=CELL:+1 111\r\nitem1.X-ABLabel:mobile\r\nTEL;TYPE=WORK,PREF:+2 222\r\n"
    "PHOTO;ENCODING=b;TYPE=JPEG:AAAA\r\nNOTE:first half\r\n  and more\r\nNOTE:second\r\n"
    "X-PHONE-ONLY:kept\r\nEND:VCARD\r\n";

// Only the fields that differ between from and to may touch the card. The phone changes in the
// preferred TEL line, and the mobile number in its group stays as it was.
TEST(VCardMergeTest, RewritesOnlyTheChangedFieldsAndKeepsEveryOtherLine) {
    const ContactTexts from = Read(kPhoneCard);
    ASSERT_EQ(from.phone, "+2 222");  // the preferred one is ours
    ContactTexts to = from;
    to.phone = "+3 333";
    to.comments = "one\r\ntwo, three";
    to.organization = "New Org";
    const std::string merged = MergeCard(kPhoneCard, from, to);
    // Reading the merged card must give exactly the wanted texts, or the next comparison would see
    // a change nobody made.
    EXPECT_EQ(Read(merged), to);
    for (const char* kept : {"UID:phone-1\r\n", "BDAY:1970-01-02\r\n", "item1.TEL;TYPE=CELL:+1 111\r\n",
                             "item1.X-ABLabel:mobile\r\n", "PHOTO;ENCODING=b;TYPE=JPEG:AAAA\r\n",
                             "X-PHONE-ONLY:kept\r\n", "FN:Anna Zed\r\n", "N:Zed;Anna;;;\r\n"})
        EXPECT_NE(merged.find(kept), std::string::npos) << kept;
    // The parameters of the line survive; only its value is new.
    EXPECT_NE(merged.find("TEL;TYPE=WORK,PREF:+3 333\r\n"), std::string::npos);
    EXPECT_EQ(merged.find("second"), std::string::npos);  // every NOTE became the one comment
    // 11 is the length of END:VCARD with its CR LF. New lines must come before it.
    EXPECT_EQ(merged.substr(merged.size() - 11), "END:VCARD\r\n");
}

// An emptied field removes the line it was read from and no other. The person given as "Zed,
// Berta" is split at the comma into family and given name for N.
TEST(VCardMergeTest, EmptiedFieldsLoseTheirLineAndNewOnesComeBeforeTheEnd) {
    const ContactTexts from = Read(kPhoneCard);
    ContactTexts to = from;
    to.phone.clear();
    to.ref1 = "R1";
    to.person = "Zed, Berta";
    const std::string merged = MergeCard(kPhoneCard, from, to);
    // The expected result differs from to: with the preferred phone gone, a reader now finds the
    // card's other one.
    ContactTexts seen = to;
    seen.phone = "+1 111";  // the card's other phone comes forward
    EXPECT_EQ(Read(merged), seen);
    EXPECT_EQ(merged.find("+2 222"), std::string::npos);
    EXPECT_NE(merged.find("+1 111"), std::string::npos);
    EXPECT_NE(merged.find("X-VANTORY-REF1:R1\r\nEND:VCARD"), std::string::npos);
    EXPECT_NE(merged.find("N:Zed;Berta;;;"), std::string::npos);

    // A phone given as a URI is read without its "tel:" prefix. The merge has to put the prefix
    // back, since the line still says VALUE=uri.
    const std::string uri = "BEGIN:VCARD\r\nVERSION:4.0\r\nFN:U\r\nTEL;VALUE=uri;TYPE=cell:tel:+1-555\r\nEND:VCARD\r\n";
    ContactTexts u = Read(uri), v = Read(uri);
    v.phone = "+1-556";
    EXPECT_NE(MergeCard(uri, u, v).find("TEL;VALUE=uri;TYPE=cell:tel:+1-556\r\n"), std::string::npos);
}

// The address holds a line break and a semicolon, both special in a card. They must come back
// unchanged, so the writer's escaping and the reader's decoding have to match.
TEST(VCardMergeTest, NewCardsAreVersionThreeWithUidAndReadBackWhole) {
    ContactTexts t;
    t.person = "Ann";
    t.address = "1 Road\r\nTown; North";
    t.comments = std::string(150, 'x') + "\xE9";  // folded, and a Windows-1252 letter
    const std::string card = NewCard(t, "uid-1");
    // rfind with position 0 tests only the start of the text, so this fixes the first three lines
    // and their order.
    EXPECT_EQ(card.rfind("BEGIN:VCARD\r\nVERSION:3.0\r\nUID:uid-1\r\n", 0), 0u);
    for (std::size_t at = 0, next; (next = card.find("\r\n", at)) != std::string::npos; at = next + 2)
        EXPECT_LE(next - at, 75u);
    ContactTexts back = Read(card);
    // The reader gives UTF-8; compare the Latin letter as such.
    EXPECT_EQ(back.comments, std::string(150, 'x') + "\xC3\xA9");
    // The comments were compared above in UTF-8. Setting them equal here lets one comparison cover
    // the remaining fields.
    back.comments = t.comments;
    EXPECT_EQ(back, t);
    ContactTexts nobody;
    nobody.phone = "1";
    // The N line is written even for a contact without a name, because vCard 3.0 requires the
    // property.
    EXPECT_NE(NewCard(nobody, "u").find("\r\nN:;;;;\r\n"), std::string::npos);
}

// The event has no DESCRIPTION of its own, only its alarm has one. A merge that searched the text
// without regard to nesting would change the alarm.
const char kPhoneEvent[] =
    "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Phone//EN\r\nBEGIN:VEVENT\r\nUID:ev-1\r\n"
    "DTSTART;TZID=Europe/Berlin:20261224T180000\r\nDTEND;TZID=Europe/Berlin:20261224T200000\r\n"
    "RRULE:FREQ=YEARLY\r\nSUMMARY:Dinner\r\nCATEGORIES:Family,Red\r\n"
    "BEGIN:VALARM\r\nACTION:DISPLAY\r\nDESCRIPTION:Reminder\r\nTRIGGER:-PT15M\r\nEND:VALARM\r\n"
    "END:VEVENT\r\nEND:VCALENDAR\r\n";

// Builds the note from the first event with the import's own NoteTextOf, so texts compare as an
// import would make them. Without events it returns an empty note after the failed check. The
// number is fixed at 0, which keeps it out of comparisons.
PortableNote FirstEvent(const std::string& ics) {
    const ReadNotes read = ReadNotesCalendar(ics);
    EXPECT_TRUE(read.problems.empty());
    if (read.events.empty()) return {};
    const CalendarEvent* first[] = {&read.events[0]};
    return PortableNote{0, read.events[0].date, read.events[0].flag, NoteTextOf(first)};
}

// The first line of the new text goes to the summary and the whole text must read back. Of the
// categories only the colour is exchanged: Red becomes Green, and Family stays.
TEST(EventMergeTest, RewritesTextAndFlagKeepingTimeRecurrenceAndAlarm) {
    PortableNote from = FirstEvent(kPhoneEvent);
    ASSERT_EQ(from.text, "Dinner");
    ASSERT_EQ(from.flag, 1);
    PortableNote to = from;
    to.text = "Dinner, 8 people\nbring wine";
    to.flag = 3;
    const std::string merged = MergeEvent(kPhoneEvent, from, to);
    PortableNote back = FirstEvent(merged);
    EXPECT_EQ(back, to);
    for (const char* kept : {"DTSTART;TZID=Europe/Berlin:20261224T180000\r\n", "RRULE:FREQ=YEARLY\r\n",
                             "DESCRIPTION:Reminder\r\n", "CATEGORIES:Family,Green\r\n", "UID:ev-1\r\n"})
        EXPECT_NE(merged.find(kept), std::string::npos) << kept;

    // A new date makes it an all-day event on that date.
    to.date = Date{2026, 12, 31};
    // Starts again from the unmerged event, so the text, flag and date all change in one merge.
    const std::string moved = MergeEvent(kPhoneEvent, from, to);
    EXPECT_NE(moved.find("DTSTART;VALUE=DATE:20261231\r\n"), std::string::npos);
    // The old end on 24 December would lie before the new start on the 31st, so DTEND has to go.
    EXPECT_EQ(moved.find("DTEND"), std::string::npos);
}

// The values are picked to upset a text format: a tab in a path, and a line break, a backslash, a
// control character and a byte above 7F in the comments. Each must come back exactly, since a sync
// compares these stored texts with the current ones.
TEST(SyncStateTest, ReadsBackWhatItWroteAndRefusesAPiece) {
    SyncState s;
    s.contacts.present = true;
    s.contacts.vdir = "/tmp/with\ttab";
    // The leading zero digit and the full 64-bit width would show a hash that was shortened or cut
    // on the way.
    s.contacts.fileHash = 0x0123456789abcdefull;
    ContactTexts t = Contact('A');
    t.comments = "line\r\nbreak\\ \x01 \xE9";
    s.contacts.items.push_back({"a.vcf", 42, true, t});
    s.notes.present = true;
    s.notes.vdir = "/n";
    s.notes.items.push_back({"n.ics", 7, false, Date{1998, 11, 25}, 2, "x\r\ny"});
    const std::string text = WriteSyncState(s);
    EXPECT_EQ(ReadSyncState(text), s);
    // Losing the last four bytes, as after an interrupted write, must give no state at all. A
    // partial state would make the missing items look removed or new.
    EXPECT_FALSE(ReadSyncState(text.substr(0, text.size() - 4)));
    // A text headed with the number 2 is refused too, and not taken for an empty state.
    EXPECT_FALSE(ReadSyncState("vantory-sync-state 2\nend\n"));
}

}  // namespace
}  // namespace vantory::datatool
