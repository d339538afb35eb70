#pragma once
// Accessible items of drawn windows. A window that paints its own picture has
// no child widgets, so what a screen reader should find in it (a text, a city,
// a puzzle cell) is an item without an object: its owner interface answers
// for it by index. `AccessibleItems` creates each item once, when a screen
// reader first asks, and unregisters them with the owner.

#include <QAccessible>
#include <QAccessibleInterface>
#include <QAccessibleEvent>
#include <QAccessibleWidget>
#include <QRect>
#include <QString>
#include <QWidget>

#include <vector>

namespace vantory::platform {

// What an owner says about its items; rectangles are in the widget's own
// coordinates.
class AccessibleItemSource {
public:
    virtual QString ItemText(int index, QAccessible::Text text) const = 0;
    virtual QRect ItemRect(int index) const = 0;
    virtual QAccessible::Role ItemRole(int index) const = 0;
    virtual QAccessible::State ItemState(int index) const;

protected:
    ~AccessibleItemSource() = default;
};

class AccessibleItem : public QAccessibleInterface {
public:
    // `parent` is the interface the item is a child of; `widget` the window
    // whose coordinates the source's rectangles are in.
    AccessibleItem(QAccessibleInterface* parent, QWidget* widget, const AccessibleItemSource* source, int index);

    int Index() const { return index_; }

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return parent_; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;

private:
    QAccessibleInterface* parent_;
    QWidget* widget_;
    const AccessibleItemSource* source_;
    int index_;
};

// The items of one owner, made on first use. `Make` builds the item of an
// index (an AccessibleItem or a subclass); the owner's destructor ends them.
class AccessibleItems {
public:
    AccessibleItems() = default;
    AccessibleItems(const AccessibleItems&) = delete;
    AccessibleItems& operator=(const AccessibleItems&) = delete;
    ~AccessibleItems() { Clear(); }

    template <class Make>
    QAccessibleInterface* At(int index, Make make) {
        if (index < 0) return nullptr;
        if (static_cast<std::size_t>(index) >= ids_.size()) ids_.resize(static_cast<std::size_t>(index) + 1, 0);
        QAccessible::Id& id = ids_[static_cast<std::size_t>(index)];
        if (id == 0) id = QAccessible::registerAccessibleInterface(make());
        return QAccessible::accessibleInterface(id);
    }
    // The item of `index` if one was made.
    QAccessibleInterface* Made(int index) const;
    int IndexOf(const QAccessibleInterface* item) const;
    // Forgets every item (a board of another size has other cells).
    void Clear();

private:
    std::vector<QAccessible::Id> ids_;
};

// The interface of a drawn window whose children are items: the window
// answers ItemCount and the AccessibleItemSource questions, and calls
// RefreshItems after it drew, which tells what changed.
class DrawnWindowAccessible : public QAccessibleWidget, public AccessibleItemSource {
public:
    explicit DrawnWindowAccessible(QWidget* widget, QAccessible::Role role = QAccessible::Client);

    int childCount() const override { return ItemCount(); }
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

    // Sends the name, description and visibility changes of items
    // first .. first + count - 1 since the last call.
    void RefreshItems(int first, int count);

protected:
    virtual int ItemCount() const = 0;
    // A plain AccessibleItem unless the window makes a richer one (a table).
    virtual QAccessibleInterface* MakeItem(int index);

private:
    struct Said {
        QString name;
        QString description;
        bool invisible = false;
        bool known = false;  // what the item said when it was made or last told
    };
    Said SaidNow(QAccessibleInterface* item) const;
    mutable AccessibleItems items_;
    mutable std::vector<Said> said_;
};

// Gives every `Window` the interface `Interface` (built from the Window*);
// installs the factory once per program.
template <class Window, class Interface>
void InstallAccessibleFactory() {
    static const bool installed = [] {
        QAccessible::installFactory([](const QString&, QObject* object) -> QAccessibleInterface* {
            if (auto* window = dynamic_cast<Window*>(object)) return new Interface(window);
            return nullptr;
        });
        return true;
    }();
    (void)installed;
}

// Sends `type` for `item` when a screen reader listens (no interface is made
// otherwise).
void NotifyAccessible(QAccessibleInterface* item, QAccessible::Event type);
void NotifyAccessibleState(QAccessibleInterface* item, QAccessible::State changed);
void NotifyAccessibleEvent(QAccessibleEvent& event);
// The interface of `widget`, or null while no assistive technology listens.
QAccessibleInterface* ActiveAccessible(QWidget* widget);

}  // namespace vantory::platform
