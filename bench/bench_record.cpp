// The record of answers: what `append` costs on the caller's (the window's) thread, with
// the writer idle as between a learner's answers and with it busy under a burst; how
// fast the writer's thread writes; and, with 100,000 answers recorded, the first query
// of a new run (which opens and checks the record) and the progress and practice
// queries of one exercise.

#include "bench/stats.h"
#include <modules/modules.h>
#include <record/writer.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace {

constexpr int Answers = 100000;
const int Exercises[] = {1, 2, 3, 5};

Record::Answer answerNo(int n, qint64 run) {
    const int exercise = Exercises[n % 4];
    const int slot = (n / 4) % 60;
    const bool right = n % 5 != 0;
    return {.at = 1700000000000 + qint64(n) * 4000,
            .run = run,
            .item = {exercise, slot, exercise == 5 ? QStringLiteral("ti") : QString(),
                     QStringLiteral("válasz %1").arg(slot)},
            .firstTry = n % 3 != 0,
            .right = right,
            .answer = QStringLiteral("válasz %1").arg(slot),
            .miss = right ? std::nullopt : std::optional<QString>(QStringLiteral("kind %1").arg(n % 7))};
}

double micros(qint64 nanos) {
    return double(nanos) / 1000.0;
}

void printWorst(const char* name, const QList<double>& values, const char* unit) {
    QList<double> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    std::printf("  %-40s median %10.3f  p99 %10.3f  worst %10.3f %s (%lld samples)\n", name, median(values),
                sorted[qsizetype(double(sorted.size()) * 0.99)], sorted.last(), unit,
                static_cast<long long>(sorted.size()));
}

} // namespace

int main(int argc, char* argv[]) {
    const QCoreApplication application(argc, argv);
    Modules::setFolder(QStringLiteral(MONDO_MODULE_DIR));
    QTemporaryDir dir;
    QList<double> idle;
    QList<double> burst;
    double writeSeconds = 0;
    double preparing = 0;
    {
        Record::Writer writer(dir.path());
        QElapsedTimer timer;
        // As the program does when it opens the first exercise window.
        timer.start();
        writer.prepare();
        preparing = micros(timer.nsecsElapsed());
        // As a learner answers: the writer has finished the one before.
        for (int n = 0; n < 2000; ++n) {
            const Record::Answer answer = answerNo(n, n / 20);
            timer.start();
            writer.append(answer);
            idle.append(micros(timer.nsecsElapsed()));
            writer.waitForWrites(std::chrono::seconds(30));
        }
        // A burst: the writer's thread is busy with the ones before.
        QElapsedTimer total;
        total.start();
        for (int n = 2000; n < Answers; ++n) {
            const Record::Answer answer = answerNo(n, n / 20);
            timer.start();
            writer.append(answer);
            burst.append(micros(timer.nsecsElapsed()));
        }
        writer.waitForWrites(std::chrono::minutes(10));
        writeSeconds = double(total.nsecsElapsed()) / 1e9;
    }
    std::printf("== Recording an answer (the caller's thread) ==\n");
    std::printf("  %-40s %10.3f us\n", "prepare (starts the writer's thread)", preparing);
    printWorst("append, writer idle", idle, "us");
    printWorst("append, writer busy (burst)", burst, "us");
    std::printf("  %-40s %10.0f answers/s\n", "written by the writer's thread",
                (Answers - 2000) / writeSeconds);

    std::printf("== With %d answers recorded ==\n", Answers);
    QList<double> opening;
    QList<double> progress;
    QList<double> practice;
    for (int round = 0; round < 10; ++round) {
        Record::Writer writer(dir.path());
        QElapsedTimer timer;
        timer.start();
        const Record::Progress first = writer.progress(5);
        opening.append(double(timer.nsecsElapsed()) / 1e6);
        for (int exercise : Exercises) {
            timer.start();
            const Record::Progress each = writer.progress(exercise);
            progress.append(double(timer.nsecsElapsed()) / 1e6);
            timer.start();
            const QList<Record::ItemKey> items = writer.practiceItems(exercise);
            practice.append(double(timer.nsecsElapsed()) / 1e6);
            if (round == 0 && exercise == 5)
                std::printf(
                    "  (exercise 5: %lld runs, %lld items missed most, %lld kinds, %lld to practise)\n",
                    static_cast<long long>(each.runs.size()), static_cast<long long>(each.mostMissed.size()),
                    static_cast<long long>(each.commonMisses.size()), static_cast<long long>(items.size()));
        }
        Q_UNUSED(first);
    }
    printRow("open, check and first progress query", opening, "ms");
    printRow("progress of one exercise", progress, "ms");
    printRow("practice items of one exercise", practice, "ms");
    return 0;
}
