#pragma once
// A one-line edit field of a resource dialog. Its validator refuses any
// change (typed, pasted, from an input method) that brings in a character
// the files cannot hold or, for a digits field, a non-digit; the length is
// held at the field's limit.

#include "base/gui/EditRules.h"

#include <QLineEdit>

namespace vantory {

class ResourceLineEdit final : public QLineEdit {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ResourceLineEdit)

public:
    ResourceLineEdit(const EditRules& rules, QWidget* parent);
};

}  // namespace vantory
