#pragma once
// Runs one write path in a child process in a given directory, at the
// program's fixed test moment, and either lets it finish or kills it with
// SIGKILL: at a chosen system call (stopped there by ptrace, before or after
// the call) or after a chosen delay.

#include "Snapshot.h"
#include "WritePaths.h"

#include <cstdint>
#include <string>

namespace vantory::reliability {

using Operation = Outcome (*)();

// The files `path` starts from: none for a first start, else `starting`
// as the path's preparation leaves it (worked out in `dir`).
Snapshot StartingFilesFor(const WritePath& path, const Snapshot& starting, const std::string& dir);

// The outcome the operation reported; not ok with "child died" when the
// child ended otherwise.
Outcome RunToEnd(const std::string& dir, Operation op);

// The two folders every check works in, below `root`: `startDir` filled with
// the starting files (made in a child, as every path runs) and `dir`, empty,
// where the paths run; `starting` is what the starting files hold.
struct Scratch {
    std::string startDir;
    std::string dir;
    Snapshot starting;
};
Scratch MakeScratch(const std::string& root);

// The system-call stops (entries and exits) of one whole run; 0 when this
// system refuses ptrace.
int CountCallStops(const std::string& dir, Operation op);
// Kills the child at its stop number `stop` (1-based); true when the child
// finished before it got there.
bool KillAtCallStop(const std::string& dir, Operation op, int stop);

// Nanoseconds from the operation's start to the child's end.
std::int64_t MeasureRun(const std::string& dir, Operation op);
// Kills the child `delayNs` after the operation started; true when the child
// had finished by then.
bool KillAfter(const std::string& dir, Operation op, std::int64_t delayNs);

}  // namespace vantory::reliability
