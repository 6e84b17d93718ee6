/*
 * Turns text into 16-bit samples with eSpeak NG and plays samples through libpcaudio, both reached
 * through tables of function pointers filled at run time. Espeak::open has to succeed before the
 * other Espeak methods do any work; it initialises the library under a process-wide mutex and
 * registers one callback. synthesise leaves the caller's sink in a thread-local pointer, and the
 * callback, run from inside the library's call, hands each chunk to it. fromFirstSound can wrap
 * such a sink to trim the opening silence, and AudioOutput::write can be its far end.
 */
#include <speech/espeak.h>

#include <espeak-ng/espeak_ng.h>
#include <espeak-ng/speak_lib.h>
#include <pcaudiolib/audio.h>

#include <QByteArray>
#include <QMutex>
#include <QMutexLocker>
#include <QStringList>

#include <array>
#include <cstdlib>

namespace Speech {

namespace {

// The sink of the synthesis running on this thread: the library's callback takes no
// argument of ours.
thread_local const Espeak::Sink* t_sink = nullptr;

// The library reads 0 as "go on" and 1 as "stop", the reverse of the sink's true and false.
int receiveSamples(short* samples, int count, espeak_EVENT*) {
    // The library marks the end of a synthesis with null samples; that call has no sound in it and
    // does not reach the sink.
    if (!samples || count <= 0 || !t_sink)
        return 0;
    return (*t_sink)(samples, count) ? 0 : 1;
}

// The synthesiser is initialised once in a process and ended when the process ends:
// eSpeak NG 1.51 cannot be initialised again after it has been ended (the second end
// waits forever for a thread of its own), and a program may make a new speaker (the
// tests start the program again and again in one process).
QMutex processMutex;
// Both variables are touched under processMutex. The pointer sits at namespace scope because
// std::atexit takes a plain function, so the handler cannot capture it.
bool initialisedInProcess = false;
decltype(&espeak_ng_Terminate) terminateAtExit = nullptr;

// Resolves `name` into `function`; false when the library lacks it.
template <typename F> bool resolve(QLibrary& library, const char* name, F& function) {
    // The cast checks nothing: the name and the field's type must belong to the same function, or
    // a later call goes through a wrong signature.
    function = reinterpret_cast<F>(library.resolve(name));
    return function != nullptr;
}

// The buffer starts zeroed, so a message function that writes nothing yields an empty text.
QString statusText(void (*message)(espeak_ng_STATUS, char*, size_t), espeak_ng_STATUS status) {
    std::array<char, 512> buffer{};
    message(status, buffer.data(), buffer.size());
    return QString::fromLocal8Bit(buffer.data()).trimmed();
}

// ALSA writes its complaints (no card, no default device, an underrun) straight to
// standard error; they are kept quiet, since the program says itself, once, why it does
// not speak.
void quietAlsa(const char*, int, const char*, int, const char*, ...) {}

} // namespace

// decltype takes each signature from the library's header without calling or linking the function,
// so the pointers follow the header the program is built with.
struct Espeak::Functions {
    decltype(&espeak_ng_InitializePath) initializePath = nullptr;
    decltype(&espeak_ng_Initialize) initialize = nullptr;
    decltype(&espeak_ng_InitializeOutput) initializeOutput = nullptr;
    decltype(&espeak_ng_GetSampleRate) sampleRate = nullptr;
    decltype(&espeak_ng_SetVoiceByName) setVoiceByName = nullptr;
    decltype(&espeak_ng_Synthesize) synthesize = nullptr;
    decltype(&espeak_ng_Terminate) terminate = nullptr;
    decltype(&espeak_ng_GetStatusCodeMessage) statusMessage = nullptr;
    decltype(&espeak_ng_ClearErrorContext) clearErrorContext = nullptr;
    decltype(&espeak_SetSynthCallback) setSynthCallback = nullptr;
    decltype(&espeak_GetCurrentVoice) currentVoice = nullptr;
    decltype(&espeak_TextToPhonemes) textToPhonemes = nullptr;
};

QString Espeak::defaultLibrary() {
    return QStringLiteral("libespeak-ng.so.1");
}

// Only notes the library's name; loading waits for open.
Espeak::Espeak(const QString& library) : m_library(library) {}

// The library stays loaded and initialised until the process ends (see above).
Espeak::~Espeak() = default;

bool Espeak::open(QString* reason) {
    // A second call on an open object succeeds at once and leaves reason untouched.
    if (m_open)
        return true;
    if (!m_library.load()) {
        *reason = QStringLiteral("the speech library %1 cannot be loaded (install libespeak-ng1)")
                      .arg(m_library.fileName());
        return false;
    }
    m_functions = std::make_unique<Functions>();
    Functions* f = m_functions.get();
    // The chain stops at the first missing name and leaves the later pointers null. m_open stays
    // false then, which keeps the other methods away from the table.
    const bool complete = resolve(m_library, "espeak_ng_InitializePath", f->initializePath) &&
                          resolve(m_library, "espeak_ng_Initialize", f->initialize) &&
                          resolve(m_library, "espeak_ng_InitializeOutput", f->initializeOutput) &&
                          resolve(m_library, "espeak_ng_GetSampleRate", f->sampleRate) &&
                          resolve(m_library, "espeak_ng_SetVoiceByName", f->setVoiceByName) &&
                          resolve(m_library, "espeak_ng_Synthesize", f->synthesize) &&
                          resolve(m_library, "espeak_ng_Terminate", f->terminate) &&
                          resolve(m_library, "espeak_ng_GetStatusCodeMessage", f->statusMessage) &&
                          resolve(m_library, "espeak_ng_ClearErrorContext", f->clearErrorContext) &&
                          resolve(m_library, "espeak_SetSynthCallback", f->setSynthCallback) &&
                          resolve(m_library, "espeak_GetCurrentVoice", f->currentVoice) &&
                          resolve(m_library, "espeak_TextToPhonemes", f->textToPhonemes);
    if (!complete) {
        *reason =
            QStringLiteral("the speech library %1 is too old or not eSpeak NG").arg(m_library.fileName());
        return false;
    }

    // Held until open returns, so two threads cannot both find the library uninitialised, and the
    // output mode and voice are set by one of them at a time.
    const QMutexLocker lock(&processMutex);
    espeak_ng_STATUS status = ENS_OK;
    if (!initialisedInProcess) {
        // Null selects the library's default place for its voice data; the path has to be set
        // before initialize reads from it.
        f->initializePath(nullptr);
        espeak_ng_ERROR_CONTEXT context = nullptr;
        status = f->initialize(&context);
        // The context is released on success and failure alike. The status is a value of its own,
        // so its message can still be fetched afterwards.
        f->clearErrorContext(&context);
        if (status != ENS_OK) {
            *reason = QStringLiteral("the voice data cannot be read (install espeak-ng-data): %1")
                          .arg(statusText(f->statusMessage, status));
            return false;
        }
        // Set only after success, so a later open may try again after a failure, and the exit
        // handler is registered once.
        initialisedInProcess = true;
        terminateAtExit = f->terminate;
        std::atexit([] { terminateAtExit(); });
    }
    // Synchronous output: the samples come back to the caller, which plays them.
    status = f->initializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, 0, nullptr);
    // The voice is chosen only once the output is set up; status keeps the first failure for the
    // message below.
    if (status == ENS_OK)
        status = f->setVoiceByName("hu");
    if (status != ENS_OK) {
        *reason = QStringLiteral("the Hungarian voice cannot be used: %1")
                      .arg(statusText(f->statusMessage, status));
        return false;
    }
    // Done for each object that opens, also when the process was initialised earlier. m_open comes
    // last, so nobody sees an object as open before its rate and callback are set.
    f->setSynthCallback(receiveSamples);
    m_sampleRate = f->sampleRate();
    m_open = true;
    return true;
}

QString Espeak::voiceName() const {
    const espeak_VOICE* voice = m_open ? m_functions->currentVoice() : nullptr;
    return voice && voice->name ? QString::fromUtf8(voice->name) : QString();
}

// For the bytes 5, 'h', 'u', 0 the result is "hu". A zero first byte is an empty list and gives an
// empty text, as does a speaker that is not open.
QString Espeak::voiceLanguage() const {
    const espeak_VOICE* voice = m_open ? m_functions->currentVoice() : nullptr;
    // The languages are a list of a priority byte and a name each; the first counts.
    return voice && voice->languages && voice->languages[0] ? QString::fromUtf8(voice->languages + 1)
                                                            : QString();
}

bool Espeak::synthesise(const QString& text, const Sink& sink) {
    if (!m_open)
        return false;
    const QByteArray utf8 = text.toUtf8();
    const Sink* before = t_sink;
    // The output is synchronous, so the sink needs to live only as long as this call. The earlier
    // pointer is put back afterwards, so no pointer to a finished sink stays behind.
    t_sink = &sink;
    // The size counts the terminating zero that QByteArray keeps after its data. Start 0 and end 0
    // mean the whole text.
    const espeak_ng_STATUS status = m_functions->synthesize(
        utf8.constData(), size_t(utf8.size()) + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, nullptr);
    t_sink = before;
    return status == ENS_OK;
}

QString Espeak::phonemes(const QString& text) {
    if (!m_open)
        return {};
    const QByteArray utf8 = text.toUtf8();
    // The library moves this pointer through utf8 and sets it to null at the end, so utf8 must
    // outlive the loop.
    const void* rest = utf8.constData();
    QStringList clauses;
    // One clause a call, until the text is used up; bit 1 of the mode asks for IPA.
    while (rest) {
        const char* clause = m_functions->textToPhonemes(&rest, espeakCHARS_UTF8, 0x02);
        // Empty clauses are skipped, so that the join puts no doubled spaces between the others.
        if (clause && *clause)
            clauses << QString::fromUtf8(clause);
    }
    return clauses.join(u' ');
}

// The samples 0, -63, 64 give 2, since 64 itself already counts as sound. A count of zero gives 0.
int leadingSilence(const qint16* samples, int count) {
    int silent = 0;
    while (silent < count && std::abs(int(samples[silent])) < SilenceThreshold)
        ++silent;
    return silent;
}

// The flag lives in the returned closure, so each text needs a fresh wrapper; one used again would
// not trim the second text.
Espeak::Sink fromFirstSound(Espeak::Sink sink) {
    return [sink = std::move(sink), first = true](const qint16* samples, int count) mutable {
        if (first) {
            first = false;
            // With 300 silent samples in a chunk of 1000, the sink gets 700, starting at samples +
            // 300.
            const int silent = leadingSilence(samples, count);
            samples += silent;
            count -= silent;
            // True keeps the synthesis going; false would end the text before its first sound.
            if (count == 0)
                return true;
        }
        return sink(samples, count);
    };
}

struct AudioOutput::Functions {
    decltype(&create_audio_device_object) create = nullptr;
    decltype(&audio_object_open) open = nullptr;
    decltype(&audio_object_close) close = nullptr;
    decltype(&audio_object_destroy) destroy = nullptr;
    decltype(&audio_object_write) write = nullptr;
    decltype(&audio_object_flush) flush = nullptr;
    decltype(&audio_object_strerror) strerror = nullptr;
};

AudioOutput::AudioOutput() = default;

// m_device is set only when open has succeeded, so the function table is there whenever this
// branch runs.
AudioOutput::~AudioOutput() {
    if (m_device) {
        m_functions->close(m_device);
        m_functions->destroy(m_device);
    }
}

bool AudioOutput::open(int rate, QString* reason) {
    m_library.setFileName(QStringLiteral("libpcaudio.so.0"));
    if (!m_library.load()) {
        *reason = QStringLiteral("the sound library libpcaudio.so.0 cannot be loaded (install libpcaudio0)");
        return false;
    }
    m_functions = std::make_unique<Functions>();
    Functions* f = m_functions.get();
    const bool complete = resolve(m_library, "create_audio_device_object", f->create) &&
                          resolve(m_library, "audio_object_open", f->open) &&
                          resolve(m_library, "audio_object_close", f->close) &&
                          resolve(m_library, "audio_object_destroy", f->destroy) &&
                          resolve(m_library, "audio_object_write", f->write) &&
                          resolve(m_library, "audio_object_flush", f->flush) &&
                          resolve(m_library, "audio_object_strerror", f->strerror);
    if (!complete) {
        *reason =
            QStringLiteral("the sound library libpcaudio.so.0 is not the one expected (install libpcaudio0)");
        return false;
    }

    using ErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetErrorHandler = int (*)(ErrorHandler);
    // ALSA is optional here: without the library or the symbol its messages simply stay on. The
    // handler goes in before the device is created, so that complaints about opening are already
    // caught.
    QLibrary alsa(QStringLiteral("libasound.so.2"));
    auto setAlsaHandler =
        alsa.load() ? reinterpret_cast<SetErrorHandler>(alsa.resolve("snd_lib_error_set_handler")) : nullptr;
    if (setAlsaHandler)
        setAlsaHandler(quietAlsa);
    m_device = f->create(nullptr, "Mondó", "Speech");
    // The -1 lets a device that could not be created take the same path as one that would not
    // open.
    const int error = m_device ? f->open(m_device, AUDIO_OBJECT_FORMAT_S16LE, uint32_t(rate), 1) : -1;
    if (error != 0) {
        // The text is fetched before destroy, as strerror needs the device.
        const QString why = m_device ? QString::fromLocal8Bit(f->strerror(m_device, error)) : QString();
        if (m_device)
            f->destroy(m_device);
        // Null makes write fail, and flush and the destructor do nothing.
        m_device = nullptr;
        *reason = why.isEmpty() ? QStringLiteral("no sound device was found")
                                : QStringLiteral("no sound device was found (%1)").arg(why);
        return false;
    }
    return true;
}

bool AudioOutput::write(const qint16* samples, int count) {
    // The device counts bytes: 100 samples are 200 bytes.
    return m_device && m_functions->write(m_device, samples, size_t(count) * sizeof(qint16)) == 0;
}

void AudioOutput::flush() {
    if (m_device)
        m_functions->flush(m_device);
}

} // namespace Speech
