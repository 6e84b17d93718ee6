// How the clean-up rules scale with the length of what is typed: the cost per
// character on inputs of 1,000 to 1,000,000 characters, worst cases first (all
// blanks; blank and letter alternating). The per-character cost should stay within a
// factor of 2 across the sizes.

#include "bench/stats.h"
#include <drill/cleanup.h>

#include <QElapsedTimer>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

QString allBlanks(int size) {
    return QString(size, QLatin1Char(' '));
}

QString alternating(int size) {
    QString text;
    text.reserve(size);
    for (int i = 0; i < size; ++i)
        text += i % 2 ? QLatin1Char('a') : QLatin1Char(' ');
    return text;
}

QString doubledBlanks(int size) {
    QString text;
    text.reserve(size);
    for (int i = 0; i < size; ++i)
        text += i % 3 == 2 ? QLatin1Char('a') : QLatin1Char(' ');
    return text;
}

// Nanoseconds per character of one rule on each of the inputs (the median of several
// runs). Each run takes the inputs in turn, so that a slow moment of the machine falls
// on every size alike, and repeats the rule over at least a million characters of each,
// so that reading the clock and calling the rule cost the short inputs no more per
// character than the long ones.
QList<double> perCharacter(const std::function<void(const QString&)>& rule, const QList<QString>& inputs) {
    constexpr qsizetype charactersPerRun = 1000000;
    // Enough runs that the allocator serves every size from warm memory.
    constexpr int runs = 51;
    QList<QList<double>> costs(inputs.size());
    for (int i = 0; i < runs; ++i) {
        for (qsizetype k = 0; k < inputs.size(); ++k) {
            const QString& input = inputs[k];
            const qsizetype repeats = std::max<qsizetype>(1, charactersPerRun / input.size());
            QElapsedTimer clock;
            clock.start();
            for (qsizetype r = 0; r < repeats; ++r)
                rule(input);
            costs[k] << double(clock.nsecsElapsed()) / double(input.size() * repeats);
        }
    }
    QList<double> medians;
    for (const QList<double>& cost : costs)
        medians << median(cost);
    return medians;
}

} // namespace

int main() {
    const QList<int> sizes{1000, 10000, 100000, 1000000};
    struct Input {
        const char* name;
        QString (*make)(int);
    };
    const QList<Input> inputs{
        {"all blanks", allBlanks}, {"blank, letter", alternating}, {"two blanks, letter", doubledBlanks}};
    struct Rule {
        const char* name;
        std::function<void(const QString&)> run;
    };
    volatile qsizetype sink = 0;
    const QList<Rule> rules{
        {"singleSpaces", [&](const QString& t) { sink = Drill::singleSpaces(t).size(); }},
        {"capitalFirst", [&](const QString& t) { sink = Drill::capitalFirst(t).text.size(); }},
        {"fullStop", [&](const QString& t) { sink = Drill::fullStop(t).text.size(); }},
        {"trimBlanks", [&](const QString& t) { sink = Drill::trimBlanks(t).size(); }},
        // Not a rule: one plain copy of the text, the least that any rule returning a
        // changed text must do, for comparison.
        {"copy (reference)", [&](const QString& t) { sink = QString(t.constData(), t.size()).size(); }},
        {"all three in order",
         [&](const QString& t) {
             sink = Drill::fullStop(Drill::capitalFirst(Drill::singleSpaces(t)).text).text.size();
         }},
    };

    std::printf("Scaling of the clean-up rules, ns per character (median of "
                "repeated runs)\n");
    std::printf("  %-20s %-20s %10s %10s %10s %10s %12s\n", "rule", "input", "1,000", "10,000", "100,000",
                "1,000,000", "max/min");
    for (const Rule& rule : rules) {
        for (const Input& input : inputs) {
            QList<QString> texts;
            for (int size : sizes)
                texts << input.make(size);
            const QList<double> costs = perCharacter(rule.run, texts);
            const auto [low, high] = std::minmax_element(costs.begin(), costs.end());
            std::printf("  %-20s %-20s %10.3f %10.3f %10.3f %10.3f %12.2f\n", rule.name, input.name, costs[0],
                        costs[1], costs[2], costs[3], *high / *low);
        }
    }
    return 0;
}
