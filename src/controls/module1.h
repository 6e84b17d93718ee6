#pragma once

// The services every window shares: the fonts of the layout, placement, always-on-top,
// message boxes and the system beep. The shared state is the session (drill/session.h).

#include <QEvent>
#include <QMessageBox>
#include <QString>

class QWidget;

namespace Module1 {

// Maps the Windows font families of the layout to free fonts that draw every
// Hungarian letter. Called once at start-up.
void installFontSubstitutions();

// Moves a window, keeping its size, to the middle of its screen (outer size).
void CenterForm(QWidget* window);

// Keeps a window above all others or releases it, without moving or resizing it.
void setTopmost(QWidget* window, bool topmost);

// A modal message box with an OK button only, over `parent`. Returns when the
// learner has closed it. A non-empty `informative` is a further line below the text
// (the box's informative text); an empty one adds nothing to the box.
void MsgBox(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
            const QString& informative = QString());

// A modal question over `parent` with the buttons Yes and No (No the default, and what
// Escape gives). True when the learner has answered Yes.
bool Ask(QWidget* parent, const QString& title, const QString& text);

// A modal warning over `parent` that offers to try again: the buttons Retry (the default,
// and what Escape gives, as it loses nothing) and `giveUp`. True when the learner chose Retry
// (false too where the box closed without a choice, as when the program is told to end).
bool AskRetry(QWidget* parent, const QString& title, const QString& text, const QString& giveUp);

// The system beep, for every beep of the program. After the beep, an event of the type
// beepEventType() is sent to `source` (the control or window that beeped), so that
// anything watching the application (a test, an announcer) sees it.
void Beep(QWidget* source);
QEvent::Type beepEventType();

} // namespace Module1
