#pragma once
// The contacts list's view. Qt puts its cursor on the first line when the
// view gains the focus with nothing current; the list shows a line as chosen
// only when the user chose it, so that cursor is taken away again. Letters
// typed into the list are handed to the window, which finds the line by its
// sort column (Qt's own search would look at the symbol column's text).

#include <QTreeView>

namespace vantory {

class ContactListView final : public QTreeView {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ContactListView)

public:
    using QTreeView::QTreeView;

    void keyboardSearch(const QString& search) override { emit typed(search); }

signals:
    void typed(const QString& text);

protected:
    void focusInEvent(QFocusEvent* event) override;
};

}  // namespace vantory
