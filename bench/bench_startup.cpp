// Runs the floor program and Mondó's start-up alternately (A B A B ...) and prints
// the time from process start to the first painted frame and the peak resident
// memory of each, as medians with min-max, and the ratios Mondó/floor pair by pair.
//
//   bench_startup <floor program> <mondo program> [runs]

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

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    const QStringList args = application.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: bench_startup <floor program> <mondo program> [runs]\n");
        return 2;
    }
    const int runs = args.size() > 3 ? qMax(1, args[3].toInt()) : 10;
    // One run of each first, unmeasured, so that both find the libraries in the cache.
    Sample warm{};
    runOnce(args[1], warm);
    runOnce(args[2], warm);

    QList<double> floorMs, mondoMs, floorKiB, mondoKiB, timeRatio, memoryRatio;
    for (int run = 0; run < runs; ++run) {
        Sample floor{}, mondo{};
        if (!runOnce(args[1], floor) || !runOnce(args[2], mondo)) {
            std::fprintf(stderr, "bench_startup: run %d failed\n", run + 1);
            return 1;
        }
        floorMs << floor.ms;
        mondoMs << mondo.ms;
        floorKiB << floor.kib;
        mondoKiB << mondo.kib;
        timeRatio << mondo.ms / floor.ms;
        memoryRatio << mondo.kib / floor.kib;
    }

    std::printf("Start-up, %d runs each, interleaved (process start to first painted frame; peak RSS)\n",
                runs);
    printRow("floor: first frame", floorMs, "ms");
    printRow("Mondó: first frame", mondoMs, "ms");
    printRow("ratio Mondó/floor, time", timeRatio, "");
    printRow("floor: peak RSS", floorKiB, "KiB");
    printRow("Mondó: peak RSS (main menu shown)", mondoKiB, "KiB");
    printRow("ratio Mondó/floor, memory", memoryRatio, "");
    return 0;
}
