/*
 * Carries a message in the accessible name of an empty widget and signals it by hiding and showing
 * that widget. The interface above it corrects the state bits so that the missing size does not
 * count against it.
 */
#include <controls/announcer.h>

#include <controls/accessibleclass.h>

#include <QAccessibleWidget>

namespace {

class AccessibleAnnouncer : public QAccessibleWidget {
public:
    explicit AccessibleAnnouncer(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Notification) {}

    // Read as shown while it has something to say, whatever its size.
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.offscreen = false;
        state.invisible = widget()->isHidden();
        state.focusable = false;
        return state;
    }
};

} // namespace

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
    AccessibleClass<Announcer, AccessibleAnnouncer>::install();
    setObjectName(QStringLiteral("announcer"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
    hide();
}

void Announcer::announce(const QString& text) {
    if (text.isEmpty())
        return;
    // Without this, show() would change nothing after the first message, since the widget stays
    // shown between announcements.
    hide();
    setAccessibleName(text);
    show();
}
