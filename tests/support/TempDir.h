#pragma once
#include <string>

namespace vantory::testing {

// A fresh empty directory made the working directory for the lifetime of the
// object; the previous working directory comes back and the directory is
// removed afterwards. The program keeps its data files in the working
// directory, so this is every file test's fixture.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }

private:
    std::string path_;
    std::string previous_;
};

}  // namespace vantory::testing
