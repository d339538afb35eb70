// vantory-data: checks the data files of the desktop program and exchanges
// its contacts and notes with vCard, CSV and iCalendar (see --help).

#include "datatool/commands/Commands.h"
#include "datatool/commands/ExitStatus.h"
#include "datatool/program/InstanceLock.h"

#include <iostream>
#include <string_view>
#include <variant>
#include <vector>

int main(int argc, char** argv) {
    using namespace vantory::datatool;
    std::ios::sync_with_stdio(false);
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    const auto parsed = ParseCommandLine(args);
    if (const auto* error = std::get_if<UsageError>(&parsed)) {
        std::cerr << "vantory-data: " << error->message << ". Try 'vantory-data --help'.\n";
        return kExitUsage;
    }
    InstanceLock lock;
    return RunCommand(std::get<CommandLine>(parsed), std::cout, std::cerr, lock);
}
