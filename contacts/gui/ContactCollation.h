#pragma once
// The list's text comparison: the platform's locale-aware collation, case
// ignored. Under the C or POSIX locale, whose collation is code-point order
// (accented names after Z), English collation stands in. Keys for the sort column and for person are built once per sort
// (from case-folded texts, since the collator's own keys keep case in the C
// locale) and every comparison is then a key comparison.

#include "contacts/core/ContactRegister.h"
#include "contacts/core/SlotTextComparison.h"

#include <QCollator>
#include <QCollatorSortKey>
#include <QLocale>
#include <optional>
#include <vector>

namespace vantory {

class ContactCollation final : public SlotTextComparison {
public:
    // Keys of `column` and of person for the slots in `lines`.
    ContactCollation(const ContactRegister& reg, const std::vector<int>& lines, ContactField column);

    int Compare(ContactField field, int slotA, int slotB) const override;

    // The locale whose collation sorts the list, for the system's `locale`.
    static QLocale CollationLocale(const QLocale& locale);

private:
    const std::vector<std::optional<QCollatorSortKey>>* KeysOf(ContactField field) const;

    const ContactRegister& reg_;
    QCollator collator_;
    ContactField column_;
    std::vector<std::optional<QCollatorSortKey>> columnKeys_;  // by slot
    std::vector<std::optional<QCollatorSortKey>> personKeys_;
};

}  // namespace vantory
