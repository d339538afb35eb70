#pragma once
// The command line of vantory-data:
//   vantory-data [--data-dir DIR | --user-data] COMMAND [options]
// Options may stand before or after the command; "--name=value" and
// "--name value" are the same.

#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace vantory::datatool {

enum class Command { Help, Check, ExportContacts, ImportContacts, ExportNotes, ImportNotes, SyncVdir };

enum class ContactFormat { Detect, VCard, Csv };

struct CommandLine {
    Command command = Command::Help;
    std::string dataDir;  // empty: the working directory
    bool userData = false;  // the desktop's --user-data folder
    std::string input;    // the file to import
    std::string output;   // empty: standard output
    ContactFormat format = ContactFormat::Detect;
    bool json = false;
    bool forceCut = false;
    bool strict = false;  // refuse an import that would leave anything out or change it
    bool dryRun = false;
    bool replace = false;
    bool fileOrder = false;
    std::string contactsVdir;  // sync-vdir --contacts
    std::string notesVdir;     // sync-vdir --notes
};

struct UsageError {
    std::string message;
};

std::variant<CommandLine, UsageError> ParseCommandLine(std::span<const std::string_view> args);

// The folder the desktop program's --user-data names:
// $XDG_DATA_HOME/vantory-desktop, or ~/.local/share/vantory-desktop when that
// variable is unset or relative.
std::string UserDataFolder();

// The text of --help.
std::string_view HelpText();

}  // namespace vantory::datatool
