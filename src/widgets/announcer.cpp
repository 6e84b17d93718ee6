/*
 * Gives screen readers a text without drawing anything: a zero-size widget carries it as its
 * accessible name, and a factory gives that widget an interface with the notification role.
 */
#include <widgets/announcer.h>

#include <QAccessibleWidget>

namespace {

class AccessibleAnnouncer : public QAccessibleWidget {
public:
    explicit AccessibleAnnouncer(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Notification) {}

    // Read as shown while it has something to say, whatever its size.
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.offscreen = false;
        // isHidden() is the widget's own flag, so a hidden parent does not count here.
        state.invisible = widget()->isHidden();
        state.focusable = false;
        return state;
    }
};

QAccessibleInterface* accessibleAnnouncer(const QString& className, QObject* object) {
    if (className == QLatin1String("Announcer") && object && object->isWidgetType())
        return new AccessibleAnnouncer(static_cast<QWidget*>(object));
    return nullptr;
}

} // namespace

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
    // The static installs the factory once, however many announcers are built.
    static const bool accessibleInstalled = [] {
        QAccessible::installFactory(accessibleAnnouncer);
        return true;
    }();
    Q_UNUSED(accessibleInstalled);
    setObjectName(QStringLiteral("announcer"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
    hide();
}

void Announcer::announce(const QString& text) {
    if (text.isEmpty())
        return;
    // show() does nothing on a widget already shown, so hiding first makes even a repeated text
    // appear anew.
    hide();
    setAccessibleName(text);
    show();
}
