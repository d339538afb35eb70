#pragma once
// The main frame's caption: also the key by which a running copy is found.

#include <QString>

namespace vantory {

inline const QString kMainFrameCaption = QStringLiteral("VANTORY SOFTWARE - Desktop");

}  // namespace vantory
