#include "resources/Resources.h"

#include <QtGlobal>

static void RegisterBitmaps() { Q_INIT_RESOURCE(bitmaps); }

namespace vantory {

void EnsureBitmapResources() {
    static const bool registered = (RegisterBitmaps(), true);
    (void)registered;
}

}  // namespace vantory
