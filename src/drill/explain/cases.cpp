#include <drill/explain/rules.h>

#include <drill/clozetext.h>
#include <drill/explain/grammar.h>
#include <drill/explain/words.h>

#include <algorithm>

namespace Drill::Explain {

namespace {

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

const CaseEnding* caseEndingOf(const QString& tag) {
    const auto at =
        std::ranges::find_if(caseEndings(), [&](const CaseEnding& each) { return each.tag == tag; });
    return at == caseEndings().end() ? nullptr : &*at;
}

// Two readings of one noun, number or pronoun (same stem, part of speech and derivations).
bool sameNoun(const Analysis& key, const Analysis& answer) {
    return !key.verb && !answer.verb && key.stem == answer.stem && key.partOfSpeech == answer.partOfSpeech &&
           key.derivations == answer.derivations;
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
    const CaseEnding* keyEnding = caseEndingOf(*keyCase);
    const CaseEnding* answerEnding = caseEndingOf(*answerCase);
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

// The one word in which the answer differs from `key`, where the word analysis is loaded
// and reads the key's word as an infinitive, a possessed noun or a word in a case: only
// such a word can have the misses of the analysed rules; for any other the answer is not
// read at all.
std::optional<WordMiss> analysedWordMiss(const QString& key, const QString& answer, Readings& readings) {
    std::optional<WordMiss> miss = oneWordMiss(key, answer);
    if (!miss || !readings.loaded())
        return std::nullopt;
    if (std::ranges::none_of(readings.ofKey(miss->keyWord), [](const Analysis& each) {
            return each.infinitive || !each.possessive.isEmpty() || !each.grammaticalCase.isEmpty();
        }))
        return std::nullopt;
    return miss;
}

// A wrong -ni form where the key is an infinitive (eszni for enni), the answer no word.
std::optional<Diagnosis> wrongInfinitiveOf(const QString& key, const QString& answer, Readings& readings) {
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

} // namespace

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
        {QStringLiteral("SBL"),
         {QStringLiteral("ra"), QStringLiteral("re")},
         QStringLiteral("onto; by a time")},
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

std::optional<Diagnosis> infinitive(const Miss& miss) {
    for (const QString& key : miss.keys()) {
        if (const std::optional<WordMiss> word = analysedWordMiss(key, miss.answer(), miss.readings())) {
            if (std::optional<Diagnosis> d = infinitiveMiss(key, *word, miss.readings()))
                return d;
        }
    }
    return std::nullopt;
}

std::optional<Diagnosis> possessiveEnding(const Miss& miss) {
    for (const QString& key : miss.keys()) {
        if (const std::optional<WordMiss> word = analysedWordMiss(key, miss.answer(), miss.readings())) {
            if (std::optional<Diagnosis> d =
                    possessiveMiss(inContext(miss.context(), Person::Mari), key, *word, miss.readings()))
                return d;
        }
    }
    return std::nullopt;
}

std::optional<Diagnosis> caseEnding(const Miss& miss) {
    for (const QString& key : miss.keys()) {
        if (const std::optional<WordMiss> word = analysedWordMiss(key, miss.answer(), miss.readings())) {
            if (std::optional<Diagnosis> d = caseMiss(key, *word, miss.readings()))
                return d;
        }
    }
    return std::nullopt;
}

std::optional<Diagnosis> wrongInfinitive(const Miss& miss) {
    if (!miss.readings().loaded())
        return std::nullopt;
    return wrongInfinitiveOf(miss.key(), miss.answer(), miss.readings());
}

namespace {

// The one word in which the answer differs from the key, both verbs as the word analysis
// reads them: the key's readings as verbs, the answer's all verbs of one of those stems.
struct VerbReadings {
    WordMiss words;
    QList<Analysis> key;
    QList<Analysis> answer;
};

std::optional<VerbReadings> verbReadings(const Miss& miss) {
    if (!miss.readings().loaded())
        return std::nullopt;
    const std::optional<WordMiss> word = oneWordMiss(miss.key(), miss.answer());
    if (!word)
        return std::nullopt;
    VerbReadings read{*word, miss.readings().ofKey(word->keyWord), {}};
    read.key.removeIf([](const Analysis& each) { return !each.verb; });
    if (read.key.isEmpty())
        return std::nullopt;
    read.answer = miss.readings().ofAnswer(word->answerWord);
    if (read.answer.isEmpty() || std::ranges::any_of(read.answer, [&](const Analysis& a) {
            return !a.verb ||
                   std::ranges::none_of(read.key, [&](const Analysis& k) { return k.stem == a.stem; });
        }))
        return std::nullopt;
    return read;
}

// The same verb form but for one thing `differs` names, in every reading of the answer
// against some reading of the key.
template <typename F> bool everyAnswerReading(const VerbReadings& read, F differs) {
    return std::ranges::all_of(read.answer, [&](const Analysis& a) {
        return std::ranges::any_of(read.key, [&](const Analysis& k) {
            return k.stem == a.stem && k.preverb == a.preverb && k.infinitive == a.infinitive &&
                   differs(k, a);
        });
    });
}

} // namespace

namespace {

// Without the word analysis: the key's word the én or te form of a verb the grammar facts
// say takes an object, on its dictionary form (hallgat + ok, tud + sz), and the answer's the
// definite form of that person on the same stem (hallgatom, tudod).
std::optional<Diagnosis> definiteOfFacts(const Miss& miss) {
    const std::optional<WordMiss> word = oneWordMiss(miss.key(), miss.answer());
    if (!word)
        return std::nullopt;
    const QString k = word->keyWord.toLower();
    const QString a = word->answerWord.toLower();
    const std::array<std::pair<const char16_t*, const char16_t*>, 6> persons{{
        {u"ok", u"om"},
        {u"ek", u"em"},
        {u"ök", u"öm"},
        {u"sz", u"od"},
        {u"sz", u"ed"},
        {u"sz", u"öd"},
    }};
    for (const auto& [indefinite, definite] : persons) {
        const QString ending = u(indefinite);
        if (!k.endsWith(ending) || a != k.chopped(ending.size()) + u(definite))
            continue;
        const std::optional<VerbFacts> facts = factsOf(k.chopped(ending.size()));
        if (!facts || facts->object != Object::Takes)
            return std::nullopt;
        return found(
            Kind::DefiniteForm,
            QStringLiteral(
                "%1 is the definite form (for a definite object); the form here is the indefinite %2.")
                .arg(word->answerWord, word->keyWord),
            Fix{word->answerWord, word->keyWord});
    }
    return std::nullopt;
}

} // namespace

// Exercises 3 and 5: a definite form where the key is indefinite (hallgatom for hallgatok).
std::optional<Diagnosis> definiteVerb(const Miss& miss) {
    if (!miss.readings().loaded())
        return definiteOfFacts(miss);
    const std::optional<VerbReadings> read = verbReadings(miss);
    if (!read || !everyAnswerReading(*read, [](const Analysis& k, const Analysis& a) {
            return a.definite && !k.definite && a.person == k.person && a.plural == k.plural &&
                   a.modal == k.modal && a.tense == k.tense && a.person > 0;
        }))
        return std::nullopt;
    return found(
        Kind::DefiniteForm,
        QStringLiteral("%1 is the definite form (for a definite object); the form here is the indefinite %2.")
            .arg(read->words.answerWord, read->words.keyWord),
        Fix{read->words.answerWord, read->words.keyWord});
}

// Exercises 3 and 5: a -hat/-het form where the text has the plain verb (mehetek for
// megyek).
std::optional<Diagnosis> extraSuffix(const Miss& miss) {
    const std::optional<VerbReadings> read = verbReadings(miss);
    if (!read || !everyAnswerReading(*read, [](const Analysis& k, const Analysis& a) {
            return a.modal && !k.modal && a.person == k.person && a.plural == k.plural &&
                   a.definite == k.definite && a.tense == k.tense;
        }))
        return std::nullopt;
    const QString lower = read->words.answerWord.toLower();
    const QString suffixText =
        lower.contains(QStringLiteral("het")) ? QStringLiteral("het") : QStringLiteral("hat");
    return found(Kind::ExtraSuffix,
                 QStringLiteral("%1 has -%2 (can); the text has the plain form: %3.")
                     .arg(read->words.answerWord, suffixText, read->words.keyWord),
                 Fix{read->words.answerWord, read->words.keyWord});
}

// An infinitive with a personal ending (olvasnom) where the key is the plain one.
std::optional<Diagnosis> personalInfinitive(const Miss& miss) {
    const std::optional<VerbReadings> read = verbReadings(miss);
    if (!read || !infinitiveOf(read->key) ||
        read->words.answerWord.toLower() == read->words.keyWord.toLower() ||
        !everyAnswerReading(
            *read, [](const Analysis& k, const Analysis& a) { return k.infinitive && a.infinitive; }))
        return std::nullopt;
    return found(Kind::Infinitive,
                 QStringLiteral("%1 has a personal ending; here the plain infinitive: %2.")
                     .arg(read->words.answerWord, read->words.keyWord),
                 Fix{read->words.answerWord, read->words.keyWord});
}

// A possessed noun whose stem drops its last vowel (gyomor: gyomra) or lengthens it (fa:
// fája) before the ending, typed on the dictionary form (gyomora, faja), as every reading
// of the key reads its stem.
std::optional<Diagnosis> stemVowel(const Miss& miss) {
    if (!miss.readings().loaded())
        return std::nullopt;
    const std::optional<WordMiss> word = oneWordMiss(miss.key(), miss.answer());
    if (!word)
        return std::nullopt;
    QList<Analysis> keyReadings = miss.readings().ofKey(word->keyWord);
    keyReadings.removeIf([](const Analysis& each) { return each.verb || each.possessive.isEmpty(); });
    const std::optional<QString> stem = shared(keyReadings, [](const Analysis& each) { return each.stem; });
    if (!stem || stem->size() < 3)
        return std::nullopt;
    const QString s = stem->toLower();
    const QString k = word->keyWord.toLower();
    const QString a = word->answerWord.toLower();
    const qsizetype n = s.size();
    const bool vowel = isBackVowel(s.at(n - 2)) || isFrontVowel(s.at(n - 2));
    if (vowel && !k.startsWith(s) && k.startsWith(s.left(n - 2)) && k.size() >= n &&
        k.at(n - 2) == s.at(n - 1) && a == s + k.mid(n - 1))
        return found(
            Kind::StemVowel,
            QStringLiteral("%1 drops its last vowel before the ending: %2.").arg(*stem, word->keyWord),
            Fix{word->answerWord, word->keyWord});
    const auto longer = [](QChar c) {
        return c == u'a' ? QChar(0x00e1) : c == u'e' ? QChar(0x00e9) : QChar();
    };
    const QChar lengthened = longer(s.at(n - 1));
    if (!lengthened.isNull() && k.startsWith(s.chopped(1) + lengthened) && a == s + k.mid(n))
        return found(
            Kind::StemVowel,
            QStringLiteral("%1 lengthens its last vowel before the ending: %2.").arg(*stem, word->keyWord),
            Fix{word->answerWord, word->keyWord});
    return std::nullopt;
}

// The irregular te form of a verb (mész, jössz) built as a regular one (megysz, jönsz).
std::optional<Diagnosis> irregularTe(const Miss& miss) {
    const std::optional<WordMiss> word = oneWordMiss(miss.key(), miss.answer());
    if (!word)
        return std::nullopt;
    const std::optional<VerbFacts> facts = factsOfTeForm(word->keyWord);
    if (!facts)
        return std::nullopt;
    const QString a = word->answerWord.toLower();
    for (const char16_t* ending : {u"sz", u"el", u"ol", u"öl", u"esz", u"asz"}) {
        if (a == facts->verb + u(ending))
            return found(
                Kind::IrregularForm,
                QStringLiteral("The te form of %1 is irregular: %2.").arg(facts->verb, word->keyWord),
                Fix{word->answerWord, word->keyWord});
    }
    return std::nullopt;
}

// Exercise 5, the text addressed to te: the te ending -sz after a stem in -s, -sz, -z or
// -dz, which takes -ol, -el or -öl (fekszesz for fekszel).
std::optional<Diagnosis> sibilantTe(const Miss& miss) {
    if (inContext(miss.context(), Person::Mari) != Person::Te)
        return std::nullopt;
    const std::optional<WordMiss> word = oneWordMiss(miss.key(), miss.answer());
    if (!word)
        return std::nullopt;
    const QString k = word->keyWord.toLower();
    const QString a = word->answerWord.toLower();
    const QString ending = k.right(2);
    if (ending != QStringLiteral("ol") && ending != QStringLiteral("el") && ending != u(u"öl"))
        return std::nullopt;
    const QString stem = k.chopped(2);
    QString last;
    for (const char16_t* each : {u"dz", u"sz", u"s", u"z"}) {
        if (last.isEmpty() && stem.endsWith(u(each)))
            last = u(each);
    }
    if (last.isEmpty())
        return std::nullopt;
    if (miss.readings().loaded() &&
        std::ranges::none_of(miss.readings().ofKey(word->keyWord), [](const Analysis& each) {
            return each.verb && each.person == 2 && !each.plural &&
                   each.tense == QStringLiteral("PRES_INDIC");
        }))
        return std::nullopt;
    for (const char16_t* wrong : {u"sz", u"asz", u"esz", u"osz"}) {
        if (a == stem + u(wrong))
            return found(
                Kind::EndingShape,
                QStringLiteral(
                    "After a stem in -%1 the indefinite present te ending is -l with a linking vowel "
                    "(-ol, -el or -öl by vowel harmony; here -%2), not -%3: %4.")
                    .arg(last, ending, u(wrong), word->keyWord),
                Fix{word->answerWord, word->keyWord});
    }
    return std::nullopt;
}

// Exercise 5: the word as the gap gives it (jó for jól), unchanged, where the text needs
// another form of it.
std::optional<Diagnosis> baseForm(const Miss& miss) {
    if (!validItem(miss.item(), Cloze::GapCount))
        return std::nullopt;
    const QString base = u(Cloze::Gaps[miss.item()].base);
    const QStringList words = lowered(letterWords(miss.answer()));
    if (base.isEmpty() || words != lowered(letterWords(base)) || words == lowered(letterWords(miss.key())))
        return std::nullopt;
    return found(Kind::BaseForm,
                 QStringLiteral("%1 is the word as the gap gives it; the text needs its form %2")
                     .arg(miss.answer().trimmed(), closing(miss.key())),
                 Fix{miss.answer().trimmed(), miss.key()});
}

} // namespace Drill::Explain
