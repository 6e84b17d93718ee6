// The random learner: a long seeded sequence of what a learner can do, with the
// invariants of every window checked after each step. Replay a failure with
//
//   MONDO_LEARNER_SEED=<seed> MONDO_LEARNER_STEPS=<steps> ./test_random_learner
//
// MONDO_LEARNER_TRACE=1 prints every action as it happens.

#include "tests/random_learner/checks.h"
#include "tests/random_learner/learner.h"
#include "tests/support/testsupport.h"

#include <QTest>

#include <cstdio>

namespace {

quint32 seedFromEnvironment() {
    bool ok = false;
    const quint32 seed = qEnvironmentVariable("MONDO_LEARNER_SEED").toUInt(&ok);
    return ok ? seed : 20261222u;
}

int stepsFromEnvironment() {
    bool ok = false;
    const int steps = qEnvironmentVariable("MONDO_LEARNER_STEPS").toInt(&ok);
    return ok && steps > 0 ? steps : 20000;
}

// QtTest ends a test function after five minutes; a long run takes longer while it
// goes on working. Hangs are the watchdog's to find (the event loop not back for 10
// s), so the test function gets a day, unless the environment says otherwise. Set
// before QtTest first reads it.
const bool functionTimeoutSet = [] {
    if (qEnvironmentVariableIsEmpty("QTEST_FUNCTION_TIMEOUT"))
        qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(24 * 60 * 60 * 1000));
    return true;
}();

} // namespace

class TestRandomLearner : public QObject {
    Q_OBJECT

private slots:
    void learnerFindsNoBrokenInvariant() {
        const quint32 seed = seedFromEnvironment();
        const int steps = stepsFromEnvironment();
        std::printf("random learner: seed %u, %d steps\n", seed, steps);
        std::fflush(stdout);

        Learner learner(seed);
        learner.setTrace(qEnvironmentVariableIntValue("MONDO_LEARNER_TRACE") != 0);
        Watchdog watchdog(seed, learner.log(), 10);
        addWindowChecks(learner);
        for (int step = 1; step <= steps; ++step) {
            watchdog.beat();
            const QString broken = learner.step();
            if (!broken.isEmpty()) {
                std::fprintf(stderr, "Broken after step %d (seed %u): %s\nLast actions:\n", step, seed,
                             qPrintable(broken));
                for (const QString& action : learner.log().last())
                    std::fprintf(stderr, "  %s\n", qPrintable(action));
                QFAIL(qPrintable(broken));
            }
        }
        std::printf("random learner: %d steps, %d fresh starts, no broken invariant\n%s\n", steps,
                    learner.freshStarts(), qPrintable(learner.stats().summary()));
    }
};

MONDO_TEST_MAIN(TestRandomLearner)
#include "test_random_learner.moc"
