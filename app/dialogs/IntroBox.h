#pragma once
// The About box (dialog 900): the program's version line and a short text;
// "ok" or Escape ends it.

#include "base/gui/ResourceDialog.h"

namespace vantory {

class IntroBox final : public ResourceDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(IntroBox)

public:
    explicit IntroBox(QWidget* parent = nullptr) : ResourceDialog(DialogResourceOf(kResourceId), parent) {}

    static constexpr int kResourceId = 900;
};

}  // namespace vantory
