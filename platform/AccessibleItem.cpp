/*
 * Answers a screen reader's questions about parts of a painted window by index: an item holds no
 * text or place of its own and asks its source each time. child() makes items on demand and stores
 * in said_ what each one said; RefreshItems compares that record with the present answers, sends
 * what differs and stores the new answers. The notify functions at the end send only when a log or
 * an assistive client is there to take the event.
 */
#include "platform/AccessibleItem.h"

#include "platform/AccessibleEvents.h"

#include <QAccessibleEvent>

namespace vantory::platform {

QAccessible::State AccessibleItemSource::ItemState(int) const { return {}; }

AccessibleItem::AccessibleItem(QAccessibleInterface* parent, QWidget* widget, const AccessibleItemSource* source,
                               int index)
    : parent_(parent), widget_(widget), source_(source), index_(index) {}

// The text, rect, role and state answers test this before they use source_, which is not tested
// itself and so must be set.
bool AccessibleItem::isValid() const { return widget_ && parent_ && parent_->isValid(); }

QWindow* AccessibleItem::window() const { return parent_ ? parent_->window() : nullptr; }

QString AccessibleItem::text(QAccessible::Text t) const { return isValid() ? source_->ItemText(index_, t) : QString(); }

// Only the corner is mapped. With the widget at (100, 50) on screen, a local rectangle at (10, 20)
// becomes one at (110, 70) of the same size.
QRect AccessibleItem::rect() const {
    if (!isValid()) return {};
    const QRect local = source_->ItemRect(index_);
    return QRect(widget_->mapToGlobal(local.topLeft()), local.size());
}

QAccessible::Role AccessibleItem::role() const {
    return isValid() ? source_->ItemRole(index_) : QAccessible::NoRole;
}

QAccessible::State AccessibleItem::state() const {
    if (!isValid()) return {};
    QAccessible::State s = source_->ItemState(index_);
    if (!widget_->isVisible()) s.invisible = true;
    return s;
}

QAccessibleInterface* AccessibleItems::Made(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= ids_.size()) return nullptr;
    const QAccessible::Id id = ids_[static_cast<std::size_t>(index)];
    // Id 0 marks an index whose item has not been made; At() fills the gaps with it when it grows
    // the list.
    return id ? QAccessible::accessibleInterface(id) : nullptr;
}

int AccessibleItems::IndexOf(const QAccessibleInterface* item) const {
    for (std::size_t i = 0; i < ids_.size(); ++i)
        if (ids_[i] && QAccessible::accessibleInterface(ids_[i]) == item) return static_cast<int>(i);
    return -1;
}

// Deleting by id also destroys the interface, so pointers handed out earlier are dead after this.
void AccessibleItems::Clear() {
    for (const QAccessible::Id id : ids_)
        if (id) QAccessible::deleteAccessibleInterface(id);
    ids_.clear();
}

DrawnWindowAccessible::DrawnWindowAccessible(QWidget* widget, QAccessible::Role role)
    : QAccessibleWidget(widget, role) {}

QAccessibleInterface* DrawnWindowAccessible::MakeItem(int index) {
    return new AccessibleItem(this, widget(), this, index);
}

QAccessibleInterface* DrawnWindowAccessible::child(int index) const {
    if (index < 0 || index >= ItemCount()) return nullptr;
    auto* self = const_cast<DrawnWindowAccessible*>(this);
    // An item that exists is returned without touching said_; refreshing the record here would
    // hide a change that RefreshItems has yet to send.
    if (QAccessibleInterface* made = items_.Made(index)) return made;
    QAccessibleInterface* item = items_.At(index, [self, index] { return self->MakeItem(index); });
    // A reader that asks learns what the item says now; changes count from here.
    if (said_.size() <= static_cast<std::size_t>(index)) said_.resize(static_cast<std::size_t>(index) + 1);
    said_[static_cast<std::size_t>(index)] = SaidNow(item);
    return item;
}

DrawnWindowAccessible::Said DrawnWindowAccessible::SaidNow(QAccessibleInterface* item) const {
    return {item->text(QAccessible::Name), item->text(QAccessible::Description),
            static_cast<bool>(item->state().invisible), true};
}

int DrawnWindowAccessible::indexOfChild(const QAccessibleInterface* child) const { return items_.IndexOf(child); }

QAccessibleInterface* DrawnWindowAccessible::childAt(int x, int y) const {
    for (int i = 0; i < ItemCount(); ++i)
        if (QAccessibleInterface* item = child(i); !item->state().invisible && item->rect().contains(x, y))
            return item;
    return nullptr;
}

void DrawnWindowAccessible::RefreshItems(int first, int count) {
    if (said_.size() < static_cast<std::size_t>(first + count)) said_.resize(static_cast<std::size_t>(first + count));
    for (int i = first; i < first + count; ++i) {
        // For a new item child() has just recorded these same answers, so the comparisons below
        // find no difference and nothing is sent.
        QAccessibleInterface* item = child(i);
        // Null comes back for an index at or past ItemCount(), so a range that reaches too far is
        // harmless here.
        if (!item) continue;
        Said& said = said_[static_cast<std::size_t>(i)];
        const Said now = SaidNow(item);
        if (now.name != said.name) NotifyAccessible(item, QAccessible::NameChanged);
        if (now.description != said.description) NotifyAccessible(item, QAccessible::DescriptionChanged);
        if (now.invisible != said.invisible) {
            // The event carries the flags that changed, not their new values, so invisible is set
            // both when an item disappears and when it comes back.
            QAccessible::State changed;
            changed.invisible = true;
            NotifyAccessibleState(item, changed);
        }
        // Stored even when nobody listens, so a reader that starts later is not sent old changes.
        said = now;
    }
}

namespace {

// The test log counts as a listener: offscreen, Qt never switches accessibility on.
bool Listened() { return AccessibleEventLog::Current() || QAccessible::isActive(); }

void Send(QAccessibleEvent& event) { Announce(event); }

}  // namespace

void NotifyAccessible(QAccessibleInterface* item, QAccessible::Event type) {
    if (!item || !Listened()) return;
    QAccessibleEvent event(item, type);
    Send(event);
}

void NotifyAccessibleState(QAccessibleInterface* item, QAccessible::State changed) {
    if (!item || !Listened()) return;
    QAccessibleStateChangeEvent event(item, changed);
    Send(event);
}

void NotifyAccessibleEvent(QAccessibleEvent& event) {
    if (Listened()) Send(event);
}

// The query may create the interface, so the listener test comes first.
QAccessibleInterface* ActiveAccessible(QWidget* widget) {
    return widget && Listened() ? QAccessible::queryAccessibleInterface(widget) : nullptr;
}

}  // namespace vantory::platform
