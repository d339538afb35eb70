// Commands 9 and 88: each dialog guarded by its flag in the shared state,
// which is cleared however the dialog ends.
#include "base/core/SharedState.h"
#include "app/dialogs/ADeskOPTION.h"
#include "app/dialogs/AboutBox.h"
#include "app/dialogs/IntroBox.h"
#include "app/dialogs/OptionsDialog.h"
#include "platform/OwnedDialog.h"

#include <QPointer>
#include <cstdint>

namespace vantory {
namespace {

template <class Dialog>
bool RunGuarded(std::int32_t& flag, QWidget* owner) {
    if (flag != 0) return false;
    flag = kShowing;
    // On the heap: the owner's window becomes its parent and may take it along.
    QPointer<Dialog> dialog = new Dialog(nullptr);
    platform::RunOwnedDialog(*dialog, owner);
    delete dialog.data();
    flag = 0;
    return true;
}

}  // namespace

bool RunOptionsDialog(QWidget* owner) { return RunGuarded<ADeskOPTION>(State().optionsDialogOpen, owner); }

bool RunAboutBox(QWidget* owner) { return RunGuarded<IntroBox>(State().aboutBoxOpen, owner); }

}  // namespace vantory
