/*
 * Finds the reason an answer misses its key by trying an ordered table of rules and keeping the
 * first result one of them gives. diagnose() normalises key and answer, returns early when there
 * is nothing to explain, and wraps the rest in a Miss that the rules read. The Miss also caches
 * the reading of the verb, so rules that ask for it share one parse. explainMiss() and explain()
 * are thin fronts over diagnose(): one returns the line, the other writes line and kind into a
 * Verdict.
 */
#include <drill/explain.h>

#include <drill/explain/rules.h>
#include <drill/explain/words.h>
#include <drill/signtables.h>

#include <utility>

namespace Drill::Explain {

namespace {

// clang-format off
const std::array<Rule, 49> Rules{{
    // order, name, the kinds its lines name, the exercises it serves, the function
    {1, "accents",                       {Kind::Accents}, OnEvery, accents},
    {2, "capitals",                      {Kind::Capitals}, OnEvery, capitals},
    {3, "also correct (text)",           {Kind::AlsoCorrect}, OnEvery, alsoCorrectText},
    {4, "sign",                          {Kind::Sign}, OnSigns, signRule},
    {5, "one word for a sentence",       {Kind::WholeSentence}, OnSigns, wholeSentence},
    {6, "preverb order",                 {Kind::PreverbOrder, Kind::MissingPreverb}, OnSigns, preverbOrder},
    {7, "preverb apart",                 {Kind::PreverbOrder}, OnModalForms | OnSigns, preverbApart},
    {8, "another preverb",               {Kind::OtherPreverb}, OnModalForms | OnSigns, otherPreverb},
    {9, "extra words",                   {Kind::ExtraWords}, OnEvery, extraWords},
    {10, "nem van",                       {Kind::Negation}, OnEvery, negation},
    {11, "article",                       {Kind::Article}, OnGaps | OnCloze, missingArticle},
    {12, "conjunction",                   {Kind::Conjunction}, OnEvery, otherConjunction},
    {13, "also correct (stem)",           {Kind::AlsoCorrect}, OnModalForms | OnSigns, onVerbWord<alsoCorrectWord>},
    {14, "preverb missing",               {Kind::MissingPreverb}, OnModalForms | OnSigns, onVerbWord<missingPreverb>},
    {15, "-ik kept",                      {Kind::IkKept}, OnModalForms | OnSigns, onVerbWord<ikKept>},
    {16, "ending before suffix",          {Kind::EndingBeforeSuffix}, OnModalForms | OnSigns, onVerbWord<endingBeforeSuffix>},
    {17, "stem change",                   {Kind::StemChange}, OnModalForms | OnSigns, onVerbWord<stemChange>},
    {18, "without suffix",                {Kind::WithoutSuffix}, OnModalForms | OnSigns, onVerbWord<withoutSuffix>},
    {19, "harmony",                       {Kind::Harmony}, OnModalForms | OnSigns, onVerbWord<harmony>},
    {20, "harmony of the ending",         {Kind::Harmony}, OnModalForms | OnSigns, onVerbWord<endingHarmony>},
    {21, "te ending",                     {Kind::EndingShape}, OnModalForms | OnSigns, onVerbWord<teEnding>},
    {22, "suffix twice",                  {Kind::SuffixTwice}, OnModalForms | OnSigns, onVerbWord<suffixTwice>},
    {23, "definite form",                 {Kind::DefiniteForm}, OnModalForms | OnSigns, onVerbWord<definiteForm>},
    {24, "another person",                {Kind::Person}, OnModalForms | OnSigns, onVerbWord<otherPerson>},
    {25, "another tense",                 {Kind::Tense}, OnModalForms | OnSigns, onVerbWord<otherTense>},
    {26, "the other direction", {Kind::OtherVerb}, OnModalForms | OnSigns, onVerbWord<otherDirection>},
    {27, "analysed form",                 {Kind::Person, Kind::DefiniteForm}, OnModalForms | OnSigns, onVerbWord<analysedForm>},
    {28, "person of the text",            {Kind::Person}, OnCloze, clozePerson},
    {29, "object for possessive",         {Kind::PossessiveEnding}, OnGaps, objectForPossessive},
    {30, "plural after a numeral", {Kind::DativeAgreement}, OnGaps, pluralAfterNumeral},
    {31, "linking vowel", {Kind::Harmony}, OnGaps | OnCloze, linkingVowel},
    {32, "possessive harmony", {Kind::Harmony}, OnGaps | OnCloze, possessiveHarmony},
    {33, "plural possession", {Kind::PossessiveEnding}, OnGaps | OnCloze, pluralPossession},
    {34, "dative agreement",              {Kind::DativeAgreement}, OnGaps, dativeAgreement},
    {35, "pronoun for a dative",          {Kind::PronounForDative}, OnGaps, pronounForDative},
    {36, "irregular te form",             {Kind::IrregularForm}, OnGaps | OnCloze, irregularTe},
    {37, "te ending after -s, -sz, -z",   {Kind::EndingShape}, OnCloze, sibilantTe},
    {38, "infinitive",                    {Kind::Infinitive}, OnGaps | OnCloze, infinitive},
    {39, "personal infinitive",           {Kind::Infinitive}, OnGaps | OnCloze, personalInfinitive},
    {40, "possessive ending",             {Kind::PossessiveEnding}, OnCloze, possessiveEnding},
    {41, "case ending",                   {Kind::CaseEnding}, OnGaps | OnCloze, caseEnding},
    {42, "definite verb",                 {Kind::DefiniteForm}, OnGaps | OnCloze, definiteVerb},
    {43, "-hat/-het not in the text",     {Kind::ExtraSuffix}, OnGaps | OnCloze, extraSuffix},
    {44, "stem vowel",                    {Kind::StemVowel}, OnGaps | OnCloze, stemVowel},
    {45, "the word as given", {Kind::BaseForm}, OnCloze, baseForm},
    {46, "spelling",                      {Kind::Spelling}, OnEvery, spelling},
    {47, "one letter",                    {Kind::OneLetter}, OnEvery, oneLetter},
    {48, "wrong infinitive",              {Kind::Infinitive}, OnEvery, wrongInfinitive},
    {49, "not a word",                    {Kind::NotAWord}, OnEvery, notAWord},
}};
// clang-format on

} // namespace

// The span views an array with static storage, so callers may keep it. Rows stand in search order
// and their order numbers run 1 to 49 in step with that; diagnose() goes by position and never
// sorts, so a moved row needs renumbering too.
std::span<const Rule> rules() {
    return Rules;
}

Miss::Miss(Exercise exercise, int item, Context context, QStringList keys, QString answer)
    : m_exercise(exercise), m_item(item), m_context(context), m_keys(std::move(keys)),
      m_answer(std::move(answer)) {}

// Reads the verb on the first call and answers from the cache afterwards. The pointer refers to a
// member of this Miss, so it must not outlive it; null means there is no verb word to explain.
const VerbMiss* Miss::verbMiss() const {
    // A separate flag is needed because an empty m_verb is itself a result: testing the optional
    // alone would repeat the failed reading on every call.
    if (!m_verbRead) {
        m_verbRead = true;
        m_verb = Explain::verbMiss(m_exercise, key(), m_answer, &m_readings);
        // When the verb words agree apart from case, the mistake lies elsewhere in the answer, so
        // the verb rules get nothing to work on.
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
    // The range check must come before the lookup, since item indexes sentenceRows directly. The
    // given key stays first in the list, and the second right answer follows it.
    if (exercise == Exercise::Gaps && validItem(item, Signs::SentenceSlots)) {
        const QString alsoRight = u(Signs::sentenceRows[item].alsoRight);
        if (!alsoRight.isEmpty())
            keys.append(composed(alsoRight));
    }
    const QString composedAnswer = composed(answer);
    // Matching either key counts as right. The comparison is case-sensitive, so an answer wrong
    // only in its capitals goes on to the rules.
    if (keys.contains(composedAnswer))
        return {};
    const Miss miss(exercise, item, context, keys, composedAnswer);
    // The first rule with a result wins, so specific rules must stand before general ones. For the
    // key Ihatsz and the answer ihatsz, rule 2 asks for a check of the capitals; if rule 47 came
    // earlier, it would say that one letter is wrong at the start.
    for (const Rule& rule : Rules) {
        if (!rule.serves(exercise))
            continue;
        // An empty optional passes the miss on to the next rule. A returned diagnosis ends the
        // search even when its kind is None, which lets a rule keep later ones from speaking; such
        // a result gets no rule number.
        if (std::optional<Diagnosis> diagnosis = rule.apply(miss)) {
            if (diagnosis->kind != Kind::None)
                diagnosis->rule = rule.order;
            return *diagnosis;
        }
    }
    // No rule recognised the miss, so the caller gets the same default Diagnosis as for a right
    // answer or an empty key.
    return {};
}

QString explainMiss(Exercise exercise, int item, Context context, const QString& key, const QString& answer) {
    return diagnose(exercise, item, context, key, answer).line;
}

// Reads expected and answer from the verdict and overwrites reason and kind on every call, also
// when nothing was found, so no earlier explanation survives. The rule number stays behind in the
// Diagnosis.
void explain(Verdict& verdict, Exercise exercise, int item, Context context) {
    const Diagnosis diagnosis = diagnose(exercise, item, context, verdict.expected, verdict.answer);
    verdict.reason = diagnosis.line;
    verdict.kind = diagnosis.kind;
}

} // namespace Drill::Explain
