#include <morphology/analyser.h>

#include <hunspell/hunspell.h>

#include <QFileInfo>
#include <QLibrary>
#include <QMutex>
#include <QRegularExpression>
#include <QThread>
#include <QtGlobal>

#include <atomic>
#include <cstdio>

namespace Morphology {

struct Analyser::Library {
    QLibrary library{QStringLiteral("hunspell-1.7"), 0};
    decltype(&Hunspell_create) create = nullptr;
    decltype(&Hunspell_destroy) destroy = nullptr;
    decltype(&Hunspell_spell) spell = nullptr;
    decltype(&Hunspell_analyze) analyze = nullptr;
    decltype(&Hunspell_free_list) freeList = nullptr;
    // Hunspell keeps state between calls: one caller at a time.
    mutable QMutex mutex;
};

namespace {

template <typename F> bool resolve(QLibrary& library, const char* name, F& function) {
    function = reinterpret_cast<F>(library.resolve(name));
    return function != nullptr;
}

std::atomic<State> loadState{State::NotRequested};
std::unique_ptr<Analyser> shared;
QThread* loader = nullptr;
QMutex loaderMutex;

} // namespace

QString Analyser::dictionaryDirectory() {
    const QString set = qEnvironmentVariable("MONDO_HUNSPELL_DIR");
    return set.isEmpty() ? QStringLiteral("/usr/share/hunspell") : set;
}

std::unique_ptr<Analyser> Analyser::load(const QString& directory) {
    const QString aff = directory + QStringLiteral("/hu_HU.aff");
    const QString dic = directory + QStringLiteral("/hu_HU.dic");
    if (!QFileInfo::exists(aff) || !QFileInfo::exists(dic)) {
        std::fprintf(stderr,
                     "mondo: no Hungarian dictionary in %s (hunspell-hu): mistakes are explained without the "
                     "word analysis\n",
                     qPrintable(directory));
        return nullptr;
    }
    auto library = std::make_unique<Library>();
    if (!library->library.load() || !resolve(library->library, "Hunspell_create", library->create) ||
        !resolve(library->library, "Hunspell_destroy", library->destroy) ||
        !resolve(library->library, "Hunspell_spell", library->spell) ||
        !resolve(library->library, "Hunspell_analyze", library->analyze) ||
        !resolve(library->library, "Hunspell_free_list", library->freeList)) {
        std::fprintf(
            stderr,
            "mondo: libhunspell cannot be loaded (%s): mistakes are explained without the word analysis\n",
            qPrintable(library->library.errorString()));
        return nullptr;
    }
    Hunhandle* handle = library->create(aff.toLocal8Bit().constData(), dic.toLocal8Bit().constData());
    if (!handle) {
        std::fprintf(stderr, "mondo: the Hungarian dictionary cannot be read: mistakes are explained without "
                             "the word analysis\n");
        return nullptr;
    }
    std::unique_ptr<Analyser> analyser(new Analyser);
    analyser->m_library = std::move(library);
    analyser->m_handle = handle;
    return analyser;
}

Analyser::~Analyser() {
    if (m_handle)
        m_library->destroy(static_cast<Hunhandle*>(m_handle));
}

bool Analyser::isWord(const QString& word) const {
    const QMutexLocker lock(&m_library->mutex);
    return m_library->spell(static_cast<Hunhandle*>(m_handle), word.toUtf8().constData()) != 0;
}

QList<Analysis> Analyser::analyses(const QString& word) const {
    const QMutexLocker lock(&m_library->mutex);
    char** list = nullptr;
    auto* handle = static_cast<Hunhandle*>(m_handle);
    const int count = m_library->analyze(handle, &list, word.toUtf8().constData());
    QList<Analysis> result;
    for (int i = 0; i < count; ++i)
        result.append(readAnalysis(QString::fromUtf8(list[i])));
    m_library->freeList(handle, &list, count);
    return result;
}

Analysis readAnalysis(const QString& line) {
    Analysis analysis;
    static const QRegularExpression field(QStringLiteral("(\\w\\w):(\\S+)"));
    QString lastInflection;
    for (const QRegularExpressionMatch& match : field.globalMatch(line)) {
        const QString name = match.captured(1);
        const QString value = match.captured(2);
        if (name == QStringLiteral("st"))
            analysis.stem = value;
        else if (name == QStringLiteral("sp"))
            analysis.preverb = value;
        else if (name == QStringLiteral("po"))
            analysis.verb = value == QStringLiteral("vrb");
        else if (name == QStringLiteral("is") || name == QStringLiteral("ts")) {
            if (value.startsWith(QStringLiteral("hAt_MODAL")))
                analysis.modal = true;
            else
                lastInflection = value;
        }
    }
    // The last inflection names the person: PRES_INDIC_DEF_SG_2.
    static const QRegularExpression person(QStringLiteral("_(INDEF|DEF)_(SG|PL)_([123])$"));
    if (const QRegularExpressionMatch match = person.match(lastInflection); match.hasMatch()) {
        analysis.definite = match.captured(1) == QStringLiteral("DEF");
        analysis.plural = match.captured(2) == QStringLiteral("PL");
        analysis.person = match.captured(3).toInt();
    }
    return analysis;
}

void Analyser::request() {
    State expected = State::NotRequested;
    if (!loadState.compare_exchange_strong(expected, State::Loading))
        return;
    const QMutexLocker lock(&loaderMutex);
    loader = QThread::create([] {
        shared = load(dictionaryDirectory());
        loadState = shared ? State::Ready : State::Missing;
    });
    loader->start();
}

State Analyser::state() {
    return loadState;
}

const Analyser* Analyser::ready() {
    return loadState == State::Ready ? shared.get() : nullptr;
}

void Analyser::waitForLoad() {
    const QMutexLocker lock(&loaderMutex);
    if (loader)
        loader->wait();
}

} // namespace Morphology
