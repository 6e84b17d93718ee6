/*
 * Splits Hungarian "-hat/-het" words into stem, suffix and person, and ties them to the dictionary
 * verbs of the exercise tables so that an answer can be explained against its key. verbMiss drives
 * the path: verbOf finds the first key word that readModal can split, the answer's word at the
 * same index is set beside it, and verbOfStem looks the stem up. That lookup and plainForms share
 * one table, built on first use with readModal itself. stemLine and partsLine turn the finished
 * VerbMiss into text.
 */
#include <drill/explain/verbs.h>

#include <drill/explain/words.h>
#include <drill/verbtables.h>

#include <QHash>

namespace Drill::Explain {

namespace {

// Both suffixes must stay three letters long: readModal cuts slices of exactly three.
const QString BackSuffix = QStringLiteral("hat");
const QString FrontSuffix = QStringLiteral("het");

// Indexed by person, 0 to 5. The empty entry at 2 matters: a word that stops right after the
// suffix compares equal to it and is read as third person singular.
const std::array<QString, PersonCount> BackEndings{
    QStringLiteral("ok"),  QStringLiteral("sz"),  QString(),
    QStringLiteral("unk"), QStringLiteral("tok"), QStringLiteral("nak"),
};
const std::array<QString, PersonCount> FrontEndings{
    QStringLiteral("ek"),  QStringLiteral("sz"),  QString(), u(u"ünk"),
    QStringLiteral("tek"), QStringLiteral("nek"),
};
// readModal does not consult the definite endings, so "láthatom" is not read as a modal word:
// after "hat" it finds "om", which is not in BackEndings.
const std::array<QString, PersonCount> BackDefinite{
    QStringLiteral("om"),  QStringLiteral("od"), QStringLiteral("ja"),
    QStringLiteral("juk"), u(u"játok"),          u(u"ják"),
};
const std::array<QString, PersonCount> FrontDefinite{
    QStringLiteral("em"),   QStringLiteral("ed"), QStringLiteral("i"), u(u"jük"),
    QStringLiteral("itek"), QStringLiteral("ik"),
};

// The dictionary verbs the exercise-1 tables hold, keyed by their stem (without the
// preverb): every row's base form split as its key is.
struct Roots {
    QList<Verb> verbs;
    // The conjugated forms (prompts) of each dictionary form, in small letters.
    QHash<QString, QStringList> prompts;
    // Each key maps to copies of itself, one per row; plainForms uses it to include the base form
    // only where the tables hold it.
    QHash<QString, QStringList> bases;
};

const Roots& roots() {
    // Built on the first call and constant afterwards. It reads Preverbs, a global defined further
    // down, so roots() must not be called before static initialisation is over.
    static const Roots table = [] {
        Roots built;
        // A repeated pair of stem and root is dropped, and the first row's vowel class stays. One
        // root with two different stems gets two entries. The preverb stays empty here; verbOfStem
        // fills it in on a copy.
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
            // Keyed by the whole base form, preverb included, even when the verb below is stored
            // under its bare root. plainForms therefore looks under both.
            built.prompts[base].append(row.prompt.toString().toLower());
            built.bases[base].append(base);
            // A preverb both the stem and the base form begin with, whose remainder is the
            // plain verb; else the whole base form is the root.
            bool split = false;
            for (const QString& preverb : Preverbs) {
                const QString rest = base.mid(preverb.size());
                // For "megnéz" with the stem "megnéz", "meg" comes off both and "néz" is stored as
                // stem and root. A remainder of one letter is no verb, and "beszélget" merely
                // begins with the letters "be", so both stay whole.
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

} // namespace

const std::array<QString, PersonCount> Pronouns{
    u(u"én"), QStringLiteral("te"), u(u"ő"), QStringLiteral("mi"), QStringLiteral("ti"), u(u"ők"),
};
const std::array<QString, PersonCount> Addressees{
    u(u"én"), QStringLiteral("te"), u(u"Ön"), QStringLiteral("mi"), QStringLiteral("ti"), u(u"Önök"),
};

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

std::optional<Verb> verbOfStem(const QString& keyStem, bool front) {
    const QString stem = keyStem.toLower();
    // The whole stem is tried before any preverb is cut off, so a verb stored unsplit, such as
    // "beszélget", is found as itself. The vowel class has to match as well.
    for (const Verb& verb : roots().verbs) {
        if (verb.stem == stem && verb.front == front)
            return verb;
    }
    for (const QString& preverb : Preverbs) {
        if (!stem.startsWith(preverb))
            continue;
        for (const Verb& verb : roots().verbs) {
            if (verb.stem == stem.mid(preverb.size()) && verb.front == front) {
                // The shared table stays unchanged; only the returned copy carries the preverb.
                Verb prefixed = verb;
                prefixed.preverb = preverb;
                return prefixed;
            }
        }
    }
    return std::nullopt;
}

QStringList plainForms(const Verb& verb) {
    QStringList forms;
    const Roots& table = roots();
    for (const QString& base : {verb.dictionary(), verb.root}) {
        // Forms stored under the bare root lack the preverb, so it is put in front: "nézek"
        // becomes "megnézek" for "megnéz". Forms stored under the full dictionary form already
        // have it. Without a preverb both passes collect the same forms, and removeDuplicates
        // drops the repeats.
        const QString prefix = base == verb.root ? verb.preverb : QString();
        for (const QString& form : table.prompts.value(base))
            forms.append(prefix + form);
        for (const QString& form : table.bases.value(base))
            forms.append(prefix + form.toLower());
    }
    forms.removeDuplicates();
    return forms;
}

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

std::optional<VerbMiss> verbMiss(Exercise exercise, const QString& key, const QString& answer,
                                 Readings* readings) {
    if (exercise != Exercise::ModalForms && exercise != Exercise::Signs)
        return std::nullopt;
    const QStringList keyWords = letterWords(key);
    const std::optional<VerbPlace> place = verbOf(keyWords);
    if (!place)
        return std::nullopt;
    const QStringList answerWords = letterWords(answer);
    // This has to come before the answer's word is fetched by the key's index below, since at()
    // needs that index to exist in the answer too.
    if (!sameBut(answerWords, keyWords, place->index))
        return std::nullopt;
    VerbMiss miss;
    miss.exercise = exercise;
    miss.key = place->word;
    miss.keyWord = keyWords.at(place->index);
    miss.answerWord = answerWords.at(place->index);
    miss.keyLower = miss.keyWord.toLower();
    miss.answerLower = miss.answerWord.toLower();
    // Stays empty when the tables do not know the stem; the miss is still returned, so callers
    // must test verb before using it.
    miss.verb = verbOfStem(miss.key.stem, miss.key.front);
    miss.readings = readings;
    return miss;
}

QString stemLine(const VerbMiss& miss) {
    // Precondition: miss.verb is set. It is dereferenced unchecked.
    const Verb& verb = *miss.verb;
    const QString& suffixText = suffix(miss.key.front);
    QString line =
        QStringLiteral("%1 \u2192 %2%3%4-").arg(verb.dictionary(), verb.preverb, verb.stem, suffixText);
    if (!verb.alternative.isEmpty())
        line += QStringLiteral(" (or %1%2%3-)").arg(verb.preverb, verb.alternative, suffixText);
    return line + QStringLiteral(": ") + miss.keyWord;
}

// Works without miss.verb, because the stem comes from the key word itself and still includes any
// preverb. In the third person singular the empty ending is left out, giving two parts, as in
// "olvas + hat → olvashat".
QString partsLine(const VerbMiss& miss) {
    QStringList parts{miss.key.stem.toLower(), suffix(miss.key.front)};
    const QString& ending = endings(miss.key.front)[std::size_t(miss.key.person)];
    if (!ending.isEmpty())
        parts.append(ending);
    return parts.join(QStringLiteral(" + ")) + QStringLiteral(" \u2192 ") + miss.keyWord;
}

// Matches small letters only, and at >= 1 keeps the stem from being empty. In "ehetsz" the search
// starts at index 3 and finds "het" at 1; the rest, "sz", is entry 1, so the stem is "e" and the
// person 1. If the rest is no ending of that class, the search goes on to the left.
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

// The reverse of readModal: "e", front, person 1 gives "ehetsz". The person must be 0 to 5, as the
// index is not checked.
QString modalForm(const QString& stem, bool front, int person) {
    return stem + suffix(front) + endings(front)[std::size_t(person)];
}

} // namespace Drill::Explain
