/*
 * Forks a child for each operation, runs it there under a fixed clock, and watches or ends it from
 * the parent. Untraced runs talk over a pipe: one ready byte before the operation, then its
 * verdict and message. Traced runs have no pipe; the child stops itself with SIGSTOP and the
 * parent steps it from one system-call stop to the next. However a run ends, the child is reaped
 * before the result is returned, so it can no longer change the files the caller looks at next.
 */
#include "ChildRun.h"

#include "base/core/Clock.h"

#include <chrono>
#include <filesystem>
#include <csignal>
#include <cstdlib>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vantory::reliability {
namespace {

using Steady = std::chrono::steady_clock;

// In the child: the directory, the clock, then the operation. Never returns.
[[noreturn]] void BeChild(const std::string& dir, Operation op, bool traced, int reportFd) {
    if (::chdir(dir.c_str()) != 0) ::_exit(101);
    FixedClock clock(MakeLocalTime(1998, 11, 25));
    ScopedClock useClock(clock);
    if (traced) {
        if (::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) ::_exit(102);
        ::raise(SIGSTOP);
    } else if (reportFd >= 0) {
        // Sent once directory and clock are set, so that MeasureRun and KillAfter time the
        // operation without the cost of fork and setup.
        const char ready = 'r';
        if (::write(reportFd, &ready, 1) != 1) ::_exit(103);
    }
    const Outcome outcome = op();
    if (reportFd >= 0) {
        const std::string report = (outcome.ok ? "1" : "0") + outcome.message;
        [[maybe_unused]] const auto n = ::write(reportFd, report.data(), report.size());
    }
    ::_exit(0);
}

struct Pipe {
    int read = -1, write = -1;
    Pipe() {
        int fds[2];
        if (::pipe(fds) != 0) std::abort();
        read = fds[0];
        write = fds[1];
    }
    ~Pipe() {
        CloseWrite();
        if (read >= 0) ::close(read);
    }
    // Resetting to -1 lets Start close this end early without the destructor closing the
    // descriptor a second time.
    void CloseWrite() {
        if (write >= 0) ::close(write);
        write = -1;
    }
    // Sees end of file only when no process holds the write end, which is why Start closes the
    // parent's copy right after the fork.
    std::string ReadAll() {
        std::string out;
        char buf[512];
        for (ssize_t n; (n = ::read(read, buf, sizeof buf)) > 0;) out.append(buf, static_cast<std::size_t>(n));
        return out;
    }
};

pid_t Start(const std::string& dir, Operation op, bool traced, Pipe* report) {
    const pid_t pid = ::fork();
    if (pid < 0) std::abort();
    if (pid == 0) {
        if (report) ::close(report->read);
        BeChild(dir, op, traced, report ? report->write : -1);
    }
    if (report) report->CloseWrite();
    return pid;
}

int Reap(pid_t pid) {
    int status = 0;
    // A child already collected by AwaitTraceStart or NextStop makes waitpid fail with ECHILD,
    // which ends the loop with status 0.
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
}

// Waits for the traced child's first stop (its SIGSTOP); false when it ended.
bool AwaitTraceStart(pid_t pid) {
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid || !WIFSTOPPED(status)) return false;
    ::ptrace(PTRACE_SETOPTIONS, pid, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL);
    return true;
}

// Runs the traced child to its next stop; the number of that stop's kind:
// 1 a system-call stop, 0 the child ended.
int NextStop(pid_t pid) {
    int signal = 0;
    for (;;) {
        if (::ptrace(PTRACE_SYSCALL, pid, nullptr, reinterpret_cast<void*>(static_cast<long>(signal))) != 0)
            return 0;
        int status = 0;
        if (::waitpid(pid, &status, 0) != pid) return 0;
        if (WIFEXITED(status) || WIFSIGNALED(status)) return 0;
        // PTRACE_O_TRACESYSGOOD sets bit 0x80 in system-call stops, which tells them from a real
        // SIGTRAP.
        if (WIFSTOPPED(status) && WSTOPSIG(status) == (SIGTRAP | 0x80)) return 1;
        // Any other signal is handed on to the child at the next resume; a plain SIGTRAP is
        // dropped.
        signal = WIFSTOPPED(status) && WSTOPSIG(status) != SIGTRAP ? WSTOPSIG(status) : 0;
    }
}

}  // namespace

Snapshot StartingFilesFor(const WritePath& path, const Snapshot& starting, const std::string& dir) {
    if (path.startsEmpty) return {};
    if (!path.prepare) return starting;
    // Overwrites what `dir` held, so callers restore the returned snapshot before their own run.
    RestoreSnapshot(dir, starting);
    if (!RunToEnd(dir, path.prepare).ok) std::abort();
    return TakeSnapshot(dir);
}

Outcome RunToEnd(const std::string& dir, Operation op) {
    Pipe report;
    const pid_t pid = Start(dir, op, false, &report);
    // Drained before reaping, since a child blocked on a full pipe would never exit.
    std::string text = report.ReadAll();
    const int status = Reap(pid);
    // The shortest whole report is two bytes: "r1" is success without a message, while "r0full"
    // gives not ok and "full".
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || text.size() < 2) return {false, "child died"};
    text.erase(0, 1);  // the ready mark
    return {text[0] == '1', text.substr(1)};
}

int CountCallStops(const std::string& dir, Operation op) {
    const pid_t pid = Start(dir, op, true, nullptr);
    if (!AwaitTraceStart(pid)) {
        Reap(pid);
        return 0;
    }
    int stops = 0;
    while (NextStop(pid) == 1) ++stops;
    Reap(pid);
    return stops;
}

bool KillAtCallStop(const std::string& dir, Operation op, int stop) {
    const pid_t pid = Start(dir, op, true, nullptr);
    if (!AwaitTraceStart(pid)) {
        Reap(pid);
        return true;
    }
    // With `stop` 0 the loop is skipped and the child dies at its SIGSTOP, before the operation
    // begins.
    for (int n = 0; n < stop; ++n) {
        if (NextStop(pid) == 0) {
            Reap(pid);
            return true;
        }
    }
    ::kill(pid, SIGKILL);
    Reap(pid);
    return false;
}

std::int64_t MeasureRun(const std::string& dir, Operation op) {
    Pipe report;
    const pid_t pid = Start(dir, op, false, &report);
    char ready = 0;
    if (::read(report.read, &ready, 1) != 1) std::abort();
    const auto start = Steady::now();
    Reap(pid);
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Steady::now() - start).count();
}

bool KillAfter(const std::string& dir, Operation op, std::int64_t delayNs) {
    Pipe report;
    const pid_t pid = Start(dir, op, false, &report);
    char ready = 0;
    if (::read(report.read, &ready, 1) != 1) std::abort();
    const auto deadline = Steady::now() + std::chrono::nanoseconds(delayNs);
    // Spins because a sleep could overshoot a delay of microseconds.
    while (Steady::now() < deadline) {
    }
    ::kill(pid, SIGKILL);
    const int status = Reap(pid);
    // An exit before the signal keeps its exit status, as the unreaped child still holds its pid.
    return WIFEXITED(status);
}

Scratch MakeScratch(const std::string& root) {
    Scratch scratch{root + "/start", root + "/run", {}};
    // Both folders must exist before a child starts, or its chdir fails and it exits with 101.
    std::filesystem::create_directories(scratch.startDir);
    std::filesystem::create_directories(scratch.dir);
    RunToEnd(scratch.startDir, [] {
        MakeStartingFiles();
        return Outcome{true, {}};
    });
    scratch.starting = TakeSnapshot(scratch.startDir);
    return scratch;
}

}  // namespace vantory::reliability
