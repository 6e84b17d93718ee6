/*
 * Loads hunspell and its Hungarian dictionary at run time, on a separate thread, and turns what
 * they say of a word into Analysis values. request moves loadState from NotRequested to Loading
 * and starts the loader, which fills shared and then sets Ready or Missing; ready hands the
 * analyser out only in the Ready state. Word queries from several threads take turns on the
 * library's mutex. When the application object goes, or at exit where there is none, the loader is
 * joined before the analyser is destroyed.
 */
#include <morphology/analyser.h>

#include <hunspell/hunspell.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>
#include <QMutex>
#include <QRegularExpression>
#include <QThread>
#include <QtGlobal>

#include <atomic>
#include <cstdio>
#include <utility>

namespace Morphology {

// The pointers take their types from hunspell's header through decltype, which needs no linking,
// so the program starts on a machine without the library. load fills all of them before an
// Analyser receives the struct.
struct Analyser::Library {
    // With version 0 given, Qt on Linux looks for libhunspell-1.7.so.0, so the unversioned link of
    // a development package is not needed.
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

// The cast is unchecked: `name` and the type of `function` must belong together. False lets load
// stop at the first function not found.
template <typename F> bool resolve(QLibrary& library, const char* name, F& function) {
    function = reinterpret_cast<F>(library.resolve(name));
    return function != nullptr;
}

// Guards the two variables below: whoever moves it from NotRequested to Loading may write them,
// and readers look at them only once it says Ready or Missing.
std::atomic<State> loadState{State::NotRequested};
std::unique_ptr<Analyser> shared;
QString missingReasonText;
// Read and changed under loaderMutex; null before request and again after joinLoader.
QThread* loader = nullptr;
QMutex loaderMutex;
// What the loader thread runs (Analyser::replaceLoad), and after it (Analyser::setAfterLoad;
// constant-initialised, so that it may be set during start-up).
std::function<std::unique_ptr<Analyser>(QString*)> loadFunction;
std::atomic<void (*)(const Analyser&)> afterLoad{nullptr};

// Waits for the loader thread to end and deletes it: a quit during the load waits for the
// load (the dictionary's reading cannot be cut short) rather than end the process while the
// thread still writes the analyser.
void joinLoader() {
    QThread* thread = nullptr;
    {
        const QMutexLocker lock(&loaderMutex);
        // Taking the pointer out under the lock gives the thread to one caller only, so it is
        // deleted once. The wait comes after the lock is released.
        thread = std::exchange(loader, nullptr);
    }
    if (!thread)
        return;
    thread->wait();
    delete thread;
}

// When the application object goes, while Qt is still whole: the loader joined and the
// analyser and its library released.
void endWithTheApplication() {
    joinLoader();
    // Leaving Ready before the reset makes ready return null instead of an analyser about to be
    // destroyed. Pointers obtained earlier must not be used past this point.
    loadState = State::Missing;
    shared.reset();
}

// For a program without an application object, at exit, before the analyser is destroyed.
struct JoinAtExit {
    JoinAtExit() = default;
    JoinAtExit(const JoinAtExit&) = delete;
    JoinAtExit& operator=(const JoinAtExit&) = delete;
    ~JoinAtExit() { joinLoader(); }
};
// Statics of one file are destroyed in reverse order, so this stays below loader and loaderMutex,
// which its destructor uses, and below shared, which the thread may still be writing.
const JoinAtExit joinAtExit;

} // namespace

QString Analyser::dictionaryDirectory() {
    const QString set = qEnvironmentVariable("MONDO_HUNSPELL_DIR");
    // A variable set to an empty string counts as unset.
    return set.isEmpty() ? QStringLiteral("/usr/share/hunspell") : set;
}

namespace {

// The one line on standard error, and the reason in a few words for the menu entry.
void tellMissing(QString* reason, const QString& shortReason, const QString& detail) {
    std::fprintf(stderr, "mondo: %s: mistakes are explained without the word analysis\n", qPrintable(detail));
    if (reason)
        *reason = shortReason;
}

// Hunspell needs the pair, affix rules in .aff and words in .dic. Only their existence is looked
// at, which keeps checkInstalled cheap.
bool dictionaryInstalled(const QString& directory) {
    return QFileInfo::exists(directory + QStringLiteral("/hu_HU.aff")) &&
           QFileInfo::exists(directory + QStringLiteral("/hu_HU.dic"));
}

const QString NoDictionary = QStringLiteral("no Hungarian dictionary, hunspell-hu");

QString noDictionaryDetail(const QString& directory) {
    return QStringLiteral("no Hungarian dictionary in %1 (hunspell-hu)").arg(directory);
}

} // namespace

// Gives a complete analyser or null; each failure goes through tellMissing. The files are checked
// first, so the library is not loaded without a dictionary to read.
std::unique_ptr<Analyser> Analyser::load(const QString& directory, QString* reason) {
    const QString aff = directory + QStringLiteral("/hu_HU.aff");
    const QString dic = directory + QStringLiteral("/hu_HU.dic");
    if (!dictionaryInstalled(directory)) {
        tellMissing(reason, NoDictionary, noDictionaryDetail(directory));
        return nullptr;
    }
    auto library = std::make_unique<Library>();
    if (!library->library.load() || !resolve(library->library, "Hunspell_create", library->create) ||
        !resolve(library->library, "Hunspell_destroy", library->destroy) ||
        !resolve(library->library, "Hunspell_spell", library->spell) ||
        !resolve(library->library, "Hunspell_analyze", library->analyze) ||
        !resolve(library->library, "Hunspell_free_list", library->freeList)) {
        tellMissing(reason, QStringLiteral("libhunspell cannot be loaded"),
                    QStringLiteral("libhunspell cannot be loaded (%1)").arg(library->library.errorString()));
        return nullptr;
    }
    Hunhandle* handle = library->create(aff.toLocal8Bit().constData(), dic.toLocal8Bit().constData());
    if (!handle) {
        tellMissing(reason, QStringLiteral("the Hungarian dictionary cannot be read"),
                    QStringLiteral("the Hungarian dictionary cannot be read"));
        return nullptr;
    }
    std::unique_ptr<Analyser> analyser(new Analyser);
    analyser->m_library = std::move(library);
    analyser->m_handle = handle;
    return analyser;
}

// The body runs before the members are destroyed, so m_library is still there to supply destroy.
Analyser::~Analyser() {
    if (m_handle)
        m_library->destroy(static_cast<Hunhandle*>(m_handle));
}

bool Analyser::isWord(const QString& word) const {
    const QMutexLocker lock(&m_library->mutex);
    return m_library->spell(static_cast<Hunhandle*>(m_handle), word.toUtf8().constData()) != 0;
}

// The lock is released before analyses is called, because that takes the same mutex and a QMutex
// is not recursive. Two threads may therefore both read a new word; the second insert replaces the
// first with an equal result. Empty results are kept too, and nothing is ever dropped, which suits
// fixed texts but not free input.
QList<Analysis> Analyser::keptAnalyses(const QString& word) const {
    {
        const QMutexLocker lock(&m_library->mutex);
        const auto kept = m_kept.constFind(word);
        if (kept != m_kept.constEnd())
            return *kept;
    }
    QList<Analysis> read = analyses(word);
    const QMutexLocker lock(&m_library->mutex);
    m_kept.insert(word, read);
    return read;
}

QList<Analysis> Analyser::analyses(const QString& word) const {
    const QMutexLocker lock(&m_library->mutex);
    char** list = nullptr;
    auto* handle = static_cast<Hunhandle*>(m_handle);
    const int count = m_library->analyze(handle, &list, word.toUtf8().constData());
    QList<Analysis> result;
    for (int i = 0; i < count; ++i)
        result.append(readAnalysis(QString::fromUtf8(list[i])));
    // Hunspell allocated the list and must free it itself. The strings were copied into QStrings
    // above. A word without analyses gives an empty result.
    m_library->freeList(handle, &list, count);
    return result;
}

namespace {

// The cases the dictionary names, as they stand in its analyses.
bool isCase(const QString& tag) {
    static const QStringList cases{
        QStringLiteral("NOM"), QStringLiteral("ACC"), QStringLiteral("DAT"),  QStringLiteral("INS"),
        QStringLiteral("CAU"), QStringLiteral("TRA"), QStringLiteral("TERM"), QStringLiteral("ESS"),
        QStringLiteral("FOR"), QStringLiteral("TEM"), QStringLiteral("INE"),  QStringLiteral("ILL"),
        QStringLiteral("ELA"), QStringLiteral("SUE"), QStringLiteral("SUB"),  QStringLiteral("DEL"),
        QStringLiteral("ADE"), QStringLiteral("ALL"), QStringLiteral("ABL"),  QStringLiteral("SBL"),
    };
    return cases.contains(tag);
}

} // namespace

// Reads the fields from left to right: a later stem, preverb or case replaces an earlier one,
// while derivations add up. "st:olvas po:vrb is:PRES_INDIC_DEF_SG_2" gives the stem olvas, a verb,
// the tense PRES_INDIC, definite, singular, person 2.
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
        else if (name == QStringLiteral("ds"))
            analysis.derivations.append(value);
        else if (name == QStringLiteral("po")) {
            analysis.partOfSpeech = value;
            analysis.verb = value == QStringLiteral("vrb");
        } else if (name == QStringLiteral("is") || name == QStringLiteral("ts")) {
            // The modal tag is kept out of lastInflection, or it could hide the person ending.
            // Below, mid(5) cuts the prefix, so POSS_SG_1 leaves SG_1.
            if (value.startsWith(QStringLiteral("hAt_MODAL")))
                analysis.modal = true;
            else
                lastInflection = value;
            // The infinitive, plain (olvasni) or with a person (olvasnia, INF_SG_3).
            if (value.startsWith(QStringLiteral("ni_INFINITIVE")) || value.startsWith(QStringLiteral("INF_")))
                analysis.infinitive = true;
            else if (isCase(value))
                analysis.grammaticalCase = value;
            else if (value.startsWith(QStringLiteral("POSS_")))
                analysis.possessive = value.mid(5);
        }
    }
    // The last inflection names the person: PRES_INDIC_DEF_SG_2.
    static const QRegularExpression person(QStringLiteral("^(\\w+)_(INDEF|DEF)_(SG|PL)_([123])$"));
    // PRES_INDIC_INDEF_PL_3 splits into PRES_INDIC, INDEF, PL and 3. INF_SG_3 has no DEF or INDEF
    // part and does not match, so an infinitive with a person keeps person 0.
    if (const QRegularExpressionMatch match = person.match(lastInflection); match.hasMatch()) {
        analysis.tense = match.captured(1);
        analysis.definite = match.captured(2) == QStringLiteral("DEF");
        analysis.plural = match.captured(3) == QStringLiteral("PL");
        analysis.person = match.captured(4).toInt();
    }
    return analysis;
}

void Analyser::request() {
    State expected = State::NotRequested;
    // The exchange succeeds for one caller in the life of the process, so there is never a second
    // loader, even after a failed load.
    if (!loadState.compare_exchange_strong(expected, State::Loading))
        return;
    if (QCoreApplication::instance())
        qAddPostRoutine(endWithTheApplication);
    // Held until the thread has started: waitForLoad would return at once from a thread not yet
    // running.
    const QMutexLocker lock(&loaderMutex);
    loader = QThread::create([] {
        QString reason;
        std::unique_ptr<Analyser> loaded =
            loadFunction ? loadFunction(&reason) : load(dictionaryDirectory(), &reason);
        // Runs while the state is still Loading, so ready gives null here and the function has to
        // use the analyser it is passed.
        if (void (*then)(const Analyser&) = afterLoad.load(); loaded && then)
            then(*loaded);
        shared = std::move(loaded);
        // The reason is written before the state that makes it readable.
        missingReasonText = reason;
        loadState = shared ? State::Ready : State::Missing;
    });
    loader->start();
}

void Analyser::setAfterLoad(void (*then)(const Analyser&)) {
    afterLoad = then;
}

void Analyser::replaceLoad(std::function<std::unique_ptr<Analyser>(QString*)> load) {
    loadFunction = std::move(load);
}

State Analyser::state() {
    return loadState;
}

const Analyser* Analyser::ready() {
    return loadState == State::Ready ? shared.get() : nullptr;
}

void Analyser::checkInstalled() {
    if (loadState != State::NotRequested)
        return;
    const QString directory = dictionaryDirectory();
    if (dictionaryInstalled(directory))
        return;
    // Marked as requested first, so that a request meanwhile loads nothing.
    State expected = State::NotRequested;
    // A request may have come in since the check above. If it won, its loader settles the state
    // and this call leaves everything alone.
    if (!loadState.compare_exchange_strong(expected, State::Loading))
        return;
    tellMissing(&missingReasonText, NoDictionary, noDictionaryDetail(directory));
    loadState = State::Missing;
}

QString Analyser::missingReason() {
    // The text is read only in the Missing state, since before that the loader may be writing it.
    return loadState == State::Missing ? missingReasonText : QString();
}

void Analyser::whenLoadEnds(QObject* context, const std::function<void()>& then) {
    {
        const QMutexLocker lock(&loaderMutex);
        // Without a request there is no loader to connect to and no final state below, so `then`
        // is dropped, not kept for a later load.
        if (loader)
            QObject::connect(loader, &QThread::finished, context, then);
    }
    // Connected first and then looked at: a load that ended in between is not missed.
    if (loadState == State::Ready || loadState == State::Missing)
        then();
}

// Keeps loaderMutex during the wait, so what the loader runs must not call whenLoadEnds, which
// takes it too. The thread object is left for joinLoader to delete.
void Analyser::waitForLoad() {
    const QMutexLocker lock(&loaderMutex);
    if (loader)
        loader->wait();
}

} // namespace Morphology
