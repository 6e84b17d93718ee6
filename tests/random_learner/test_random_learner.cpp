// The random learner: a long seeded sequence of what a learner can do, with the
// invariants of every window checked after each step. Replay a failure with
//
//   MONDO_LEARNER_SEED=<seed> MONDO_LEARNER_STEPS=<steps> ./test_random_learner
//
// MONDO_LEARNER_TRACE=1 prints every action as it happens.

#include "checks.h"
#include "learner.h"
#include <support/testsupport.h>

#include <QScopeGuard>
#include <QTest>

#include <cstdio>
#include <utility>

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <sanitizer/common_interface_defs.h>
#elif defined(Q_OS_UNIX)
#include <csignal>
#include <signal.h>
#endif

namespace {

// A crash prints the seed and the last actions too, so that it can be replayed.
quint32 crashSeed = 0;
const ActionLog* crashLog = nullptr;

void reportCrash() {
    const ActionLog* log = std::exchange(crashLog, nullptr);
    if (!log)
        return;
    std::fprintf(stderr, "CRASH in the random learner. Seed %u. Last actions:\n", crashSeed);
    log->print(stderr);
    std::fflush(stderr);
}

#if defined(__SANITIZE_ADDRESS__)
// The sanitizers report an error and then end the process; the report comes first.
// GCC links the undefined-behaviour runtime as a library of its own, with its own
// record of the callback.
void reportCrashOn() {
    __sanitizer_set_death_callback(reportCrash);
    if (void* ubsan = dlopen("libubsan.so.1", RTLD_NOW | RTLD_NOLOAD)) {
        using SetCallback = void (*)(void (*)());
        if (auto set = reinterpret_cast<SetCallback>(dlsym(ubsan, "__sanitizer_set_death_callback")))
            set(reportCrash);
        dlclose(ubsan);
    }
}
#elif defined(Q_OS_UNIX)
constexpr int fatalSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
struct sigaction previousActions[std::size(fatalSignals)];

// Reports, then hands the signal on to the handler that was there before (QtTest's,
// which prints a stack trace).
void onFatalSignal(int signal) {
    reportCrash();
    for (std::size_t i = 0; i < std::size(fatalSignals); ++i) {
        if (fatalSignals[i] == signal)
            sigaction(signal, &previousActions[i], nullptr);
    }
    raise(signal);
}

void reportCrashOn() {
    for (std::size_t i = 0; i < std::size(fatalSignals); ++i) {
        struct sigaction action {};
        action.sa_handler = onFatalSignal;
        sigemptyset(&action.sa_mask);
        sigaction(fatalSignals[i], &action, &previousActions[i]);
    }
}
#else
void reportCrashOn() {}
#endif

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
        crashSeed = seed;
        crashLog = &learner.log();
        const auto forgetLog = qScopeGuard([] { crashLog = nullptr; });
        reportCrashOn();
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
