// From `say` to the first sound: the real synthesiser on the speaker's thread, its sound
// handed to a sink in place of the sound card. The first sound is heard when the chunk
// that holds the first non-silent sample has been handed over and the samples handed
// before it in that text have played: the time printed is from `say` to the hand-over
// plus the playing time of those samples. Words with a t, k or p in front get a pause
// from the synthesiser; the others show the path alone.

#include "bench/stats.h"
#include <speech/espeak.h>
#include <speech/espeakspeaker.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <atomic>
#include <cstdio>

namespace {

constexpr int Samples = 50;

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    int rate = 0;
    {
        Speech::Espeak espeak;
        QString reason;
        if (!espeak.open(&reason)) {
            std::printf("(speech unavailable: %s)\n", qPrintable(reason));
            return 0;
        }
        rate = espeak.sampleRate();
    }

    QElapsedTimer clock;
    std::atomic<qint64> firstSoundNs{-1};
    qint64 handedBefore = 0; // samples of this text handed before its first sound
    Speech::EspeakSpeaker speaker({}, [&](const QString&, const qint16* samples, int count) {
        if (firstSoundNs.load() >= 0)
            return;
        const int silent = Speech::leadingSilence(samples, count);
        if (silent == count) {
            handedBefore += count;
            return;
        }
        const qint64 handedNs = clock.nsecsElapsed();
        firstSoundNs = handedNs + (handedBefore + silent) * 1000000000LL / rate;
    });
    // Loaded before the rows: the load is a one-off on the speaker's thread.
    speaker.prepare();
    while (speaker.state() == Speech::Speaker::State::Unknown)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);

    std::printf("Speech, %d samples each: from say to the first sound (synthesis into a sink)\n", Samples);
    for (const char* word : {"találkozhatunk", "telefonálhatsz", "Tudok.", "Igen, ehetsz.", "Bemehetsz."}) {
        QList<double> times;
        for (int i = 0; i < Samples; ++i) {
            const int finished = speaker.finished();
            handedBefore = 0;
            firstSoundNs = -1;
            clock.start();
            speaker.say(QString::fromUtf8(word));
            // The whole text, so that the next one does not cut it.
            while (speaker.finished() == finished)
                QThread::usleep(200);
            times << double(firstSoundNs.load()) / 1e6;
        }
        printRow(qPrintable(QStringLiteral("\"%1\"").arg(QString::fromUtf8(word))), times, "ms");
    }
    return 0;
}
