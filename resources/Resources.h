#pragma once
// The bundled pictures live in a static library, whose resource registration
// the linker would drop unless something calls for it: every user of
// ":/bitmaps/..." or ":/icons/..." calls this first (cheap after the first call).

namespace vantory {

void EnsureBitmapResources();

}  // namespace vantory
