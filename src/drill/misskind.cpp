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

} // namespace Drill
