#pragma once
// The calendar's pictures, loaded once per window: the year view's flag dots
// (112 to 115), the flags on white (136 to 139), their pennants on black
// (141 to 144) and the flag mask (145). Index by NoteFlag value 1..4.

#include "platform/Picture.h"

#include <array>
#include <cstdint>

namespace vantory {

class CalendarPictures final {
public:
    static constexpr int kFlagWidth = 25;
    static constexpr int kFlagHeight = 20;

    CalendarPictures();

    // Null pictures for values outside 1..4.
    const platform::Picture& Dot(std::int32_t flag) const;
    const platform::Picture& Flag(std::int32_t flag) const;
    const platform::Picture& Pennant(std::int32_t flag) const;
    const platform::Picture& Mask() const { return mask_; }

private:
    std::array<platform::Picture, 4> dots_, flags_, pennants_;
    platform::Picture mask_;
    platform::Picture none_;
};

}  // namespace vantory
