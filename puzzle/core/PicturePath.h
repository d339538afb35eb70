#pragma once
// How the puzzle file's picture path is split into a folder and a file name
// and built again. Two forms meet here: paths of this platform ('/') and
// Windows paths ("C:\PICS", '\') that a record written on Windows may hold.

#include <string>
#include <string_view>

namespace vantory {

struct PicturePathParts {
    std::string folder;  // no trailing separator, except a root: "/", "D:\"
    std::string name;    // the file's name without the folder
    bool operator==(const PicturePathParts&) const = default;
};

// A drive ("C:...") or a backslash without any '/' marks a Windows path.
bool IsWindowsFormPath(std::string_view path);

// Splits at the last separator of the path's form. A bare name has an empty folder.
PicturePathParts SplitPicturePath(std::string_view path);

// Windows form: a backslash only when the folder is longer than 3 characters,
// so a drive root ("D:\") gets no second one. This platform: a '/' unless the
// folder already ends with one. An empty folder gives the bare name.
std::string JoinPicturePath(std::string_view folder, std::string_view name);

}  // namespace vantory
