#include "tools/bitmaps/WindowPictures.h"

namespace vantory::bitmaps {

bool WritePuzzlePictures(const QDir& /*root*/, std::vector<QString>& /*written*/) { return true; }

}  // namespace vantory::bitmaps
