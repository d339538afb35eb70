#pragma once
// Draws the list's first column: the category symbol one pixel in from the
// left, so the whole 16-pixel picture fits the 18-pixel column.

#include <QStyledItemDelegate>

namespace vantory {

class CategorySymbolDelegate final : public QStyledItemDelegate {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CategorySymbolDelegate)

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace vantory
