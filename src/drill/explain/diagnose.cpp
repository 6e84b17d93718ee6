#include <drill/explain.h>

#include <drill/explain/rules.h>
#include <drill/explain/words.h>
#include <drill/signtables.h>

#include <utility>

namespace Drill::Explain {

namespace {

// clang-format off
const std::array<Rule, 27> Rules{{
    // order, name, the kinds its lines name, the exercises it serves, the function
    { 1, "accents",                 {Kind::Accents},                        OnEvery,                 accents},
    { 2, "capitals",                {Kind::Capitals},                       OnEvery,                 capitals},
    { 3, "also correct (text)",     {Kind::AlsoCorrect},                    OnEvery,                 alsoCorrectText},
    { 4, "sign",                    {Kind::Sign},                           OnSigns,                 signRule},
    { 5, "preverb order",           {Kind::PreverbOrder, Kind::MissingPreverb}, OnSigns,             preverbOrder},
    { 6, "another preverb",         {Kind::OtherPreverb},                   OnModalForms | OnSigns,  otherPreverb},
    { 7, "extra words",             {Kind::ExtraWords},                     OnEvery,                 extraWords},
    { 8, "also correct (stem)",     {Kind::AlsoCorrect},                    OnModalForms | OnSigns,  onVerbWord<alsoCorrectWord>},
    { 9, "preverb missing",         {Kind::MissingPreverb},                 OnModalForms | OnSigns,  onVerbWord<missingPreverb>},
    {10, "-ik kept",                {Kind::IkKept},                         OnModalForms | OnSigns,  onVerbWord<ikKept>},
    {11, "ending before suffix",    {Kind::EndingBeforeSuffix},             OnModalForms | OnSigns,  onVerbWord<endingBeforeSuffix>},
    {12, "stem change",             {Kind::StemChange},                     OnModalForms | OnSigns,  onVerbWord<stemChange>},
    {13, "without suffix",          {Kind::WithoutSuffix},                  OnModalForms | OnSigns,  onVerbWord<withoutSuffix>},
    {14, "harmony",                 {Kind::Harmony},                        OnModalForms | OnSigns,  onVerbWord<harmony>},
    {15, "te ending",               {Kind::EndingShape},                    OnModalForms | OnSigns,  onVerbWord<teEnding>},
    {16, "definite form",           {Kind::DefiniteForm},                   OnModalForms | OnSigns,  onVerbWord<definiteForm>},
    {17, "another person",          {Kind::Person},                         OnModalForms | OnSigns,  onVerbWord<otherPerson>},
    {18, "analysed form",           {Kind::Person, Kind::DefiniteForm},     OnModalForms | OnSigns,  onVerbWord<analysedForm>},
    {19, "person of the text",      {Kind::Person},                         OnCloze,                 clozePerson},
    {20, "dative agreement",        {Kind::DativeAgreement},                OnGaps,                  dativeAgreement},
    {21, "pronoun for a dative",    {Kind::PronounForDative},               OnGaps,                  pronounForDative},
    {22, "infinitive",              {Kind::Infinitive},                     OnGaps | OnCloze,        infinitive},
    {23, "possessive ending",       {Kind::PossessiveEnding},               OnCloze,                 possessiveEnding},
    {24, "case ending",             {Kind::CaseEnding},                     OnGaps | OnCloze,        caseEnding},
    {25, "one letter",              {Kind::OneLetter},                      OnEvery,                 oneLetter},
    {26, "wrong infinitive",        {Kind::Infinitive},                     OnEvery,                 wrongInfinitive},
    {27, "not a word",              {Kind::NotAWord},                       OnEvery,                 notAWord},
}};
// clang-format on

} // namespace

std::span<const Rule> rules() {
    return Rules;
}

Miss::Miss(Exercise exercise, int item, Context context, QStringList keys, QString answer)
    : exercise(exercise), item(item), context(std::move(context)), keys(std::move(keys)),
      answer(std::move(answer)) {}

const VerbMiss* Miss::verbMiss() const {
    if (!m_verbRead) {
        m_verbRead = true;
        m_verb = Explain::verbMiss(exercise, key(), answer, &m_readings);
        if (m_verb && m_verb->answerLower == m_verb->keyLower)
            m_verb.reset();
    }
    return m_verb ? &*m_verb : nullptr;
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
    const QString composedAnswer = composed(answer);
    if (keys.contains(composedAnswer))
        return {};
    const Miss miss(exercise, item, std::move(context), keys, composedAnswer);
    for (const Rule& rule : Rules) {
        if (!rule.serves(exercise))
            continue;
        if (std::optional<Diagnosis> diagnosis = rule.apply(miss)) {
            if (diagnosis->kind != Kind::None)
                diagnosis->rule = rule.order;
            return *diagnosis;
        }
    }
    return {};
}

QString explainMiss(Exercise exercise, int item, Context context, const QString& key, const QString& answer) {
    return diagnose(exercise, item, std::move(context), key, answer).line;
}

void explain(Verdict& verdict, Exercise exercise, int item, Context context) {
    const Diagnosis diagnosis =
        diagnose(exercise, item, std::move(context), verdict.expected, verdict.answer);
    verdict.reason = diagnosis.line;
    verdict.kind = diagnosis.kind;
}

} // namespace Drill::Explain
