/*
 * Runs the dialog that collects the export options: the constructor sets the ticks from a default
 * ExportOptions, and button 1 reads every control into options_ before the dialog is accepted.
 * Until then Options() gives plain defaults, so Confirmed() has to be asked first.
 */
#include "contacts/gui/AExportOPTION.h"

#include "contacts/gui/ContactText.h"
#include "platform/HelpViewer.h"

namespace vantory {

AExportOPTION::AExportOPTION(QWidget* parent) : ResourceDialog(DialogResourceOf(kResourceId), parent) {
    // Taking the ticks from the struct keeps its member initialisers the one place where these
    // defaults are set.
    const ExportOptions defaults;
    SetTicked(kPad, defaults.pad);
    SetTicked(kTabAfterItem, defaults.tabAfterItem);
    SetTicked(kNewLine, defaults.newLine);
    SetTicked(kDescribe, defaults.describe);
    SetTicked(kTabAfterLabel, defaults.tabAfterLabel);
}

ExportOptions AExportOPTION::ReadOptions() const {
    ExportOptions o;
    o.pad = IsTicked(kPad);
    o.tabAfterItem = IsTicked(kTabAfterItem);
    o.newLine = IsTicked(kNewLine);
    o.describe = IsTicked(kDescribe);
    o.tabAfterLabel = IsTicked(kTabAfterLabel);
    // The first character alone decides: "3" gives 3, "12" gives 1, an empty edit gives 0.
    for (int f = 0; f < kContactFieldCount; ++f)
        o.order[static_cast<std::size_t>(f)] = OrderNumberFromText(StoredText(EditText(kFirstOrderEdit + f)));
    // Converted first, so a character outside ASCII is its own byte, not the
    // first byte of its UTF-8 form.
    o.separator = SeparatorFromText(StoredText(EditText(kSeparatorEdit)));
    return o;
}

void AExportOPTION::ButtonPressed(int id) {
    switch (id) {
    case 1:
        options_ = ReadOptions();
        confirmed_ = true;
        accept();
        break;
    case kHelpButton:
        platform::HelpViewer::ShowContext(this, platform::HelpViewer::kHelpFileName, 1004);
        break;
    default:
        ResourceDialog::ButtonPressed(id);
    }
}

}  // namespace vantory
