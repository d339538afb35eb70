#pragma once
// The reference main window: a plain QMainWindow with two tool bars of 20
// icon actions each over the reference picture, captioned kCaption.

#include "bench/reference/ReferencePicture.h"

#include <QMainWindow>

namespace vantory::reference {

class ReferenceWindow final : public QMainWindow {
    Q_DISABLE_COPY_MOVE(ReferenceWindow)

public:
    explicit ReferenceWindow(Mode mode);

    static constexpr int kActionsPerBar = 20;
    static constexpr const char* kCaption = "Vantory Reference Window";
};

}  // namespace vantory::reference
