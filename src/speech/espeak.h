#pragma once

// The speech synthesiser (libespeak-ng) and the sound output it comes with (libpcaudio),
// both loaded when first needed rather than linked into the program, so that a program
// that never speaks never reads them or their voice data. Their functions are looked up
// by name.
//
// The synthesiser is one per process: one Espeak at a time, used from one thread.

#include <QLibrary>
#include <QString>

#include <functional>
#include <memory>

struct audio_object;

namespace Speech {

class Espeak {
public:
    // The library loaded when no other is named.
    static QString defaultLibrary();

    explicit Espeak(const QString& library = defaultLibrary());
    ~Espeak();
    Espeak(const Espeak&) = delete;
    Espeak& operator=(const Espeak&) = delete;

    // Loads the library, reads its voice data and chooses the Hungarian voice. Synthesis
    // goes to the caller (synthesise) rather than to the sound card. False with the reason
    // in one line when any step fails.
    bool open(QString* reason);
    bool isOpen() const { return m_open; }

    int sampleRate() const { return m_sampleRate; }
    // The voice in use: its name ("Hungarian") and its first language ("hu").
    QString voiceName() const;
    QString voiceLanguage() const;

    // Receives the samples (16-bit mono at sampleRate) as they are made; false stops the
    // synthesis.
    using Sink = std::function<bool(const qint16* samples, int count)>;
    // Synthesises `text` on the calling thread, chunk by chunk into `sink`. False when the
    // synthesiser refused the text.
    bool synthesise(const QString& text, const Sink& sink);
    // The sounds the voice makes of `text`, in IPA.
    QString phonemes(const QString& text);

private:
    struct Functions;
    QLibrary m_library;
    std::unique_ptr<Functions> m_functions;
    bool m_open = false;
    int m_sampleRate = 0;
};

// Samples of a smaller amplitude than this are silence: 1/512 of full scale, about
// -54 dBFS. The synthesiser's own pauses are digital silence (zeros).
inline constexpr int SilenceThreshold = 64;

// How many of the `count` samples at `samples` are silence before the first sound; all of
// them when none sounds.
int leadingSilence(const qint16* samples, int count);

// A sink for one text that hands its chunks on to `sink` from the first sound on: the
// silence the synthesiser puts in front of the first sound is left out of the first
// chunk (a first chunk that is silent throughout is left out whole). The chunks after the
// first go on as they are, their pauses too.
Espeak::Sink fromFirstSound(Espeak::Sink sink);

// The sound card, through libpcaudio (PulseAudio, else ALSA).
class AudioOutput {
public:
    AudioOutput();
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    // Opens the default device for 16-bit mono at `rate`. False with the reason in one
    // line where there is none.
    bool open(int rate, QString* reason);
    // Hands samples to the device; returns when it has taken them.
    bool write(const qint16* samples, int count);
    // Drops what the device still has to play.
    void flush();

private:
    struct Functions;
    QLibrary m_library;
    std::unique_ptr<Functions> m_functions;
    audio_object* m_device = nullptr;
};

} // namespace Speech
