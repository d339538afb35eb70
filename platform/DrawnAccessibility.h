#pragma once
// What a window draws, told to assistive technology. A drawn window is one
// widget to Qt; its months, days or panel texts exist only as pixels. Such a
// window keeps a DrawnAccessibility, which answers for the window (its child
// widgets first, then the drawn items) and for each drawn item, from a
// DrawnItemSource that the window implements over what it shows now.
//
// Items are keys (> 0); 0 is the window itself. A key stands for a slot (the
// third month box, day 12 of the month view) and keeps its interface while
// the window lives; what the slot shows is read afresh at every question.

#include <QAccessible>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>
#include <map>
#include <vector>

namespace vantory::platform {

struct DrawnItemFace {
    QAccessible::Role role = QAccessible::StaticText;
    QString name;
    QString description;
    QRect rect;  // in the window's coordinates
    bool focusable = false;
};

class DrawnAccessibility;

class DrawnItemSource {
public:
    virtual ~DrawnItemSource() = default;
    // The drawn items under `key` (0: the window's own), in reading order.
    virtual std::vector<int> Children(int key) const = 0;
    virtual int Parent(int key) const = 0;
    virtual DrawnItemFace Face(int key) const = 0;
    // The item that has the keyboard focus while the window has it; 0 none.
    virtual int FocusItem() const = 0;
    // An item that is more than its face (a table with cells) has an
    // interface of the source's own, made once for `key`; null: a plain item.
    virtual QAccessibleInterface* MakeItem(DrawnAccessibility& /*owner*/, int /*key*/) const { return nullptr; }
};

class DrawnAccessibility final {
public:
    // `window` answers with role `role`; both outlive this object.
    DrawnAccessibility(QWidget& window, const DrawnItemSource& source, QAccessible::Role role);
    ~DrawnAccessibility();
    DrawnAccessibility(const DrawnAccessibility&) = delete;
    DrawnAccessibility& operator=(const DrawnAccessibility&) = delete;

    // The one interface of item `key`, made at the first question.
    QAccessibleInterface* Item(int key);
    QAccessibleInterface* Window() const;

    // Tell listeners: the focus item moved (only while the window has the
    // keyboard focus); what these items say changed; these items came (tell
    // after the change) or are about to go (tell before it).
    void FocusMoved();
    void NamesChanged(const std::vector<int>& keys);
    void ItemsAdded(const std::vector<int>& keys);
    void ItemsRemoved(const std::vector<int>& keys);

    QWidget& Widget() const { return window_; }
    const DrawnItemSource& Source() const { return source_; }
    QAccessible::Role Role() const { return role_; }
    bool HasKey(int key) const;
    // The key of one of this window's item interfaces; -1 for any other.
    int KeyOf(const QAccessibleInterface* item) const;

    // The DrawnAccessibility of `widget`, or null.
    static DrawnAccessibility* Of(const QObject* widget);

private:
    void Tell(const std::vector<int>& keys, QAccessible::Event type);

    QWidget& window_;
    const DrawnItemSource& source_;
    QAccessible::Role role_;
    std::map<int, QAccessibleInterface*> items_;
    std::map<int, QAccessible::Id> ids_;
};

}  // namespace vantory::platform
