#pragma once
// The pictures that belong to one window (flags, maps, sprites, the default
// puzzle picture) are drawn by a file of that window's own, so that each can
// grow without touching the button pictures. Each writer puts its files under
// `root` (bitmaps/N.png, or another name its window reads), appends every
// path it wrote to `written` (the bundle list), and returns false after
// printing what failed.

#include <QDir>
#include <QImage>
#include <QString>
#include <vector>

namespace vantory::bitmaps {

bool WriteCalendarPictures(const QDir& root, std::vector<QString>& written);
bool WriteWorldPictures(const QDir& root, std::vector<QString>& written);
bool WritePuzzlePictures(const QDir& root, std::vector<QString>& written);

// Saves `image` at `path` in the format its suffix names and records it.
bool SaveImage(const QImage& image, const QString& path, std::vector<QString>& written);

}  // namespace vantory::bitmaps
