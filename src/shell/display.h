#pragma once

#include <QStringList>

// Whether the program has a display to open its windows on, and what it says when it has
// none. Qt itself would end such a program with an abort (a crash, to a crash reporter);
// the program ends instead with one line on standard error and exit status 1.
namespace DisplayCheck {

// The exit status of a program that found no display.
constexpr int NoDisplayStatus = 1;

// Whether Qt could open windows at all: on X11 and Wayland systems it needs a display or a
// platform named for it (QT_QPA_PLATFORM, -platform); Windows and macOS always have their
// desktop.
bool named(const QStringList& arguments);

// Prints the one line that says no display is named, and what to try.
void reportNone();

// While it lives, Qt's failure to open its platform (a display named but not reachable, a
// platform plugin that cannot start) ends the program with one line that says so, with
// Qt's own reason, and the status above. Qt's messages meanwhile are held back and passed
// on when the guard ends, the platform open; other fatal messages go on as Qt's.
class PlatformGuard {
public:
    PlatformGuard();
    ~PlatformGuard();
    PlatformGuard(const PlatformGuard&) = delete;
    PlatformGuard& operator=(const PlatformGuard&) = delete;
};

} // namespace DisplayCheck
