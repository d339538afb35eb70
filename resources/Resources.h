#pragma once
// The bundled pictures live in a static library, whose resource registration
// the linker would drop unless something calls for it: every user of
// ":/bitmaps/..." or ":/icons/..." calls this first (cheap after the first
// call), or takes its path from BitmapPath / IconPath, which do.

#include <QString>

namespace vantory {

void EnsureBitmapResources();

// ":/bitmaps/<id>.png", button picture `id` (its command number).
QString BitmapPath(int id);
// ":/icons/<id>.png", icon resource `id`.
QString IconPath(int id);

}  // namespace vantory
