#pragma once

// The speaker of the program: eSpeak NG's Hungarian voice. Nothing is loaded until it is
// first used (say or prepare); then a thread of its own loads the synthesiser, reads the
// voice data, opens the sound device and from then on synthesises and plays each text it
// is handed, the newest first: a new text stops the one playing. Where any of that fails
// the speaker is unavailable, says why once on standard error, and does nothing more.
//
// Each text sounds from its first sound on: the silence the synthesiser puts before it (49
// ms before a t, k or p, as in "találkozhatunk") is left out of its first chunk; nothing
// from the first sound on is ever left out.

#include <speech/espeak.h>
#include <speech/speaker.h>

#include <QString>

#include <functional>
#include <memory>

namespace Speech {

class EspeakSpeaker : public Speaker {
    Q_OBJECT

public:
    // Where the sound goes: to the sound card, or nowhere (synthesised and dropped, for
    // runs without a sound card).
    enum class Output { SoundCard, Nowhere };

    explicit EspeakSpeaker(const QString& library = QString(), Output output = Output::SoundCard,
                           QObject* parent = nullptr);
    // Receives every chunk of samples with the text it belongs to, on the speaker's thread,
    // as the sound card would take it (for tests and benchmarks).
    using Recorder = std::function<void(const QString& text, const qint16* samples, int count)>;
    // A speaker whose output goes into `recorder` only.
    EspeakSpeaker(const QString& library, Recorder recorder, QObject* parent = nullptr);
    // Stops what is playing and ends the thread before it returns.
    ~EspeakSpeaker() override;

    void say(const QString& text) override;
    void prepare() override;

    // How many texts have been synthesised to the end since the start (for tests).
    int finished() const;

private:
    class Worker;
    std::unique_ptr<Worker> m_worker;
};

} // namespace Speech
