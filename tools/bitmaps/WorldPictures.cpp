#include "tools/bitmaps/WindowPictures.h"

namespace vantory::bitmaps {

bool WriteWorldPictures(const QDir& /*root*/, std::vector<QString>& /*written*/) { return true; }

}  // namespace vantory::bitmaps
