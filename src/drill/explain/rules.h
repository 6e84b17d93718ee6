#pragma once

// The rules of a miss as one table: each row its place in the order, the kinds of miss it
// names, the exercises it serves and the function that tries it. `diagnose` walks the
// table in order and the first row that speaks wins; a row may also decide that nothing
// is said (a Diagnosis of Kind::None), which ends the walk as well.
//
// The families of rules, each in a file of its own beside this one: the word helpers
// (words), the verbs read from the content (verbs), the word analysis (readings), the
// rules on the -hat/-het word (modalword), the sentence and preverb rules (sentence), the
// dative and possessive rules of exercise 3 (dative), the one-word rules of exercises 3 and
// 5, most of them proved by the word analysis (cases), the letter rules and the unknown
// word (letters); the lesson's grammar facts the verb rules read (grammar).

#include <drill/exercise.h>
#include <drill/explain.h>
#include <drill/explain/readings.h>
#include <drill/explain/verbs.h>

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <span>

namespace Drill::Explain {

// One wrong answer as every rule sees it: the exercise, the item and its context, the
// keys the answer was compared with (the item's key first, then in exercise 3 a second
// right answer), all in Unicode's composed form, and the word analysis of the answer.
class Miss {
public:
    Miss(Exercise exercise, int item, Context context, QStringList keys, QString answer);

    Exercise exercise() const { return m_exercise; }
    int item() const { return m_item; }
    const Context& context() const { return m_context; }
    const QStringList& keys() const { return m_keys; }
    const QString& answer() const { return m_answer; }
    const QString& key() const { return m_keys.first(); }
    Readings& readings() const { return m_readings; }
    // Exercises 1 and 2: the key's "-hat/-het" word and the answer's word in its place, the
    // other words being the same; none where there is no such pair or the two words differ
    // in capitals only.
    const VerbMiss* verbMiss() const;

private:
    Exercise m_exercise;
    int m_item;
    Context m_context;
    QStringList m_keys;
    QString m_answer;
    mutable Readings m_readings;
    mutable bool m_verbRead = false;
    mutable std::optional<VerbMiss> m_verb;
};

using RuleFunction = std::optional<Diagnosis> (*)(const Miss&);

constexpr unsigned exerciseBit(Exercise exercise) {
    return 1U << unsigned(exercise);
}
inline constexpr unsigned OnModalForms = exerciseBit(Exercise::ModalForms);
inline constexpr unsigned OnSigns = exerciseBit(Exercise::Signs);
inline constexpr unsigned OnGaps = exerciseBit(Exercise::Gaps);
inline constexpr unsigned OnCloze = exerciseBit(Exercise::Cloze);
// Every exercise, and none (an item of no exercise gets the rules that need none).
inline constexpr unsigned OnEvery = ~0U;

// One rule of the table.
struct Rule {
    // Its place in the order, from 1.
    int order = 0;
    // What it is, in a few words.
    const char* name = nullptr;
    // The kinds of miss its lines name (Kind::None fills the rest).
    std::array<Kind, 2> kinds{};
    // The exercises it serves, as exerciseBit()s.
    unsigned exercises = 0;
    RuleFunction apply = nullptr;

    bool serves(Exercise exercise) const { return (exercises & exerciseBit(exercise)) != 0; }
    bool names(Kind kind) const { return kind != Kind::None && (kinds[0] == kind || kinds[1] == kind); }
};

// The rules in their order (diagnose.cpp).
std::span<const Rule> rules();

// The rules on the key's "-hat/-het" word (modalword.cpp), each on the pair of words.
std::optional<Diagnosis> alsoCorrectWord(const VerbMiss& miss);
std::optional<Diagnosis> missingPreverb(const VerbMiss& miss);
std::optional<Diagnosis> ikKept(const VerbMiss& miss);
std::optional<Diagnosis> endingBeforeSuffix(const VerbMiss& miss);
std::optional<Diagnosis> stemChange(const VerbMiss& miss);
std::optional<Diagnosis> withoutSuffix(const VerbMiss& miss);
std::optional<Diagnosis> harmony(const VerbMiss& miss);
std::optional<Diagnosis> endingHarmony(const VerbMiss& miss);
std::optional<Diagnosis> teEnding(const VerbMiss& miss);
std::optional<Diagnosis> suffixTwice(const VerbMiss& miss);
std::optional<Diagnosis> definiteForm(const VerbMiss& miss);
std::optional<Diagnosis> otherPerson(const VerbMiss& miss);
std::optional<Diagnosis> otherTense(const VerbMiss& miss);
std::optional<Diagnosis> otherDirection(const VerbMiss& miss);
std::optional<Diagnosis> analysedForm(const VerbMiss& miss);

// A rule on the "-hat/-het" word as a row of the table.
template <std::optional<Diagnosis> (*rule)(const VerbMiss&)>
std::optional<Diagnosis> onVerbWord(const Miss& miss) {
    const VerbMiss* verb = miss.verbMiss();
    return verb ? rule(*verb) : std::nullopt;
}

// The letter rules (letters.cpp).
std::optional<Diagnosis> accents(const Miss& miss);
std::optional<Diagnosis> capitals(const Miss& miss);
std::optional<Diagnosis> spelling(const Miss& miss);
std::optional<Diagnosis> oneLetter(const Miss& miss);
std::optional<Diagnosis> notAWord(const Miss& miss);

// The sentence and preverb rules (sentence.cpp).
std::optional<Diagnosis> alsoCorrectText(const Miss& miss);
std::optional<Diagnosis> signRule(const Miss& miss);
std::optional<Diagnosis> preverbOrder(const Miss& miss);
std::optional<Diagnosis> otherPreverb(const Miss& miss);
std::optional<Diagnosis> extraWords(const Miss& miss);
std::optional<Diagnosis> clozePerson(const Miss& miss);
std::optional<Diagnosis> wholeSentence(const Miss& miss);
std::optional<Diagnosis> preverbApart(const Miss& miss);
std::optional<Diagnosis> negation(const Miss& miss);
std::optional<Diagnosis> missingArticle(const Miss& miss);
std::optional<Diagnosis> otherConjunction(const Miss& miss);
// How the text of exercise 5 stands to its person: about Mari, told by én, addressed to te.
QString standing(Person person);

// The dative rules of exercise 3 (dative.cpp).
std::optional<Diagnosis> dativeAgreement(const Miss& miss);
std::optional<Diagnosis> pronounForDative(const Miss& miss);
std::optional<Diagnosis> objectForPossessive(const Miss& miss);
std::optional<Diagnosis> pluralAfterNumeral(const Miss& miss);
std::optional<Diagnosis> linkingVowel(const Miss& miss);
std::optional<Diagnosis> pluralPossession(const Miss& miss);
std::optional<Diagnosis> possessiveHarmony(const Miss& miss);

// The rules of exercises 3 and 5 on one word, most of them proved by the word analysis
// (cases.cpp).
std::optional<Diagnosis> infinitive(const Miss& miss);
std::optional<Diagnosis> possessiveEnding(const Miss& miss);
std::optional<Diagnosis> caseEnding(const Miss& miss);
std::optional<Diagnosis> wrongInfinitive(const Miss& miss);
std::optional<Diagnosis> personalInfinitive(const Miss& miss);
std::optional<Diagnosis> definiteVerb(const Miss& miss);
std::optional<Diagnosis> extraSuffix(const Miss& miss);
std::optional<Diagnosis> stemVowel(const Miss& miss);
std::optional<Diagnosis> baseForm(const Miss& miss);
std::optional<Diagnosis> irregularTe(const Miss& miss);
std::optional<Diagnosis> sibilantTe(const Miss& miss);

// A case as the lines name it: the dictionary's tag, the shapes of its ending, what it
// means. The nominative has no ending.
struct CaseEnding {
    QString tag;
    QStringList shapes;
    QString meaning;
};
// Every case a line names, with its gloss.
const QList<CaseEnding>& caseEndings();

// The one-letter rule on its own: its line, or empty.
QString oneLetterRule(const QString& key, const QString& answer);

} // namespace Drill::Explain
