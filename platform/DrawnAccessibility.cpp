/*
 * Answers accessibility questions for a widget that paints its content, using integer keys
 * supplied by a DrawnItemSource. The constructor puts the widget in a registry and installs a
 * factory. When Qt asks for the widget's interface, the factory finds it there and returns one
 * that lists real child widgets before drawn items. Item interfaces are made on demand, entered in
 * Qt's cache and remembered by key. They hold only the owner and the key, so each answer comes
 * from the source's present state. Change notices drop keys the source does not list, then send an
 * event on the item's interface.
 */
#include "platform/DrawnAccessibility.h"

#include "platform/AccessibleEvents.h"

#include <QAccessibleWidget>
#include <algorithm>

namespace vantory::platform {
namespace {

// Maps a widget's address to its DrawnAccessibility without owning either. The destructor removes
// the entry, so a lookup does not find a dead object.
std::map<const QObject*, DrawnAccessibility*>& Registry() {
    static std::map<const QObject*, DrawnAccessibility*> registry;
    return registry;
}

// A drawn item: no object of its own, everything asked of the source.
class DrawnItem final : public QAccessibleInterface {
public:
    DrawnItem(DrawnAccessibility& owner, int key) : owner_(owner), key_(key) {}

    // The interface stays cached when its slot empties. It then reports itself invalid, and
    // becomes valid again if the source lists the key once more.
    bool isValid() const override { return owner_.HasKey(key_); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return owner_.Widget().window()->windowHandle(); }
    QAccessibleInterface* parent() const override {
        const int p = owner_.Source().Parent(key_);
        return p == 0 ? owner_.Window() : owner_.Item(p);
    }
    int childCount() const override { return static_cast<int>(owner_.Source().Children(key_).size()); }
    QAccessibleInterface* child(int index) const override {
        const std::vector<int> keys = owner_.Source().Children(key_);
        if (index < 0 || index >= static_cast<int>(keys.size())) return nullptr;
        return owner_.Item(keys[static_cast<std::size_t>(index)]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    // Climbs from the focus item to the ancestor directly below this one. With parents 7 -> 5 -> 2
    // -> 0 and focus on 7, item 2 steps from 7 to 5 and returns 5. The focus item itself gets
    // null, since the climb starts at it and runs up to 0.
    QAccessibleInterface* focusChild() const override {
        const int focus = owner_.Source().FocusItem();
        if (focus == 0 || !owner_.Widget().hasFocus()) return nullptr;
        for (int k = focus; k != 0; k = owner_.Source().Parent(k))
            if (owner_.Source().Parent(k) == key_) return owner_.Item(k);
        return nullptr;
    }
    QString text(QAccessible::Text t) const override {
        if (!isValid()) return {};
        const DrawnItemFace face = owner_.Source().Face(key_);
        if (t == QAccessible::Name) return face.name;
        if (t == QAccessible::Description) return face.description;
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid()) return {};
        const QRect r = owner_.Source().Face(key_).rect;
        return {owner_.Widget().mapToGlobal(r.topLeft()), r.size()};
    }
    QAccessible::Role role() const override { return owner_.Source().Face(key_).role; }
    QAccessible::State state() const override {
        QAccessible::State s;
        // A key the source no longer lists gets only the invalid flag; its face is not asked for.
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        s.invisible = !owner_.Widget().isVisible();
        s.focusable = owner_.Source().Face(key_).focusable;
        // The source names a focus item even while the window lacks the keyboard focus, so both
        // are checked.
        s.focused = s.focusable && owner_.Widget().hasFocus() && owner_.Source().FocusItem() == key_;
        s.selectable = s.focusable;
        s.selected = s.focused;
        return s;
    }

private:
    DrawnAccessibility& owner_;
    int key_;
};

// Position of `child` in `keys`: for keys {4, 7, 9} and the interface of 7 it is 1. An interface
// this owner did not make has key -1 and gives -1.
int IndexIn(const DrawnAccessibility& owner, const std::vector<int>& keys, const QAccessibleInterface* child) {
    const int key = owner.KeyOf(child);
    const auto at = std::find(keys.begin(), keys.end(), key);
    return key < 0 || at == keys.end() ? -1 : static_cast<int>(at - keys.begin());
}

// The first of `keys` whose rectangle holds the screen point.
QAccessibleInterface* ItemAt(DrawnAccessibility& owner, const std::vector<int>& keys, int x, int y) {
    // Faces are in window coordinates, so the screen point is converted once before the
    // comparison.
    const QPoint local = owner.Widget().mapFromGlobal(QPoint(x, y));
    for (const int key : keys)
        if (owner.Source().Face(key).rect.contains(local)) return owner.Item(key);
    return nullptr;
}

int DrawnItem::indexOfChild(const QAccessibleInterface* child) const {
    return IndexIn(owner_, owner_.Source().Children(key_), child);
}

QAccessibleInterface* DrawnItem::childAt(int x, int y) const {
    return ItemAt(owner_, owner_.Source().Children(key_), x, y);
}

// The window: its child widgets as Qt knows them, then the drawn items.
class DrawnWindow final : public QAccessibleWidget {
public:
    DrawnWindow(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    int childCount() const override { return QAccessibleWidget::childCount() + static_cast<int>(Drawn().size()); }
    QAccessibleInterface* child(int index) const override {
        const int widgets = QAccessibleWidget::childCount();
        // Negative indexes also go to the base class, so the subtraction below cannot go under
        // zero. With 2 widgets and keys {5, 6, 8}, index 3 becomes 1 and gives item 6; index 5
        // becomes 3 and gives null.
        if (index < widgets) return QAccessibleWidget::child(index);
        const std::vector<int> keys = Drawn();
        const auto i = static_cast<std::size_t>(index - widgets);
        // An index in range implies an owner, because Drawn() is empty without one.
        return i < keys.size() ? Owner()->Item(keys[i]) : nullptr;
    }
    // The inverse of child(): drawn positions are shifted by the number of child widgets, so the
    // two must change together.
    int indexOfChild(const QAccessibleInterface* child) const override {
        const int widget = QAccessibleWidget::indexOfChild(child);
        if (widget >= 0 || !Owner()) return widget;
        const int drawn = IndexIn(*Owner(), Drawn(), child);
        return drawn < 0 ? -1 : QAccessibleWidget::childCount() + drawn;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        // Drawn items are tried before child widgets, so an item wins where both cover the point.
        if (Owner())
            if (QAccessibleInterface* item = ItemAt(*Owner(), Drawn(), x, y)) return item;
        return QAccessibleWidget::childAt(x, y);
    }
    QAccessibleInterface* focusChild() const override {
        DrawnAccessibility* owner = Owner();
        if (owner && widget()->hasFocus()) {
            // Climbs to the top-level ancestor of the focus item, as the window may name only a
            // direct child: 7 -> 5 -> 2 -> 0 gives 2. If that key is no longer listed, the base
            // class answers.
            int k = owner->Source().FocusItem();
            while (k != 0 && owner->Source().Parent(k) != 0) k = owner->Source().Parent(k);
            if (k != 0 && owner->HasKey(k)) return owner->Item(k);
        }
        return QAccessibleWidget::focusChild();
    }

private:
    // Looked up at each question, not stored: once the DrawnAccessibility is gone this is null,
    // and the window answers with its child widgets alone.
    DrawnAccessibility* Owner() const { return DrawnAccessibility::Of(object()); }
    std::vector<int> Drawn() const { return Owner() ? Owner()->Source().Children(0) : std::vector<int>{}; }
};

// Null for an unregistered object lets Qt go on to its other factories. Qt caches what it gets, so
// a DrawnAccessibility must exist before its widget's interface is first asked for.
QAccessibleInterface* DrawnFactory(const QString&, QObject* object) {
    DrawnAccessibility* drawn = DrawnAccessibility::Of(object);
    return drawn ? new DrawnWindow(&drawn->Widget(), drawn->Role()) : nullptr;
}

}  // namespace

DrawnAccessibility::DrawnAccessibility(QWidget& window, const DrawnItemSource& source, QAccessible::Role role)
    : window_(window), source_(source), role_(role) {
    Registry()[&window_] = this;
    // Each instance may do this, since Qt keeps a factory only once.
    QAccessible::installFactory(&DrawnFactory);
}

// The items belong to Qt's interface cache once registered; at the program's
// end the cache may already have deleted them.
DrawnAccessibility::~DrawnAccessibility() {
    Registry().erase(&window_);
    for (const auto& [key, item] : items_) {
        const QAccessible::Id id = ids_[key];
        // Only addresses are compared, so an item the cache has already deleted is neither touched
        // nor deleted twice.
        if (QAccessible::accessibleInterface(id) == item) QAccessible::deleteAccessibleInterface(id);
    }
}

DrawnAccessibility* DrawnAccessibility::Of(const QObject* widget) {
    const auto at = Registry().find(widget);
    return at == Registry().end() ? nullptr : at->second;
}

// A key counts only if its parent lists it, and so on up to 0. Key 12 under 3 needs 12 in
// Children(3) and 3 in Children(0). The source must therefore accept Parent() for keys it no
// longer shows, and its parent chains must end at 0.
bool DrawnAccessibility::HasKey(int key) const {
    if (key == 0) return true;
    if (key < 0) return false;
    const int parent = source_.Parent(key);
    const std::vector<int> siblings = source_.Children(parent);
    return std::find(siblings.begin(), siblings.end(), key) != siblings.end() && HasKey(parent);
}

// Does not check that the key is shown; callers that need this ask HasKey first.
QAccessibleInterface* DrawnAccessibility::Item(int key) {
    if (key == 0) return Window();
    const auto at = items_.find(key);
    if (at != items_.end()) return at->second;
    QAccessibleInterface* item = source_.MakeItem(*this, key);
    if (!item) item = new DrawnItem(*this, key);
    // Both maps get their entry together, because the destructor looks up the id of each item.
    // They do not own the interface: registering gives it to Qt's cache.
    items_[key] = item;
    ids_[key] = QAccessible::registerAccessibleInterface(item);
    return item;
}

// Searches by address without using the pointer. The window's own interface is not among the items
// and also gives -1.
int DrawnAccessibility::KeyOf(const QAccessibleInterface* item) const {
    for (const auto& [key, made] : items_)
        if (made == item) return key;
    return -1;
}

QAccessibleInterface* DrawnAccessibility::Window() const { return QAccessible::queryAccessibleInterface(&window_); }

void DrawnAccessibility::FocusMoved() {
    const int focus = source_.FocusItem();
    if (focus == 0 || !window_.hasFocus() || !HasKey(focus)) return;
    QAccessibleEvent event(Item(focus), QAccessible::Focus);
    Announce(event);
}

void DrawnAccessibility::NamesChanged(const std::vector<int>& keys) { Tell(keys, QAccessible::NameChanged); }
void DrawnAccessibility::ItemsAdded(const std::vector<int>& keys) { Tell(keys, QAccessible::ObjectCreated); }
void DrawnAccessibility::ItemsRemoved(const std::vector<int>& keys) { Tell(keys, QAccessible::ObjectDestroyed); }

void DrawnAccessibility::Tell(const std::vector<int>& keys, QAccessible::Event type) {
    for (const int key : keys) {
        // Unlisted keys are skipped silently. This is why additions are told after the source has
        // changed and removals before it: in the other order no event would go out.
        if (!HasKey(key)) continue;
        QAccessibleEvent event(Item(key), type);
        Announce(event);
    }
}

}  // namespace vantory::platform
