// Runs the two floor programs and Mondó's start-up in turn (A B C A B C ...) and prints
// the time from process start to the first painted frame against the bare window, and
// the peak resident memory with the main menu on screen against the bare program with
// the same two windows: medians with min-max, and the ratios pair by pair.
//
//   bench_startup <floor program> <two-window floor program> <mondo program> [runs]

#include "bench/stats.h"

#include <QCoreApplication>
#include <QProcess>

#include <chrono>
#include <cstdio>

namespace {

struct Sample {
    double ms;
    double kib;
};

bool runOnce(const QString& program, Sample& sample) {
    using namespace std::chrono;
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const long long startNs = duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
    process.start(program, {});
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return false;
    const QList<QByteArray> fields = process.readAllStandardOutput().trimmed().split(' ');
    if (fields.size() != 2)
        return false;
    sample.ms = double(fields[0].toLongLong() - startNs) / 1e6;
    sample.kib = fields[1].toDouble();
    return true;
}

QList<double> inMiB(const QList<double>& kib) {
    QList<double> mib;
    for (const double value : kib)
        mib << value / 1024.0;
    return mib;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    const QStringList args = application.arguments();
    if (args.size() < 4) {
        std::fprintf(stderr,
                     "usage: bench_startup <floor program> <two-window floor program> <mondo program> "
                     "[runs]\n");
        return 2;
    }
    const QString floorProgram = args[1];
    const QString windowsProgram = args[2];
    const QString mondoProgram = args[3];
    const int runs = args.size() > 4 ? qMax(1, args[4].toInt()) : 10;
    // One run of each first, unmeasured, so that all find the libraries in the cache.
    Sample warm{};
    for (const QString& program : {floorProgram, windowsProgram, mondoProgram})
        runOnce(program, warm);

    QList<double> floorMs, mondoMs, timeRatio, floorKiB, windowsKiB, mondoKiB, memoryRatio, memoryDiff;
    for (int run = 0; run < runs; ++run) {
        Sample floor{}, windows{}, mondo{};
        if (!runOnce(floorProgram, floor) || !runOnce(windowsProgram, windows) ||
            !runOnce(mondoProgram, mondo)) {
            std::fprintf(stderr, "bench_startup: run %d failed\n", run + 1);
            return 1;
        }
        floorMs << floor.ms;
        mondoMs << mondo.ms;
        timeRatio << mondo.ms / floor.ms;
        floorKiB << floor.kib;
        windowsKiB << windows.kib;
        mondoKiB << mondo.kib;
        memoryRatio << mondo.kib / windows.kib;
        memoryDiff << mondo.kib - windows.kib;
    }

    std::printf("Start-up, %d runs each, interleaved (process start to first painted frame)\n", runs);
    printRow("floor (one window): first frame", floorMs, "ms");
    printRow("Mondó: first frame", mondoMs, "ms");
    printRow("ratio Mondó/floor, time", timeRatio, "");
    std::printf("Peak RSS with every window on screen and painted (the main menu and the background)\n");
    printRow("floor (one window)", inMiB(floorKiB), "MiB");
    printRow("floor (the same two windows)", inMiB(windowsKiB), "MiB");
    printRow("Mondó, main menu shown", inMiB(mondoKiB), "MiB");
    printRow("ratio Mondó/two-window floor", memoryRatio, "");
    printRow("Mondó minus two-window floor", inMiB(memoryDiff), "MiB");
    return 0;
}
