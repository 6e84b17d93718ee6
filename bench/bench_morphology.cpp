// The word analysis: how long the Hungarian dictionary takes to load on its own thread,
// and the program's memory (exercise 1 open) without it and with it loaded; then the
// rules of a miss with it loaded, per call. Prints figures, never fails.

#include "bench/stats.h"
#include <drill/explain.h>
#include <drill/verbtables.h>
#include <morphology/analyser.h>
#include <shell/shell.h>
#include <widgets/formwindow.h>
#include <windows/alap.h>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QThread>

#include <cstdio>

using Morphology::Analyser;

namespace {

void printMemory(const char* when) {
    std::printf("  %-40s now %8.1f MiB, peak %8.1f MiB\n", when, statusMiB("VmRSS:"), statusMiB("VmHWM:"));
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QApplication application(argc, argv);
    Shell shell;
    shell.session().options.load(QString());
    shell.session().AboutSeen = 1;
    shell.alap()->open();
    shell.alap()->findChild<QAbstractButton*>(QStringLiteral("AniButton1"))->click();
    QApplication::processEvents();

    std::printf("The word analysis (%s)\n", qPrintable(Analyser::dictionaryDirectory()));
    printMemory("exercise 1 open, no analyser");
    QElapsedTimer clock;
    clock.start();
    Analyser::request();
    Analyser::waitForLoad();
    const double requested = double(clock.nsecsElapsed()) / 1e6;
    if (!Analyser::ready()) {
        std::printf("  (no analyser: the dictionary or libhunspell is missing)\n");
        return 0;
    }
    std::printf("  %-40s %10.1f ms\n", "first load, request to ready", requested);
    printMemory("the same, analyser loaded");

    // Further loads, each on a thread of its own, as the first one.
    QList<double> loads;
    for (int i = 0; i < 5; ++i) {
        std::unique_ptr<Analyser> loaded;
        QThread* thread =
            QThread::create([&loaded] { loaded = Analyser::load(Analyser::dictionaryDirectory()); });
        QElapsedTimer each;
        each.start();
        thread->start();
        thread->wait();
        loads << double(each.nsecsElapsed()) / 1e6;
        delete thread;
    }
    printRow("load on its thread, 5 more loads", loads, "ms");

    // The rules of a miss with the analyser loaded, per call: a miss that ends in the
    // analysis ("xyzzy is not a Hungarian word."), one an earlier rule explains, one
    // that every rule passes.
    const QString key = VerbTables::rows()[3].solution.toString();
    const struct {
        const char* name;
        QString answer;
    } misses[] = {{"explain: not a word (to the analysis)", QStringLiteral("xyzzy")},
                  {"explain: stem changes (before it)", QStringLiteral("eszhetsz")},
                  {"explain: a right word, no rule", QStringLiteral("olvashatod")}};
    for (const auto& miss : misses) {
        QList<double> times;
        QString line;
        for (int i = 0; i < 2000; ++i) {
            QElapsedTimer each;
            each.start();
            line = Drill::Explain::explainMiss(Drill::Exercise::ModalForms, 3, {}, key, miss.answer);
            times << double(each.nsecsElapsed()) / 1e3;
        }
        printRow(miss.name, times, "us");
        std::printf("    \"%s\"\n", qPrintable(line));
    }
    return 0;
}
