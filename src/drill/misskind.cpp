#include <drill/misskind.h>

namespace Drill {

QString missName(Explain::Kind kind) {
    using Explain::Kind;
    switch (kind) {
    case Kind::None:
        return QString();
    case Kind::Accents:
        return QStringLiteral("Accents");
    case Kind::Capitals:
        return QStringLiteral("Capitals");
    case Kind::AlsoCorrect:
        return QStringLiteral("AlsoCorrect");
    case Kind::Sign:
        return QStringLiteral("Sign");
    case Kind::PreverbOrder:
        return QStringLiteral("PreverbOrder");
    case Kind::ExtraWords:
        return QStringLiteral("ExtraWords");
    case Kind::IkKept:
        return QStringLiteral("IkKept");
    case Kind::EndingBeforeSuffix:
        return QStringLiteral("EndingBeforeSuffix");
    case Kind::StemChange:
        return QStringLiteral("StemChange");
    case Kind::WithoutSuffix:
        return QStringLiteral("WithoutSuffix");
    case Kind::Harmony:
        return QStringLiteral("Harmony");
    case Kind::EndingShape:
        return QStringLiteral("EndingShape");
    case Kind::DefiniteForm:
        return QStringLiteral("DefiniteForm");
    case Kind::Person:
        return QStringLiteral("Person");
    case Kind::DativeAgreement:
        return QStringLiteral("DativeAgreement");
    case Kind::OneLetter:
        return QStringLiteral("OneLetter");
    case Kind::NotAWord:
        return QStringLiteral("NotAWord");
    case Kind::CaseEnding:
        return QStringLiteral("CaseEnding");
    case Kind::Infinitive:
        return QStringLiteral("Infinitive");
    case Kind::PossessiveEnding:
        return QStringLiteral("PossessiveEnding");
    case Kind::MissingPreverb:
        return QStringLiteral("MissingPreverb");
    case Kind::PronounForDative:
        return QStringLiteral("PronounForDative");
    case Kind::OtherPreverb:
        return QStringLiteral("OtherPreverb");
    }
    return QString();
}

QString missLabel(Explain::Kind kind) {
    using Explain::Kind;
    switch (kind) {
    case Kind::None:
        return QString();
    case Kind::Accents:
        return QStringLiteral("Accents");
    case Kind::Capitals:
        return QStringLiteral("Capital letters");
    case Kind::AlsoCorrect:
        return QStringLiteral("Another correct form");
    case Kind::Sign:
        return QStringLiteral("Granted or refused");
    case Kind::PreverbOrder:
        return QStringLiteral("Place of the preverb");
    case Kind::ExtraWords:
        return QStringLiteral("Extra words");
    case Kind::IkKept:
        return QStringLiteral("-ik kept before -hat/-het");
    case Kind::EndingBeforeSuffix:
        return QStringLiteral("Person ending before -hat/-het");
    case Kind::StemChange:
        return QStringLiteral("Stem change before -hat/-het");
    case Kind::WithoutSuffix:
        return QStringLiteral("Without -hat/-het");
    case Kind::Harmony:
        return QStringLiteral("-hat or -het");
    case Kind::EndingShape:
        return QStringLiteral("The te ending -sz");
    case Kind::DefiniteForm:
        return QStringLiteral("Definite form");
    case Kind::Person:
        return QStringLiteral("Another person");
    case Kind::DativeAgreement:
        return QStringLiteral("Dative and possessive");
    case Kind::OneLetter:
        return QStringLiteral("One letter or sign");
    case Kind::NotAWord:
        return QStringLiteral("Not a Hungarian word");
    case Kind::CaseEnding:
        return QStringLiteral("Case ending");
    case Kind::Infinitive:
        return QStringLiteral("Infinitive");
    case Kind::PossessiveEnding:
        return QStringLiteral("Possessive ending");
    case Kind::MissingPreverb:
        return QStringLiteral("Missing preverb");
    case Kind::PronounForDative:
        return QStringLiteral("Pronoun for the dative");
    case Kind::OtherPreverb:
        return QStringLiteral("Another preverb");
    }
    return QString();
}

QString missLabel(const QString& name) {
    // Every kind has a name, from the first after None up to the end of the list.
    for (int value = 1;; ++value) {
        const auto kind = Explain::Kind(value);
        const QString known = missName(kind);
        if (known.isEmpty())
            return name;
        if (known == name)
            return missLabel(kind);
    }
}

} // namespace Drill
