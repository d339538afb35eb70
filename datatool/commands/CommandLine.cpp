/*
 * Turns the program's arguments into a CommandLine or a UsageError and supplies the help text and
 * the user's data folder. Parsing goes in two passes: the first sorts arguments into command,
 * options and operands, the second checks each option against the command and fills the result.
 * Conditions that concern several options or the operands come last, when all values are known.
 * Nothing is printed or opened here; the caller acts on what is returned.
 */
#include "datatool/commands/CommandLine.h"

#include <array>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

namespace vantory::datatool {
namespace {

struct CommandName {
    std::string_view name;
    Command command;
};

// The names as typed, matched whole and with their case. The array's size is written out, so a new
// row needs the 7 raised as well.
constexpr std::array<CommandName, 7> kCommands{{
    {"help", Command::Help},
    {"check", Command::Check},
    {"export-contacts", Command::ExportContacts},
    {"import-contacts", Command::ImportContacts},
    {"export-notes", Command::ExportNotes},
    {"import-notes", Command::ImportNotes},
    {"sync-vdir", Command::SyncVdir},
}};

// Which options each command takes.
bool Allows(Command c, std::string_view option) {
    // These three go with each command, so the switch names only what is particular to one. An
    // option unknown to the tool falls through to false here too; there is no separate list of
    // valid names.
    if (option == "--data-dir" || option == "--user-data" || option == "--help") return true;
    switch (c) {
    case Command::Help: return false;
    case Command::Check: return option == "--json";
    case Command::ExportContacts: return option == "--format" || option == "--output" || option == "--file-order";
    case Command::ImportContacts:
        return option == "--format" || option == "--force-cut" || option == "--dry-run" || option == "--strict";
    case Command::ExportNotes: return option == "--format" || option == "--output";
    case Command::ImportNotes:
        return option == "--replace" || option == "--force-cut" || option == "--dry-run" || option == "--strict";
    case Command::SyncVdir: return option == "--contacts" || option == "--notes" || option == "--dry-run";
    }
    return false;
}

// Used twice: in the first pass to decide whether the next argument belongs to the option, and in
// the second to refuse an empty value. An option that takes a value has to be listed here as well
// as in Allows.
bool TakesValue(std::string_view option) {
    return option == "--data-dir" || option == "--format" || option == "--output" || option == "--contacts" ||
           option == "--notes";
}

}  // namespace

std::variant<CommandLine, UsageError> ParseCommandLine(std::span<const std::string_view> args) {
    CommandLine line;
    std::optional<Command> command;
    // Options are only collected at first, because they may stand before the command: in
    // "--dry-run import-notes a.ics" the command is not yet known when --dry-run is read.
    std::vector<std::pair<std::string, std::string>> options;
    std::vector<std::string_view> operands;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        if (arg == "-h") arg = "--help";
        // Only arguments with two leading dashes are options, apart from -h. A single-dash
        // argument or a bare "--" counts as the command or, once that is known, as an operand.
        if (arg.substr(0, 2) != "--" || arg == "--") {
            if (!command) {
                bool known = false;
                for (const CommandName& c : kCommands)
                    if (c.name == arg) {
                        command = c.command;
                        known = true;
                    }
                if (!known) return UsageError{"unknown command \"" + std::string(arg) + "\""};
            } else {
                operands.push_back(arg);
            }
            continue;
        }
        std::string name(arg), value;
        // Splits at the first "=", so "--output=a=b" gives the value "a=b".
        if (const auto eq = arg.find('='); eq != std::string_view::npos) {
            name = std::string(arg.substr(0, eq));
            value = std::string(arg.substr(eq + 1));
        } else if (TakesValue(arg)) {
            if (i + 1 >= args.size()) return UsageError{std::string(arg) + " needs a value"};
            // Takes the next argument whatever it looks like and skips it in the loop: "--output
            // --json" names a file "--json".
            value = std::string(args[++i]);
        }
        options.emplace_back(std::move(name), std::move(value));
    }
    line.command = command.value_or(Command::Help);
    // Help is looked for before the other checks, so "--help" wins over a missing command or an
    // option that does not fit. Errors from the first pass, such as an unknown command, have
    // already been returned by then.
    for (const auto& [name, value] : options) {
        if (name == "--help") {
            line.command = Command::Help;
            return line;
        }
    }
    if (!command) return UsageError{"no command given"};
    for (const auto& [name, value] : options) {
        // Past this point the option is known and fits the command. When one is given twice, the
        // later value replaces the earlier.
        if (!Allows(line.command, name)) return UsageError{"option " + name + " does not go with this command"};
        if (name == "--data-dir") line.dataDir = value;
        else if (name == "--user-data") line.userData = true;
        else if (name == "--output") line.output = value;
        else if (name == "--json") line.json = true;
        else if (name == "--force-cut") line.forceCut = true;
        else if (name == "--dry-run") line.dryRun = true;
        else if (name == "--strict") line.strict = true;
        else if (name == "--replace") line.replace = true;
        else if (name == "--file-order") line.fileOrder = true;
        else if (name == "--contacts") line.contactsVdir = value;
        else if (name == "--notes") line.notesVdir = value;
        else if (name == "--format") {
            const bool notes = line.command == Command::ExportNotes;
            // Notes have a single format, so "ics" is accepted and line.format is left as it was.
            if (notes && value != "ics") return UsageError{"notes are exported as --format ics"};
            if (!notes && value == "vcard") line.format = ContactFormat::VCard;
            else if (!notes && value == "csv") line.format = ContactFormat::Csv;
            else if (!notes) return UsageError{"--format is vcard or csv"};
        }
        // Catches the empty values the first pass lets through, such as "--output=".
        if (TakesValue(name) && value.empty()) return UsageError{name + " needs a value"};
    }
    // Has to come before the next step, which fills dataDir itself and would make --user-data
    // clash with its own result.
    if (line.userData && !line.dataDir.empty())
        return UsageError{"--data-dir and --user-data cannot be used together"};
    if (line.userData) line.dataDir = UserDataFolder();
    const bool imports = line.command == Command::ImportContacts || line.command == Command::ImportNotes;
    // The two operand checks together ensure that operands[0] exists wherever it is read below.
    if (imports && operands.size() != 1) return UsageError{"name the one file to import"};
    if (!imports && !operands.empty()) return UsageError{"unexpected \"" + std::string(operands[0]) + "\""};
    if (imports) line.input = std::string(operands[0]);
    if (line.command == Command::SyncVdir && line.contactsVdir.empty() && line.notesVdir.empty())
        return UsageError{"sync-vdir needs --contacts VDIR, --notes VDIR or both"};
    // An import may leave the format to be detected, but an export has no file to detect it from.
    if (line.command == Command::ExportContacts && line.format == ContactFormat::Detect)
        return UsageError{"export-contacts needs --format vcard or --format csv"};
    return line;
}

std::string UserDataFolder() {
    const char* home = std::getenv("XDG_DATA_HOME");
    // A relative or empty XDG_DATA_HOME is ignored. "/srv/d" gives "/srv/d/vantory-desktop"; "d"
    // falls back to HOME, so "/home/u" gives "/home/u/.local/share/vantory-desktop".
    std::string base = home && home[0] == '/' ? home : std::string();
    if (base.empty()) {
        const char* user = std::getenv("HOME");
        base = std::string(user ? user : "") + "/.local/share";
    }
    return base + "/vantory-desktop";
}

// The view points to a string literal, so it stays valid for the whole run. The options and
// commands are written out by hand here: a change to kCommands, Allows or TakesValue has to be
// repeated in the text.
std::string_view HelpText() {
    return R"(Usage: vantory-data [--data-dir DIR | --user-data] COMMAND [options]

Checks the data files of VANTORY SOFTWARE - Desktop and exchanges contacts
and notes with other programs. DIR is the folder that holds the data files
(default: the working directory, as for the desktop program); --user-data
names the user's data folder, as the desktop program's option does.

Commands:
  check [--json]
      Reads every data file and reports its size, records, a trailing piece,
      texts without a terminator, values out of range and notes on the same
      date. Exit status 0 when clean, 1 when something was found, 2 when a
      file could not be read.
  export-contacts --format vcard|csv [--output FILE] [--file-order]
      Writes the contacts as vCard 4.0 or CSV, in the order the contacts list
      shows them when it opens (by category, then person), or in the order of
      the contacts file with --file-order.
  import-contacts FILE [--format vcard|csv] [--force-cut] [--strict] [--dry-run]
      Appends the contacts of a vCard (2.1, 3.0, 4.0) or CSV file, in file
      order. The whole file is checked first: a contact without a name,
      organization or e-mail address, the limit of 2000 contacts or an
      over-long field (unless --force-cut cuts it) refuses it all; what
      cannot be kept as it stands is reported. CSV is read by its headings:
      ours, Google Contacts (current and older), Outlook or Thunderbird;
      commas or semicolons.
  export-notes [--format ics] [--output FILE]
      Writes the notes as iCalendar, one all-day event per note.
  import-notes FILE.ics [--replace] [--strict] [--dry-run]
      Adds the events of an iCalendar or vCalendar file as notes; the events
      of one date share its note, one line each in time order. A date that
      already has a note is skipped unless --replace.
  sync-vdir [--contacts VDIR] [--notes VDIR] [--dry-run]
      Two-way sync of the contacts and notes with vdirs (one .vcf or .ics
      file per item, as vdirsyncer keeps them for a CardDAV or CalDAV
      server). Changes on either side since the last run go to the other;
      changed on both sides, the data file's version wins and the vdir's is
      saved in the data folder's sync-conflicts folder. Exit status 4: done,
      with conflicts. See the manual page.

After every import a report lists what was left out or changed (a second
e-mail address, a time of day, a character Windows-1252 cannot hold, ...),
and then what was noticed without loss.

Options:
  --dry-run     check and report, write nothing
  --strict      refuse an import that would leave out or change anything
  --output FILE write the export to FILE instead of standard output
  --help        show this text

Imports refuse to write while the desktop program runs; check and the
exports always work. Exit status: 0 done, 1 problems found (nothing written
when refused), 2 a file could not be read or written, 3 the desktop program
is running, 4 a sync done with conflicts, 64 wrong usage.
)";
}

}  // namespace vantory::datatool
