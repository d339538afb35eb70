/*
 * Paints a cell in two layers: the style's item panel, then the pixmap of the decoration role,
 * placed by hand. A cell without a pixmap shows the panel alone.
 */
#include "contacts/gui/CategorySymbolDelegate.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>

namespace vantory {

void CategorySymbolDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const {
    QStyleOptionViewItem panel = option;
    initStyleOption(&panel, index);
    // initStyleOption took the icon from the model; it is removed here so that the style has no
    // decoration to handle.
    panel.icon = QIcon();
    panel.features &= ~QStyleOptionViewItem::HasDecoration;
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &panel, painter, widget);
    const QPixmap symbol = index.data(Qt::DecorationRole).value<QPixmap>();
    if (symbol.isNull()) return;
    // Centred in height: a 16-pixel symbol in a 20-pixel row starts 2 pixels down.
    const int top = option.rect.top() + (option.rect.height() - symbol.height()) / 2;
    painter->drawPixmap(option.rect.left() + 1, top, symbol);
}

}  // namespace vantory
