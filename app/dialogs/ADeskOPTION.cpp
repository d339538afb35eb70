#include "app/dialogs/ADeskOPTION.h"

#include "base/core/OptionsFile.h"
#include "base/core/SharedState.h"
#include "platform/MessageBox.h"

namespace vantory {
namespace {

// The dialog's own copy of the options block, kept from one opening to the
// next: a missing or short file shows what was last read (zeros at first).
OptionsBlock& DialogCopy() {
    static OptionsBlock copy;
    return copy;
}

}  // namespace

ADeskOPTION::ADeskOPTION(QWidget* parent) : ResourceDialog(DialogResourceOf(kResourceId), parent) {
    // Both groups hold a box named after the Calendar's button (and five
    // more alike): each box also says which group it belongs to.
    for (int id : kDirectorCheckIds)
        Control(id)->setAccessibleDescription(QStringLiteral("Include in Director Buttons"));
    for (int id : kFavouriteCheckIds)
        Control(id)->setAccessibleDescription(QStringLiteral("Favorites. Show only windows set in options"));
    if (auto block = ReadOptionsBlock()) DialogCopy() = *block;
    ShowTicks(TicksFromOptions(DialogCopy()));
}

void ADeskOPTION::ShowTicks(const OptionsDialogTicks& ticks) {
    for (int i = 0; i < kDirectorButtonUsedCount; ++i) SetTicked(kDirectorCheckIds[i], ticks.director[i]);
    for (int i = 0; i < kColumnChoiceCount; ++i) SetTicked(kColumnRadioIds[i], ticks.columns[i]);
    for (int i = 0; i < kFavouriteUsedCount; ++i) SetTicked(kFavouriteCheckIds[i], ticks.favourites[i]);
}

OptionsDialogTicks ADeskOPTION::Ticks() const {
    OptionsDialogTicks ticks;
    for (int i = 0; i < kDirectorButtonUsedCount; ++i) ticks.director[i] = IsTicked(kDirectorCheckIds[i]);
    for (int i = 0; i < kColumnChoiceCount; ++i) ticks.columns[i] = IsTicked(kColumnRadioIds[i]);
    for (int i = 0; i < kFavouriteUsedCount; ++i) ticks.favourites[i] = IsTicked(kFavouriteCheckIds[i]);
    return ticks;
}

void ADeskOPTION::ButtonPressed(int id) {
    if (id == 1)
        UpdateAll();
    else
        ResourceDialog::ButtonPressed(id);
}

void ADeskOPTION::UpdateAll() {
    const OptionsBlock chosen = ChoicesFromTicks(Ticks());
    State().directorColumns = chosen.directorColumns;
    // A missing or short file is left alone without a word; a block that
    // could not be stored is reported (the old one stands).
    if (SaveDirectorChoices(chosen) == IoStatus::WriteFailed) {
        platform::ShowMessage(this, QStringLiteral("The options could not be saved."),
                              QStringLiteral("Vantory Software"), platform::MessageIcon::Error);
    }
    accept();
}

}  // namespace vantory
