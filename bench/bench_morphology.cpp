// The word analysis: how long the Hungarian dictionary takes to load on its own thread,
// and the program's memory (exercise 1 open) without it and with it loaded; then the
// rules of a miss with it loaded, per call, for the misses the latency benchmark times.
// Prints figures, never fails.

#include "bench/stats.h"
#include <drill/clozetext.h>
#include <drill/explain.h>
#include <drill/signtables.h>
#include <drill/verbtables.h>
#include <modules/modules.h>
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
    Modules::setFolder(QStringLiteral(MONDO_MODULE_DIR));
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
    Drill::Explain::requestAnalysis();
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
    // that every rule passes; then the misses the latency benchmark times in each
    // exercise (an answer no table rule explains, and the key without its last letter).
    // The first call of a row reads the key's words; the median is of the calls after it.
    using Drill::Exercise;
    const auto nearMiss = [](QString key) {
        for (qsizetype i = key.size() - 1; i >= 0; --i) {
            if (key.at(i).isLetter())
                return key.remove(i, 1);
        }
        return key;
    };
    const QString key1 = VerbTables::rows()[3].solution.toString();
    const QString key2 = Drill::text(Signs::questionRows[0].allowed);
    const QString key3 = Drill::text(Signs::sentenceRows[0].gapKey);
    const QString key5 = Drill::text(Cloze::Gaps[0].third);
    const struct {
        const char* name;
        Exercise exercise;
        QString key;
        QString answer;
    } misses[] = {
        {"explain: not a word (to the analysis)", Exercise::ModalForms, key1, QStringLiteral("xyzzy")},
        {"explain: stem changes (before it)", Exercise::ModalForms, key1, QStringLiteral("eszhetsz")},
        {"explain: a right word, no rule", Exercise::ModalForms, key1, QStringLiteral("olvashatod")},
        {"exercise 1: \"nem\"", Exercise::ModalForms, key1, QStringLiteral("nem")},
        {"exercise 1: near miss", Exercise::ModalForms, key1, nearMiss(key1)},
        {"exercise 2: \"Nem.\"", Exercise::Signs, key2, QStringLiteral("Nem.")},
        {"exercise 2: near miss", Exercise::Signs, key2, nearMiss(key2)},
        {"exercise 3: \"Xyz\"", Exercise::Gaps, key3, QStringLiteral("Xyz")},
        {"exercise 3: near miss", Exercise::Gaps, key3, nearMiss(key3)},
        {"exercise 5: \"xyz\"", Exercise::Cloze, key5, QStringLiteral("xyz")},
        {"exercise 5: near miss", Exercise::Cloze, key5, nearMiss(key5)},
    };
    for (const auto& miss : misses) {
        QList<double> times;
        QString line;
        double first = 0;
        for (int i = 0; i < 2001; ++i) {
            QElapsedTimer each;
            each.start();
            line = Drill::Explain::explainMiss(miss.exercise, 0, {}, miss.key, miss.answer);
            const double us = double(each.nsecsElapsed()) / 1e3;
            if (i == 0)
                first = us;
            else
                times << us;
        }
        printRow(miss.name, times, "us");
        std::printf("    first call %.1f us: \"%s\"\n", first, qPrintable(line));
    }
    return 0;
}
