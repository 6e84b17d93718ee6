// Reading lesson files: lesson 10 from the program's resources, and a generated lesson of
// 1,000 items (300 of each of three kinds and a text of 100 gaps) read and checked without the dictionary and
// with it. Prints medians; never fails on a slow machine.

#include "bench/stats.h"

#include <lesson/builtin.h>
#include <lesson/check.h>
#include <lesson/reader.h>
#include <morphology/analyser.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>

#include <cstdio>
#include <memory>

namespace {

// Builds the lesson text in memory: three exercises of perKind items each, then one text exercise
// whose size follows Lesson::MaxGaps and not perKind. With perKind = 300 and 100 gaps that makes 3
// * 300 + 100 = 1,000 items.
QByteArray generatedLesson(int perKind) {
    const QStringList verbs{"olvas", "ír", "néz", "vár", "kér", "fizet", "mos", "hallgat", "keres", "főz"};
    QByteArray file = "format = 1\nnumber = 99\ntitle = \"99. lecke\"\n";
    file += "[[exercise]]\nnumber = 1\nkind = \"forms\"\nmenu = \"m\"\ntask = \"t\"\nitems = [\n";
    for (int i = 0; i < perKind; ++i) {
        // The ten verbs repeat in turn, so i = 12 takes verbs[2], "néz", and 300 items use each
        // verb 30 times.
        const QString verb = verbs[i % verbs.size()];
        // A single arg() call fills every %1 of the row, because it replaces all occurrences of
        // the lowest-numbered marker.
        file += QStringLiteral("  { prompt = \"%1ok\", key = \"%1hatok\", start = \"%1\" },\n")
                    .arg(verb)
                    .toUtf8();
    }
    file += "]\n[[exercise]]\nnumber = 2\nkind = \"questions\"\nmenu = \"m\"\ntask = \"t\"\nitems = [\n";
    for (int i = 0; i < perKind; ++i) {
        const QString verb = verbs[i % verbs.size()];
        file += QStringLiteral("  { question = \"%1hatok?\", to = \"te\", grant = \"%1hatsz.\", refuse = "
                               "\"Nem %1hatsz.\" },\n")
                    .arg(verb)
                    .toUtf8();
    }
    file += "]\n[[exercise]]\nnumber = 3\nkind = \"sentences\"\nmenu = \"m\"\ntask = \"t\"\nitems = [\n";
    // These rows are all identical, so they need no verb and are appended as they stand.
    for (int i = 0; i < perKind; ++i)
        file += "  { opening = \"Nekem nincs\", stem = \"pénz\", ending = \".\", key = \"pénzem\" },\n";
    file += "]\n[[exercise]]\nnumber = 5\nkind = \"text\"\nmenu = \"m\"\ntask = \"t\"\n";
    // Each gap below lists its keys in the order of these persons: "olvas" for Mari (3sg), then
    // "olvasok" for "én" (1sg).
    file +=
        "persons = [{ name = \"Mari\", person = \"3sg\" }, { name = \"én\", person = \"1sg\" }]\ntext = [\n";
    // One pass adds a line with five gaps, hence the division: 100 gaps take 20 lines. Rounding
    // down keeps the total from exceeding MaxGaps. Changing the number of gaps in the line means
    // changing the divisor too.
    for (int line = 0; line < Lesson::MaxGaps / 5; ++line)
        file +=
            "  [ \"Ma\", { base = \"olvas\", keys = [\"olvas\", \"olvasok\"] }, \"és\", { base = \"ír\", "
            "keys = "
            "[\"ír\", \"írok\"] }, { base = \"néz\", keys = [\"néz\", \"nézek\"] }, { base = \"vár\", keys = "
            "[\"vár\", \"várok\"] }, { base = \"kér\", keys = [\"kér\", \"kérek\"] }, \".\" ],\n";
    file += "]\n";
    return file;
}

// Calls `run` the given number of times and returns one wall-clock time in milliseconds for each
// call. Whatever `run` creates and drops is destroyed inside the measured span.
template <typename Run> QList<double> timed(int runs, Run run) {
    QList<double> ms;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        run();
        ms << double(timer.nsecsElapsed()) / 1e6;
    }
    return ms;
}

} // namespace

int main(int argc, char* argv[]) {
    const QCoreApplication application(argc, argv);
    QFile file(Lesson::builtInPath());
    if (!file.open(QIODevice::ReadOnly))
        return 1;
    const QByteArray lesson10 = file.readAll();
    std::printf("Lesson files (%lld bytes for lesson 10)\n", static_cast<long long>(lesson10.size()));
    QElapsedTimer first;
    first.start();
    // Timed once with its own clock, not through timed(), since only the first call in the process
    // can show the cost of a first read.
    const Lesson::Lesson& builtIn = Lesson::builtIn();
    std::printf("  %-40s %10.3f ms (target < 2 ms)\n", "lesson 10 built in, first read",
                double(first.nsecsElapsed()) / 1e6);
    printRow("lesson 10 read from its bytes", timed(50, [&] { (void)Lesson::read(lesson10); }), "ms");

    // 300 items of each of the first three kinds, and a text of 100 gaps (the most a text takes).
    const QByteArray generated = generatedLesson(300);
    // Read once outside the timings, to report the item count and the errors next to the rows.
    const Lesson::Reading reading = Lesson::read(generated);
    int items = 0;
    // Without a lesson the loop runs over an empty list, and the count stays 0.
    for (const Lesson::Exercise& exercise :
         reading.lesson ? reading.lesson->exercises : QList<Lesson::Exercise>())
        items += exercise.itemCount();
    for (const Lesson::Problem& problem : reading.errors)
        std::printf("  %s\n", qPrintable(problem.text(QStringLiteral("generated"))));
    std::printf("  generated lesson: %d items, %lld bytes, %lld errors\n", items,
                static_cast<long long>(generated.size()), static_cast<long long>(reading.errors.size()));
    printRow("1,000 items read and checked, no dictionary", timed(20, [&] { (void)Lesson::read(generated); }),
             "ms (target < 50)");

    QString reason;
    const std::unique_ptr<Morphology::Analyser> analyser =
        Morphology::Analyser::load(Morphology::Analyser::dictionaryDirectory(), &reason);
    // Both are dereferenced below, so either one missing ends the run here. The exit code is still
    // 0: a machine without the dictionary does not count as a failure.
    if (!analyser || !reading.lesson) {
        std::printf("  with the dictionary: not measured (%s)\n", qPrintable(reason));
        return 0;
    }
    printRow("1,000 items read and checked, dictionary",
             timed(5,
                   [&] {
                       // Read afresh in every run, so this row covers reading plus the word check.
                       // The same bytes gave a lesson above, which is why the result is
                       // dereferenced directly.
                       const Lesson::Reading again = Lesson::read(generated);
                       (void)Lesson::checkWords(*again.lesson, *analyser);
                   }),
             "ms (target < 2000)");
    // Uses the lesson already in memory, so this row holds the word check alone, without any
    // reading.
    printRow("lesson 10's words checked, dictionary",
             timed(5, [&] { (void)Lesson::checkWords(builtIn, *analyser); }), "ms");
    return 0;
}
