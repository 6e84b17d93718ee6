// The progress window with 100,000 answers recorded, all of them in exercise 1 (5,000 runs
// of 20 answers over its 78 items, one in five wrong, 17 kinds of miss): the record's
// progress query alone; the first opening in a process, which loads the window's module
// with Qt Charts and paints the window, while the record is opened, checked and read on
// the window's reader thread, to the frame with the figures of exercise 1; then opening it
// again after closing it (the figures read anew); the export of every answer to CSV; and
// the memory before and after. Prints figures, never fails.

#include "bench/stats.h"
#include <modules/modules.h>
#include <progress/progressopener.h>
#include <record/writer.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMetaObject>
#include <QTemporaryDir>
#include <QWidget>

#include <cstdio>

namespace {

constexpr int Answers = 100000;
constexpr int PerRun = 20;
constexpr int Items = 78;
constexpr int Kinds = 17;

Record::Answer answerNo(int n) {
    const int slot = (n * 7) % Items;
    const bool right = n % 5 != 0;
    return {.at = 1700000000000 + qint64(n) * 30000,
            .run = 1 + n / PerRun,
            .item = {1, slot, QString(), QStringLiteral("válasz %1").arg(slot)},
            .firstTry = true,
            .right = right,
            .answer = QStringLiteral("válasz %1").arg(slot),
            .miss = right ? std::nullopt : std::optional<QString>(QStringLiteral("kind %1").arg(n % Kinds))};
}

// Counts the paint events of a window and its children.
class PaintWatch : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType())
            ++paints;
        return false;
    }
};

struct Opening {
    double onScreen = -1; // to the window's first painted frame
    double figures = -1;  // to the first frame with the figures of exercise 1
};

// Opens the window and waits for its first painted frame, then for the figures of its
// tab; the milliseconds each took.
Opening openAndPaint(ProgressOpener& opener, PaintWatch& watch) {
    Opening opening;
    QElapsedTimer timer;
    timer.start();
    watch.paints = 0;
    QWidget* window = opener.open();
    if (!window)
        return opening;
    while (watch.paints == 0 && timer.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    opening.onScreen = double(timer.nsecsElapsed()) / 1e6;
    while (!window->findChild<QWidget*>(QStringLiteral("runs")) && timer.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    watch.paints = 0;
    while (watch.paints == 0 && timer.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    opening.figures = double(timer.nsecsElapsed()) / 1e6;
    return opening;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    Modules::setFolder(QStringLiteral(MONDO_MODULE_DIR));
    QTemporaryDir dir;
    {
        Record::Writer writer(dir.path());
        for (int n = 0; n < Answers; ++n)
            writer.append(answerNo(n));
        if (!writer.waitForWrites(std::chrono::minutes(10))) {
            std::printf("  the answers were not written in 10 minutes\n");
            return 0;
        }
    }
    std::printf("  (%d answers in exercise 1, %d runs, on the %s platform)\n", Answers, Answers / PerRun,
                qPrintable(QGuiApplication::platformName()));
    const double before = statusMiB("VmRSS:");

    Record::Writer record(dir.path());
    {
        QList<double> query;
        for (int round = 0; round < 5; ++round) {
            QElapsedTimer timer;
            timer.start();
            const Record::Progress figures = record.progress(1, 10);
            query << double(timer.nsecsElapsed()) / 1e6;
        }
        printRow("the record's progress query alone", query, "ms");
    }
    ProgressOpener opener(record);
    PaintWatch watch;
    application.installEventFilter(&watch);
    const Opening first = openAndPaint(opener, watch);
    if (first.onScreen < 0) {
        std::printf("  %s\n", qPrintable(opener.errorString()));
        return 0;
    }
    printRow("first opening: the window on screen", {first.onScreen}, "ms");
    printRow("first opening: its figures on screen", {first.figures}, "ms");
    QList<double> onScreen;
    QList<double> figures;
    for (int round = 0; round < 20; ++round) {
        opener.window()->close();
        QCoreApplication::processEvents();
        const Opening again = openAndPaint(opener, watch);
        onScreen << again.onScreen;
        figures << again.figures;
    }
    printRow("opened again: the window on screen", onScreen, "ms");
    printRow("opened again: its figures (read anew)", figures, "ms");

    const double withWindow = statusMiB("VmRSS:");
    QTemporaryDir out;
    QList<double> exports;
    for (int round = 0; round < 5; ++round) {
        QElapsedTimer timer;
        timer.start();
        bool written = false;
        QMetaObject::invokeMethod(opener.window(), "exportTo", Q_RETURN_ARG(bool, written),
                                  Q_ARG(QString, out.filePath(QStringLiteral("answers.csv"))));
        exports << double(timer.nsecsElapsed()) / 1e6;
        if (!written)
            std::printf("  the export was not written\n");
    }
    printRow("Export… of every answer to CSV", exports, "ms");
    std::printf("  %-40s before %6.1f MiB, with the window %6.1f MiB, after the exports %6.1f MiB\n",
                "resident memory", before, withWindow, statusMiB("VmRSS:"));
    return 0;
}
