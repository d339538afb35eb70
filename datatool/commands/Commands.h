#pragma once
// The commands of vantory-data over the stores of the desktop program. Each
// returns its exit status (ExitStatus.h); results go to `out`, reports and
// errors to `err`. The data folder becomes the working directory for the
// command and the previous one comes back afterwards.

#include "datatool/commands/CommandLine.h"
#include "datatool/commands/WriteLock.h"

#include <ostream>

namespace vantory::datatool {

int RunCommand(const CommandLine& line, std::ostream& out, std::ostream& err, WriteLock& lock);

}  // namespace vantory::datatool
