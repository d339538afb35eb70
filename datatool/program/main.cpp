// vantory-data: checks the data files of the desktop program and exchanges
// its contacts and notes with vCard, CSV and iCalendar (see --help).

#include "datatool/commands/Commands.h"
#include "datatool/commands/ExitStatus.h"
#include "datatool/program/InstanceLock.h"

#include <QCoreApplication>

#include <iostream>
#include <string_view>
#include <variant>
#include <vector>

namespace {

// The tool's output is its own: Qt's notes (such as a defaulted runtime
// directory) would only mix into it.
void DropQtMessages(QtMsgType, const QMessageLogContext&, const QString&) {}

}  // namespace

int main(int argc, char** argv) {
    using namespace vantory::datatool;
    qInstallMessageHandler(DropQtMessages);
    // The lock file names the application; the desktop's check of a held
    // lock compares that name with the running process.
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("vantory-data"));

    std::vector<std::string_view> args(argv + 1, argv + argc);
    const auto parsed = ParseCommandLine(args);
    if (const auto* error = std::get_if<UsageError>(&parsed)) {
        std::cerr << "vantory-data: " << error->message << ". Try 'vantory-data --help'.\n";
        return kExitUsage;
    }
    InstanceLock lock;
    return RunCommand(std::get<CommandLine>(parsed), std::cout, std::cerr, lock);
}
