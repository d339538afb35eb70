#pragma once
// The contacts list's rows: row p is the line at position p, whose register
// slot supplies the texts when the view asks for them (nothing is copied).
// Column 0 carries the category symbol.

#include "contacts/core/ContactLines.h"
#include "contacts/core/ContactRegister.h"
#include "contacts/gui/ContactSymbols.h"

#include <QAbstractTableModel>

namespace vantory {

class ContactListModel final : public QAbstractTableModel {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ContactListModel)

public:
    ContactListModel(const ContactRegister& reg, ContactLines& lines, const ContactSymbols& symbols,
                     QObject* parent);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Changes to the lines, made through the model so the view follows.
    void ShowSlots(std::int32_t count);
    void Append(int slot);
    void Sort(const SlotTextComparison& texts);
    void HeadingClicked(int column, const SlotTextComparison& texts);
    // The line at `position` shows its slot anew (texts and symbol).
    void LineChanged(int position);

private:
    const ContactRegister& reg_;
    ContactLines& lines_;
    const ContactSymbols& symbols_;
};

}  // namespace vantory
