#include <drill/explain/rules.h>

#include <drill/clozetext.h>
#include <drill/explain/words.h>
#include <drill/signtables.h>

#include <algorithm>

namespace Drill::Explain {

namespace {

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

} // namespace

// Words another correct form of which the key holds: nincs, also nincsen.
std::optional<Diagnosis> alsoCorrectText(const Miss& miss) {
    const QString& key = miss.key();
    const QString& answer = miss.answer();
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

namespace {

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

} // namespace

std::optional<Diagnosis> signRule(const Miss& miss) {
    const int item = miss.item();
    const Sign sign = inContext(miss.context(), Sign::NotShown);
    const QString& key = miss.key();
    const QString& answer = miss.answer();
    if (!validItem(item, Signs::QuestionSlots))
        return std::nullopt;
    const QStringList words = letterWords(answer);
    const QString allowed = u(Signs::questionRows[item].allowed);
    // A refusal with ne, which asks or forbids (Ne menj!), where a statement takes nem:
    // the key's words but Nem.
    const QStringList k = lowered(letterWords(key));
    const QStringList a = lowered(words);
    if (!k.isEmpty() && k.first() == QStringLiteral("nem") && !a.isEmpty() &&
        a.first() == QStringLiteral("ne") && a.mid(1) == k.mid(1))
        return found(
            Kind::Sign,
            QStringLiteral("A refusal takes nem; ne is for commands and wishes: %1").arg(closing(key)),
            Fix{words.first(), letterWords(key).first()});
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
std::optional<Diagnosis> preverbOrder(const Miss& miss) {
    const QString& key = miss.key();
    const QString& answer = miss.answer();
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

namespace {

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

} // namespace

// Another preverb in place of the key's (Nem mehet el. for Nem mehet le., Kimehetsz for
// Bemehetsz): another word, not a slip of the letters. The line names both meanings;
// where one of them is meg, which has none of its own, or the verb does not keep their
// sense of direction, it is silent, and no letter rule speaks of a typo either.
std::optional<Diagnosis> otherPreverb(const Miss& miss) {
    const QString& key = miss.key();
    const QString& answer = miss.answer();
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

namespace {

// The key's words with more words around them.
std::optional<Diagnosis> extraWordsOf(const QString& key, const QString& answer) {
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

} // namespace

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

// Exercise 5: the answer of another person of the text.
std::optional<Diagnosis> clozePerson(const Miss& miss) {
    const int item = miss.item();
    const Person person = inContext(miss.context(), Person::Mari);
    const QString& key = miss.key();
    const QString& answer = miss.answer();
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

std::optional<Diagnosis> extraWords(const Miss& miss) {
    for (const QString& key : miss.keys()) {
        if (std::optional<Diagnosis> d = extraWordsOf(key, miss.answer()))
            return d;
    }
    return std::nullopt;
}

// Exercise 2: Igen or Nem alone where the answer is a sentence with the verb.
std::optional<Diagnosis> wholeSentence(const Miss& miss) {
    const QStringList words = lowered(letterWords(miss.answer()));
    if (words.size() != 1 ||
        (words.first() != QStringLiteral("igen") && words.first() != QStringLiteral("nem")) ||
        !verbOf(letterWords(miss.key())))
        return std::nullopt;
    return found(Kind::WholeSentence,
                 QStringLiteral("%1 alone is not the answer here: answer with the verb, %2")
                     .arg(letterWords(miss.answer()).first(), closing(miss.key())),
                 Fix{miss.answer().trimmed(), miss.key()});
}

// Exercises 1 and 2: the key's verb with its preverb written apart, before it (el
// mehetsz) or after it (jöhettek be), where nothing calls for it to follow: in a plain
// statement the preverb is joined in front.
std::optional<Diagnosis> preverbApart(const Miss& miss) {
    const QStringList k = lowered(letterWords(miss.key()));
    const QStringList a = lowered(letterWords(miss.answer()));
    if (a.size() != k.size() + 1 || k.contains(QStringLiteral("nem")))
        return std::nullopt;
    const std::optional<VerbPlace> place = verbOf(k);
    if (!place)
        return std::nullopt;
    const std::optional<Verb> verb = verbOfStem(place->word.stem, place->word.front);
    if (!verb || verb->preverb.isEmpty())
        return std::nullopt;
    const qsizetype at = place->index;
    const QString& word = k.at(at);
    const QString& preverb = verb->preverb;
    const QString rest = word.mid(preverb.size());
    if (!word.startsWith(preverb) || a.mid(0, at) != k.mid(0, at) || a.mid(at + 2) != k.mid(at + 1))
        return std::nullopt;
    const Fix fix{miss.answer().trimmed(), miss.key()};
    if (a.at(at) == preverb && a.at(at + 1) == rest)
        return found(Kind::PreverbOrder,
                     QStringLiteral("The preverb %1 is written together with the verb: %2")
                         .arg(preverb, closing(miss.key())),
                     fix);
    if (a.at(at) == rest && a.at(at + 1) == preverb)
        return found(
            Kind::PreverbOrder,
            QStringLiteral("In a plain statement the preverb %1 goes in front of the verb, joined to it: %2")
                .arg(preverb, closing(miss.key())),
            fix);
    return std::nullopt;
}

// nem van (nem vannak) where the key has nincs (nincsenek).
std::optional<Diagnosis> negation(const Miss& miss) {
    const QStringList keyWords = letterWords(miss.key());
    const QStringList k = lowered(keyWords);
    const QStringList a = lowered(letterWords(miss.answer()));
    // nem alone in the place of nincs: the verb is missing.
    if (a.size() == k.size()) {
        for (qsizetype i = 0; i < k.size(); ++i) {
            if (k.at(i) == QStringLiteral("nincs") && a.at(i) == QStringLiteral("nem") && sameBut(a, k, i))
                return found(Kind::Negation,
                             QStringLiteral("nem alone leaves out the verb; the negative of van is nincs: %1")
                                 .arg(closing(miss.key())),
                             Fix{letterWords(miss.answer()).at(i), keyWords.at(i)});
        }
    }
    if (a.size() != k.size() + 1)
        return std::nullopt;
    for (qsizetype i = 0; i < k.size(); ++i) {
        const bool plural = k.at(i) == QStringLiteral("nincsenek");
        if (k.at(i) != QStringLiteral("nincs") && !plural)
            continue;
        const QString van = plural ? QStringLiteral("vannak") : QStringLiteral("van");
        if (a.mid(0, i) == k.mid(0, i) && a.at(i) == QStringLiteral("nem") && a.at(i + 1) == van &&
            a.mid(i + 2) == k.mid(i + 1))
            return found(Kind::Negation,
                         QStringLiteral("The negative of %1 is %2, not nem %1: %3")
                             .arg(van, keyWords.at(i), closing(miss.key())),
                         Fix{miss.answer().trimmed(), miss.key()});
    }
    return std::nullopt;
}

// The key's words but its article (a, az) at the start: fejem for a fejem.
std::optional<Diagnosis> missingArticle(const Miss& miss) {
    const QStringList keyWords = letterWords(miss.key());
    const QStringList k = lowered(keyWords);
    if (k.size() < 2 || (k.first() != QStringLiteral("a") && k.first() != QStringLiteral("az")) ||
        lowered(letterWords(miss.answer())) != k.mid(1))
        return std::nullopt;
    return found(
        Kind::Article,
        QStringLiteral("The text has the article %1 here: %2").arg(keyWords.first(), closing(miss.key())),
        Fix{miss.answer().trimmed(), miss.key()});
}

namespace {

// The conjunctions and question words a line names, with what they mean.
const std::array<std::pair<QString, QString>, 12> Conjunctions{{
    {QStringLiteral("mert"), QStringLiteral("because")},
    {u(u"miért"), QStringLiteral("why")},
    {QStringLiteral("de"), QStringLiteral("but")},
    {u(u"és"), QStringLiteral("and")},
    {QStringLiteral("hogy"), QStringLiteral("that")},
    {QStringLiteral("vagy"), QStringLiteral("or")},
    {QStringLiteral("ha"), QStringLiteral("if")},
    {QStringLiteral("amikor"), QStringLiteral("when")},
    {QStringLiteral("mikor"), QStringLiteral("when?")},
    {QStringLiteral("hanem"), QStringLiteral("but rather")},
    {QStringLiteral("pedig"), QStringLiteral("while, and yet")},
    {QStringLiteral("mint"), QStringLiteral("than, as")},
}};

const std::pair<QString, QString>* conjunction(const QString& word) {
    const QString lower = word.toLower();
    const auto* const at = std::ranges::find_if(
        Conjunctions, [&](const std::pair<QString, QString>& each) { return each.first == lower; });
    return at == Conjunctions.end() ? nullptr : at;
}

} // namespace

// One conjunction or question word for another (miért for mert).
std::optional<Diagnosis> otherConjunction(const Miss& miss) {
    const QStringList k = letterWords(miss.key());
    const QStringList a = letterWords(miss.answer());
    if (k.size() != 1 || a.size() != 1)
        return std::nullopt;
    const auto* const wanted = conjunction(k.first());
    const auto* const given = conjunction(a.first());
    if (!wanted || !given || wanted == given)
        return std::nullopt;
    return found(Kind::Conjunction,
                 QStringLiteral("%1 means %2; the text needs %3 (%4).")
                     .arg(a.first(), given->second, k.first(), wanted->second),
                 Fix{a.first(), k.first()});
}

} // namespace Drill::Explain
