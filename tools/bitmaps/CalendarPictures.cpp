#include "tools/bitmaps/WindowPictures.h"

namespace vantory::bitmaps {

bool WriteCalendarPictures(const QDir& /*root*/, std::vector<QString>& /*written*/) { return true; }

}  // namespace vantory::bitmaps
