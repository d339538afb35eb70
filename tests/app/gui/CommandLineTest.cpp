// The program's command line: what each argument list asks for, the texts of
// --help and --version, the data folder and the user's default one.
#include "app/gui/CommandLine.h"
#include "resources/dialogs/DialogResource.h"
#include "tests/support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <optional>

namespace vantory {
namespace {

using Action = StartRequest::Action;
// The default folder is handed to ReadCommandLine as an argument, so these results do not depend
// on the environment of the machine running the tests.
const QString kUserHome = QStringLiteral("/home/u/.local/share/vantory-desktop");

// The first entry is the program's own path, as in argv, and is not read as an argument. It is a
// full path so that the help test can show that the folder part is left out.
StartRequest Read(QStringList arguments) {
    arguments.prepend(QStringLiteral("/usr/bin/vantory-desktop"));
    return ReadCommandLine(arguments, kUserHome);
}

struct RunCase {
    QStringList arguments;
    QString dataFolder;
};

TEST(CommandLine, ArgumentListsThatRun) {
    // An empty folder means that none was asked for. Options that take a value must use up the
    // next argument: if Fusion were not taken as the value of -style, it would be refused as an
    // unexpected argument. -platform is one long name despite its single dash, not a row of short
    // options.
    const RunCase cases[] = {
        {{}, QString()},
        {{QStringLiteral("--data-dir"), QStringLiteral("/tmp/d")}, QStringLiteral("/tmp/d")},
        {{QStringLiteral("--data-dir=rel/d")}, QStringLiteral("rel/d")},
        {{QStringLiteral("-d"), QStringLiteral("/tmp/d")}, QStringLiteral("/tmp/d")},
        {{QStringLiteral("--user-data")}, kUserHome},
        // The toolkit's own options, as Qt programs take them, for QApplication.
        {{QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("-reverse")}, QString()},
        {{QStringLiteral("-style"), QStringLiteral("Fusion"), QStringLiteral("--data-dir"), QStringLiteral("x")},
         QStringLiteral("x")},
        {{QStringLiteral("-display"), QStringLiteral(":35"), QStringLiteral("-qwindowgeometry"),
          QStringLiteral("470x184+0+0")},
         QString()},
    };
    for (const RunCase& c : cases) {
        const StartRequest request = Read(c.arguments);
        EXPECT_EQ(request.action, Action::Run) << c.arguments.join(u' ').toStdString() << ": "
                                               << request.text.toStdString();
        EXPECT_EQ(request.dataFolder, c.dataFolder) << c.arguments.join(u' ').toStdString();
    }
}

// The reason is only a part of the expected text. The program name in front of it is checked
// separately.
struct RefuseCase {
    QStringList arguments;
    QString reason;
};

TEST(CommandLine, BadArgumentsAreRefusedOnOneLine) {
    // A missing value and an empty one are told apart: --data-dir at the end of the list and
    // --data-dir= give different messages. A repeated option is refused, so neither value silently
    // wins.
    const RefuseCase cases[] = {
        {{QStringLiteral("--bogus")}, QStringLiteral("Unknown option 'bogus'")},
        {{QStringLiteral("-x")}, QStringLiteral("Unknown option 'x'")},
        {{QStringLiteral("pelmosee")}, QStringLiteral("unexpected argument 'pelmosee'")},
        {{QStringLiteral("--data-dir")}, QStringLiteral("Missing value after '--data-dir'")},
        {{QStringLiteral("--data-dir=")}, QStringLiteral("--data-dir needs a folder name")},
        {{QStringLiteral("-d"), QStringLiteral("a"), QStringLiteral("-d"), QStringLiteral("b")},
         QStringLiteral("--data-dir is given more than once")},
        {{QStringLiteral("--user-data"), QStringLiteral("--data-dir"), QStringLiteral("a")},
         QStringLiteral("--data-dir and --user-data cannot be used together")},
        // A bad argument wins over --help, so a script never mistakes it for a run.
        {{QStringLiteral("--help"), QStringLiteral("--bogus")}, QStringLiteral("Unknown option 'bogus'")},
    };
    for (const RefuseCase& c : cases) {
        const StartRequest request = Read(c.arguments);
        const std::string args = c.arguments.join(u' ').toStdString();
        EXPECT_EQ(request.action, Action::Refuse) << args;
        EXPECT_TRUE(request.text.startsWith(QStringLiteral("vantory-desktop: "))) << request.text.toStdString();
        EXPECT_TRUE(request.text.contains(c.reason)) << args << ": " << request.text.toStdString();
        // The text has no line break even at its end, unlike the version text, which ends with
        // one.
        EXPECT_FALSE(request.text.contains(u'\n')) << args;
    }
}

TEST(CommandLine, VersionIsTheAboutBoxVersionAndDate) {
    for (const QString& option : {QStringLiteral("--version"), QStringLiteral("-v")}) {
        const StartRequest request = Read({option});
        EXPECT_EQ(request.action, Action::ShowText);
        EXPECT_EQ(request.text, QStringLiteral("Vantory Software Desktop 3.4 (version date 25 November 1998)\n"));
    }
    // The About box must show the same version and date as the functions return, so a change made
    // in only one of the places fails here.
    const DialogResource* about = FindDialogResource(900);
    ASSERT_NE(about, nullptr);
    // An optional tells a dialog without control 101 from one whose text is empty.
    std::optional<QString> line;
    for (const ControlResource& control : about->controls)
        if (control.id == 101) line = QString::fromLatin1(control.text.data(), control.text.size());
    ASSERT_TRUE(line);
    EXPECT_EQ(*line, QStringLiteral("Version Number %1      Version date %2.").arg(ProductVersion(), VersionDate()));
}

TEST(CommandLine, HelpNamesTheProgramAndItsOwnOptionsOnly) {
    for (const QString& option : {QStringLiteral("--help"), QStringLiteral("-h")}) {
        const StartRequest request = Read({option});
        ASSERT_EQ(request.action, Action::ShowText);
        const QString& text = request.text;
        EXPECT_TRUE(text.startsWith(QStringLiteral("Usage: vantory-desktop [options]\n"))) << text.toStdString();
        for (const char* shown : {"--help", "--version", "--data-dir <folder>", "--user-data"})
            EXPECT_TRUE(text.contains(QString::fromLatin1(shown))) << shown;
        EXPECT_TRUE(text.contains(kUserHome));
        // The toolkit's options are accepted but not listed, so their names must not turn up in
        // the help.
        EXPECT_FALSE(text.contains(QStringLiteral("platform")));
        EXPECT_FALSE(text.contains(QStringLiteral("/usr/bin")));
    }
}

TEST(DataFolder, CreatedWhenMissingAndMadeTheWorkingDirectory) {
    testing::TempDir temp;
    const QString base = QString::fromStdString(temp.path());
    // Two levels are missing and the last name holds a space, so the whole path has to be created,
    // not just its final folder.
    const QString folder = base + QStringLiteral("/a/b c");
    EXPECT_EQ(EnterDataFolder(folder), std::nullopt);
    // Canonical paths are compared because the temporary folder may be reached through a symbolic
    // link, which would make equal folders look different.
    EXPECT_EQ(QDir::current().canonicalPath(), QDir(folder).canonicalPath());

    // An existing folder is entered as it is.
    ASSERT_TRUE(QDir::setCurrent(base));
    // A relative name is resolved against the working directory, which is why the test first goes
    // back to base. From inside "b c" the name would mean another folder.
    EXPECT_EQ(EnterDataFolder(QStringLiteral("a")), std::nullopt);
    EXPECT_EQ(QDir::current().canonicalPath(), QDir(base + QStringLiteral("/a")).canonicalPath());
}

TEST(DataFolder, AFileInTheWayIsReportedAndTheWorkingDirectoryKept) {
    testing::TempDir temp;
    const QString base = QString::fromStdString(temp.path());
    QFile file(base + QStringLiteral("/pelmoset"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // The first path is the file itself, and the second lies below it and cannot be created. Both
    // must fail with a text that names the folder as it was given.
    for (const QString& folder : {file.fileName(), file.fileName() + QStringLiteral("/sub")}) {
        const std::optional<QString> failure = EnterDataFolder(folder);
        ASSERT_TRUE(failure) << folder.toStdString();
        EXPECT_TRUE(failure->contains(folder)) << failure->toStdString();
        EXPECT_EQ(QDir::current().canonicalPath(), QDir(base).canonicalPath());
    }
}

// Sets an environment variable for one scope. The destructor puts the old value back, or removes
// the variable if it was not set before, so an unset variable does not come back as an empty one.
class ScopedEnv final {
public:
    // The old value is read in the initialisers, before qputenv overwrites it. Only the pointer to
    // the name is kept, so the name must outlive the object, as a string literal does.
    ScopedEnv(const char* name, const QByteArray& value)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
        qputenv(name, value);
    }
    ~ScopedEnv() {
        if (had_) qputenv(name_, old_);
        else qunsetenv(name_);
    }
    // A copy would restore the variable a second time, possibly over a later value.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    bool had_;
    QByteArray old_;
};

TEST(DataFolder, UserFolderFollowsXdgDataHomeUnlessRelative) {
    ScopedEnv home("HOME", "/home/someone");
    {
        // The slash at the end must not be doubled in the result. The inner scope ends before the
        // loop sets the variable again.
        ScopedEnv xdg("XDG_DATA_HOME", "/srv/data/");
        EXPECT_EQ(UserDataFolder(), QStringLiteral("/srv/data/vantory-desktop"));
    }
    // An empty value and a relative one are both passed over, and the folder is then built from
    // HOME.
    for (const QByteArray& ignored : {QByteArray(), QByteArray("relative/data")}) {
        ScopedEnv xdg("XDG_DATA_HOME", ignored);
        EXPECT_EQ(UserDataFolder(), QStringLiteral("/home/someone/.local/share/vantory-desktop"));
    }
}

}  // namespace
}  // namespace vantory
