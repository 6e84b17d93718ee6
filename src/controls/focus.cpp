/*
 * Hands each notification to Qt as an event posted to its receiver.
 */
#include <controls/focus.h>

#include <utility>

namespace Focus {

void afterFocusMove(QObject* receiver, std::function<void()> notification) {
    QMetaObject::invokeMethod(receiver, std::move(notification), Qt::QueuedConnection);
}

} // namespace Focus
