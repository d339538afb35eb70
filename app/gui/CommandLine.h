#pragma once
// The program's command line, read before the application object exists so
// that --help and --version answer without a display:
//   --help, --version, --data-dir <folder>, --user-data
// and the toolkit's own options (-platform, -style, -display ...), which are
// accepted here and left for QApplication to take.

#include <QString>
#include <QStringList>
#include <optional>

namespace vantory {

inline const QString kProgramName = QStringLiteral("vantory-desktop");
// As the About box shows them.
QString ProductVersion();
QString VersionDate();

struct StartRequest {
    enum class Action { Run, ShowText, Refuse };
    Action action = Action::Run;
    // Run: the folder to keep the data files in; empty keeps the working
    // directory.
    QString dataFolder;
    // ShowText: the help or version text; Refuse: the one-line error.
    QString text;
};

// `arguments` as the process got them, the program's own name first.
// `userDataHome` is the folder --user-data stands for.
StartRequest ReadCommandLine(const QStringList& arguments, const QString& userDataHome);

// ${XDG_DATA_HOME:-~/.local/share}/vantory-desktop.
QString UserDataFolder();

// Creates `folder` when missing and makes it the working directory; the
// one-line reason when either fails.
std::optional<QString> EnterDataFolder(const QString& folder);

}  // namespace vantory
