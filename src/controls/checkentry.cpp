/*
 * Supplies check-box interfaces for checkable menu entries through an accessibility factory. The
 * factory picks the actions it answers for and pairs each with its menu; the interface then reads
 * name, state and place live from those two objects, so it stores no copy that could go stale.
 * Toggling through the interface takes the same route as a user's choice: the menu closes, then
 * the action is triggered.
 */
#include <controls/checkentry.h>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QPointer>

namespace {

// Takes the first QMenu among the objects the action was added to; an action that stands only in
// other widgets, such as a tool bar, gives null and so gets no check-box interface.
QMenu* menuOf(const QAction* action) {
    for (QObject* owner : action->associatedObjects()) {
        if (auto* menu = qobject_cast<QMenu*>(owner))
            return menu;
    }
    return nullptr;
}

class AccessibleCheckEntry : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    AccessibleCheckEntry(QAction* action, QMenu* menu) : m_action(action), m_menu(menu) {}

    // Both pointers are guarded and turn null when their object is destroyed, which can happen
    // while a screen reader still holds this interface. The methods that dereference them check
    // here first.
    bool isValid() const override { return m_action && m_menu; }
    QObject* object() const override { return m_action; }
    QWindow* window() const override { return m_menu ? m_menu->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_menu); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text kind) const override {
        if (!isValid())
            return {};
        switch (kind) {
        case QAccessible::Name:
            return QString(m_action->text()).remove(u'&');
        case QAccessible::Description:
            return m_action->statusTip();
        case QAccessible::Accelerator:
            return m_action->shortcut().toString(QKeySequence::NativeText);
        default:
            return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid())
            return {};
        // actionGeometry() is relative to the menu, while accessibility rectangles are in screen
        // coordinates.
        const QRect place = m_menu->actionGeometry(m_action);
        return {m_menu->mapToGlobal(place.topLeft()), place.size()};
    }
    QAccessible::Role role() const override { return QAccessible::CheckBox; }
    QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        state.checkable = true;
        state.checked = m_action->isChecked();
        state.disabled = !m_action->isEnabled();
        state.invisible = !m_action->isVisible() || !m_menu->isVisible();
        state.focusable = m_action->isEnabled();
        // A menu entry never has the keyboard focus itself; the menu's active entry stands for it,
        // and selected and hotTracked follow the same value.
        state.focused = m_menu->activeAction() == m_action;
        state.selectable = true;
        state.selected = state.focused;
        state.hotTracked = state.focused;
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        // The cast matters: the action interface is the second base class, so its address differs
        // from `this`, and the caller gets only an untyped pointer.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override {
        return isValid() && m_action->isEnabled() ? QStringList{toggleAction()} : QStringList{};
    }
    void doAction(const QString& name) override {
        if (!isValid() || !m_action->isEnabled() || name != toggleAction())
            return;
        // As a click on the entry: the menu closes and the entry is triggered.
        m_menu->setActiveAction(m_action);
        // Hidden before the trigger, so that a handler which opens a window or message box does
        // not run under an open menu. The trigger stays last because its handlers may destroy the
        // action or the menu.
        m_menu->hide();
        m_action->trigger();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<QAction> m_action;
    QPointer<QMenu> m_menu;
};

QAccessibleInterface* create(const QString& className, QObject* object) {
    if (className != QLatin1String("QAction"))
        return nullptr;
    auto* action = qobject_cast<QAction*>(object);
    // Returning null leaves the action to Qt's other factories: plain commands and entries that
    // open a submenu keep their usual interface.
    if (!action || !action->isCheckable() || action->menu())
        return nullptr;
    QMenu* menu = menuOf(action);
    return menu ? new AccessibleCheckEntry(action, menu) : nullptr;
}

} // namespace

namespace CheckEntry {

void install() {
    static const bool installed = [] {
        QAccessible::installFactory(&create);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace CheckEntry
