#pragma once
// Dialog 1201, "Expanded Contact Details": the nine texts of contactDetails,
// refilled whenever the contacts list's selection moves. Its fields can be
// selected and copied; nothing typed into them is kept.

#include "contacts/gui/AContactShowBase.h"

namespace vantory {

class AContactShow final : public AContactShowBase {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AContactShow)

public:
    static constexpr int kResourceId = 1201;
    static constexpr int kTipsButton = 101;

    explicit AContactShow(QWidget* parent = nullptr);

    // The fields show contactDetails.
    void RefreshFields() override;
    void CloseDialog() override;

protected:
    void ButtonPressed(int id) override;
};

}  // namespace vantory
