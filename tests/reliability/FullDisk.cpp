// Runs every write path on a real, small, full file system (a tmpfs mounted
// for the check): each must report failure and leave every file as it was.
// Removals also run on a disk that fills part-way through their work file
// and through the copy of the previous generation.
//
// Usage: vantory-fulldisk [--dir DIR]   (root; prints why it skips otherwise)

#include "ChildRun.h"
#include "Snapshot.h"
#include "WritePaths.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/mount.h>
#include <unistd.h>
#include <vector>

using namespace vantory::reliability;
namespace fs = std::filesystem;

namespace {

constexpr char kFiller[] = "filler";
constexpr std::size_t kPage = 4096;

// Writes until the disk refuses another byte.
void FillDisk(const std::string& dir) {
    const std::string path = dir + "/" + kFiller;
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (fd < 0) return;
    std::vector<char> chunk(65536, 'f');
    for (std::size_t size = chunk.size(); size > 0; size /= 2)
        while (::write(fd, chunk.data(), size) == static_cast<ssize_t>(size)) {
        }
    ::close(fd);
}

// Gives `pages` pages back, so a write of more than that fails part-way.
void FreePages(const std::string& dir, std::size_t pages) {
    const std::string path = dir + "/" + kFiller;
    const auto size = fs::file_size(path);
    fs::resize_file(path, size > pages * kPage ? size - pages * kPage : 0);
}

std::size_t Pages(std::size_t bytes) { return (bytes + kPage - 1) / kPage; }

Snapshot WithoutFiller(Snapshot s) {
    s.erase(kFiller);
    return s;
}

struct Case {
    const WritePath* path;
    std::size_t freePages;  // 0: full
};

}  // namespace

int main(int argc, char** argv) {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    std::string base = fs::temp_directory_path().string();
    if (argc == 3 && std::string(argv[1]) == "--dir") base = argv[2];
    std::string mountPoint = base + "/vantory-fulldisk-XXXXXX";
    if (!::mkdtemp(mountPoint.data())) {
        std::perror("fulldisk: mkdtemp");
        return 2;
    }
    if (::mount("tmpfs", mountPoint.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=256k,mode=0755") != 0) {
        std::printf("fulldisk: skipped: cannot mount a small tmpfs here (%s)\n", std::strerror(errno));
        fs::remove(mountPoint);
        return 0;
    }

    const Scratch folders = MakeScratch(mountPoint);
    const std::string& dir = folders.dir;
    const Snapshot& starting = folders.starting;
    fs::remove_all(folders.startDir);

    std::vector<Case> cases;
    for (const WritePath& p : WritePaths()) {
        cases.push_back({&p, 0});
        const std::string name = p.name;
        if (name == "contact-delete" || name == "note-remove") {
            const bool contacts = name == "contact-delete";
            const std::size_t data = Find(starting, contacts ? "pelmosee" : "pelmotnf")->bytes.size();
            const std::size_t work = data - (contacts ? 890 : 550);
            cases.push_back({&p, 1});  // the work file fills the disk part-way
            // The work file fits; the copy for the previous generation does not.
            cases.push_back({&p, Pages(work) + Pages(data) - 1});
        }
    }

    int failures = 0;
    for (const Case& c : cases) {
        const Snapshot before = StartingFilesFor(*c.path, starting, dir);
        RestoreSnapshot(dir, before);
        FillDisk(dir);
        if (c.freePages > 0) FreePages(dir, c.freePages);
        const Outcome outcome = RunToEnd(dir, c.path->run);
        const Snapshot after = WithoutFiller(TakeSnapshot(dir));
        std::string problem;
        if (outcome.ok) problem = "reported success on a full disk";
        else if (outcome.message.empty()) problem = "failed without a message";
        else if (after != before) {
            for (const auto& [name, state] : after)
                if (Find(before, name) != state) problem += " " + name + (before.contains(name) ? " changed" : " left behind");
            for (const auto& [name, state] : before)
                if (!after.contains(name)) problem += " " + name + " gone";
        }
        std::string label = c.path->name;
        if (c.freePages > 0) label += " (" + std::to_string(c.freePages) + " page" + (c.freePages > 1 ? "s" : "") + " free)";
        if (problem.empty()) {
            std::printf("fulldisk %-38s ok: \"%s\"\n", label.c_str(), outcome.message.c_str());
        } else {
            std::printf("fulldisk %-38s FAIL:%s%s\n", label.c_str(), problem[0] == ' ' ? "" : " ", problem.c_str());
            ++failures;
        }
    }
    ::umount(mountPoint.c_str());
    fs::remove(mountPoint);
    std::printf("fulldisk: %zu cases, %d failed\n", cases.size(), failures);
    return failures == 0 ? 0 : 1;
}
