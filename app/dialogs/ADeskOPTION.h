#pragma once
// The Options dialog (dialog 890): the Director palette's columns and
// buttons and the favourite windows. Its set-up shows the options file's
// choices (or, when the file is missing or short, those it last read);
// "Update All" (1) stores the ticks and closes, "Cancel" (2) and Escape close
// without writing. The rules are app/core/OptionsDialogRules.h.

#include "app/core/OptionsDialogRules.h"
#include "base/gui/ResourceDialog.h"

namespace vantory {

class ADeskOPTION final : public ResourceDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ADeskOPTION)

public:
    explicit ADeskOPTION(QWidget* parent = nullptr);

    static constexpr int kResourceId = 890;

    // What the controls show now.
    OptionsDialogTicks Ticks() const;

protected:
    void ButtonPressed(int id) override;

private:
    void ShowTicks(const OptionsDialogTicks& ticks);
    void UpdateAll();
};

}  // namespace vantory
