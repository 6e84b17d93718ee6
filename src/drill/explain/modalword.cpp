#include <drill/explain/rules.h>

#include <drill/explain/grammar.h>
#include <drill/explain/words.h>

#include <algorithm>

namespace Drill::Explain {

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

namespace {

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

} // namespace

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
    // The dictionary form, without -ik, and the other stems of its present (vagy-, jöv-).
    QStringList plainStems{verb.root, verb.rootWithoutIk()};
    if (const std::optional<VerbFacts> facts = factsOf(verb.root))
        plainStems += facts->presentStems;
    for (const QString& plain : plainStems) {
        if (suffixAfter(miss.answerLower, verb.preverb + plain))
            return found(Kind::StemChange, QStringLiteral("The stem changes: %1.").arg(stemLine(miss)),
                         miss.fix());
    }
    return std::nullopt;
}

namespace {

// A regular verb's stem with the key's ending and no suffix (pihen + nek).
bool plainInPerson(const VerbMiss& miss) {
    const QString& ending = endings(miss.key.front)[std::size_t(miss.key.person)];
    return miss.verb->regular() && !ending.isEmpty() && miss.answerLower == miss.key.stem.toLower() + ending;
}

} // namespace

namespace {

// With the word analysis loaded: every reading of the answer a present form without
// -hat/-het of the verb and preverb of a reading of the key (elmennek for elmehetnek).
bool analysedPlain(const VerbMiss& miss) {
    if (!miss.readings || !miss.readings->loaded())
        return false;
    const QList<Analysis> answer = miss.readings->ofAnswer(miss.answerLower);
    if (answer.isEmpty() || std::ranges::any_of(answer, [](const Analysis& each) {
            return !each.verb || each.modal || each.infinitive || each.tense != QStringLiteral("PRES_INDIC");
        }))
        return false;
    const QList<Analysis> key = miss.readings->ofKey(miss.keyLower);
    return std::ranges::all_of(answer, [&](const Analysis& a) {
        return std::ranges::any_of(key, [&](const Analysis& k) {
            return k.verb && k.modal && k.stem == a.stem && k.preverb == a.preverb;
        });
    });
}

} // namespace

namespace {

// With the word analysis loaded: every reading of the answer the plain infinitive of the
// key's verb (inni for ihatsz).
bool analysedInfinitive(const VerbMiss& miss) {
    if (!miss.readings || !miss.readings->loaded())
        return false;
    const QList<Analysis> answer = miss.readings->ofAnswer(miss.answerLower);
    const QList<Analysis> key = miss.readings->ofKey(miss.keyLower);
    return !answer.isEmpty() && std::ranges::all_of(answer, [&](const Analysis& a) {
        return a.verb && a.infinitive && !a.modal && std::ranges::any_of(key, [&](const Analysis& k) {
                   return k.verb && k.modal && k.stem == a.stem && k.preverb == a.preverb;
               });
    });
}

} // namespace

std::optional<Diagnosis> withoutSuffix(const VerbMiss& miss) {
    if (miss.verb && analysedInfinitive(miss)) {
        const QString how = miss.verb->regular() ? partsLine(miss) : stemLine(miss);
        return found(Kind::WithoutSuffix,
                     QStringLiteral("%1 is the infinitive; here the -%2 form: %3.")
                         .arg(miss.answerWord, suffix(miss.key.front), how),
                     miss.fix());
    }
    if (!miss.verb ||
        (!plainForms(*miss.verb).contains(miss.answerLower) && !plainInPerson(miss) && !analysedPlain(miss)))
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
    // of the vowels other than i and í, -het after front vowels alone. The vowels i and í
    // decide nothing: a verb that has no other takes the suffix the verb itself takes
    // (ír → írhat, iszik → ihat, visz → vihet), and the line says so.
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
    const auto neutralOnly = [](const QString& text) {
        return std::ranges::none_of(
            text, [](QChar ch) { return (isBackVowel(ch) || isFrontVowel(ch)) && !isNeutralVowel(ch); });
    };
    if (neutralOnly(plain) && neutralOnly(verb.stem)) {
        return found(
            Kind::Harmony,
            QStringLiteral("The vowel of %1 (%2) does not decide between -hat and -het; %1 takes -%3: %4.")
                .arg(verb.dictionary(), vowels(plain, isNeutralVowel).join(QStringLiteral(", ")),
                     suffix(key.front), miss.keyWord),
            miss.fix());
    }
    // A verb whose changed stem alone decides (van: le-): the stem's vowels.
    if (!verb.regular() && !decides(plain) && decides(verb.stem) && !neutralOnly(verb.stem))
        return found(
            Kind::Harmony,
            QStringLiteral("%1 takes the suffix on the stem %2-, which has %3 vowels (%4), so -%5: %6.")
                .arg(verb.dictionary(), verb.stem,
                     key.front ? QStringLiteral("front") : QStringLiteral("back"),
                     vowels(verb.stem, key.front ? isFrontRounded : isBackVowel).join(QStringLiteral(", ")),
                     suffix(key.front), miss.keyWord),
            miss.fix());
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
                         QStringLiteral("After -%1 the indefinite te ending is -sz, not -%2: %3.")
                             .arg(suffix(miss.key.front), ending, miss.keyWord),
                         miss.fix());
    }
    return std::nullopt;
}

// The key's stem and suffix with the person's ending of another class (lehetnak,
// bejöhettök): after -het the endings are -ek, -tek, -nek, -ünk; after -hat -ok, -tok,
// -nak, -unk.
std::optional<Diagnosis> endingHarmony(const VerbMiss& miss) {
    static const std::array<QStringList, PersonCount> shapes{
        QStringList{QStringLiteral("ok"), QStringLiteral("ek"), u(u"ök")},
        QStringList{},
        QStringList{},
        QStringList{QStringLiteral("unk"), u(u"ünk")},
        QStringList{QStringLiteral("tok"), QStringLiteral("tek"), u(u"tök")},
        QStringList{QStringLiteral("nak"), QStringLiteral("nek")},
    };
    const QString base = miss.key.stem.toLower() + suffix(miss.key.front);
    const QString& wanted = endings(miss.key.front)[std::size_t(miss.key.person)];
    if (!miss.answerLower.startsWith(base))
        return std::nullopt;
    const QString given = miss.answerLower.mid(base.size());
    if (given == wanted || !shapes[std::size_t(miss.key.person)].contains(given))
        return std::nullopt;
    return found(Kind::Harmony,
                 QStringLiteral("After -%1 the %2 ending is -%3, not -%4: %5.")
                     .arg(suffix(miss.key.front), miss.names()[std::size_t(miss.key.person)], wanted, given,
                          miss.keyWord),
                 miss.fix());
}

namespace {

// Whether the lesson's facts say the verb takes no object, or that it takes one; none
// where they say nothing.
std::optional<bool> takesObject(const std::optional<Verb>& verb) {
    if (!verb)
        return std::nullopt;
    const std::optional<VerbFacts> facts = factsOf(verb->dictionary());
    if (!facts || facts->object == Object::Unknown)
        return std::nullopt;
    return facts->object == Object::Takes;
}

} // namespace

std::optional<Diagnosis> definiteForm(const VerbMiss& miss) {
    const QString base = miss.key.stem.toLower() + suffix(miss.key.front);
    const std::array<QString, PersonCount>& definite = definiteEndings(miss.key.front);
    for (int person = 0; person < PersonCount; ++person) {
        if (miss.answerLower != base + definite[std::size_t(person)])
            continue;
        const QString& names = miss.names()[std::size_t(person)];
        const QString& ending = definite[std::size_t(person)];
        const std::optional<bool> object = takesObject(miss.verb);
        if (!object)
            return std::nullopt;
        if (!*object) {
            // The -m of an -ik verb's én form (dolgozom) carried over to -hat/-het.
            if (person == 0 && miss.key.person == 0 && miss.verb->rootWithoutIk() != miss.verb->root)
                return found(
                    Kind::DefiniteForm,
                    QStringLiteral("%1 takes no object, so it has no definite forms; after -%2 the én "
                                   "ending is -%3, also for an -ik verb: %4.")
                        .arg(miss.verb->dictionary(), suffix(miss.key.front), endings(miss.key.front)[0],
                             miss.keyWord),
                    miss.fix());
            return found(Kind::DefiniteForm,
                         QStringLiteral("%1 takes no object, so it has no definite forms: %2.")
                             .arg(miss.verb->dictionary(), miss.keyWord),
                         miss.fix());
        }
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

namespace {

// "mehetek is the form for én; the answer is for te: mehetsz."
Diagnosis personDiagnosis(const VerbMiss& miss, int other) {
    return found(Kind::Person,
                 QStringLiteral("%1 is the form for %2; the answer is for %3: %4.")
                     .arg(miss.answerWord, miss.names()[std::size_t(other)],
                          miss.names()[std::size_t(miss.key.person)], miss.keyWord),
                 miss.fix());
}

} // namespace

std::optional<Diagnosis> otherPerson(const VerbMiss& miss) {
    for (int other = 0; other < PersonCount; ++other) {
        if (other != miss.key.person &&
            miss.answerLower == modalForm(miss.key.stem, miss.key.front, other).toLower())
            return personDiagnosis(miss, other);
    }
    return std::nullopt;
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
    if (!miss.answerLower.contains(suffix(false)) && !miss.answerLower.contains(suffix(true)))
        return std::nullopt;
    // The answer first: most answers are no modal form of a verb, and then the key is not
    // read at all.
    const std::optional<Analysis> answer = onlyReading(miss.readings->ofAnswer(miss.answerLower));
    if (!answer || !answer->verb || !answer->modal || answer->person == 0)
        return std::nullopt;
    const int keyPerson = miss.key.person % 3 + 1;
    const bool keyPlural = miss.key.person >= 3;
    QList<Analysis> keyReadings = miss.readings->ofKey(miss.keyLower);
    keyReadings.removeIf([&](const Analysis& each) {
        return !each.verb || !each.modal || each.definite || each.person != keyPerson ||
               each.plural != keyPlural || each.tense != QStringLiteral("PRES_INDIC");
    });
    const std::optional<Analysis> key = onlyReading(keyReadings);
    if (!key || answer->stem != key->stem || answer->preverb != key->preverb || answer->tense != key->tense)
        return std::nullopt;
    const int other = answer->person - 1 + (answer->plural ? 3 : 0);
    if (!answer->definite && other != miss.key.person)
        return personDiagnosis(miss, other);
    if (answer->definite && other == miss.key.person && takesObject(miss.verb).value_or(false))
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
} // namespace Drill::Explain

namespace Drill::Explain {

namespace {

// The endings after -hat/-het of the past and of the conditional, indefinite and
// definite, in every person.
struct TenseEndings {
    const char* name;
    std::array<const char16_t*, 12> back;
    std::array<const char16_t*, 12> front;
};

// clang-format off
const std::array<TenseEndings, 2> OtherTenses{{
    {"a past form",
     {u"tam", u"tál", u"ott", u"tunk", u"tatok", u"tak", u"tam", u"tad", u"ta", u"tuk", u"tátok", u"ták"},
     {u"tem", u"tél", u"ett", u"tünk", u"tetek", u"tek", u"tem", u"ted", u"te", u"tük", u"tétek", u"ték"}},
    {"a conditional form",
     {u"nék", u"nál", u"na", u"nánk", u"nátok", u"nának", u"nám", u"nád", u"ná", u"nánk", u"nátok", u"nák"},
     {u"nék", u"nél", u"ne", u"nénk", u"nétek", u"nének", u"ném", u"néd", u"né", u"nénk", u"nétek", u"nék"}},
}};
// clang-format on

// The analysis's name of a tense or mood other than the present, in a line; empty for
// the present and any other.
QString tenseName(const QString& tense) {
    if (tense == QStringLiteral("PAST_INDIC"))
        return QStringLiteral("a past form");
    if (tense == QStringLiteral("PRES_COND"))
        return QStringLiteral("a conditional form");
    return QString();
}

} // namespace

// Another tense or mood in place of the present -hat/-het form: the past (ihattak) or the
// conditional (kérhetnék) of the key's stem and suffix, where no present form reads the
// same; with the word analysis loaded, also of another stem of the verb (aludhatnék), all
// its readings of the key's verb in that tense; the future of a verb with a future stem
// of its own (leszek for lehetek).
std::optional<Diagnosis> otherTense(const VerbMiss& miss) {
    const QString base = miss.key.stem.toLower() + suffix(miss.key.front);
    const auto line = [&](const QString& name) {
        return found(Kind::Tense,
                     QStringLiteral("%1 is %2; the form here is the present %3.")
                         .arg(miss.answerWord, name, miss.keyWord),
                     miss.fix());
    };
    if (miss.answerLower.startsWith(base)) {
        const QString ending = miss.answerLower.mid(base.size());
        const auto present = [&](const QString& shape) {
            return std::ranges::find(endings(miss.key.front), shape) != endings(miss.key.front).end() ||
                   std::ranges::find(definiteEndings(miss.key.front), shape) !=
                       definiteEndings(miss.key.front).end();
        };
        // A verb that takes no object has no definite forms (the last six), in any tense.
        const qsizetype forms = takesObject(miss.verb).value_or(false) ? 12 : 6;
        for (const TenseEndings& tense : OtherTenses) {
            const std::array<const char16_t*, 12>& shapes = miss.key.front ? tense.front : tense.back;
            for (qsizetype i = 0; i < forms; ++i) {
                if (ending == u(shapes.at(std::size_t(i))) && !present(ending))
                    return line(QString::fromLatin1(tense.name));
            }
        }
    }
    if (miss.verb) {
        if (const std::optional<VerbFacts> facts = factsOf(miss.verb->root);
            facts && !facts->future.isEmpty()) {
            for (const QString& form : facts->future) {
                if (miss.answerLower == miss.verb->preverb + form)
                    return found(Kind::Tense,
                                 QStringLiteral("%1 is the future of %2; the -%3 form here: %4.")
                                     .arg(miss.answerWord, miss.verb->dictionary(), suffix(miss.key.front),
                                          stemLine(miss)),
                                 miss.fix());
            }
        }
    }
    if (!miss.readings || !miss.readings->loaded() ||
        (!miss.answerLower.contains(suffix(false)) && !miss.answerLower.contains(suffix(true))))
        return std::nullopt;
    const QList<Analysis> answer = miss.readings->ofAnswer(miss.answerLower);
    const std::optional<QString> tense = shared(answer, [](const Analysis& each) { return each.tense; });
    const std::optional<QString> stem = shared(answer, [](const Analysis& each) { return each.stem; });
    if (!tense || !stem || tenseName(*tense).isEmpty() ||
        std::ranges::any_of(answer, [](const Analysis& each) { return !each.verb || !each.modal; }))
        return std::nullopt;
    const QList<Analysis> key = miss.readings->ofKey(miss.keyLower);
    if (std::ranges::none_of(key, [&](const Analysis& each) {
            return each.verb && each.modal && each.stem == *stem &&
                   each.tense == QStringLiteral("PRES_INDIC") &&
                   std::ranges::all_of(answer, [&](const Analysis& a) { return a.preverb == each.preverb; });
        }))
        return std::nullopt;
    return line(tenseName(*tense));
}

// The suffix typed twice (mehethetsz).
std::optional<Diagnosis> suffixTwice(const VerbMiss& miss) {
    const QString base = miss.key.stem.toLower() + suffix(miss.key.front);
    const QString& ending = endings(miss.key.front)[std::size_t(miss.key.person)];
    for (const bool front : {false, true}) {
        if (miss.answerLower == base + suffix(front) + ending)
            return found(Kind::SuffixTwice,
                         QStringLiteral("-%1 comes once: %2.").arg(suffix(miss.key.front), miss.keyWord),
                         miss.fix());
    }
    return std::nullopt;
}

namespace {

// The verbs of the lesson whose direction another verb reverses: megy (go) and jön (come,
// towards the speaker), visz (take, carry away) and hoz (bring), each with the stem its
// -hat/-het form is built on and its harmony.
struct Direction {
    const char16_t* verb;
    const char16_t* stem;
    bool front;
    const char16_t* meaning;
};

// clang-format off
const std::array<std::array<Direction, 2>, 2> Directions{{
    {{{u"megy", u"me", true, u"go"}, {u"jön", u"jö", true, u"come, towards the speaker"}}},
    {{{u"visz", u"vi", true, u"take, carry away"}, {u"hoz", u"hoz", false, u"bring"}}},
}};
// clang-format on

} // namespace

// The verb of the other direction in place of the key's (bejöhetnek for bemehetnek,
// hozhatsz for vihetsz), in the key's person, with the key's preverb.
std::optional<Diagnosis> otherDirection(const VerbMiss& miss) {
    if (!miss.verb)
        return std::nullopt;
    for (const std::array<Direction, 2>& pair : Directions) {
        for (int i = 0; i < 2; ++i) {
            const Direction& wanted = pair.at(std::size_t(i));
            const Direction& given = pair.at(std::size_t(1 - i));
            if (miss.verb->root != u(wanted.verb))
                continue;
            if (miss.answerLower !=
                miss.verb->preverb + modalForm(u(given.stem), given.front, miss.key.person))
                return std::nullopt;
            return found(Kind::OtherVerb,
                         QStringLiteral("%1 is a form of %2 (%3); here %4 (%5): %6.")
                             .arg(miss.answerWord, miss.verb->preverb + u(given.verb), u(given.meaning),
                                  miss.verb->dictionary(), u(wanted.meaning), miss.keyWord),
                         miss.fix());
        }
    }
    return std::nullopt;
}

} // namespace Drill::Explain
