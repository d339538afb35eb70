#pragma once
// The check of a whole notes import before anything is written, keeping the
// notes file's limits: 500 notes, 510 characters of text, one note per date.
// A date that already has a note in the file is skipped (and listed) unless
// `replace`; two notes for one date in the input, an invalid date, a
// character Windows-1252 cannot hold, an over-long text (unless `forceCut`)
// or going over 500 notes refuse the whole import.

#include "calendar/core/NoteDateTable.h"
#include "datatool/core/InputProblem.h"
#include "datatool/core/PortableNote.h"

#include <span>
#include <string>
#include <vector>

namespace vantory::datatool {

struct NoteToSave {
    PortableNote note;  // text in Windows-1252 with CR LF
    bool replaces = false;
};

struct NoteImportPlan {
    std::vector<NoteToSave> notes;  // in file order
    InputProblems problems;         // any one refuses the whole import
    InputProblems skipped;          // dates that already have a note
    InputProblems cuts;             // texts cut to fit (forceCut)
};

struct NoteImportOptions {
    bool replace = false;
    bool forceCut = false;
};

NoteImportPlan PlanNoteImport(std::span<const PortableNote> notes, const NoteDateTable& stored,
                              const NoteImportOptions& options);

// "1998-11-25"
std::string IsoDate(const Date& date);

// A date the calendar can show and iCalendar can carry: years 1..9999.
bool IsValidNoteDate(const Date& date);

}  // namespace vantory::datatool
