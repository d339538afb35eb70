#pragma once
// Nearest base of the contacts window; adds nothing of its own.

#include "base/gui/TBaseContactB.h"

namespace vantory {

class TBaseContact : public TBaseContactB {
public:
    explicit TBaseContact(QWidget* parent = nullptr) : TBaseContactB(parent) {}
};

}  // namespace vantory
