// Writes the fuzzers' seed corpora with the program's own writers: each data
// file as a first run creates it and after a few of its writers ran.
// Usage: vantory-fuzz-seeds <folder>   (gives <folder>/<target>/<n>)

#include "app/core/FirstRun.h"
#include "base/core/Clock.h"
#include "base/core/OptionsFile.h"
#include "base/core/ParameterFile.h"
#include "calendar/core/NotesFile.h"
#include "contacts/core/ContactsFile.h"
#include "datatool/core/CalendarWriter.h"
#include "datatool/core/ContactCsv.h"
#include "datatool/core/VCardWriter.h"
#include "puzzle/core/PuzzleFile.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

using namespace vantory;
namespace fs = std::filesystem;

namespace {

// Set once in main, before the first Keep or KeepText, which both put their target folders under
// it.
fs::path out;

void KeepText(const std::string& target, const std::string& name, const std::string& text) {
    const fs::path dir = out / target;
    fs::create_directories(dir);
    // Binary mode keeps the CR LF and lone LF bytes as given on every platform; a file of the same
    // name is replaced.
    std::ofstream(dir / name, std::ios::binary) << text;
}

// Other programs' files: ours as vantory-data writes them, and the shapes the
// readers take apart (a 2.1 card with quoted-printable and a picture, another
// address book's CSV, a vCalendar 1.0 event in quoted-printable).
void KeepExchangeFiles(const ContactTexts& contact) {
    const std::vector<ContactTexts> contacts{contact};
    KeepText("exchange", "ours.vcf", datatool::WriteVCards(contacts));
    KeepText("exchange", "ours.csv", datatool::WriteContactsCsv(contacts));
    const std::vector<datatool::PortableNote> notes{{1, {1998, 12, 24}, 1, "Seed note\nsecond line"}};
    KeepText("exchange", "ours.ics", datatool::WriteNotesCalendar(notes));
    // The "=" at a line end is a soft break and =0D=0A an encoded one, so the note reads "Café", a
    // line break, "line". The picture data runs over two lines up to the blank one, and the second
    // address is the preferred one.
    KeepText("exchange", "old.vcf",
             "BEGIN:VCARD\r\nVERSION:2.1\r\nN:Seed;Sam\r\nNOTE;ENCODING=QUOTED-PRINTABLE;CHARSET=ISO-8859-1:Caf=E9=\r\n"
             "=0D=0Aline\r\nPHOTO;ENCODING=BASE64;TYPE=JPEG:/9j/4AAQ\r\nSkZJRg==\r\n\r\nEMAIL:a@x.org\r\n"
             "EMAIL;PREF:b@x.org\r\nCATEGORIES:Friends,Work\r\nEND:VCARD\r\n");
    // Semicolons separate the fields, so the quotes must protect the one in "A; B" and the line
    // break in the notes. Each \x escape is followed by a letter that is no hex digit; otherwise
    // the compiler would read it as part of the escape.
    KeepText("exchange", "outlook.csv",
             "First Name;Middle Name;Last Name;Company;E-mail Address;Home Phone;Business Street;Business City;Notes\r\n"
             "Fran\xC3\xA7ois;;L\xC3\xA9ger;\"A; B\";fl@x.fr;01 23;1 Rue;Paris;\"Tr\xC3\xA8s\r\nbien\"\r\n");
    // Decodes to "Café, 1=1": a soft break in the middle of the summary and an escaped equals
    // sign.
    KeepText("exchange", "vcal.vcs",
             "BEGIN:VCALENDAR\r\nVERSION:1.0\r\nBEGIN:VEVENT\r\nDTSTART:19981125T233000Z\r\n"
             "SUMMARY;ENCODING=QUOTED-PRINTABLE;CHARSET=ISO-8859-1:Caf=E9=\r\n, 1=3D1\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n");
}

// Copies the file's present state under the first free number, so calls between writers give 0, 1
// and so on. A second run into the same folder adds seeds instead of replacing them.
void Keep(const std::string& target, const char* file) {
    const fs::path dir = out / target;
    fs::create_directories(dir);
    std::size_t n = 0;
    while (fs::exists(dir / std::to_string(n))) ++n;
    fs::copy_file(file, dir / std::to_string(n));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    // Made absolute before the current folder changes below; a relative path would then point
    // inside the work folder.
    out = fs::absolute(argv[1]);
    const fs::path work = out / "work";
    // Clears what a stopped run may have left, so the data files are created afresh.
    fs::remove_all(work);
    fs::create_directories(work);
    // The data files are named without a folder, so the copies in Keep look for them here.
    fs::current_path(work);
    // Installed before the first data file is created, so whatever takes its date from the clock
    // is the same on each run.
    FixedClock clock(MakeLocalTime(1998, 11, 25));
    ScopedClock useClock(clock);

    EnsureDataFiles();
    // These four copies must come before any other writer runs, as they are the seeds of freshly
    // created files.
    Keep("pelmoset", kParameterFileName);
    Keep("pelmopto", kOptionsFileName);
    Keep("pelmosee", kContactsFile);
    Keep("pelmotnf", kNotesFile);

    ParameterBlock view;
    WriteHome(view, 311, 77);
    SignalNotesChanged();
    Keep("pelmoset", kParameterFileName);

    SaveContactColumnWidths({120, 80, 200, 90, 150, 60, 60, 100, 300});
    Keep("pelmopto", kOptionsFileName);

    auto reg = std::make_unique<ContactRegister>();
    LoadRegister(*reg);
    ContactTexts texts;
    texts.category = "B";
    texts.person = "Seed Person";
    texts.address = "1 Road\r\nTown";
    texts.comments = std::string(199, 'c');
    AppendRecord(*reg, texts);
    // The count is raised by hand after the append, before the register goes to RemoveRecord.
    ++reg->entryCount;
    KeepExchangeFiles(texts);
    // The seed kept next has been through both an append and a removal.
    RemoveRecord(0, *reg);
    Keep("pelmosee", kContactsFile);

    NotesFile notes;
    notes.LoadNoteDates();
    // A long text on one day, then a removal of another, so a single seed shows the work of both
    // writers.
    notes.SaveNote(Date{1998, 12, 24}, 1, std::string(510, 'n'));
    notes.RemoveNote(Date{1998, 11, 25});
    Keep("pelmotnf", kNotesFile);

    EnsurePuzzleFile();
    Keep("pelmopz", kPuzzleFileName);
    // Both rounds write to the same puzzle file and copy it after each, one seed per difficulty.
    // The fixed shuffle argument stays the same from run to run.
    for (const auto d : {PuzzleDifficulty::Easy, PuzzleDifficulty::VeryHard}) {
        PuzzleBoard board;
        board.SetPictureSize(440, 440);
        board.SetDifficultyAndShuffle(d, 898732800);
        SavePuzzle(board);
        LinkPicturePath("/home/user/pictures", "seed.bmp");
        Keep("pelmopz", kPuzzleFileName);
    }
    // Steps out of the work folder first, since some platforms refuse to delete the current one.
    fs::current_path(out);
    fs::remove_all(work);
    return 0;
}
