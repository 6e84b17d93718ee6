// Mondó's own start-up, as build/mondo runs it (the same libraries and the same
// start-up code), with the start-up probe watching: the first painted frame is the
// splash window's, the memory is read once the main menu and the background window
// behind it are on screen and painted.

#include "bench/startupprobe.h"
#include <controls/fontpreload.h>
#include <shell/shell.h>

#include <QScopeGuard>

#ifdef MONDO_BENCH_LINK_CHARTS
// bench_mondo_startup_charts: Qt Charts linked and loaded with the program, as it would be
// were the progress window's code linked in.
#include <QChart>
#endif

int main(int argc, char* argv[]) {
    // The font configuration is read while the application and the splash are built.
    FontPreload::readConfiguration();
#ifdef MONDO_BENCH_LINK_CHARTS
    // A use of Qt Charts that the linker cannot drop.
    [[maybe_unused]] const QMetaObject* volatile linked = &QChart::staticMetaObject;
#endif
    QApplication application(argc, argv);
    const auto configurationRead = qScopeGuard(&FontPreload::waitForConfiguration);
    StartupProbe probe({QStringLiteral("hatter"), QStringLiteral("alap")});
    Shell shell;
    shell.start();
    return application.exec();
}
