// Commands 9 and 88: each dialog guarded by its flag in the shared state,
// which is cleared however the dialog ends.
#include "app/dialogs/ADeskOPTION.h"
#include "app/dialogs/AboutBox.h"
#include "app/dialogs/IntroBox.h"
#include "app/dialogs/OptionsDialog.h"
#include "base/core/SharedState.h"
#include "platform/OwnedDialog.h"

#include <cstdint>

namespace vantory {
namespace {

template <class Dialog>
bool RunGuarded(std::int32_t& flag, QWidget* owner) {
    if (flag != 0) return false;
    flag = kShowing;
    platform::GuardedDialog<Dialog> dialog(nullptr);
    dialog.Run(owner);
    flag = 0;
    return true;
}

}  // namespace

bool RunOptionsDialog(QWidget* owner) { return RunGuarded<ADeskOPTION>(State().optionsDialogOpen, owner); }

bool RunAboutBox(QWidget* owner) { return RunGuarded<IntroBox>(State().aboutBoxOpen, owner); }

}  // namespace vantory
