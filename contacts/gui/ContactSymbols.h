#pragma once
// The ten category symbols of the contacts list and the add/amend dialog's
// legend: icons 21 to 30, 16 x 16, image k-1 for category k and image 9 for
// category 0 (see CategoryImage).

#include <QPixmap>
#include <array>
#include <functional>
#include <optional>

namespace vantory {

using ContactSymbols = std::array<QPixmap, 10>;

// Loads icon resource n for image n - 21; the window's tests hand in their own.
using IconLoader = std::function<QPixmap(int iconResource)>;
QPixmap LoadIconResource(int iconResource);

// The ten images, or nullopt when one of them cannot be had (the list is then
// not made).
std::optional<ContactSymbols> LoadContactSymbols(const IconLoader& load);

}  // namespace vantory
