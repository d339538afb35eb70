/*
 * Loads the picture sets in the constructor and hands them out by flag value. The accessors return
 * references into this object, so they hold only while it lives.
 */
#include "calendar/gui/CalendarPictures.h"

#include "calendar/core/NoteFlag.h"
#include "resources/Resources.h"

namespace vantory {

CalendarPictures::CalendarPictures() {
    // Position i belongs to flag i + 1: i = 2 loads bitmaps 114, 138 and 143 for flag 3.
    for (int i = 0; i < 4; ++i) {
        const auto k = static_cast<std::size_t>(i);
        dots_[k] = platform::Picture::Load(BitmapPath(112 + i));
        flags_[k] = platform::Picture::Load(BitmapPath(136 + i));
        pennants_[k] = platform::Picture::Load(BitmapPath(141 + i));
    }
    mask_ = platform::Picture::Load(BitmapPath(145));
}

// none_ is never loaded; it stands in where flag - 1 would be no valid index.
const platform::Picture& CalendarPictures::Dot(std::int32_t flag) const {
    return ShowsFlag(flag) ? dots_[static_cast<std::size_t>(flag - 1)] : none_;
}

const platform::Picture& CalendarPictures::Flag(std::int32_t flag) const {
    return ShowsFlag(flag) ? flags_[static_cast<std::size_t>(flag - 1)] : none_;
}

const platform::Picture& CalendarPictures::Pennant(std::int32_t flag) const {
    return ShowsFlag(flag) ? pennants_[static_cast<std::size_t>(flag - 1)] : none_;
}

}  // namespace vantory
