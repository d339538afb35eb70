// Kills each write path of the stores with SIGKILL at random moments and
// checks what a later start would find: every data file holds exactly its
// old or its new content, a previous generation ("pelmos.tmp", "pelmo.tmp")
// is a whole earlier file, and a later operation run over what the killed
// one left (stray work files included) gives the same files as it would have
// without the kill. Half the kills stop the child at a random system call
// (ptrace), half after a random delay, so moments inside a call count too.
//
// Usage: vantory-killtest [--kills N | --per-path N] [--seed S] [--path NAME] [--dir DIR]
// Prints the kills and the damaged files per path and in all; exit status 1
// when any file was damaged.

#include "ChildRun.h"
#include "Snapshot.h"
#include "WritePaths.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <unistd.h>

using namespace vantory::reliability;
namespace fs = std::filesystem;

namespace {

struct Options {
    int perPath = 0;
    int total = 300;
    unsigned seed = 0;
    std::string only;
    std::string dir;
};

struct Tally {
    int kills = 0;
    int finished = 0;  // the child was done before the kill came
    int damaged = 0;
    int strays = 0;    // work or side files left behind (not damage)
};

std::string Describe(const std::optional<FileState>& s) {
    return s ? std::to_string(s->bytes.size()) + " bytes" : "absent";
}

// Damaged files of one killed run, each reported once per kind of damage.
class Checker {
public:
    Checker(const WritePath& path, const std::string& dir, const Snapshot& before)
        : path_(path), dir_(dir), before_(before) {
        RestoreSnapshot(dir_, before_);
        const Outcome run = RunToEnd(dir_, path_.run);
        if (!run.ok) Fail(("the path itself fails unkilled: " + run.message).c_str());
        after_ = TakeSnapshot(dir_);
        // A kill proves nothing about a path that writes nothing.
        if (after_ == before_) Fail("writes nothing from its starting files");
        laterFromBefore_ = FollowUpFrom(before_);
        laterFromAfter_ = FollowUpFrom(after_);
    }

    const Snapshot& after() const { return after_; }

    int Check(Tally& tally) {
        const Snapshot killed = TakeSnapshot(dir_);
        int damaged = 0;
        std::map<std::string, bool> isNew;
        for (const std::string& f : kDataFiles) {
            const auto s = Find(killed, f);
            const bool old = s == Find(before_, f);
            const bool fresh = s == Find(after_, f);
            if (!old && !fresh) {
                Report(f, "neither the old nor the new content (" + Describe(s) + ")");
                ++damaged;
            }
            isNew[f] = fresh && !old;
        }
        for (std::size_t i = 0; i < kPreviousFiles.size(); ++i) {
            const std::string& p = kPreviousFiles[i];
            const std::string& data = i == 0 ? std::string("pelmosee") : std::string("pelmotnf");
            const auto s = Find(killed, p);
            if (s != Find(before_, p) && s != Find(before_, data) && s != Find(after_, p)) {
                Report(p, "not a whole earlier file (" + Describe(s) + ")");
                ++damaged;
            }
        }
        for (const auto& [name, state] : killed)
            if (!before_.contains(name) && !after_.contains(name)) ++tally.strays;

        // A later operation over what the kill left.
        if (!RunToEnd(dir_, path_.followUp).ok) {
            Report("(later operation)", "failed over what the killed run left");
            return damaged + 1;
        }
        const Snapshot later = TakeSnapshot(dir_);
        for (const std::string& f : kDataFiles) {
            const Snapshot& expected = isNew[f] ? laterFromAfter_ : laterFromBefore_;
            if (Find(later, f) != Find(expected, f)) {
                Report(f, "a later operation over the killed run's files gave " + Describe(Find(later, f)) +
                              ", not " + Describe(Find(expected, f)));
                ++damaged;
            }
        }
        for (const std::string& p : kPreviousFiles)
            if (Find(later, p) != Find(killed, p)) {
                Report(p, "changed by a later operation that does not remove (a second name of its data file?)");
                ++damaged;
            }
        return damaged;
    }

private:
    Snapshot FollowUpFrom(const Snapshot& start) {
        RestoreSnapshot(dir_, start);
        const Outcome later = RunToEnd(dir_, path_.followUp);
        if (!later.ok) Fail(("the later operation fails unkilled: " + later.message).c_str());
        return TakeSnapshot(dir_);
    }
    void Report(const std::string& file, const std::string& what) {
        if (reported_.insert(file + what.substr(0, 20)).second)
            std::printf("  %s: %s: %s\n", path_.name, file.c_str(), what.c_str());
    }
    [[noreturn]] void Fail(const char* what) {
        std::printf("killtest: %s: %s\n", path_.name, what);
        std::exit(2);
    }

    const WritePath& path_;
    std::string dir_;
    Snapshot before_;
    Snapshot after_;
    Snapshot laterFromBefore_;
    Snapshot laterFromAfter_;
    std::set<std::string> reported_;
};

Options Parse(int argc, char** argv) {
    Options o;
    o.seed = static_cast<unsigned>(std::random_device{}());
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string key = argv[i];
        const char* value = argv[i + 1];
        if (key == "--kills") o.total = std::atoi(value);
        else if (key == "--per-path") o.perPath = std::atoi(value);
        else if (key == "--seed") o.seed = static_cast<unsigned>(std::strtoul(value, nullptr, 10));
        else if (key == "--path") o.only = value;
        else if (key == "--dir") o.dir = value;
        else {
            std::fprintf(stderr, "usage: %s [--kills N | --per-path N] [--seed S] [--path NAME] [--dir DIR]\n", argv[0]);
            std::exit(2);
        }
    }
    return o;
}

}  // namespace

int main(int argc, char** argv) {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    Options o = Parse(argc, argv);
    std::vector<const WritePath*> paths;
    for (const WritePath& p : WritePaths())
        if (o.only.empty() || o.only == p.name) paths.push_back(&p);
    if (paths.empty()) {
        std::fprintf(stderr, "killtest: no path named %s\n", o.only.c_str());
        return 2;
    }
    const int perPath = o.perPath > 0 ? o.perPath : std::max(1, o.total / static_cast<int>(paths.size()));

    const fs::path base = o.dir.empty() ? fs::temp_directory_path() : fs::path(o.dir);
    std::string scratch = (base / "vantory-killtest-XXXXXX").string();
    if (!::mkdtemp(scratch.data())) {
        std::perror("killtest: mkdtemp");
        return 2;
    }
    const Scratch folders = MakeScratch(scratch);
    const std::string& dir = folders.dir;
    const Snapshot& starting = folders.starting;

    std::mt19937 random(o.seed);
    std::printf("killtest: seed %u, %d kills per path\n", o.seed, perPath);
    Tally all;
    bool traced = true;
    for (const WritePath* path : paths) {
        const Snapshot before = StartingFilesFor(*path, starting, dir);
        Checker checker(*path, dir, before);
        RestoreSnapshot(dir, before);
        const int stops = CountCallStops(dir, path->run);
        if (stops == 0 && traced) {
            std::printf("killtest: ptrace refused here; every kill is timed\n");
            traced = false;
        }
        RestoreSnapshot(dir, before);
        const std::int64_t duration = MeasureRun(dir, path->run);
        Tally t;
        for (int k = 0; k < perPath; ++k) {
            RestoreSnapshot(dir, before);
            bool finished;
            if (traced && k % 2 == 0) {
                finished = KillAtCallStop(dir, path->run, std::uniform_int_distribution<int>(0, stops)(random));
            } else {
                const auto delay = std::uniform_int_distribution<std::int64_t>(0, duration + duration / 4)(random);
                finished = KillAfter(dir, path->run, delay);
            }
            ++t.kills;
            if (finished) ++t.finished;
            t.damaged += checker.Check(t);
        }
        std::printf("killtest %-26s %5d kills (%d after the end), %d call stops, %6.0f us, "
                    "%d damaged files, %d stray work files\n",
                    path->name, t.kills, t.finished, stops, static_cast<double>(duration) / 1000.0, t.damaged,
                    t.strays);
        all.kills += t.kills;
        all.finished += t.finished;
        all.damaged += t.damaged;
        all.strays += t.strays;
    }
    std::printf("killtest: %d kills, %d damaged files, %d stray work files\n", all.kills, all.damaged,
                all.strays);
    fs::remove_all(scratch);
    return all.damaged == 0 ? 0 : 1;
}
