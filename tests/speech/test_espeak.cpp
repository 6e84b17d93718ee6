// The synthesiser as the program loads it: the Hungarian voice reads texts with every
// accented letter into a buffer (no sound card), and the speaker's thread cuts, drops and
// ends as it should, with its output going nowhere. A library that is not there makes the
// speaker unavailable with a reason of one line.

#include <speech/espeak.h>
#include <speech/espeakspeaker.h>
#include <support/standarderror.h>

#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <vector>

namespace {

// The letters of a text: what takes time to say.
int letters(const QString& text) {
    int count = 0;
    for (const QChar c : text)
        count += c.isLetter() ? 1 : 0;
    return count;
}

// A long text: about half a minute of speech.
QString longText() {
    QString text;
    for (int i = 0; i < 30; ++i)
        text += QStringLiteral("Bemehetsz a szobába, és leülhetsz a kék székre. ");
    return text;
}

} // namespace

class TestEspeak : public QObject {
    Q_OBJECT

private slots:
    // Each row: a text and what the Hungarian voice makes of its accented letters (a
    // long vowel for á é í ó ő ú ű, "sz" as s and "s" as ʃ), which another voice would
    // read otherwise.
    void hungarianIntoABuffer_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("sounds");
        QTest::newRow("Bemehetsz.") << QStringLiteral("Bemehetsz.") << QStringLiteral("tsː");
        QTest::newRow("kettőtől") << QStringLiteral("kettőtől") << QStringLiteral("tːøːtøːl");
        QTest::newRow("Igen, ehetsz.") << QStringLiteral("Igen, ehetsz.") << QStringLiteral("ˈɛhɛtsː");
        QTest::newRow("Már ihatsz.") << QStringLiteral("Már ihatsz.") << QStringLiteral("aːr");
        QTest::newRow("Írhatok.") << QStringLiteral("Írhatok.") << QStringLiteral("iːrhɑtok");
        QTest::newRow("Kérdezhetek?") << QStringLiteral("Kérdezhetek?") << QStringLiteral("eːrdɛz");
        QTest::newRow("Olvashatók.") << QStringLiteral("Olvashatók.") << QStringLiteral("ʃhɑtoːk");
        QTest::newRow("Ön is ülhet.") << QStringLiteral("Ön is ülhet.") << QStringLiteral("ˈiʃ ˈylhɛt");
        QTest::newRow("Főzhetünk?") << QStringLiteral("Főzhetünk?") << QStringLiteral("øːzhɛtynk");
        QTest::newRow("Úszhattok.") << QStringLiteral("Úszhattok.") << QStringLiteral("uːshɑtːok");
        QTest::newRow("Fűthetünk.") << QStringLiteral("Fűthetünk.") << QStringLiteral("yːthɛtynk");
    }

    void hungarianIntoABuffer() {
        QFETCH(QString, text);
        QFETCH(QString, sounds);
        Speech::Espeak espeak;
        QString reason;
        QVERIFY2(espeak.open(&reason), qPrintable(reason));
        QCOMPARE(espeak.voiceName(), QStringLiteral("Hungarian"));
        QCOMPARE(espeak.voiceLanguage(), QStringLiteral("hu"));
        QVERIFY2(espeak.phonemes(text).contains(sounds), qPrintable(espeak.phonemes(text)));

        std::vector<qint16> samples;
        QVERIFY(espeak.synthesise(text, [&](const qint16* chunk, int count) {
            samples.insert(samples.end(), chunk, chunk + count);
            return true;
        }));
        QVERIFY(espeak.sampleRate() > 0);
        const double seconds = double(samples.size()) / espeak.sampleRate();
        // Between 40 and 200 ms a letter: a normal pace of speech, pauses included.
        const int n = letters(text);
        QVERIFY2(seconds > 0.04 * n && seconds < 0.2 * n, qPrintable(QString::number(seconds)));
        double squares = 0;
        int peak = 0;
        for (const qint16 sample : samples) {
            squares += double(sample) * sample;
            peak = std::max(peak, std::abs(int(sample)));
        }
        const double rms = std::sqrt(squares / double(samples.size()));
        QVERIFY2(rms > 500 && peak > 5000, qPrintable(QStringLiteral("rms %1 peak %2").arg(rms).arg(peak)));
    }

    // The silence before the first sound: samples below the threshold, of either sign.
    void leadingSilence_data() {
        QTest::addColumn<QList<qint16>>("samples");
        QTest::addColumn<int>("silent");
        const qint16 quiet = Speech::SilenceThreshold - 1;
        const qint16 sound = Speech::SilenceThreshold;
        QTest::newRow("nothing") << QList<qint16>{} << 0;
        QTest::newRow("silence throughout") << QList<qint16>{0, 0, 0, 0} << 4;
        QTest::newRow("a sound at once") << QList<qint16>{sound, 0, 0} << 0;
        QTest::newRow("zeros, then a sound") << QList<qint16>{0, 0, 0, 86, 21, 0} << 3;
        QTest::newRow("quiet samples are silence") << QList<qint16>{0, quiet, qint16(-quiet), sound, 0} << 3;
        QTest::newRow("a negative sound") << QList<qint16>{0, qint16(-sound), 0} << 1;
        QTest::newRow("the loudest negative sample") << QList<qint16>{0, 0, -32768} << 2;
        QTest::newRow("silence after the first sound stays") << QList<qint16>{0, 2000, 0, 0, 0, 2000} << 1;
    }

    void leadingSilence() {
        QFETCH(QList<qint16>, samples);
        QFETCH(int, silent);
        QCOMPARE(Speech::leadingSilence(samples.constData(), int(samples.size())), silent);
    }

    // Of one text's chunks only the first loses its silence before the first sound; what
    // follows goes on unchanged, pauses and all.
    void fromTheFirstSound_data() {
        using Chunks = QList<QList<qint16>>;
        QTest::addColumn<Chunks>("synthesised");
        QTest::addColumn<Chunks>("handed");
        QTest::newRow("a pause, then the sound")
            << Chunks{{0, 0, 0, 86}, {21, 0, -22}} << Chunks{{86}, {21, 0, -22}};
        QTest::newRow("a sound at once") << Chunks{{756, 0}, {0, 0}} << Chunks{{756, 0}, {0, 0}};
        QTest::newRow("a first chunk silent throughout")
            << Chunks{{0, 0}, {0, 0, 500}, {0}} << Chunks{{0, 0, 500}, {0}};
        QTest::newRow("quiet samples before the sound") << Chunks{{0, 12, -40, 0, 300}} << Chunks{{300}};
        QTest::newRow("nothing but silence") << Chunks{{0, 0}} << Chunks{};
    }

    void fromTheFirstSound() {
        using Chunks = QList<QList<qint16>>;
        QFETCH(Chunks, synthesised);
        QFETCH(Chunks, handed);
        Chunks received;
        const Speech::Espeak::Sink sink = Speech::fromFirstSound([&](const qint16* samples, int count) {
            received << QList<qint16>(samples, samples + count);
            return true;
        });
        for (const QList<qint16>& chunk : synthesised)
            QVERIFY(sink(chunk.constData(), int(chunk.size())));
        QCOMPARE(received, handed);
    }

    // The sink's answer goes back to the synthesiser: stop means stop.
    void fromTheFirstSoundStops() {
        int calls = 0;
        const Speech::Espeak::Sink sink = Speech::fromFirstSound([&](const qint16*, int) {
            ++calls;
            return false;
        });
        const QList<qint16> silence{0, 0};
        const QList<qint16> sound{0, 900};
        QVERIFY(sink(silence.constData(), int(silence.size())));
        QVERIFY(!sink(sound.constData(), int(sound.size())));
        QCOMPARE(calls, 1);
    }

    // Through the speaker, the real synthesiser's sound reaches the sound device with a
    // sound as its very first sample, also where the synthesiser puts a pause in front (49
    // ms before a t, k or p). Nothing else is left out: the device gets as much sound as
    // the synthesiser makes of the text less that pause (two syntheses of one text differ
    // by a few samples, so by at most 5 ms).
    void speechStartsAtTheFirstSound_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("pauseInFront");
        QTest::newRow("találkozhatunk") << QStringLiteral("találkozhatunk") << true;
        QTest::newRow("telefonálhatsz") << QStringLiteral("telefonálhatsz") << true;
        QTest::newRow("Tudok.") << QStringLiteral("Tudok.") << true;
        QTest::newRow("kettőtől") << QStringLiteral("kettőtől") << true;
        QTest::newRow("Igen, ehetsz.") << QStringLiteral("Igen, ehetsz.") << false;
        QTest::newRow("Szabad.") << QStringLiteral("Szabad.") << false;
    }

    void speechStartsAtTheFirstSound() {
        QFETCH(QString, text);
        QFETCH(bool, pauseInFront);
        std::vector<qint16> synthesised;
        int rate = 0;
        {
            Speech::Espeak espeak;
            QString reason;
            QVERIFY2(espeak.open(&reason), qPrintable(reason));
            rate = espeak.sampleRate();
            QVERIFY(espeak.synthesise(text, [&](const qint16* chunk, int count) {
                synthesised.insert(synthesised.end(), chunk, chunk + count);
                return true;
            }));
        }
        const int pause = Speech::leadingSilence(synthesised.data(), int(synthesised.size()));
        const double pauseMs = 1000.0 * pause / rate;
        QVERIFY2(pauseInFront ? pauseMs > 40 : pauseMs < 30, qPrintable(QString::number(pauseMs)));

        // Written on the speaker's thread, read here once the text is finished.
        std::vector<qint16> handed;
        Speech::EspeakSpeaker speaker({}, [&](const QString&, const qint16* chunk, int count) {
            handed.insert(handed.end(), chunk, chunk + count);
        });
        speaker.say(text);
        QTRY_COMPARE(speaker.finished(), 1);
        QVERIFY(!handed.empty());
        QVERIFY2(std::abs(int(handed.front())) >= Speech::SilenceThreshold,
                 qPrintable(QString::number(handed.front())));
        const double differenceMs =
            1000.0 * std::abs(double(handed.size()) - (double(synthesised.size()) - double(pause))) / rate;
        QVERIFY2(differenceMs <= 5, qPrintable(QStringLiteral("%1 ms").arg(differenceMs)));
    }

    // A sink that says stop ends the synthesis at that chunk.
    void theSinkStopsTheSynthesis() {
        Speech::Espeak espeak;
        QString reason;
        QVERIFY2(espeak.open(&reason), qPrintable(reason));
        int chunks = 0;
        espeak.synthesise(longText(), [&](const qint16*, int) { return ++chunks < 3; });
        QCOMPARE(chunks, 3);
    }

    // The library is looked for by name; one that is not there gives a reason of one line,
    // and the speaker becomes unavailable, once, with that reason.
    void aMissingLibrary() {
        const QString missing = QStringLiteral("libmondo-no-such-speech.so.1");
        Speech::Espeak espeak(missing);
        QString reason;
        QVERIFY(!espeak.open(&reason));
        QVERIFY(reason.contains(missing));
        QVERIFY(!reason.contains(u'\n'));

        Speech::EspeakSpeaker speaker(missing, Speech::EspeakSpeaker::Output::Nowhere);
        QSignalSpy known(&speaker, &Speech::Speaker::availabilityKnown);
        QCOMPARE(speaker.state(), Speech::Speaker::State::Unknown);
        QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("mondo: speech is off: ") + reason));
        speaker.say(QStringLiteral("Bemehetsz."));
        QTRY_COMPARE(known.count(), 1);
        QCOMPARE(known.at(0).at(0).toBool(), false);
        QVERIFY(!speaker.isAvailable());
        QCOMPARE(speaker.unavailableReason(), reason);
        // Later use changes nothing and says nothing more.
        speaker.say(QStringLiteral("kettőtől"));
        speaker.prepare();
        QTest::qWait(50);
        QCOMPARE(known.count(), 1);
    }

    // With the sound card as its output the speaker either speaks, or finds that it cannot
    // and says so in its one line; the libraries it loads write nothing of their own to
    // standard error (ALSA would, for a machine without a sound card).
    void theSoundCardOrOneLine() {
        static int lines = 0;
        lines = 0;
        const QtMessageHandler previous =
            qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& message) {
                if (message.startsWith(QStringLiteral("mondo: speech is off: ")))
                    ++lines;
            });
        bool available = false;
        const QByteArray written = TestSupport::standardErrorOf([&] {
            Speech::EspeakSpeaker speaker;
            QSignalSpy known(&speaker, &Speech::Speaker::availabilityKnown);
            speaker.say(QStringLiteral("Igen."));
            QTRY_COMPARE_WITH_TIMEOUT(known.count(), 1, 20000);
            available = speaker.isAvailable();
            speaker.say(QStringLiteral("kettőtől"));
            QTest::qWait(100);
        });
        qInstallMessageHandler(previous);
        QCOMPARE(QString::fromLocal8Bit(written), QString());
        QCOMPARE(lines, available ? 0 : 1);
    }

    // A new text stops the one being spoken: of a long text and a short one handed over at
    // once, only the short one is spoken to its end.
    void aNewTextCutsTheOneSpeaking() {
        Speech::EspeakSpeaker speaker({}, Speech::EspeakSpeaker::Output::Nowhere);
        QSignalSpy known(&speaker, &Speech::Speaker::availabilityKnown);
        speaker.prepare();
        QTRY_COMPARE(known.count(), 1);
        QVERIFY2(speaker.isAvailable(), qPrintable(speaker.unavailableReason()));
        speaker.say(longText());
        speaker.say(QStringLiteral("Igen, ehetsz."));
        QTRY_COMPARE(speaker.finished(), 1);
        speaker.say(QStringLiteral("kettőtől"));
        QTRY_COMPARE(speaker.finished(), 2);
    }

    // A text handed over while another is being synthesised stops that one at its next
    // chunk. The recorder holds the speaker's thread in the fifth chunk of a long text
    // while the second text is handed over: no chunk of the long text comes after it, and
    // the second is synthesised to its end.
    void aNewTextStopsTheFirstAtItsNextChunk() {
        const QString first = longText();
        const QString second = QStringLiteral("Igen, ehetsz.");
        constexpr int heldChunk = 5;
        // The standard mutex and condition variable, which ThreadSanitizer sees into.
        std::mutex mutex;
        std::condition_variable changed;
        QStringList chunks; // the text of every chunk recorded, in order
        qsizetype secondSamples = 0;
        bool held = false;
        bool released = false;
        Speech::EspeakSpeaker speaker({}, [&](const QString& text, const qint16*, int count) {
            std::unique_lock lock(mutex);
            chunks.append(text);
            if (text == second)
                secondSamples += count;
            if (text == first && chunks.count(first) == heldChunk) {
                held = true;
                changed.notify_all();
                changed.wait(lock, [&] { return released; });
            }
        });
        // Whatever the test finds, the speaker's thread is let go before the speaker ends it.
        const auto release = qScopeGuard([&] {
            const std::lock_guard lock(mutex);
            released = true;
            changed.notify_all();
        });
        QSignalSpy known(&speaker, &Speech::Speaker::availabilityKnown);
        speaker.prepare();
        QTRY_COMPARE(known.count(), 1);
        QVERIFY2(speaker.isAvailable(), qPrintable(speaker.unavailableReason()));
        speaker.say(first);
        {
            std::unique_lock lock(mutex);
            changed.wait_for(lock, std::chrono::seconds(20), [&] { return held; });
            QVERIFY2(held, "the long text never reached its fifth chunk");
        }
        speaker.say(second);
        {
            const std::lock_guard lock(mutex);
            released = true;
            changed.notify_all();
        }
        QTRY_COMPARE(speaker.finished(), 1);
        const std::lock_guard lock(mutex);
        const qsizetype start = chunks.indexOf(second);
        QVERIFY2(start == heldChunk,
                 qPrintable(QStringLiteral("the second text began at chunk %1").arg(start)));
        QCOMPARE(chunks.lastIndexOf(first), heldChunk - 1);
        QCOMPARE(chunks.count(first), heldChunk);
        QVERIFY(secondSamples > 0);
    }

    // The speaker ends its thread when it goes, also in the middle of a long text and of
    // loading, and a new speaker in the same process speaks again.
    void endingWhileSpeaking() {
        for (int round = 0; round < 3; ++round) {
            Speech::EspeakSpeaker speaker({}, Speech::EspeakSpeaker::Output::Nowhere);
            speaker.say(longText());
            if (round == 1)
                QTest::qWait(100); // loaded and speaking
        }
        Speech::EspeakSpeaker again({}, Speech::EspeakSpeaker::Output::Nowhere);
        again.say(QStringLiteral("Bemehetsz."));
        QTRY_COMPARE(again.finished(), 1);
    }
};

QTEST_GUILESS_MAIN(TestEspeak)
#include "test_espeak.moc"
