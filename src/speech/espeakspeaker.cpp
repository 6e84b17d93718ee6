#include <speech/espeak.h>
#include <speech/espeakspeaker.h>

#include <QMetaObject>
#include <QThread>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <utility>

namespace Speech {

// The thread that speaks. The window's thread leaves the newest text in `m_pending` and
// wakes it; a text arriving while another is being synthesised or played stops that one
// at its next chunk (about a twentieth of a second). The two threads meet through the
// standard mutex and condition variable, which ThreadSanitizer sees into (QWaitCondition
// unlocks and locks again inside Qt, where it cannot).
class EspeakSpeaker::Worker : public QThread {
public:
    Worker(EspeakSpeaker* owner, const QString& library, Output output, Recorder recorder = {})
        : m_owner(owner), m_library(library.isEmpty() ? Espeak::defaultLibrary() : library), m_output(output),
          m_recorder(std::move(recorder)) {}

    ~Worker() override {
        {
            const std::lock_guard lock(m_mutex);
            m_stopping = true;
            ++m_generation;
        }
        m_wake.notify_all();
        wait();
    }

    void speak(const QString& text) {
        {
            const std::lock_guard lock(m_mutex);
            m_pending = text;
            ++m_generation;
        }
        m_wake.notify_all();
    }

    int completed() const { return m_completed.load(); }

protected:
    void run() override {
        Espeak espeak(m_library);
        std::optional<AudioOutput> audio;
        QString reason;
        bool ready = espeak.open(&reason);
        if (ready && m_output == Output::SoundCard) {
            audio.emplace();
            ready = audio->open(espeak.sampleRate(), &reason);
        }
        // The answer goes to the owner on its own thread; a speaker already being destroyed
        // has no use for it.
        QMetaObject::invokeMethod(
            m_owner, [owner = m_owner, ready, reason] { owner->setAvailability(ready, reason); },
            Qt::QueuedConnection);
        if (!ready)
            return;

        for (;;) {
            QString text;
            quint64 generation = 0;
            {
                std::unique_lock lock(m_mutex);
                m_wake.wait(lock, [this] { return m_stopping || m_pending; });
                if (m_stopping)
                    break;
                text = *m_pending;
                m_pending.reset();
                generation = m_generation;
            }
            if (audio)
                audio->flush();
            if (text.isEmpty())
                continue;
            const Espeak::Sink play = [&](const qint16* samples, int count) {
                if (current() != generation)
                    return false; // a newer text has come: this one stops here
                if (m_recorder)
                    m_recorder(text, samples, count);
                return !audio || audio->write(samples, count);
            };
            // The text sounds at once: the pause in front of its first sound is left out.
            const bool complete = espeak.synthesise(text, fromFirstSound(play));
            if (complete && current() == generation)
                ++m_completed;
        }
        if (audio)
            audio->flush();
    }

private:
    quint64 current() {
        const std::lock_guard lock(m_mutex);
        return m_generation;
    }

    EspeakSpeaker* m_owner;
    const QString m_library;
    const Output m_output;
    const Recorder m_recorder;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::optional<QString> m_pending;
    quint64 m_generation = 0;
    bool m_stopping = false;
    std::atomic<int> m_completed{0};
};

EspeakSpeaker::EspeakSpeaker(const QString& library, Output output, QObject* parent)
    : Speaker(parent), m_worker(std::make_unique<Worker>(this, library, output)) {}

EspeakSpeaker::EspeakSpeaker(const QString& library, Recorder recorder, QObject* parent)
    : Speaker(parent),
      m_worker(std::make_unique<Worker>(this, library, Output::Nowhere, std::move(recorder))) {}

EspeakSpeaker::~EspeakSpeaker() {
    // The thread ends here, while the speaker it reports to still exists; what it posted
    // to the speaker is dropped with it.
    m_worker.reset();
}

void EspeakSpeaker::prepare() {
    if (!m_worker->isRunning() && !m_worker->isFinished())
        m_worker->start(QThread::LowPriority);
}

void EspeakSpeaker::say(const QString& text) {
    if (!isAvailable())
        return;
    prepare();
    m_worker->speak(text);
}

int EspeakSpeaker::finished() const {
    return m_worker->completed();
}

} // namespace Speech
