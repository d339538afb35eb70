/*
 * Presents the contact lines to a Qt view as a flat table. A cell is looked up in two steps, from
 * row to register slot through lines_ and from slot to text through reg_, so a repaint shows the
 * register as it stands. The methods that change the lines wrap each change in the signals Qt
 * expects; a change made to the lines directly would not reach the view.
 */
#include "contacts/gui/ContactListModel.h"

#include "contacts/core/ContactColumns.h"
#include "contacts/gui/ContactText.h"

#include <QColor>

namespace vantory {

// Only references are kept, so the register, the lines and the symbols must outlive the model.
ContactListModel::ContactListModel(const ContactRegister& reg, ContactLines& lines, const ContactSymbols& symbols,
                                   QObject* parent)
    : QAbstractTableModel(parent), reg_(reg), lines_(lines), symbols_(symbols) {}

// A valid parent means a cell, and cells have no children in a table.
int ContactListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : lines_.Count(); }

int ContactListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kContactFieldCount;
}

QVariant ContactListModel::data(const QModelIndex& index, int role) const {
    const int slot = lines_.SlotAt(index.row());
    // A row without a line or a column out of range yields an empty value before the register is
    // touched.
    if (slot == ContactLines::kNoLine || index.column() < 0 || index.column() >= kContactFieldCount) return {};
    const ContactTexts& texts = reg_.Slot(slot).texts;
    switch (role) {
    case Qt::DisplayRole:
        // Column 0 shows the symbol; its one-character text would not fit beside it.
        if (index.column() == 0) return {};
        return ShownText(texts[static_cast<ContactField>(index.column())]);
    case Qt::AccessibleTextRole:
        // What a screen reader says for the symbol: the digit it shows (an
        // empty or other category shows the 0).
        if (index.column() != 0) return {};
        // Images count from 0 and digits from 1, with 0 last: image 0 gives "1", image 8 gives "9"
        // and image 9 gives "0".
        return QString::number((CategoryImage(categoryNumber(texts.category)) + 1) % 10);
    case Qt::DecorationRole:
        if (index.column() != 0) return {};
        return symbols_[static_cast<std::size_t>(CategoryImage(categoryNumber(texts.category)))];
    default:
        return {};
    }
}

QVariant ContactListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= kContactFieldCount)
        return {};
    const std::string_view title = kContactColumns[static_cast<std::size_t>(section)].title;
    return QString::fromLatin1(title.data(), static_cast<qsizetype>(title.size()));
}

Qt::ItemFlags ContactListModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

void ContactListModel::ShowSlots(std::int32_t count) {
    // The whole set of lines may change, so the view is told to drop what it knows and read
    // everything again.
    beginResetModel();
    lines_.ShowSlots(count);
    endResetModel();
}

void ContactListModel::Append(int slot) {
    // The new row's number is the count before the append, as both first and last row: with 5
    // lines, row 5 is inserted.
    beginInsertRows(QModelIndex(), lines_.Count(), lines_.Count());
    lines_.Append(slot);
    endInsertRows();
}

void ContactListModel::Sort(const SlotTextComparison& texts) {
    // The two signals bracket the reordering, so that the view can prepare for it and then lay its
    // rows out afresh.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    lines_.Sort(texts);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void ContactListModel::HeadingClicked(int column, const SlotTextComparison& texts) {
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    lines_.HeadingClicked(column, texts);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void ContactListModel::LineChanged(int position) {
    if (position < 0 || position >= lines_.Count()) return;
    // The whole row is reported, since an amended contact may differ in any column. The line keeps
    // its position; sorting is a separate call.
    emit dataChanged(index(position, 0), index(position, kContactFieldCount - 1));
}

}  // namespace vantory
