/*
 * Splits a picture path and joins it again by the rules of the form it is written in. Both
 * directions ask IsWindowsFormPath, the split for the whole path and the join for the folder
 * alone.
 */
#include "puzzle/core/PicturePath.h"

#include <cctype>

namespace vantory {

bool IsWindowsFormPath(std::string_view path) {
    const bool drive = path.size() >= 2 && path[1] == ':' &&
                       std::isalpha(static_cast<unsigned char>(path[0])) != 0;
    const bool backslashOnly =
        path.find('\\') != std::string_view::npos && path.find('/') == std::string_view::npos;
    return drive || backslashOnly;
}

PicturePathParts SplitPicturePath(std::string_view path) {
    const bool windows = IsWindowsFormPath(path);
    // A drive path may also hold '/', so both separators count: "C:/PICS/SEA.BMP" is cut after
    // PICS.
    const std::size_t cut = windows ? path.find_last_of("\\/") : path.rfind('/');
    if (cut == std::string_view::npos) {
        // "D:SEA.BMP" names a file on a drive's current folder.
        if (windows && path.size() >= 2 && path[1] == ':')
            return {std::string(path.substr(0, 2)), std::string(path.substr(2))};
        return {{}, std::string(path)};
    }
    // A root keeps its separator, as a current directory of the root reads.
    const bool atRoot = cut == 0 || (windows && cut == 2 && path[1] == ':');
    // "D:\SEA.BMP" is cut at 2 and keeps "D:\", while "C:\PICS\SEA.BMP" gives "C:\PICS".
    const std::string_view folder = path.substr(0, atRoot ? cut + 1 : cut);
    return {std::string(folder), std::string(path.substr(cut + 1))};
}

std::string JoinPicturePath(std::string_view folder, std::string_view name) {
    std::string path(folder);
    if (IsWindowsFormPath(folder)) {
        // The length test also leaves a bare "D:" alone, so "D:" and "SEA.BMP" become "D:SEA.BMP"
        // again.
        if (folder.size() > 3) path += '\\';
    } else if (!folder.empty() && folder.back() != '/') {
        path += '/';
    }
    path += name;
    return path;
}

}  // namespace vantory
