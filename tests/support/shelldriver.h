#pragma once

// Driving the whole program from its main menu, for the tests that link the shell.

#include "app/alap.h"
#include "app/shared/formwindow.h"
#include "app/shell.h"
#include "tests/support/testsupport.h"

#include <QTest>

namespace TestSupport {

// The main menu, then a click on one of its exercise buttons; the exercise window once it
// is on screen, or null.
inline FormWindow* openFromMainMenu(Shell& shell, const char* button, int exerciseNo) {
    shell.alap()->open();
    settle();
    click(control<QWidget>(shell.alap(), QLatin1String(button)));
    FormWindow* window = shell.exerciseWindow(exerciseNo);
    if (!window || !QTest::qWaitFor([window] { return window->isOpen() && window->isVisible(); }))
        return nullptr;
    settle();
    return window;
}

} // namespace TestSupport
