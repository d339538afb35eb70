/*
 * Fills the array in index order through the loader passed in and stops at the first null pixmap,
 * so a caller never gets a partial set.
 */
#include "contacts/gui/ContactSymbols.h"

#include "resources/Resources.h"

namespace vantory {

QPixmap LoadIconResource(int iconResource) { return QPixmap(IconPath(iconResource)); }

std::optional<ContactSymbols> LoadContactSymbols(const IconLoader& load) {
    constexpr int kFirstIcon = 21;
    ContactSymbols symbols;
    for (std::size_t i = 0; i < symbols.size(); ++i) {
        symbols[i] = load(kFirstIcon + static_cast<int>(i));
        if (symbols[i].isNull()) return std::nullopt;
    }
    return symbols;
}

}  // namespace vantory
