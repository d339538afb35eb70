/*
 * Registers the bundled pictures on first use and builds their paths, so asking for a path also
 * makes it loadable.
 */
#include "resources/Resources.h"

#include <QtGlobal>

// Stands outside the namespace because Q_INIT_RESOURCE cannot be used inside one.
static void RegisterBitmaps() { Q_INIT_RESOURCE(bitmaps); }

namespace vantory {

void EnsureBitmapResources() {
    static const bool registered = (RegisterBitmaps(), true);
    (void)registered;
}

QString BitmapPath(int id) {
    EnsureBitmapResources();
    return QStringLiteral(":/bitmaps/%1.png").arg(id);
}

QString IconPath(int id) {
    EnsureBitmapResources();
    return QStringLiteral(":/icons/%1.png").arg(id);
}

}  // namespace vantory
