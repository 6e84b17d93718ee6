#include <drill/misskind.h>

namespace Drill {

namespace {

struct MissKindRow {
    const char* name = nullptr;
    const char* label = nullptr;
};

// Every kind of miss, one row each: the name the record keeps it under and the words of
// the progress window. A name never changes once a release has written it: the learner's
// history of that kind is kept under it. The switch names every kind, so a kind without
// its row is a -Wswitch warning (an error in the warnings-as-errors build).
constexpr MissKindRow rowOf(Explain::Kind kind) {
    using Explain::Kind;
    switch (kind) {
    case Kind::None:
    case Kind::Count:
        return {};
    case Kind::Accents:
        return {"Accents", "Accents"};
    case Kind::Capitals:
        return {"Capitals", "Capital letters"};
    case Kind::AlsoCorrect:
        return {"AlsoCorrect", "Another correct form"};
    case Kind::Sign:
        return {"Sign", "Granted or refused"};
    case Kind::PreverbOrder:
        return {"PreverbOrder", "Place of the preverb"};
    case Kind::ExtraWords:
        return {"ExtraWords", "Extra words"};
    case Kind::IkKept:
        return {"IkKept", "-ik kept before -hat/-het"};
    case Kind::EndingBeforeSuffix:
        return {"EndingBeforeSuffix", "Person ending before -hat/-het"};
    case Kind::StemChange:
        return {"StemChange", "Stem change before -hat/-het"};
    case Kind::WithoutSuffix:
        return {"WithoutSuffix", "Without -hat/-het"};
    case Kind::Harmony:
        return {"Harmony", "-hat or -het"};
    case Kind::EndingShape:
        return {"EndingShape", "The te ending -sz"};
    case Kind::DefiniteForm:
        return {"DefiniteForm", "Definite form"};
    case Kind::Person:
        return {"Person", "Another person"};
    case Kind::DativeAgreement:
        return {"DativeAgreement", "Dative and possessive"};
    case Kind::OneLetter:
        return {"OneLetter", "One letter or sign"};
    case Kind::NotAWord:
        return {"NotAWord", "Not a Hungarian word"};
    case Kind::CaseEnding:
        return {"CaseEnding", "Case ending"};
    case Kind::Infinitive:
        return {"Infinitive", "Infinitive"};
    case Kind::PossessiveEnding:
        return {"PossessiveEnding", "Possessive ending"};
    case Kind::MissingPreverb:
        return {"MissingPreverb", "Missing preverb"};
    case Kind::PronounForDative:
        return {"PronounForDative", "Pronoun for the dative"};
    case Kind::OtherPreverb:
        return {"OtherPreverb", "Another preverb"};
    case Kind::Tense:
        return {"Tense", "Another tense or mood"};
    case Kind::SuffixTwice:
        return {"SuffixTwice", "-hat/-het twice"};
    case Kind::ExtraSuffix:
        return {"ExtraSuffix", "-hat/-het where none belongs"};
    case Kind::IrregularForm:
        return {"IrregularForm", "Irregular form"};
    case Kind::WholeSentence:
        return {"WholeSentence", "A whole answer"};
    case Kind::Negation:
        return {"Negation", "nincs, not nem van"};
    case Kind::Article:
        return {"Article", "The article"};
    case Kind::Conjunction:
        return {"Conjunction", "Conjunction"};
    case Kind::StemVowel:
        return {"StemVowel", "Stem vowel before an ending"};
    case Kind::Spelling:
        return {"Spelling", "Double letters, ly and j"};
    case Kind::BaseForm:
        return {"BaseForm", "The word as given"};
    case Kind::OtherVerb:
        return {"OtherVerb", "Another verb"};
    }
    return {};
}

} // namespace

QString missName(Explain::Kind kind) {
    return QString::fromUtf8(rowOf(kind).name);
}

QString missLabel(Explain::Kind kind) {
    return QString::fromUtf8(rowOf(kind).label);
}

QString missLabel(const QString& name) {
    // The kinds follow one another from the first after None to the end of the list,
    // where the rows end.
    for (int value = 1;; ++value) {
        const MissKindRow row = rowOf(Explain::Kind(value));
        if (!row.name)
            return name;
        if (name == QLatin1String(row.name))
            return QString::fromUtf8(row.label);
    }
}

} // namespace Drill
