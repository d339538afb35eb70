/*
 * Turns the argument list into one request: run with a data folder, show a text, or refuse with a
 * reason. The checks run in a fixed order, so a parse error or stray argument wins over --help,
 * and --help wins over --version. Reading the command line touches no folder; creating and
 * entering it is left to EnterDataFolder, which reports a failure as text and success as no value.
 */
#include "app/gui/CommandLine.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>

namespace vantory {
namespace {

// The options QGuiApplication and QApplication take out of argv themselves:
// accepted, hidden from --help.
struct ToolkitOption {
    const char* name;
    // Must match how the toolkit reads the option: if "platform" were false here, the "offscreen"
    // of "-platform offscreen" would count as a stray argument and the start would be refused.
    bool takesValue;
};
constexpr ToolkitOption kToolkitOptions[] = {
    {"platform", true},   {"platformpluginpath", true}, {"platformtheme", true}, {"plugin", true},
    {"qwindowgeometry", true}, {"qwindowicon", true},   {"qwindowtitle", true},  {"qmljsdebugger", true},
    {"session", true},    {"display", true},            {"geometry", true},      {"name", true},
    {"visual", true},     {"style", true},              {"stylesheet", true},    {"reverse", false},
    {"widgetcount", false}, {"sync", false},            {"nograb", false},       {"dograb", false},
};

const QString kDataDir = QStringLiteral("data-dir");
const QString kUserData = QStringLiteral("user-data");

// Both places are filled by one arg() call, so a "%1" typed by the user and quoted in the reason
// is left as it is. The reason has to end its own sentence, since the help hint follows it.
StartRequest Refuse(const QString& reason) {
    return {StartRequest::Action::Refuse, {},
            QStringLiteral("%1: %2 Try '%1 --help'.").arg(kProgramName, reason)};
}

StartRequest Show(const QString& text) { return {StartRequest::Action::ShowText, {}, text}; }

}  // namespace

QString ProductVersion() { return QStringLiteral(VANTORY_VERSION); }
QString VersionDate() { return QStringLiteral("25 November 1998"); }

QString UserDataFolder() {
    // A relative XDG_DATA_HOME is to be ignored, as the base-directory rules say.
    QString home = qEnvironmentVariable("XDG_DATA_HOME");
    // An XDG_DATA_HOME of "data" is relative and gives ~/.local/share/vantory-desktop; "/srv/d/"
    // gives /srv/d/vantory-desktop, with the doubled slash removed by cleanPath().
    if (home.isEmpty() || QDir::isRelativePath(home)) home = QDir::homePath() + QStringLiteral("/.local/share");
    return QDir::cleanPath(home + QLatin1Char('/') + kProgramName);
}

StartRequest ReadCommandLine(const QStringList& arguments, const QString& userDataHome) {
    QCommandLineParser parser;
    // "-platform offscreen" is one option with a value, as Qt reads it.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QStringLiteral(
        "Vantory Software Desktop: contacts, a calendar with notes, world time, a clock and a puzzle.\n"
        "The data files are kept in the working directory unless an option names another folder."));
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help and exit."));
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Show the version and version date and exit."));
    const QCommandLineOption dataDir(
        QStringList{QStringLiteral("d"), kDataDir},
        QStringLiteral("Keep the data files in <folder>, which is created if missing."), QStringLiteral("folder"));
    const QCommandLineOption userData(
        kUserData, QStringLiteral("Keep the data files in the user's data folder, %1 (the desktop menu starts "
                                  "the program this way).")
                       .arg(QDir::toNativeSeparators(userDataHome)));
    parser.addOptions({help, version, dataDir, userData});
    // These are registered just so that parse() accepts them; their values are not read here.
    for (const ToolkitOption& toolkit : kToolkitOptions) {
        QCommandLineOption option(QString::fromLatin1(toolkit.name));
        if (toolkit.takesValue) option.setValueName(QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    // parse() reports a failure through its result, where process() would print the error and end
    // the program itself.
    if (!parser.parse(arguments)) return Refuse(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        return Refuse(QStringLiteral("unexpected argument '%1'.").arg(parser.positionalArguments().constFirst()));
    if (parser.isSet(help)) {
        // The usage line names the program as it is installed, whatever path started it.
        QString text = parser.helpText();
        // The cut begins at the line break itself, so the break still separates the new usage line
        // from the description.
        const qsizetype end = text.indexOf(QLatin1Char('\n'));
        return Show(QStringLiteral("Usage: %1 [options]").arg(kProgramName) + text.mid(end));
    }
    if (parser.isSet(version))
        return Show(QStringLiteral("Vantory Software Desktop %1 (version date %2)\n").arg(ProductVersion(), VersionDate()));

    // values() lists every occurrence, under the short and the long name alike, so "-d a -d b" is
    // refused; value() alone would quietly take the last one.
    if (parser.values(dataDir).size() > 1) return Refuse(QStringLiteral("--data-dir is given more than once."));
    if (parser.isSet(dataDir) && parser.isSet(userData))
        return Refuse(QStringLiteral("--data-dir and --user-data cannot be used together."));
    StartRequest run;
    if (parser.isSet(userData)) run.dataFolder = userDataHome;
    if (parser.isSet(dataDir)) {
        run.dataFolder = parser.value(dataDir);
        // "--data-dir=" passes the parser with an empty value. An empty dataFolder means the
        // working directory, so without this check the mistake would go unnoticed.
        if (run.dataFolder.isEmpty()) return Refuse(QStringLiteral("--data-dir needs a folder name."));
    }
    return run;
}

std::optional<QString> EnterDataFolder(const QString& folder) {
    const QString shown = QDir::toNativeSeparators(folder);
    // Creation comes first because isWritable() is false for a folder that does not exist.
    // mkpath() also succeeds when the folder is already there.
    if (!QDir().mkpath(folder)) return QStringLiteral("cannot create the data folder %1").arg(shown);
    if (!QFileInfo(folder).isWritable())
        return QStringLiteral("the data folder %1 cannot be written to").arg(shown);
    // This changes the directory of the whole process, so relative file names used from here on
    // resolve inside the data folder.
    if (!QDir::setCurrent(folder)) return QStringLiteral("cannot enter the data folder %1").arg(shown);
    return std::nullopt;
}

}  // namespace vantory
