#pragma once

// The one queue of focus notifications. A window's reaction to a control getting the
// focus runs once the handler that moved the focus has finished, never from inside
// setFocus(): the text box's gotFocus() and the cloze window's gap entry both arrive
// through it.

#include <QObject>

#include <functional>

namespace Focus {

// Runs `notification` from the event loop, after the current handler; not at all when
// `receiver` is gone by then.
void afterFocusMove(QObject* receiver, std::function<void()> notification);

} // namespace Focus
