#pragma once

// Hungarian words as the dictionary reads them: whether a text is a Hungarian word, and
// its analyses (stem, preverb, the -hat/-het modal, person and number, definite or
// indefinite). The dictionary is loaded on a thread of its own the first time it is
// asked for (Analyser::request), never on the start-up path; until it is loaded, and
// where the library or the dictionary is missing, there is no analyser and the rules of
// a miss work without it.

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class QObject;

namespace Morphology {

// One analysis of a word. `person` is 1 to 3 for a verb form with a person, else 0.
struct Analysis {
    QString stem;
    QString preverb;
    // The part of speech as the dictionary names it: vrb, noun, adj, noun_pron ...
    QString partOfSpeech;
    bool verb = false;
    bool infinitive = false; // the -ni form of a verb
    // The derivations the word is built by (s_ATTRIBUTE_adj, An_MODE_adv ...), in order.
    QStringList derivations;
    bool modal = false; // carries -hat/-het
    int person = 0;
    bool plural = false;
    bool definite = false;
    // The tense and mood of the person ending (PRES_INDIC, PAST_INDIC, PRES_COND ...), or
    // empty where there is none.
    QString tense;
    // The case of a noun, numeral or pronoun (NOM, ACC, DAT, INE, ALL ...), the last one
    // the analysis names; empty where it names none.
    QString grammaticalCase;
    // The possessor of a possessed noun (SG_1 for pénzem, SG_3 for autója), or empty.
    QString possessive;

    bool operator==(const Analysis&) const = default;
};

// Where the loading stands.
enum class State { NotRequested, Loading, Ready, Missing };

class Analyser {
public:
    // Starts loading the dictionary on its own thread, once; later calls do nothing. A quit
    // during the load waits for it to end: the application object, as it goes, joins the
    // thread and then releases the analyser (a program without one joins it at exit).
    static void request();
    // What the thread of request() runs once the dictionary is loaded, before the analyser
    // is ready: the rules of a miss read the words of their fixed texts (keptAnalyses), so
    // that no wrong answer waits for them. A plain function, set once, at start-up.
    static void setAfterLoad(void (*then)(const Analyser&));
    // What the thread of request() runs instead of load(dictionaryDirectory(), reason): a
    // test's slow load. Set before request().
    static void replaceLoad(std::function<std::unique_ptr<Analyser>(QString* reason)> load);
    static State state();
    // The loaded analyser, or none while it is loading, missing or not yet requested.
    static const Analyser* ready();
    // Waits for a requested load to end (for tests and benchmarks).
    static void waitForLoad();
    // Runs `then` in the thread of `context` once a requested load has ended (at once
    // where it has ended already); nothing once `context` is gone.
    static void whenLoadEnds(QObject* context, const std::function<void()>& then);
    // Without loading anything: where the dictionary files are missing, the analyser is
    // known to be missing from now on (as after a load that failed). Cheap enough for a
    // menu that drops down.
    static void checkInstalled();
    // Why the analyser is missing, in a few words, once it is known to be; else empty.
    static QString missingReason();
    // The directory the dictionary files hu_HU.aff and hu_HU.dic are looked for in:
    // MONDO_HUNSPELL_DIR if set, else /usr/share/hunspell.
    static QString dictionaryDirectory();

    // Loads from the directory given; none where the library or the files are missing
    // (the reason on standard error, and in a few words in `reason` if given).
    static std::unique_ptr<Analyser> load(const QString& directory, QString* reason = nullptr);

    ~Analyser();
    Analyser(const Analyser&) = delete;
    Analyser& operator=(const Analyser&) = delete;

    bool isWord(const QString& word) const;
    QList<Analysis> analyses(const QString& word) const;
    // The analyses of a word of a fixed text (a key): read once and kept for the run.
    QList<Analysis> keptAnalyses(const QString& word) const;

    struct Library;

private:
    Analyser() = default;
    std::unique_ptr<Library> m_library;
    void* m_handle = nullptr;
    // The kept analyses, under the library's mutex.
    mutable QHash<QString, QList<Analysis>> m_kept;
};

// One line of the dictionary's analysis read into its fields.
Analysis readAnalysis(const QString& line);

} // namespace Morphology
