/*
 * Compares the texts of two register slots through sort keys built in the constructor, and falls
 * back to comparing the texts themselves where a key is missing. The keys are a snapshot: after a
 * text in the register changes, a new object is needed for the order to follow.
 */
#include "contacts/gui/ContactCollation.h"

#include "contacts/gui/ContactText.h"

namespace vantory {
namespace {

QString Folded(const std::string& bytes) { return ShownText(bytes).toCaseFolded(); }

}  // namespace

QLocale ContactCollation::CollationLocale(const QLocale& locale) {
    return locale.language() == QLocale::C ? QLocale(QLocale::English, QLocale::UnitedStates) : locale;
}

ContactCollation::ContactCollation(const ContactRegister& reg, const std::vector<int>& lines, ContactField column)
    : reg_(reg), collator_(CollationLocale(QLocale())), column_(column) {
    // Set before any key is made, since the keys are built with the collator's settings at that
    // moment.
    collator_.setCaseSensitivity(Qt::CaseInsensitive);
    const auto build = [&](ContactField field, std::vector<std::optional<QCollatorSortKey>>& keys) {
        keys.assign(static_cast<std::size_t>(ContactRegister::kSlotCount), std::nullopt);
        for (int slot : lines) {
            if (slot < 0 || slot >= ContactRegister::kSlotCount) continue;
            keys[static_cast<std::size_t>(slot)] =
                collator_.sortKey(Folded(reg_.Slot(slot).texts[field]));
        }
    };
    build(column, columnKeys_);
    // When the list is sorted by person, columnKeys_ already holds these keys and KeysOf finds
    // them there first, so personKeys_ stays empty.
    if (column != ContactField::Person) build(ContactField::Person, personKeys_);
}

const std::vector<std::optional<QCollatorSortKey>>* ContactCollation::KeysOf(ContactField field) const {
    if (field == column_) return &columnKeys_;
    if (field == ContactField::Person) return &personKeys_;
    return nullptr;
}

int ContactCollation::Compare(ContactField field, int slotA, int slotB) const {
    if (const auto* keys = KeysOf(field)) {
        const auto& a = (*keys)[static_cast<std::size_t>(slotA)];
        const auto& b = (*keys)[static_cast<std::size_t>(slotB)];
        // Both keys are needed. A slot that was not among the lines has none, and the pair is then
        // compared below with the same folding and collator.
        if (a && b) return a->compare(*b);
    }
    return collator_.compare(Folded(reg_.Slot(slotA).texts[field]),
                             Folded(reg_.Slot(slotB).texts[field]));
}

}  // namespace vantory
