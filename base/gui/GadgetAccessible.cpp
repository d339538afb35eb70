/*
 * Supplies Qt's accessibility layer with interfaces for gadget buttons and control bars. The
 * factory is registered once and is then called by Qt with a class name and an object; it answers
 * null for classes it does not handle, which leaves them to Qt. The button interface keeps no
 * state of its own and asks the widget at each query.
 */
#include "base/gui/GadgetAccessible.h"

#include "base/gui/VantoryButtonGadget.h"
#include "base/gui/VantoryControlBar.h"

#include <QAccessibleWidget>

namespace vantory {
namespace {

class GadgetAccessible final : public QAccessibleWidget {
public:
    explicit GadgetAccessible(VantoryButtonGadget* gadget)
        : QAccessibleWidget(gadget, gadget->isCheckable() ? QAccessible::CheckBox : QAccessible::Button) {}

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        const VantoryButtonGadget* g = Gadget();
        s.pressed = g->isDown();
        // A truly checkable button shows its own check state; otherwise a reported state, if there
        // is one, is presented as checkable without making the widget so.
        if (g->isCheckable()) {
            s.checkable = true;
            s.checked = g->isChecked();
        } else if (const std::optional<bool> reported = g->ReportedChecked()) {
            s.checkable = true;
            s.checked = *reported;
        }
        return s;
    }
    QStringList actionNames() const override {
        // A disabled button does not offer the press action, and doAction checks again because the
        // button may be disabled between the two calls.
        if (!Gadget()->isEnabled()) return QAccessibleWidget::actionNames();
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action == pressAction() && Gadget()->isEnabled())
            Gadget()->click();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    VantoryButtonGadget* Gadget() const { return static_cast<VantoryButtonGadget*>(widget()); }
};

QAccessibleInterface* GadgetFactory(const QString& className, QObject* object) {
    // A bar is a tool bar to a screen reader, not a nameless filler.
    if (className == QLatin1String(VantoryControlBar::staticMetaObject.className())) {
        auto* bar = qobject_cast<VantoryControlBar*>(object);
        return bar ? new QAccessibleWidget(bar, QAccessible::ToolBar) : nullptr;
    }
    if (className != QLatin1String(VantoryButtonGadget::staticMetaObject.className())) return nullptr;
    auto* gadget = qobject_cast<VantoryButtonGadget*>(object);
    return gadget ? new GadgetAccessible(gadget) : nullptr;
}

}  // namespace

void InstallGadgetAccessibility() { QAccessible::installFactory(&GadgetFactory); }

}  // namespace vantory
