#include <drill/explain/rules.h>

#include <drill/clozetext.h>
#include <drill/explain/words.h>
#include <drill/signtables.h>

#include <algorithm>

namespace Drill::Explain {

namespace {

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

} // namespace

namespace {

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

} // namespace

std::optional<Diagnosis> dativeAgreement(const Miss& miss) {
    const int item = miss.item();
    const QString& key = miss.key();
    const QString& answer = miss.answer();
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
    // A dative of the key's person (Önek for Önnek), or a word a letter away from a key
    // that is no dative of a pronoun (Nekme), is no miss of the person: the letter rules
    // speak of it.
    const bool pronounDative =
        std::ranges::any_of(PronounDatives, [&](const std::pair<QString, QString>& each) {
            return each.second == word.toLower();
        });
    if ((given == wanted && pluralDativePerson(word) < 0) ||
        (!pronounDative && std::ranges::any_of(miss.keys(), [&](const QString& each) {
            return !oneLetterRule(each, word).isEmpty();
        })))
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
    if (pluralPerson == wanted && wanted != 2) {
        const std::array<QString, 2> plurals{QStringLiteral("mi"), QStringLiteral("ti")};
        return found(
            Kind::DativeAgreement,
            QStringLiteral("%1 is the dative of %2; %3 is %4, so %5.")
                .arg(word, plurals[std::size_t(wanted)], noun, PersonForms[std::size_t(wanted)], answers),
            Fix{word, key});
    }
    if (pluralPerson == wanted) {
        if (!(noun.endsWith(u'a') || noun.endsWith(u'e')))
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

// Exercise 3: the plain pronoun (Te) in the gap of a dative (Neked). Every sentence with
// such a gap says who has something, with van or nincs.
std::optional<Diagnosis> pronounForDative(const Miss& miss) {
    const int item = miss.item();
    const QStringList& keys = miss.keys();
    const QString& answer = miss.answer();
    if (!validItem(item, Signs::SentenceSlots))
        return std::nullopt;
    const Signs::SentenceRow& row = Signs::sentenceRows[item];
    const QStringList words = letterWords(answer);
    const QStringList ending = lowered(letterWords(u(row.ending)));
    if (!row.stem.isEmpty() || words.size() != 1 ||
        (!ending.contains(QStringLiteral("van")) && !ending.contains(QStringLiteral("nincs"))))
        return std::nullopt;
    const QString& word = words.first();
    // The owner with -nál (nálam, at my place) where having takes the dative.
    const std::array<QString, 8> locatives{u(u"nálam"),  u(u"nálad"),   u(u"nála"),  u(u"önnél"),
                                           u(u"nálunk"), u(u"nálatok"), u(u"náluk"), u(u"önöknél")};
    if (std::ranges::find(locatives, word.toLower()) != locatives.end())
        return found(
            Kind::PronounForDative,
            QStringLiteral("%1 means at someone's place; with van and nincs the owner takes the dative: %2.")
                .arg(word, keys.first()),
            Fix{word, keys.first()});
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

// Exercise 3: the object ending on the possessed noun (pénzt for pénzem): with van and
// nincs the thing owned is no object, it takes the possessive ending.
std::optional<Diagnosis> objectForPossessive(const Miss& miss) {
    if (!validItem(miss.item(), Signs::SentenceSlots))
        return std::nullopt;
    const Signs::SentenceRow& row = Signs::sentenceRows[miss.item()];
    const QString stem = u(row.stem).toLower();
    const QStringList words = letterWords(miss.answer());
    if (stem.isEmpty() || words.size() != 1 || !words.first().toLower().startsWith(stem))
        return std::nullopt;
    const QString ending = words.first().toLower().mid(stem.size());
    const std::array<QString, 5> objects{QStringLiteral("t"), QStringLiteral("at"), QStringLiteral("et"),
                                         QStringLiteral("ot"), u(u"öt")};
    if (std::ranges::find(objects, ending) == objects.end())
        return std::nullopt;
    const QStringList sentence = lowered(letterWords(u(row.opening) + u' ' + u(row.ending)));
    QString verb;
    for (const QString& each : {QStringLiteral("van"), QStringLiteral("nincs"), QStringLiteral("sincs")}) {
        if (verb.isEmpty() && sentence.contains(each))
            verb = each;
    }
    if (verb.isEmpty())
        return std::nullopt;
    return found(
        Kind::PossessiveEnding,
        QStringLiteral("-%1 marks an object; with %2 the thing owned takes the possessive ending: %3.")
            .arg(ending, verb, miss.key()),
        Fix{words.first(), miss.key()});
}

namespace {

// The words after which a noun stays singular: the numerals, hány, sok and the like.
bool countsSingular(const QString& word) {
    static const std::array<QString, 17> words{
        QStringLiteral("egy"),
        QStringLiteral("két"),
        QStringLiteral("kettő"),
        u(u"három"),
        u(u"négy"),
        u(u"öt"),
        QStringLiteral("hat"),
        u(u"hét"),
        QStringLiteral("nyolc"),
        QStringLiteral("kilenc"),
        u(u"tíz"),
        u(u"száz"),
        u(u"hány"),
        QStringLiteral("sok"),
        u(u"néhány"),
        QStringLiteral("kevés"),
        u(u"több"),
    };
    return std::ranges::find(words, word.toLower()) != words.end();
}

} // namespace

// Exercise 3: a plural noun after a numeral or hány, sok (két pályaudvarai, hány gyerekek),
// where Hungarian keeps the noun singular: the plural of the owned thing (-i after the
// possessive ending) or of the plain noun (-k, -ak, -ek, -ok, -ök).
std::optional<Diagnosis> pluralAfterNumeral(const Miss& miss) {
    if (!validItem(miss.item(), Signs::SentenceSlots))
        return std::nullopt;
    const Signs::SentenceRow& row = Signs::sentenceRows[miss.item()];
    const QStringList opening = letterWords(u(row.opening));
    const QString stem = u(row.stem).toLower();
    const QStringList words = letterWords(miss.answer());
    if (stem.isEmpty() || opening.isEmpty() || !countsSingular(opening.last()) || words.size() != 1)
        return std::nullopt;
    const QString word = words.first().toLower();
    const QString key = miss.key().toLower();
    bool plural = word == key + u'i';
    for (const char16_t* ending : {u"k", u"ak", u"ek", u"ok", u"ök"})
        plural = plural || word == stem + u(ending);
    if (!plural)
        return std::nullopt;
    return found(Kind::DativeAgreement,
                 QStringLiteral("After %1 the noun stays singular: %2.").arg(opening.last(), miss.key()),
                 Fix{words.first(), miss.key()});
}

namespace {

// The stem exercises 3 and 5 show for the gap (pénz, a gyomor: gyomor), or empty.
QString shownStem(const Miss& miss) {
    if (miss.exercise() == Exercise::Gaps && validItem(miss.item(), Signs::SentenceSlots))
        return u(Signs::sentenceRows[miss.item()].stem);
    if (miss.exercise() == Exercise::Cloze && validItem(miss.item(), Cloze::GapCount)) {
        const QStringList base = letterWords(u(Cloze::Gaps[miss.item()].base));
        return base.isEmpty() ? QString() : base.last();
    }
    return QString();
}

} // namespace

namespace {

// The last word of an answer of exercises 3 and 5 where it alone differs from the key's, with
// the stem the exercise shows: the word the possessive rules look at.
struct StemWord {
    QString stem;
    QString key;
    QString word;
};

std::optional<StemWord> lastWordOfStem(const Miss& miss) {
    const QString stem = shownStem(miss);
    const QStringList keyWords = letterWords(miss.key());
    const QStringList words = letterWords(miss.answer());
    if (stem.isEmpty() || keyWords.isEmpty() || words.size() != keyWords.size() ||
        !sameBut(words, keyWords, keyWords.size() - 1))
        return std::nullopt;
    return StemWord{stem, keyWords.last(), words.last()};
}

// Why a noun's stem takes endings of the harmony `front`, in a few words ("szem has front
// vowels", "The last vowel of étvágy is the back vowel á"), where its vowels show it: every
// vowel front, or the last one back. Empty where they do not (telefon, papír): nothing is said then.
QString harmonyReason(const QString& stem, bool front) {
    const QString lower = stem.toLower();
    QChar last;
    for (const QChar ch : lower) {
        if (isBackVowel(ch) || isFrontVowel(ch))
            last = ch;
    }
    if (last.isNull())
        return QString();
    if (front && vowels(lower, isBackVowel).isEmpty())
        return QStringLiteral("%1 has front vowels").arg(lower);
    if (!front && isBackVowel(last))
        return QStringLiteral("The last vowel of %1 is the back vowel %2").arg(lower, QString(last));
    return QString();
}

} // namespace

// Exercises 3 and 5: the third person's possessive ending of the other harmony (szema for
// szeme, telefonje for telefonja).
std::optional<Diagnosis> possessiveHarmony(const Miss& miss) {
    const std::optional<StemWord> last = lastWordOfStem(miss);
    if (!last)
        return std::nullopt;
    const QString& stem = last->stem;
    const QString& key = last->key;
    const QString& word = last->word;
    if (!key.startsWith(stem, Qt::CaseInsensitive) || !word.startsWith(key.left(stem.size())))
        return std::nullopt;
    const QString wanted = key.mid(stem.size()).toLower();
    const QString given = word.mid(stem.size()).toLower();
    const std::array<std::pair<QString, QString>, 2> pairs{{
        {QStringLiteral("a"), QStringLiteral("e")},
        {QStringLiteral("ja"), QStringLiteral("je")},
    }};
    for (const auto& [back, front] : pairs) {
        const bool isFront = wanted == front;
        if ((wanted != back && !isFront) || given != (isFront ? back : front))
            continue;
        const QString reason = harmonyReason(stem, isFront);
        if (reason.isEmpty())
            return std::nullopt;
        return found(Kind::Harmony, QStringLiteral("%1, so -%2: %3.").arg(reason, wanted, key),
                     Fix{word, key});
    }
    return std::nullopt;
}

// Exercises 3 and 5: the owned thing made plural with -i (hajai, szemei) where the text
// has the key's singular third-person possession (haja, szeme).
std::optional<Diagnosis> pluralPossession(const Miss& miss) {
    const std::optional<StemWord> last = lastWordOfStem(miss);
    if (!last)
        return std::nullopt;
    const QString stem = last->stem.toLower();
    const QString& key = last->key;
    const QString lower = key.toLower();
    const QString rest = lower.startsWith(stem) ? lower.mid(stem.size()) : QString();
    const std::array<QString, 4> third{QStringLiteral("a"), QStringLiteral("e"), QStringLiteral("ja"),
                                       QStringLiteral("je")};
    if (std::ranges::find(third, rest) == third.end() || last->word.toLower() != lower + u'i')
        return std::nullopt;
    return found(
        Kind::PossessiveEnding,
        QStringLiteral("-%1i makes the owned thing plural; the text has the singular: %2.").arg(rest, key),
        Fix{last->word, key});
}

// Exercises 3 and 5: the possessive ending with a linking vowel of the other harmony
// (erkélyod for erkélyed, lakásed for lakásod): a stem of front vowels takes -e- (or -ö-),
// one of back vowels -a- or -o-, before -m and -d. The stem is the one the exercise shows.
std::optional<Diagnosis> linkingVowel(const Miss& miss) {
    const std::optional<StemWord> last = lastWordOfStem(miss);
    if (!last)
        return std::nullopt;
    const QString& stem = last->stem;
    const QString& key = last->key;
    const QString& word = last->word;
    if (key.size() != stem.size() + 2 || !key.startsWith(stem, Qt::CaseInsensitive))
        return std::nullopt;
    const QChar wanted = key.at(stem.size());
    const QChar ending = key.back();
    if (word.size() != key.size() || !word.startsWith(key.left(stem.size())) || word.back() != ending ||
        (ending != u'm' && ending != u'd'))
        return std::nullopt;
    const QChar given = word.at(stem.size());
    const bool front = isFrontVowel(wanted);
    if (!(isBackVowel(wanted) || front) || !(isBackVowel(given) || isFrontVowel(given)) ||
        isFrontVowel(given) == front || isNeutralVowel(given))
        return std::nullopt;
    const QString reason = harmonyReason(stem, front);
    if (reason.isEmpty())
        return std::nullopt;
    return found(Kind::Harmony,
                 QStringLiteral("%1, so -%2%3: %4.").arg(reason, QString(wanted), QString(ending), key),
                 Fix{word, key});
}

} // namespace Drill::Explain
