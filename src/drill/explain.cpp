#include <drill/explain.h>

#include <drill/clozetext.h>
#include <drill/signtables.h>
#include <drill/verbtables.h>
#include <morphology/analyser.h>

#include <QHash>

#include <algorithm>
#include <array>

namespace Drill::Explain {

namespace {

// The sign or the person the context holds, else `otherwise`.
template <typename T> T inContext(const Context& context, T otherwise) {
    const T* value = std::get_if<T>(&context);
    return value ? *value : otherwise;
}

QString u(QStringView text) {
    return text.toString();
}

QString u(const char16_t* text) {
    return QString::fromUtf16(text);
}

const QString BackSuffix = QStringLiteral("hat");
const QString FrontSuffix = QStringLiteral("het");

// The person endings after "-hat" and after "-het", in the order én, te, ő, mi, ti, ők:
// the indefinite ones, and the definite ones (with a definite object).
const std::array<QString, PersonCount> BackEndings{
    QStringLiteral("ok"),  QStringLiteral("sz"),  QString(),
    QStringLiteral("unk"), QStringLiteral("tok"), QStringLiteral("nak"),
};
const std::array<QString, PersonCount> FrontEndings{
    QStringLiteral("ek"),  QStringLiteral("sz"),  QString(), u(u"ünk"),
    QStringLiteral("tek"), QStringLiteral("nek"),
};
const std::array<QString, PersonCount> BackDefinite{
    QStringLiteral("om"),  QStringLiteral("od"), QStringLiteral("ja"),
    QStringLiteral("juk"), u(u"játok"),          u(u"ják"),
};
const std::array<QString, PersonCount> FrontDefinite{
    QStringLiteral("em"),   QStringLiteral("ed"), QStringLiteral("i"), u(u"jük"),
    QStringLiteral("itek"), QStringLiteral("ik"),
};

// How the persons are named: in exercise 1 by their pronouns; in exercise 2 the answer
// addresses somebody, so the third persons are the polite Ön and Önök the pictures show.
const std::array<QString, PersonCount> Pronouns{
    u(u"én"), QStringLiteral("te"), u(u"ő"), QStringLiteral("mi"), QStringLiteral("ti"), u(u"ők"),
};
const std::array<QString, PersonCount> Addressees{
    u(u"én"), QStringLiteral("te"), u(u"Ön"), QStringLiteral("mi"), QStringLiteral("ti"), u(u"Önök"),
};

const QString BackVowels = u(u"aáoóuú");
const QString FrontVowels = u(u"eéiíöőüű");

// The preverbs of the verbs of the content tables, the longest first.
const std::array<QString, 7> Preverbs{
    QStringLiteral("vissza"), QStringLiteral("fel"), QStringLiteral("el"),  QStringLiteral("ki"),
    QStringLiteral("be"),     QStringLiteral("le"),  QStringLiteral("meg"),
};

const std::array<QString, PersonCount>& endings(bool front) {
    return front ? FrontEndings : BackEndings;
}

const std::array<QString, PersonCount>& definiteEndings(bool front) {
    return front ? FrontDefinite : BackDefinite;
}

const QString& suffix(bool front) {
    return front ? FrontSuffix : BackSuffix;
}

QString composed(const QString& text) {
    return text.normalized(QString::NormalizationForm_C);
}

// The text cut into letters as they are seen: a character with the combining marks that
// follow it (a character outside the basic plane is one letter too).
QStringList clusters(const QString& text) {
    QStringList result;
    qsizetype i = 0;
    while (i < text.size()) {
        const bool pair =
            i + 1 < text.size() && text.at(i).isHighSurrogate() && text.at(i + 1).isLowSurrogate();
        const qsizetype length = pair ? 2 : 1;
        const QString unit = text.mid(i, length);
        if (!result.isEmpty() && !pair && text.at(i).isMark())
            result.last() += unit;
        else
            result.append(unit);
        i += length;
    }
    return result;
}

QStringList lowered(const QStringList& words) {
    QStringList result;
    result.reserve(words.size());
    for (const QString& word : words)
        result.append(word.toLower());
    return result;
}

bool validItem(int item, int count) {
    return item >= 0 && item < count;
}

// The vowels of `text` for which `is` holds, in small letters, in order, each once.
QStringList vowels(const QString& text, bool (*is)(QChar)) {
    QStringList found;
    for (const QChar ch : text) {
        if (!is(ch))
            continue;
        const QString vowel = QString(ch).toLower();
        if (!found.contains(vowel))
            found.append(vowel);
    }
    return found;
}

bool isNeutralVowel(QChar letter) {
    return letter.toLower() == u'i' || letter.toLower() == QChar(0x00ed);
}

bool isFrontRounded(QChar letter) {
    return isFrontVowel(letter) && !isNeutralVowel(letter);
}

Diagnosis found(Kind kind, const QString& line, std::optional<Fix> fix = std::nullopt) {
    Diagnosis diagnosis;
    diagnosis.kind = kind;
    diagnosis.line = line;
    diagnosis.fix = std::move(fix);
    return diagnosis;
}

// ---- The verbs of the content tables ----

// A verb as the rules know it: its dictionary form split into preverb and root, and the
// stem its "-hat/-het" form is built on (without the preverb).
struct Verb {
    QString preverb;
    QString root;
    QString stem;
    bool front = false;
    // A second stem that is correct as well (alszik: alud-, fekszik: feküd-), or empty.
    QString alternative;

    QString dictionary() const { return preverb + root; }
    // The root without its -ik, where it has one.
    QString rootWithoutIk() const {
        return root.endsWith(QStringLiteral("ik")) && root.size() > 2 ? root.chopped(2) : root;
    }
    // The stem is the root itself, or the root without -ik.
    bool regular() const { return stem == root || stem == rootWithoutIk(); }
};

// The dictionary verbs the exercise-1 tables hold, keyed by their stem (without the
// preverb): every row's base form split as its key is.
struct Roots {
    QList<Verb> verbs;
    // The conjugated forms (prompts) of each dictionary form, in small letters.
    QHash<QString, QStringList> prompts;
    QHash<QString, QStringList> bases;
};

const Roots& roots() {
    static const Roots table = [] {
        Roots built;
        const auto add = [&built](const QString& stem, bool front, const QString& root) {
            for (const Verb& verb : built.verbs) {
                if (verb.stem == stem && verb.root == root)
                    return;
            }
            Verb verb;
            verb.root = root;
            verb.stem = stem;
            verb.front = front;
            if (root == u(u"alszik"))
                verb.alternative = QStringLiteral("alud");
            if (root == u(u"fekszik"))
                verb.alternative = u(u"feküd");
            built.verbs.append(verb);
        };
        for (const VerbTables::Row& row : VerbTables::rows()) {
            const std::optional<ModalWord> read = readModal(row.solution.toString());
            if (!read)
                continue;
            const QString base = row.baseForm.toString();
            const QString stem = read->stem;
            built.prompts[base].append(row.prompt.toString().toLower());
            built.bases[base].append(base);
            // A preverb both the stem and the base form begin with, whose remainder is the
            // plain verb; else the whole base form is the root.
            bool split = false;
            for (const QString& preverb : Preverbs) {
                const QString rest = base.mid(preverb.size());
                if (base.startsWith(preverb) && stem.startsWith(preverb) && rest.size() > 1 &&
                    base != QStringLiteral("beszélget")) {
                    add(stem.mid(preverb.size()), read->front, rest);
                    split = true;
                    break;
                }
            }
            if (!split)
                add(stem, read->front, base);
        }
        // The verb of exercise 2 that exercise 1 does not hold.
        add(u(u"ír"), false, u(u"ír"));
        return built;
    }();
    return table;
}

// The verb of a key's "-hat/-het" word: its stem read, in small letters, as a table's
// stem, or as a preverb and a table's stem.
std::optional<Verb> verbOfStem(const QString& keyStem, bool front) {
    const QString stem = keyStem.toLower();
    for (const Verb& verb : roots().verbs) {
        if (verb.stem == stem && verb.front == front)
            return verb;
    }
    for (const QString& preverb : Preverbs) {
        if (!stem.startsWith(preverb))
            continue;
        for (const Verb& verb : roots().verbs) {
            if (verb.stem == stem.mid(preverb.size()) && verb.front == front) {
                Verb prefixed = verb;
                prefixed.preverb = preverb;
                return prefixed;
            }
        }
    }
    return std::nullopt;
}

// The conjugated forms without "-hat/-het" that the tables hold for a verb (prompts and
// base forms, with its preverb), in small letters.
QStringList plainForms(const Verb& verb) {
    QStringList forms;
    const Roots& table = roots();
    for (const QString& base : {verb.dictionary(), verb.root}) {
        const QString prefix = base == verb.root ? verb.preverb : QString();
        for (const QString& form : table.prompts.value(base))
            forms.append(prefix + form);
        for (const QString& form : table.bases.value(base))
            forms.append(prefix + form.toLower());
    }
    forms.removeDuplicates();
    return forms;
}

// ---- Words ----

// The slot of the word of the key that carries "-hat/-het", and the word read.
struct VerbPlace {
    qsizetype index = -1;
    ModalWord word;
};

std::optional<VerbPlace> verbOf(const QStringList& words) {
    for (qsizetype i = 0; i < words.size(); ++i) {
        if (const std::optional<ModalWord> read = readModal(words.at(i))) {
            VerbPlace place;
            place.index = i;
            place.word = *read;
            return place;
        }
    }
    return std::nullopt;
}

// ---- The word analysis ----

using Morphology::Analysis;

// What the word analysis reads in the words of one wrong answer: each word of the answer
// analysed at most once, each word of a key once for the run (the keys are fixed texts);
// nothing while the analysis is not loaded.
class Readings {
public:
    Readings() : m_analyser(Morphology::Analyser::ready()) {}

    bool loaded() const { return m_analyser != nullptr; }
    QList<Analysis> ofAnswer(const QString& word) {
        if (!m_analyser)
            return {};
        auto read = m_answer.constFind(word);
        if (read == m_answer.constEnd())
            read = m_answer.insert(word, m_analyser->analyses(word));
        return *read;
    }
    QList<Analysis> ofKey(const QString& word) const {
        return m_analyser ? m_analyser->keptAnalyses(word) : QList<Analysis>();
    }
    // A word of the answer that the analysis has read, in small letters (nem for Nem) or
    // as typed, is a word; one it has not read is looked up as typed.
    bool isWord(const QString& word) {
        if (!m_analyser)
            return true;
        const auto lower = m_answer.constFind(word.toLower());
        if (lower != m_answer.constEnd() && !lower->isEmpty())
            return true;
        const auto typed = m_answer.constFind(word);
        return (typed != m_answer.constEnd() && !typed->isEmpty()) || m_analyser->isWord(word);
    }

private:
    const Morphology::Analyser* m_analyser;
    QHash<QString, QList<Analysis>> m_answer;
};

// On the loader thread, once the dictionary is loaded: every word of the keys of the four
// exercises read and kept, as typed and in small letters, as the rules ask for them.
void readKeyWords(const Morphology::Analyser& analyser) {
    QStringList keys;
    for (const VerbTables::Row& row : VerbTables::rows())
        keys.append(row.solution.toString());
    for (const Signs::QuestionRow& row : Signs::questionRows)
        keys << u(row.allowed) << u(row.forbidden);
    for (const Signs::SentenceRow& row : Signs::sentenceRows)
        keys << u(row.gapKey) << u(row.alsoRight);
    for (const Cloze::GapWords& gap : Cloze::Gaps)
        keys << u(gap.third) << u(gap.first) << u(gap.second);
    for (const QString& key : keys) {
        for (const QString& word : letterWords(composed(key))) {
            analyser.keptAnalyses(word);
            analyser.keptAnalyses(word.toLower());
        }
    }
}

[[maybe_unused]] const bool keyWordsReadAfterLoad = [] {
    Morphology::Analyser::setAfterLoad(readKeyWords);
    return true;
}();

// The answer's words are the key's except, perhaps, the one at `index`.
bool sameBut(const QStringList& answer, const QStringList& key, qsizetype index) {
    if (answer.size() != key.size())
        return false;
    for (qsizetype i = 0; i < key.size(); ++i) {
        if (i != index && answer.at(i) != key.at(i))
            return false;
    }
    return true;
}

// What the word rules of exercises 1 and 2 look at: the key's "-hat/-het" word and the
// answer's word in its place, the other words being the same; the verb where the tables
// know it.
struct VerbMiss {
    Exercise exercise = Exercise::None;
    ModalWord key;
    QString keyWord;
    QString answerWord;
    // Both in small letters.
    QString keyLower;
    QString answerLower;
    std::optional<Verb> verb;
    // The word analysis of this answer (none where the caller needs no analysis).
    Readings* readings = nullptr;

    Fix fix() const { return Fix{answerWord, keyWord}; }
    const std::array<QString, PersonCount>& names() const {
        return exercise == Exercise::Signs ? Addressees : Pronouns;
    }
};

std::optional<VerbMiss> verbMiss(Exercise exercise, const QString& key, const QString& answer,
                                 Readings* readings = nullptr) {
    if (exercise != Exercise::ModalForms && exercise != Exercise::Signs)
        return std::nullopt;
    const QStringList keyWords = letterWords(key);
    const std::optional<VerbPlace> place = verbOf(keyWords);
    if (!place)
        return std::nullopt;
    const QStringList answerWords = letterWords(answer);
    if (!sameBut(answerWords, keyWords, place->index))
        return std::nullopt;
    VerbMiss miss;
    miss.exercise = exercise;
    miss.key = place->word;
    miss.keyWord = keyWords.at(place->index);
    miss.answerWord = answerWords.at(place->index);
    miss.keyLower = miss.keyWord.toLower();
    miss.answerLower = miss.answerWord.toLower();
    miss.verb = verbOfStem(miss.key.stem, miss.key.front);
    miss.readings = readings;
    return miss;
}

// The stem line of a verb that changes its stem: "eszik → ehet-: ehetsz".
QString stemLine(const VerbMiss& miss) {
    const Verb& verb = *miss.verb;
    const QString& suffixText = suffix(miss.key.front);
    QString line =
        QStringLiteral("%1 \u2192 %2%3%4-").arg(verb.dictionary(), verb.preverb, verb.stem, suffixText);
    if (!verb.alternative.isEmpty())
        line += QStringLiteral(" (or %1%2%3-)").arg(verb.preverb, verb.alternative, suffixText);
    return line + QStringLiteral(": ") + miss.keyWord;
}

// The key word's parts: "sétál + hat + ok → sétálhatok".
QString partsLine(const VerbMiss& miss) {
    QStringList parts{miss.key.stem.toLower(), suffix(miss.key.front)};
    const QString& ending = endings(miss.key.front)[std::size_t(miss.key.person)];
    if (!ending.isEmpty())
        parts.append(ending);
    return parts.join(QStringLiteral(" + ")) + QStringLiteral(" \u2192 ") + miss.keyWord;
}

// ---- The rules ----

using Rule = std::optional<Diagnosis> (*)(const VerbMiss&);

std::optional<Diagnosis> alsoCorrectWord(const VerbMiss& miss) {
    if (!miss.verb || miss.verb->alternative.isEmpty())
        return std::nullopt;
    const Verb& verb = *miss.verb;
    const QString tail = miss.keyLower.mid(verb.preverb.size() + verb.stem.size());
    if (miss.answerLower != verb.preverb + verb.alternative + tail)
        return std::nullopt;
    return found(Kind::AlsoCorrect,
                 QStringLiteral("%1 is also correct Hungarian; this exercise practises %2.")
                     .arg(miss.answerWord, miss.keyWord));
}

std::optional<Diagnosis> ikKept(const VerbMiss& miss) {
    if (!miss.verb || !miss.verb->regular() || miss.verb->rootWithoutIk() == miss.verb->root)
        return std::nullopt;
    const Verb& verb = *miss.verb;
    const QString tail = miss.keyLower.mid(verb.preverb.size() + verb.stem.size());
    if (miss.answerLower != verb.preverb + verb.root + tail)
        return std::nullopt;
    return found(Kind::IkKept,
                 QStringLiteral("Drop -ik before -%1: %2 \u2192 %3.")
                     .arg(suffix(miss.key.front), verb.dictionary(), miss.keyWord),
                 miss.fix());
}

// The answer word is `start` followed by "hat" or "het" and, perhaps, a person ending of
// either class.
bool suffixAfter(const QString& word, const QString& start) {
    if (!word.startsWith(start))
        return false;
    const QString rest = word.mid(start.size());
    for (const bool front : {false, true}) {
        if (!rest.startsWith(suffix(front)))
            continue;
        const QString ending = rest.mid(3);
        for (const bool endingFront : {false, true}) {
            if (endings(endingFront).end() !=
                std::find(endings(endingFront).begin(), endings(endingFront).end(), ending))
                return true;
        }
    }
    return false;
}

std::optional<Diagnosis> endingBeforeSuffix(const VerbMiss& miss) {
    if (!miss.verb)
        return std::nullopt;
    const Verb& verb = *miss.verb;
    for (const QString& form : plainForms(verb)) {
        // A dictionary form with the suffix is another miss (the stem or -ik).
        if (form == verb.dictionary() || !suffixAfter(miss.answerLower, form))
            continue;
        QString line = QStringLiteral("The person ending comes after -%1: ").arg(suffix(miss.key.front));
        line += verb.regular() ? partsLine(miss) : stemLine(miss);
        return found(Kind::EndingBeforeSuffix, line + u'.', miss.fix());
    }
    return std::nullopt;
}

std::optional<Diagnosis> stemChange(const VerbMiss& miss) {
    if (!miss.verb || miss.verb->regular())
        return std::nullopt;
    const Verb& verb = *miss.verb;
    QStringList plainStems{verb.root, verb.rootWithoutIk()};
    if (verb.root == QStringLiteral("van"))
        plainStems.append(QStringLiteral("vagy"));
    for (const QString& plain : plainStems) {
        if (suffixAfter(miss.answerLower, verb.preverb + plain))
            return found(Kind::StemChange, QStringLiteral("The stem changes: %1.").arg(stemLine(miss)),
                         miss.fix());
    }
    return std::nullopt;
}

// A regular verb's stem with the key's ending and no suffix (pihen + nek).
bool plainInPerson(const VerbMiss& miss) {
    const QString& ending = endings(miss.key.front)[std::size_t(miss.key.person)];
    return miss.verb->regular() && !ending.isEmpty() && miss.answerLower == miss.key.stem.toLower() + ending;
}

std::optional<Diagnosis> withoutSuffix(const VerbMiss& miss) {
    if (!miss.verb || (!plainForms(*miss.verb).contains(miss.answerLower) && !plainInPerson(miss)))
        return std::nullopt;
    const QString line =
        miss.verb->regular()
            ? QStringLiteral("Add -%1: %2.").arg(suffix(miss.key.front), partsLine(miss))
            : QStringLiteral("Add -%1 to the changed stem: %2.").arg(suffix(miss.key.front), stemLine(miss));
    return found(Kind::WithoutSuffix, line, miss.fix());
}

std::optional<Diagnosis> harmony(const VerbMiss& miss) {
    const ModalWord& key = miss.key;
    const QString stem = key.stem.toLower();
    const QString& ending = endings(key.front)[std::size_t(key.person)];
    if (miss.answerLower != stem + suffix(!key.front) + ending &&
        miss.answerLower != modalForm(stem, !key.front, key.person))
        return std::nullopt;
    if (!miss.verb)
        return std::nullopt;
    const Verb& verb = *miss.verb;
    // The vowels of the verb without its preverb and -ik, and of the stem the suffix is
    // put on, must both choose the key's suffix: -hat after a back vowel that comes last
    // of the vowels other than i and í, -het after front vowels alone. A verb whose only
    // vowels are i and í takes either (ír → írhat, visz → vihet) and gets no line.
    const auto decides = [&key](const QString& text) {
        QChar last;
        for (const QChar ch : text) {
            if ((isBackVowel(ch) || isFrontVowel(ch)) && !isNeutralVowel(ch))
                last = ch;
        }
        if (last.isNull())
            return false;
        return key.front ? vowels(text, isBackVowel).isEmpty() : isBackVowel(last);
    };
    const QString plain = verb.rootWithoutIk();
    if (!decides(plain) || !decides(verb.stem))
        return std::nullopt;
    const QString named =
        verb.preverb.isEmpty() ? verb.root : verb.dictionary() + QStringLiteral(": ") + verb.root;
    const QString line =
        key.front ? QStringLiteral("%1 has front vowels (%2), so -het: %3.")
                        .arg(named, vowels(plain, isFrontRounded).join(QStringLiteral(", ")), miss.keyWord)
                  : QStringLiteral("%1 has back vowels (%2), so -hat: %3.")
                        .arg(named, vowels(plain, isBackVowel).join(QStringLiteral(", ")), miss.keyWord);
    return found(Kind::Harmony, line, miss.fix());
}

std::optional<Diagnosis> teEnding(const VerbMiss& miss) {
    if (miss.key.person != 1)
        return std::nullopt;
    const QString base = miss.key.stem.toLower() + suffix(miss.key.front);
    for (const char* wrong : {"l", "ol", "el", "\u00f6l", "asz", "esz", "osz"}) {
        const QString ending = QString::fromUtf8(wrong);
        if (miss.answerLower == base + ending)
            return found(Kind::EndingShape,
                         QStringLiteral("After -%1 the te ending is always -sz, not -%2: %3.")
                             .arg(suffix(miss.key.front), ending, miss.keyWord),
                         miss.fix());
    }
    return std::nullopt;
}

// The verbs of the tables that never take an object, and so have no definite forms.
bool takesNoObject(const Verb& verb) {
    static const std::array<QString, 13> verbs{
        QStringLiteral("van"),
        u(u"jön"),
        u(u"bejön"),
        u(u"eljön"),
        QStringLiteral("megy"),
        QStringLiteral("elmegy"),
        QStringLiteral("fekszik"),
        QStringLiteral("marad"),
        u(u"érkezik"),
        QStringLiteral("indul"),
        u(u"szédül"),
        u(u"örül"),
        u(u"találkozik"),
    };
    return std::ranges::find(verbs, verb.dictionary().toLower()) != verbs.end();
}

std::optional<Diagnosis> definiteForm(const VerbMiss& miss) {
    const QString base = miss.key.stem.toLower() + suffix(miss.key.front);
    const std::array<QString, PersonCount>& definite = definiteEndings(miss.key.front);
    for (int person = 0; person < PersonCount; ++person) {
        if (miss.answerLower != base + definite[std::size_t(person)])
            continue;
        const QString& names = miss.names()[std::size_t(person)];
        const QString& ending = definite[std::size_t(person)];
        if (miss.verb && takesNoObject(*miss.verb))
            return found(Kind::DefiniteForm,
                         QStringLiteral("%1 takes no object, so it has no definite forms: %2.")
                             .arg(miss.verb->dictionary(), miss.keyWord),
                         miss.fix());
        if (person == miss.key.person)
            return found(
                Kind::DefiniteForm,
                QStringLiteral("-%1 is the definite ending (for a definite object); the form here is the "
                               "indefinite %2.")
                    .arg(suffix(miss.key.front) + ending, miss.keyWord),
                miss.fix());
        return found(
            Kind::DefiniteForm,
            QStringLiteral("-%1 is the definite ending for %2; the form here is the indefinite %3, for %4.")
                .arg(suffix(miss.key.front) + ending, names, miss.keyWord,
                     miss.names()[std::size_t(miss.key.person)]),
            miss.fix());
    }
    return std::nullopt;
}

// "mehetek is the form for én; the answer is for te: mehetsz."
Diagnosis personDiagnosis(const VerbMiss& miss, int other) {
    return found(Kind::Person,
                 QStringLiteral("%1 is the form for %2; the answer is for %3: %4.")
                     .arg(miss.answerWord, miss.names()[std::size_t(other)],
                          miss.names()[std::size_t(miss.key.person)], miss.keyWord),
                 miss.fix());
}

std::optional<Diagnosis> otherPerson(const VerbMiss& miss) {
    for (int other = 0; other < PersonCount; ++other) {
        if (other != miss.key.person &&
            miss.answerLower == modalForm(miss.key.stem, miss.key.front, other).toLower())
            return personDiagnosis(miss, other);
    }
    return std::nullopt;
}

// The one reading of a word the word analysis gives, or none where it gives none or
// readings that differ.
std::optional<Morphology::Analysis> onlyReading(const QList<Morphology::Analysis>& analyses) {
    if (analyses.isEmpty() ||
        std::any_of(analyses.begin(), analyses.end(),
                    [&](const Morphology::Analysis& each) { return each != analyses.first(); }))
        return std::nullopt;
    return analyses.first();
}

// With the word analysis loaded: a form of the key's verb that the tables cannot read,
// as another stem of it (aludhatok for alhatsz). The key's reading is the one in the
// person the tables read, indefinite, present; the answer's must be its only one, of the
// same verb, preverb, -hat/-het and tense. Another person, indefinite, names the person;
// the same person, definite, the definite form.
std::optional<Diagnosis> analysedForm(const VerbMiss& miss) {
    if (!miss.readings || !miss.readings->loaded())
        return std::nullopt;
    // An answer on the key's own stem and suffix is one the tables read (every person,
    // indefinite and definite), or another tense or mood, of which nothing is said.
    if (miss.answerLower.startsWith(miss.key.stem.toLower() + suffix(miss.key.front)))
        return std::nullopt;
    // A modal form carries -hat or -het.
    if (!miss.answerLower.contains(BackSuffix) && !miss.answerLower.contains(FrontSuffix))
        return std::nullopt;
    // The answer first: most answers are no modal form of a verb, and then the key is not
    // read at all.
    const std::optional<Morphology::Analysis> answer = onlyReading(miss.readings->ofAnswer(miss.answerLower));
    if (!answer || !answer->verb || !answer->modal || answer->person == 0)
        return std::nullopt;
    const int keyPerson = miss.key.person % 3 + 1;
    const bool keyPlural = miss.key.person >= 3;
    QList<Morphology::Analysis> keyReadings = miss.readings->ofKey(miss.keyLower);
    keyReadings.removeIf([&](const Morphology::Analysis& each) {
        return !each.verb || !each.modal || each.definite || each.person != keyPerson ||
               each.plural != keyPlural || each.tense != QStringLiteral("PRES_INDIC");
    });
    const std::optional<Morphology::Analysis> key = onlyReading(keyReadings);
    if (!key || answer->stem != key->stem || answer->preverb != key->preverb || answer->tense != key->tense)
        return std::nullopt;
    const int other = answer->person - 1 + (answer->plural ? 3 : 0);
    if (!answer->definite && other != miss.key.person)
        return personDiagnosis(miss, other);
    if (answer->definite && other == miss.key.person)
        return found(Kind::DefiniteForm,
                     QStringLiteral("%1 is a definite form (for a definite object); the form here is the "
                                    "indefinite %2.")
                         .arg(miss.answerWord, miss.keyWord),
                     miss.fix());
    return std::nullopt;
}

// The key's word without its preverb (mehetsz for Elmehetsz). With the word analysis
// loaded, a reading of the answer must be one of the key's with that preverb, without it.
std::optional<Diagnosis> missingPreverb(const VerbMiss& miss) {
    if (!miss.verb || miss.verb->preverb.isEmpty())
        return std::nullopt;
    const QString& preverb = miss.verb->preverb;
    if (!miss.keyLower.startsWith(preverb) || miss.answerLower != miss.keyLower.mid(preverb.size()))
        return std::nullopt;
    if (miss.readings && miss.readings->loaded()) {
        const QList<Analysis> answer = miss.readings->ofAnswer(miss.answerLower);
        const bool shown = std::ranges::any_of(miss.readings->ofKey(miss.keyLower), [&](const Analysis& key) {
            Analysis without = key;
            without.preverb.clear();
            return key.preverb == preverb && answer.contains(without);
        });
        if (!shown)
            return std::nullopt;
    }
    return found(Kind::MissingPreverb,
                 QStringLiteral("The preverb %1 is missing: %2.").arg(preverb, miss.keyWord), miss.fix());
}

// The word rules, in their order.
const std::array<Rule, 11> WordRules{
    alsoCorrectWord, missingPreverb, ikKept,       endingBeforeSuffix, stemChange,   withoutSuffix,
    harmony,         teEnding,       definiteForm, otherPerson,        analysedForm,
};

std::optional<Diagnosis> wordRules(Exercise exercise, const QString& key, const QString& answer,
                                   Readings& readings) {
    const std::optional<VerbMiss> miss = verbMiss(exercise, key, answer, &readings);
    if (!miss || miss->answerLower == miss->keyLower)
        return std::nullopt;
    for (const Rule rule : WordRules) {
        if (std::optional<Diagnosis> diagnosis = rule(*miss))
            return diagnosis;
    }
    return std::nullopt;
}

// The én form of an -ik verb with -k, as it is often said (fekszek for fekszem): in the
// standard language these verbs take -m.
std::optional<Diagnosis> spokenIkForm(const QString& keyWord, const QString& answerWord) {
    // The one such key of the exercises: fekszem (exercise 5).
    static const std::array<std::array<QString, 3>, 1> forms{{
        {QStringLiteral("fekszem"), QStringLiteral("fekszek"), QStringLiteral("fekszik")},
    }};
    for (const std::array<QString, 3>& each : forms) {
        if (keyWord.toLower() == each[0] && answerWord.toLower() == each[1])
            return found(Kind::AlsoCorrect,
                         u(u"%1 is often heard in speech; the standard én form of %2 is %3.")
                             .arg(answerWord, each[2], keyWord),
                         Fix{answerWord, keyWord});
    }
    return std::nullopt;
}

// Words another correct form of which the key holds: nincs, also nincsen.
std::optional<Diagnosis> alsoCorrectText(const QString& key, const QString& answer) {
    const QStringList keyWords = letterWords(key);
    const QStringList answerWords = letterWords(answer);
    if (keyWords.size() != answerWords.size())
        return std::nullopt;
    for (qsizetype i = 0; i < keyWords.size(); ++i) {
        if (keyWords.at(i) == answerWords.at(i))
            continue;
        if (std::optional<Diagnosis> d = spokenIkForm(keyWords.at(i), answerWords.at(i));
            d && sameBut(answerWords, keyWords, i))
            return d;
        if (keyWords.at(i).toLower() != QStringLiteral("nincs") ||
            answerWords.at(i).toLower() != QStringLiteral("nincsen") || !sameBut(answerWords, keyWords, i))
            return std::nullopt;
        return found(Kind::AlsoCorrect,
                     QStringLiteral("%1 is also correct Hungarian; this exercise practises %2.")
                         .arg(answerWords.at(i), keyWords.at(i)));
    }
    return std::nullopt;
}

// Exercise 2: whether the answer grants (Igen, or a "-hat/-het" form or the allowed key
// without "Nem") or refuses ("Nem" and a "-hat/-het" form).
bool refuses(const QStringList& words) {
    if (words.size() < 2 || words.first().toLower() != QStringLiteral("nem"))
        return false;
    const QStringList rest = words.mid(1);
    return std::ranges::any_of(rest, [](const QString& word) { return bool(readModal(word.toLower())); });
}

bool grants(const QStringList& words, const QString& allowed) {
    if (words.isEmpty())
        return false;
    const QString first = words.first().toLower();
    if (first == QStringLiteral("igen"))
        return true;
    if (first == QStringLiteral("nem"))
        return false;
    if (lowered(words) == lowered(letterWords(allowed)))
        return true;
    for (const QString& word : words) {
        if (readModal(word.toLower()))
            return true;
    }
    const std::optional<VerbMiss> miss = verbMiss(Exercise::Signs, allowed, words.join(u' '));
    return miss && miss->verb && plainForms(*miss->verb).contains(miss->answerLower);
}

std::optional<Diagnosis> signRule(int item, Sign sign, const QString& key, const QString& answer) {
    if (!validItem(item, Signs::QuestionSlots))
        return std::nullopt;
    const QStringList words = letterWords(answer);
    const QString allowed = u(Signs::questionRows[item].allowed);
    switch (sign) {
    case Sign::Forbidden:
        if (grants(words, allowed))
            return found(Kind::Sign, QStringLiteral("The sign forbids it: refuse, with \"Nem\"."));
        break;
    case Sign::Allowed:
        if (refuses(words))
            return found(Kind::Sign, QStringLiteral("The sign allows it: grant it, without \"Nem\"."));
        break;
    case Sign::NotShown:
        if (refuses(words))
            return found(Kind::Sign,
                         QStringLiteral("Here you grant the permission, without \"Nem\": %1").arg(key));
        break;
    }
    return std::nullopt;
}

// Exercise 2: a preverb on the wrong side of the verb. After "Nem" it follows the verb
// ("Nem mehetsz el."); in a grant it is joined in front ("Elmehetsz.").
std::optional<Diagnosis> preverbOrder(const QString& key, const QString& answer) {
    const QStringList keyWords = letterWords(key);
    const QStringList answerWords = letterWords(answer);
    const QStringList k = lowered(keyWords);
    const QStringList a = lowered(answerWords);
    // The refusal: key Nem, verb, preverb; answer Nem, preverb + verb.
    if (k.size() == 3 && k.first() == QStringLiteral("nem") && a.size() == 2 && a.first() == k.first() &&
        a.at(1) == k.at(2) + k.at(1)) {
        return found(Kind::PreverbOrder,
                     QStringLiteral("After \"Nem\" the preverb %1 follows the verb: %2").arg(k.at(2), key),
                     Fix{answerWords.at(1), keyWords.at(1) + u' ' + keyWords.at(2)});
    }
    // The refusal without its preverb: key Nem, verb, preverb; answer Nem, verb.
    if (k.size() == 3 && k.first() == QStringLiteral("nem") &&
        std::ranges::find(Preverbs, k.at(2)) != Preverbs.end() && a == k.mid(0, 2)) {
        return found(Kind::MissingPreverb,
                     QStringLiteral("The preverb %1 is missing; after \"Nem\" it follows the verb: %2")
                         .arg(k.at(2), key),
                     Fix{answerWords.at(1), keyWords.at(1) + u' ' + keyWords.at(2)});
    }
    // The grant: key preverb + verb; answer verb, preverb.
    if (k.size() == 1 && a.size() == 2) {
        for (const QString& preverb : Preverbs) {
            if (a.at(1) == preverb && k.first() == preverb + a.first()) {
                return found(Kind::PreverbOrder,
                             QStringLiteral("In a plain grant the preverb %1 is joined in front: %2")
                                 .arg(preverb, key),
                             Fix{answerWords.at(0) + u' ' + answerWords.at(1), keyWords.first()});
            }
        }
    }
    return std::nullopt;
}

// The preverbs whose meaning a line names; meg has none of its own.
const std::array<std::pair<QString, QString>, 6> PreverbMeanings{{
    {QStringLiteral("vissza"), QStringLiteral("back")},
    {QStringLiteral("fel"), QStringLiteral("up")},
    {QStringLiteral("el"), QStringLiteral("away")},
    {QStringLiteral("ki"), QStringLiteral("out")},
    {QStringLiteral("be"), QStringLiteral("in")},
    {QStringLiteral("le"), QStringLiteral("down")},
}};

// The preverb a word is or begins with (the longest), with the rest of the word.
std::optional<std::pair<QString, QString>> splitPreverb(const QString& word) {
    for (const QString& preverb : Preverbs) {
        if (word.startsWith(preverb))
            return std::pair{preverb, word.mid(preverb.size())};
    }
    return std::nullopt;
}

// Another preverb in place of the key's (Nem mehet el. for Nem mehet le., Kimehetsz for
// Bemehetsz): another word, not a slip of the letters. The line names both meanings;
// where one of them is meg, which has none of its own, or the verb does not keep their
// sense of direction, it is silent, and no letter rule speaks of a typo either.
std::optional<Diagnosis> otherPreverb(const QString& key, const QString& answer) {
    const QStringList keyWords = letterWords(key);
    const QStringList answerWords = letterWords(answer);
    if (keyWords.size() != answerWords.size())
        return std::nullopt;
    std::optional<std::pair<QString, QString>> given;
    std::optional<std::pair<QString, QString>> wanted;
    for (qsizetype i = 0; i < keyWords.size(); ++i) {
        const QString k = keyWords.at(i).toLower();
        const QString a = answerWords.at(i).toLower();
        if (k == a)
            continue;
        if (wanted)
            return std::nullopt;
        wanted = splitPreverb(k);
        given = splitPreverb(a);
        if (!wanted || !given || wanted->second != given->second || wanted->first == given->first)
            return std::nullopt;
    }
    if (!wanted)
        return std::nullopt;
    // A preverb joined to the verb only where the key's verb has that preverb (not the le-
    // of lehet).
    const std::optional<VerbPlace> place = verbOf(lowered(keyWords));
    const std::optional<Verb> verb =
        place ? verbOfStem(place->word.stem, place->word.front) : std::optional<Verb>();
    if (!verb || (!wanted->second.isEmpty() && verb->preverb != wanted->first))
        return std::nullopt;
    // The meanings only where the preverb keeps its sense of direction: with megy, and with
    // jön but for el (eljön: to come over; fel in felöltözik, el in elkel have no direction
    // either).
    const auto literal = [&](const QString& preverb) {
        return verb->root == QStringLiteral("megy") ||
               (verb->root == u(u"jön") && preverb != QStringLiteral("el"));
    };
    const auto meaning = [](const QString& preverb) {
        const auto* const row = std::ranges::find_if(
            PreverbMeanings, [&](const std::pair<QString, QString>& each) { return each.first == preverb; });
        return row == PreverbMeanings.end() ? QString() : row->second;
    };
    const QString wantedMeaning = meaning(wanted->first);
    const QString givenMeaning = meaning(given->first);
    if (!literal(wanted->first) || !literal(given->first) || wantedMeaning.isEmpty() ||
        givenMeaning.isEmpty())
        return Diagnosis{};
    const bool closed = key.endsWith(u'.') || key.endsWith(u'!') || key.endsWith(u'?');
    return found(Kind::OtherPreverb,
                 QStringLiteral("%1 (%2), not %3 (%4): %5%6")
                     .arg(wanted->first, wantedMeaning, given->first, givenMeaning, key,
                          closed ? QString() : QStringLiteral(".")),
                 Fix{answer.trimmed(), key});
}

// The key's words with more words around them.
std::optional<Diagnosis> extraWords(const QString& key, const QString& answer) {
    const QStringList k = lowered(letterWords(key));
    const QStringList answerWords = letterWords(answer);
    const QStringList a = lowered(answerWords);
    if (k.isEmpty() || a.size() <= k.size())
        return std::nullopt;
    for (qsizetype at = 0; at + k.size() <= a.size(); ++at) {
        if (a.mid(at, k.size()) != k)
            continue;
        QStringList extra = answerWords.mid(0, at);
        extra += answerWords.mid(at + k.size());
        return found(Kind::ExtraWords,
                     QStringLiteral("Only \"%1\" is asked here, without \"%2\".").arg(key, extra.join(u' ')),
                     Fix{answer.trimmed(), key});
    }
    return std::nullopt;
}

// Exercise 3: the person of a dative and of a possessive ending: 0 én (-m), 1 te (-d),
// 2 the third person (-a, -e, -ja, -je), or -1.
int possessivePerson(const QString& word) {
    const QString w = word.toLower();
    if (w.endsWith(u'm'))
        return 0;
    if (w.endsWith(u'd'))
        return 1;
    if (w.endsWith(u'a') || w.endsWith(u'e'))
        return 2;
    return -1;
}

int dativePerson(const QString& word) {
    const QString w = word.toLower();
    if (w == QStringLiteral("nekem"))
        return 0;
    if (w == QStringLiteral("neked"))
        return 1;
    if (w == QStringLiteral("nekünk") || w == QStringLiteral("nektek") || w == QStringLiteral("nekik") ||
        w == u(u"önöknek"))
        return -1;
    if (w == QStringLiteral("neki") || w.endsWith(QStringLiteral("nak")) || w.endsWith(QStringLiteral("nek")))
        return 2;
    return -1;
}

// The person of a plural dative: 0 nekünk (mi), 1 nektek (ti), 2 nekik and önöknek (ők,
// Önök), or -1.
int pluralDativePerson(const QString& word) {
    const QString w = word.toLower();
    if (w == u(u"nekünk"))
        return 0;
    if (w == QStringLiteral("nektek"))
        return 1;
    if (w == QStringLiteral("nekik") || w == u(u"önöknek"))
        return 2;
    return -1;
}

const std::array<QString, 3> PersonForms{u(u"the én form (-m)"), QStringLiteral("the te form (-d)"),
                                         QStringLiteral("the third-person form")};

// The possessed noun of a sentence of exercise 3 whose ending is of the person `wanted`.
QString ownerNoun(const Signs::SentenceRow& row, int wanted) {
    QString noun;
    for (const QString& candidate : letterWords(u(row.ending))) {
        if (possessivePerson(candidate) == wanted && candidate.size() > 3)
            noun = candidate;
    }
    return noun;
}

std::optional<Diagnosis> dativeAgreement(int item, const QString& key, const QString& answer) {
    if (!validItem(item, Signs::SentenceSlots))
        return std::nullopt;
    const Signs::SentenceRow& row = Signs::sentenceRows[item];
    const QStringList answerWords = letterWords(answer);
    if (answerWords.size() != 1 || letterWords(key).size() != 1)
        return std::nullopt;
    const QString& word = answerWords.first();
    const QString stem = u(row.stem);
    if (!stem.isEmpty()) {
        // A possessed noun after a dative: its ending agrees with the dative.
        QString dativeWord;
        for (const QString& candidate : letterWords(u(row.opening))) {
            if (dativeWord.isEmpty() && dativePerson(candidate) >= 0)
                dativeWord = candidate;
        }
        // The stem alone (pénz), or with another person's ending (pénzed).
        const bool bare = word.toLower() == stem.toLower();
        if (dativeWord.isEmpty() || !word.toLower().startsWith(stem.toLower()) ||
            (word.size() <= stem.size() && !bare))
            return std::nullopt;
        const int dative = dativePerson(dativeWord);
        const int given = bare ? -1 : possessivePerson(word);
        if (dative < 0 || (!bare && (given < 0 || given == dative)) || possessivePerson(key) != dative)
            return std::nullopt;
        const QString line = dativeWord == u(u"Önnek")
                                 ? QStringLiteral("Önnek takes the third person, as Ön does: %1.").arg(key)
                                 : QStringLiteral("%1 goes with %2: %3.")
                                       .arg(dativeWord, PersonForms[std::size_t(dative)], key);
        return found(Kind::DativeAgreement, line, Fix{word, key});
    }
    // A dative before a possessed noun: the noun's ending tells which dative.
    const int wanted = dativePerson(key);
    const int given = dativePerson(word);
    const bool dativeWord =
        given >= 0 || word.toLower().startsWith(QStringLiteral("nek")) || word.toLower() == u(u"önöknek");
    if (wanted < 0 || !dativeWord || word.toLower() == key.toLower())
        return std::nullopt;
    const QString noun = ownerNoun(row, wanted);
    if (noun.isEmpty())
        return std::nullopt;
    const QString alsoRight = u(row.alsoRight);
    const QString answers = alsoRight.isEmpty() ? key : QStringLiteral("%1 (or %2)").arg(key, alsoRight);
    // A plural dative of the key's own person (Nekik for Neki) differs in number, not in
    // person. Of the third person the plural owner's ending is certain (-a, -ja: -uk,
    // -juk; -e, -je: -ük, -jük); of the others nothing is said.
    const int pluralPerson = pluralDativePerson(word);
    if (pluralPerson == wanted) {
        if (wanted != 2 || !(noun.endsWith(u'a') || noun.endsWith(u'e')))
            return std::nullopt;
        const QString plural = noun.chopped(1) + (noun.endsWith(u'a') ? QStringLiteral("uk") : u(u"ük"));
        return found(Kind::DativeAgreement,
                     u(u"%1 is the singular third-person form (his, her, its, or Ön's), so %2; %3 would "
                       u"need %4.")
                         .arg(noun, answers, word, plural),
                     Fix{word, key});
    }
    return found(Kind::DativeAgreement,
                 QStringLiteral("%1 is %2, so %3.").arg(noun, PersonForms[std::size_t(wanted)], answers),
                 Fix{word, key});
}

// How the text of exercise 5 stands to its person: about Mari, told by én, addressed to te.
QString standing(Person person) {
    switch (person) {
    case Person::Mari:
        break;
    case Person::En:
        return u(u"the text is told by én");
    case Person::Te:
        return QStringLiteral("the text is addressed to te");
    }
    return QStringLiteral("the text is about Mari");
}

// The personal pronouns and their datives.
const std::array<std::pair<QString, QString>, 8> PronounDatives{{
    {u(u"én"), QStringLiteral("nekem")},
    {QStringLiteral("te"), QStringLiteral("neked")},
    {u(u"ő"), QStringLiteral("neki")},
    {u(u"ön"), u(u"önnek")},
    {QStringLiteral("mi"), u(u"nekünk")},
    {QStringLiteral("ti"), QStringLiteral("nektek")},
    {u(u"ők"), QStringLiteral("nekik")},
    {u(u"önök"), u(u"önöknek")},
}};

// Exercise 3: the plain pronoun (Te) in the gap of a dative (Neked). Every sentence with
// such a gap says who has something, with van or nincs.
std::optional<Diagnosis> pronounForDative(int item, const QStringList& keys, const QString& answer) {
    if (!validItem(item, Signs::SentenceSlots))
        return std::nullopt;
    const Signs::SentenceRow& row = Signs::sentenceRows[item];
    const QStringList words = letterWords(answer);
    const QStringList ending = lowered(letterWords(u(row.ending)));
    if (!row.stem.isEmpty() || words.size() != 1 ||
        (!ending.contains(QStringLiteral("van")) && !ending.contains(QStringLiteral("nincs"))))
        return std::nullopt;
    const QString& word = words.first();
    const auto* const pronoun =
        std::ranges::find_if(PronounDatives, [&](const std::pair<QString, QString>& each) {
            return each.first == word.toLower();
        });
    if (pronoun == PronounDatives.end())
        return std::nullopt;
    for (const QString& key : keys) {
        if (pronoun->second == key.toLower())
            return found(
                Kind::PronounForDative,
                QStringLiteral("With van and nincs the owner takes the dative: %1 \u2192 %2.").arg(word, key),
                Fix{word, key});
    }
    const QString& key = keys.first();
    const int wanted = dativePerson(key);
    const QString noun = wanted < 0 ? QString() : ownerNoun(row, wanted);
    if (noun.isEmpty())
        return std::nullopt;
    const QString alsoRight = keys.size() > 1 ? keys.at(1) : QString();
    const QString answers = alsoRight.isEmpty() ? key : QStringLiteral("%1 (or %2)").arg(key, alsoRight);
    return found(Kind::PronounForDative,
                 QStringLiteral("%1 is the plain pronoun; %2 is %3, so the dative %4.")
                     .arg(word, noun, PersonForms[std::size_t(wanted)], answers),
                 Fix{word, key});
}

// ---- Nouns, numbers and infinitives, as the word analysis reads them ----

// The one word in which the answer differs from the key, the other words being the same.
struct WordMiss {
    QString keyWord;
    QString answerWord;
};

std::optional<WordMiss> oneWordMiss(const QString& key, const QString& answer) {
    const QStringList k = letterWords(key);
    const QStringList a = letterWords(answer);
    if (k.size() != a.size())
        return std::nullopt;
    std::optional<WordMiss> miss;
    for (qsizetype i = 0; i < k.size(); ++i) {
        if (k.at(i) == a.at(i))
            continue;
        if (miss)
            return std::nullopt;
        miss = WordMiss{k.at(i), a.at(i)};
    }
    return miss;
}

// A case as the lines name it: the dictionary's tag, the shapes of its ending, what it
// means. The nominative has no ending.
struct CaseEnding {
    QString tag;
    QStringList shapes;
    QString meaning;
};

const QList<CaseEnding>& caseEndings() {
    static const QList<CaseEnding> table{
        {QStringLiteral("NOM"), {QString()}, QString()},
        {QStringLiteral("ACC"),
         {QStringLiteral("t"), QStringLiteral("at"), QStringLiteral("et"), QStringLiteral("ot"), u(u"öt")},
         QStringLiteral("the object")},
        {QStringLiteral("DAT"), {QStringLiteral("nak"), QStringLiteral("nek")}, QStringLiteral("to, for")},
        {QStringLiteral("INE"), {QStringLiteral("ban"), QStringLiteral("ben")}, QStringLiteral("in")},
        {QStringLiteral("ILL"), {QStringLiteral("ba"), QStringLiteral("be")}, QStringLiteral("into")},
        {QStringLiteral("ELA"), {u(u"ból"), u(u"ből")}, QStringLiteral("out of")},
        {QStringLiteral("SUE"),
         {QStringLiteral("n"), QStringLiteral("on"), QStringLiteral("en"), u(u"ön")},
         QStringLiteral("on")},
        {QStringLiteral("SUB"), {QStringLiteral("ra"), QStringLiteral("re")}, QStringLiteral("onto")},
        {QStringLiteral("DEL"), {u(u"ról"), u(u"ről")}, QStringLiteral("off, about")},
        {QStringLiteral("ADE"), {u(u"nál"), u(u"nél")}, QStringLiteral("at")},
        {QStringLiteral("ALL"),
         {QStringLiteral("hoz"), QStringLiteral("hez"), u(u"höz")},
         QStringLiteral("to")},
        {QStringLiteral("ABL"), {u(u"tól"), u(u"től")}, QStringLiteral("from")},
        {QStringLiteral("TERM"), {QStringLiteral("ig")}, QStringLiteral("until, as far as")},
    };
    return table;
}

const CaseEnding* caseEnding(const QString& tag) {
    const auto at =
        std::ranges::find_if(caseEndings(), [&](const CaseEnding& each) { return each.tag == tag; });
    return at == caseEndings().end() ? nullptr : &*at;
}

// Two readings of one noun, number or pronoun (same stem, part of speech and derivations).
bool sameNoun(const Analysis& key, const Analysis& answer) {
    return !key.verb && !answer.verb && key.stem == answer.stem && key.partOfSpeech == answer.partOfSpeech &&
           key.derivations == answer.derivations;
}

// The one value `field` has in every reading, or none where the readings differ or none
// are given.
template <typename F> std::optional<QString> shared(const QList<Analysis>& readings, F field) {
    if (readings.isEmpty())
        return std::nullopt;
    const QString first = field(readings.first());
    for (const Analysis& each : readings) {
        if (field(each) != first)
            return std::nullopt;
    }
    return first;
}

// "-nál (at)", or "no case ending".
QString caseText(const CaseEnding& ending, const QString& shape) {
    return shape.isEmpty() ? QStringLiteral("no case ending")
                           : QStringLiteral("-%1 (%2)").arg(shape, ending.meaning);
}

// Another case of the key's noun or number (orvosnál for orvoshoz), or none (rádió for
// rádiót): every reading of the key in one case and every reading of the answer in
// another, of the same word with the same possessive; the letters after what both share
// (not beyond the stem) are an ending of each case.
std::optional<Diagnosis> caseMiss(const QString& key, const WordMiss& miss, Readings& readings) {
    const QList<Analysis> keyReadings = readings.ofKey(miss.keyWord);
    QList<Analysis> answerReadings = readings.ofAnswer(miss.answerWord);
    const std::optional<QString> keyCase =
        shared(keyReadings, [](const Analysis& each) { return each.grammaticalCase; });
    if (!keyCase || keyCase->isEmpty())
        return std::nullopt;
    // A verb of the same letters has no case ending either: only the nominative may have one.
    if (std::ranges::any_of(answerReadings, [](const Analysis& each) { return !each.verb; }))
        answerReadings.removeIf([](const Analysis& each) { return each.verb; });
    const std::optional<QString> answerCase =
        shared(answerReadings, [](const Analysis& each) { return each.grammaticalCase; });
    if (!answerCase || *answerCase == *keyCase)
        return std::nullopt;
    const CaseEnding* keyEnding = caseEnding(*keyCase);
    const CaseEnding* answerEnding = caseEnding(*answerCase);
    if (!keyEnding || !answerEnding)
        return std::nullopt;
    const Analysis* pair = nullptr;
    for (const Analysis& k : keyReadings) {
        for (const Analysis& a : answerReadings) {
            if (sameNoun(k, a) && k.possessive == a.possessive &&
                (!pair || k.stem.size() > pair->stem.size()))
                pair = &k;
        }
    }
    if (!pair || pair->partOfSpeech == QStringLiteral("noun_pron"))
        return std::nullopt;
    const QString k = miss.keyWord.toLower();
    const QString a = miss.answerWord.toLower();
    qsizetype common = 0;
    while (common < k.size() && common < a.size() && k.at(common) == a.at(common))
        ++common;
    // A final a or e of the word is long before an ending (szoba, szobában; haja, haját).
    const auto lengthened = [](QChar shorter, QChar longer) {
        return (shorter == u'a' && longer == QChar(0x00e1)) || (shorter == u'e' && longer == QChar(0x00e9));
    };
    if (common < k.size() && common < a.size() &&
        (lengthened(k.at(common), a.at(common)) || lengthened(a.at(common), k.at(common))))
        ++common;
    // Without a possessive the ending follows the stem (szoba + ban, szobá + n).
    if (pair->possessive.isEmpty())
        common = qMin(common, pair->stem.size());
    const QString keyShape = k.mid(common);
    const QString answerShape = a.mid(common);
    if (!keyEnding->shapes.contains(keyShape) || !answerEnding->shapes.contains(answerShape))
        return std::nullopt;
    const QString line = answerShape.isEmpty()
                             ? QStringLiteral("%1 has no case ending; the gap takes %2: %3.")
                                   .arg(miss.answerWord, caseText(*keyEnding, keyShape), key)
                             : QStringLiteral("%1 has %2; the gap takes %3: %4.")
                                   .arg(miss.answerWord, caseText(*answerEnding, answerShape),
                                        caseText(*keyEnding, keyShape), key);
    return found(Kind::CaseEnding, line, Fix{miss.answerWord, miss.keyWord});
}

// The stem of the infinitive every reading of the key reads, or none.
std::optional<QString> infinitiveOf(const QList<Analysis>& keyReadings) {
    if (keyReadings.isEmpty() ||
        std::ranges::any_of(keyReadings, [](const Analysis& each) { return !each.verb || !each.infinitive; }))
        return std::nullopt;
    return shared(keyReadings, [](const Analysis& each) { return each.stem; });
}

// Another form of the verb whose infinitive the key is (eszik for enni): a reading of the
// answer a form of that verb, none an infinitive (lennie, the personal one, neither).
std::optional<Diagnosis> infinitiveMiss(const QString& key, const WordMiss& miss, Readings& readings) {
    const std::optional<QString> verb = infinitiveOf(readings.ofKey(miss.keyWord));
    const QList<Analysis> answerReadings = readings.ofAnswer(miss.answerWord);
    if (!verb || std::ranges::any_of(answerReadings, [](const Analysis& each) { return each.infinitive; }) ||
        std::ranges::none_of(answerReadings,
                             [&](const Analysis& each) { return each.verb && each.stem == *verb; }))
        return std::nullopt;
    return found(Kind::Infinitive, QStringLiteral("Here the infinitive of %1 is needed: %2.").arg(*verb, key),
                 Fix{miss.answerWord, miss.keyWord});
}

// Exercise 5: the noun without the possessive ending of the person the text stands to
// (a fej for a feje): the answer's readings as a noun of one stem, none possessive; the
// key's readings as a noun of that stem all possessive, of that person, one in the
// answer's case.
std::optional<Diagnosis> possessiveMiss(Person person, const QString& key, const WordMiss& miss,
                                        Readings& readings) {
    if (!validItem(int(person), Cloze::PersonCount))
        return std::nullopt;
    // The readings as nouns: a verb of the same letters (fej, to milk) aside.
    QList<Analysis> answerReadings = readings.ofAnswer(miss.answerWord);
    answerReadings.removeIf([](const Analysis& each) { return each.verb; });
    QList<Analysis> keyReadings = readings.ofKey(miss.keyWord);
    const std::optional<QString> answerStem =
        shared(answerReadings, [](const Analysis& each) { return each.stem; });
    if (!answerStem ||
        std::ranges::any_of(answerReadings, [](const Analysis& each) { return !each.possessive.isEmpty(); }))
        return std::nullopt;
    keyReadings.removeIf([&](const Analysis& each) { return each.verb || each.stem != *answerStem; });
    const std::array<QString, Cloze::PersonCount> possessors{QStringLiteral("SG_3"), QStringLiteral("SG_1"),
                                                             QStringLiteral("SG_2")};
    const std::optional<QString> possessive =
        shared(keyReadings, [](const Analysis& each) { return each.possessive; });
    if (!possessive || *possessive != possessors[std::size_t(person)] ||
        std::ranges::none_of(keyReadings, [&](const Analysis& k) {
            return std::ranges::any_of(answerReadings, [&](const Analysis& a) {
                return sameNoun(k, a) && k.grammaticalCase == a.grammaticalCase;
            });
        }))
        return std::nullopt;
    return found(
        Kind::PossessiveEnding,
        QStringLiteral("%1 needs the possessive ending; %2: %3.").arg(miss.answerWord, standing(person), key),
        Fix{miss.answerWord, miss.keyWord});
}

// The rules of exercises 3 and 5 that the word analysis proves, for one key.
std::optional<Diagnosis> analysedWordRules(Exercise exercise, Person person, const QString& key,
                                           const QString& answer, Readings& readings) {
    const std::optional<WordMiss> miss = oneWordMiss(key, answer);
    if (!miss || !readings.loaded())
        return std::nullopt;
    // Only a key word read as an infinitive, a possessed noun or a word in a case can
    // have one of these misses; for any other the answer is not read here.
    if (std::ranges::none_of(readings.ofKey(miss->keyWord), [](const Analysis& each) {
            return each.infinitive || !each.possessive.isEmpty() || !each.grammaticalCase.isEmpty();
        }))
        return std::nullopt;
    if (std::optional<Diagnosis> d = infinitiveMiss(key, *miss, readings))
        return d;
    if (exercise == Exercise::Cloze) {
        if (std::optional<Diagnosis> d = possessiveMiss(person, key, *miss, readings))
            return d;
    }
    return caseMiss(key, *miss, readings);
}

// A wrong -ni form where the key is an infinitive (eszni for enni), the answer no word.
std::optional<Diagnosis> wrongInfinitive(const QString& key, const QString& answer, Readings& readings) {
    const std::optional<WordMiss> miss = oneWordMiss(key, answer);
    if (!miss || !miss->answerWord.toLower().endsWith(QStringLiteral("ni")) ||
        readings.isWord(miss->answerWord))
        return std::nullopt;
    const std::optional<QString> verb = infinitiveOf(readings.ofKey(miss->keyWord));
    if (!verb)
        return std::nullopt;
    return found(Kind::Infinitive,
                 QStringLiteral("%1 is not a Hungarian word; the infinitive of %2 is %3.")
                     .arg(miss->answerWord, *verb, miss->keyWord),
                 Fix{miss->answerWord, miss->keyWord});
}

// Exercise 5: the answer of another person of the text.
std::optional<Diagnosis> clozePerson(int item, Person person, const QString& key, const QString& answer) {
    const int teller = int(person);
    if (!validItem(item, Cloze::GapCount) || !validItem(teller, Cloze::PersonCount))
        return std::nullopt;
    const Cloze::GapWords& gap = Cloze::Gaps[item];
    const std::array<QStringView, Cloze::PersonCount> texts{gap.third, gap.first, gap.second};
    const QStringList keyWords = letterWords(key);
    const QStringList answerWords = letterWords(answer);
    for (int other = 0; other < Cloze::PersonCount; ++other) {
        if (other == teller)
            continue;
        const QStringList otherWords = letterWords(u(texts[std::size_t(other)]));
        if (otherWords == answerWords && otherWords != keyWords) {
            return found(
                Kind::Person,
                QStringLiteral("%1 is the form for %2; %3: %4.")
                    .arg(answerWords.join(u' '), u(Cloze::Persons[other].item), standing(person), key),
                Fix{answer.trimmed(), key});
        }
    }
    return std::nullopt;
}

QString accentsLine(const QString& key, const QString& answer) {
    if (key == answer || foldAccents(key) != foldAccents(answer))
        return QString();
    const QStringList keyLetters = clusters(key);
    const QStringList answerLetters = clusters(answer);
    const qsizetype common = qMin(keyLetters.size(), answerLetters.size());
    for (qsizetype i = 0; i < common; ++i) {
        if (keyLetters.at(i) != answerLetters.at(i))
            return QStringLiteral("Check the accents: %1, not %2.")
                .arg(keyLetters.at(i), answerLetters.at(i));
    }
    return QString();
}

QString capitalsLine(const QString& key, const QString& answer) {
    if (key == answer || key.toLower() != answer.toLower())
        return QString();
    return QStringLiteral("Check the capital letters.");
}

} // namespace

namespace {

// The rules of exercises 3 and 5 after the word rules, in their order (17 to 22).
std::optional<Diagnosis> sentenceRules(Exercise exercise, int item, Person person, const QStringList& keys,
                                       const QString& answer, Readings& readings) {
    const QString& key = keys.first();
    if (exercise == Exercise::Cloze) {
        if (std::optional<Diagnosis> d = clozePerson(item, person, key, answer))
            return d;
    }
    if (exercise == Exercise::Gaps) {
        if (std::optional<Diagnosis> d = dativeAgreement(item, key, answer))
            return d;
        if (std::optional<Diagnosis> d = pronounForDative(item, keys, answer))
            return d;
    }
    if (exercise != Exercise::Cloze && exercise != Exercise::Gaps)
        return std::nullopt;
    for (const QString& each : keys) {
        if (std::optional<Diagnosis> d = analysedWordRules(exercise, person, each, answer, readings))
            return d;
    }
    return std::nullopt;
}

// The last rules, only while the word analysis is loaded (24 and 25): a wrong infinitive,
// a word of the answer, not in the key, that the analysis does not know.
std::optional<Diagnosis> unknownWords(const QString& key, const QString& answer, Readings& readings) {
    if (!readings.loaded())
        return std::nullopt;
    if (std::optional<Diagnosis> d = wrongInfinitive(key, answer, readings))
        return d;
    const QStringList keyWords = lowered(letterWords(key));
    for (const QString& word : letterWords(answer)) {
        if (!keyWords.contains(word.toLower()) && !readings.isWord(word))
            return found(Kind::NotAWord, QStringLiteral("%1 is not a Hungarian word.").arg(word));
    }
    return std::nullopt;
}

} // namespace

std::optional<ModalWord> readModal(const QString& word) {
    // The suffix nearest the end of the word whose remainder is an ending of its class.
    for (qsizetype at = word.size() - 3; at >= 1; --at) {
        const QStringView part = QStringView(word).sliced(at, 3);
        const bool back = part == BackSuffix;
        if (!back && part != FrontSuffix)
            continue;
        const QStringView ending = QStringView(word).sliced(at + 3);
        const std::array<QString, PersonCount>& list = endings(!back);
        for (int person = 0; person < PersonCount; ++person) {
            if (ending == list[std::size_t(person)]) {
                ModalWord read;
                read.stem = word.left(at);
                read.front = !back;
                read.person = person;
                return read;
            }
        }
    }
    return std::nullopt;
}

QString modalForm(const QString& stem, bool front, int person) {
    return stem + suffix(front) + endings(front)[std::size_t(person)];
}

QStringList letterWords(const QString& text) {
    QStringList words;
    QString word;
    for (const QChar ch : text) {
        if (ch.isLetter() || ch.isMark()) {
            word += ch;
        } else if (!word.isEmpty()) {
            words.append(word);
            word.clear();
        }
    }
    if (!word.isEmpty())
        words.append(word);
    return words;
}

QString foldAccents(const QString& text) {
    const QString decomposed = text.normalized(QString::NormalizationForm_D);
    QString folded;
    folded.reserve(decomposed.size());
    for (const QChar ch : decomposed) {
        if (!ch.isMark())
            folded += ch;
    }
    return folded;
}

bool isBackVowel(QChar letter) {
    return BackVowels.contains(letter.toLower());
}

bool isFrontVowel(QChar letter) {
    return FrontVowels.contains(letter.toLower());
}

namespace {

// A character the one-letter rule names: a letter, a blank, or any other sign.
bool isLetterCluster(const QString& cluster) {
    return cluster.at(0).isLetter();
}

// How a character other than a letter is named in a line: "blank", or the sign in quotes.
QString signName(const QString& cluster) {
    return cluster.at(0).isSpace() ? QStringLiteral("blank") : u'"' + cluster + u'"';
}

} // namespace

QString oneLetterRule(const QString& key, const QString& answer) {
    const QStringList k = clusters(composed(key));
    const QStringList a = clusters(composed(answer));
    qsizetype p = 0;
    while (p < k.size() && p < a.size() && k.at(p) == a.at(p))
        ++p;
    const QString where = p == 0 ? QStringLiteral("at the start")
                                 : QStringLiteral("after '%1'").arg(k.mid(0, p).join(QString()));
    if (a.size() == k.size() - 1 && a.mid(p) == k.mid(p + 1)) {
        if (isLetterCluster(k.at(p)))
            return QStringLiteral("One letter is missing %1.").arg(where);
        return QStringLiteral("A %1 is missing %2.").arg(signName(k.at(p)), where);
    }
    if (a.size() == k.size() + 1 && a.mid(p + 1) == k.mid(p)) {
        if (isLetterCluster(a.at(p)))
            return QStringLiteral("One letter too many %1.").arg(where);
        return QStringLiteral("One %1 too many %2.").arg(signName(a.at(p)), where);
    }
    if (a.size() == k.size() && p < k.size()) {
        const bool letters = isLetterCluster(k.at(p)) && isLetterCluster(a.at(p));
        // A letter or a sign in quotes, or "a blank".
        const auto name = [](const QString& cluster) {
            return cluster.at(0).isSpace() ? QStringLiteral("a blank") : u'"' + cluster + u'"';
        };
        const auto sentence = [](QString line) {
            line[0] = line.at(0).toUpper();
            return line;
        };
        if (p + 1 < k.size() && a.at(p) == k.at(p + 1) && a.at(p + 1) == k.at(p) &&
            a.mid(p + 2) == k.mid(p + 2)) {
            if (letters)
                return QStringLiteral("Two letters are swapped %1.").arg(where);
            return sentence(
                QStringLiteral("%1 and %2 are swapped %3.").arg(name(k.at(p)), name(k.at(p + 1)), where));
        }
        if (a.mid(p + 1) == k.mid(p + 1)) {
            if (letters)
                return QStringLiteral("One letter is wrong %1.").arg(where);
            return sentence(
                QStringLiteral("%1 belongs here, not %2, %3.").arg(name(k.at(p)), name(a.at(p)), where));
        }
    }
    return QString();
}

Diagnosis diagnose(Exercise exercise, int item, Context context, const QString& key, const QString& answer) {
    if (key.isEmpty())
        return {};
    // The keys a letter-by-letter rule compares with: in exercise 3 a second right answer
    // of the sentence too.
    QStringList keys{composed(key)};
    if (exercise == Exercise::Gaps && validItem(item, Signs::SentenceSlots)) {
        const QString alsoRight = u(Signs::sentenceRows[item].alsoRight);
        if (!alsoRight.isEmpty())
            keys.append(composed(alsoRight));
    }
    const QString a = composed(answer);
    if (keys.contains(a))
        return {};
    const QString& k = keys.first();
    for (const QString& each : keys) {
        if (QString line = accentsLine(each, a); !line.isEmpty())
            return found(Kind::Accents, line);
    }
    for (const QString& each : keys) {
        if (QString line = capitalsLine(each, a); !line.isEmpty())
            return found(Kind::Capitals, line);
    }
    if (std::optional<Diagnosis> d = alsoCorrectText(k, a))
        return *d;
    if (exercise == Exercise::Signs) {
        if (std::optional<Diagnosis> d = signRule(item, inContext(context, Sign::NotShown), k, a))
            return *d;
        if (std::optional<Diagnosis> d = preverbOrder(k, a))
            return *d;
    }
    if (exercise == Exercise::Signs || exercise == Exercise::ModalForms) {
        if (std::optional<Diagnosis> d = otherPreverb(k, a))
            return *d;
    }
    for (const QString& each : keys) {
        if (std::optional<Diagnosis> d = extraWords(each, a))
            return *d;
    }
    Readings readings;
    if (std::optional<Diagnosis> d = wordRules(exercise, k, a, readings))
        return *d;
    if (std::optional<Diagnosis> d =
            sentenceRules(exercise, item, inContext(context, Person::Mari), keys, a, readings))
        return *d;
    for (const QString& each : keys) {
        if (QString line = oneLetterRule(each, a); !line.isEmpty())
            return found(Kind::OneLetter, line);
    }
    return unknownWords(k, a, readings).value_or(Diagnosis());
}

QString explainMiss(Exercise exercise, int item, Context context, const QString& key, const QString& answer) {
    return diagnose(exercise, item, context, key, answer).line;
}

void explain(Verdict& verdict, Exercise exercise, int item, Context context) {
    const Diagnosis diagnosis = diagnose(exercise, item, context, verdict.expected, verdict.answer);
    verdict.reason = diagnosis.line;
    verdict.kind = diagnosis.kind;
}

} // namespace Drill::Explain
