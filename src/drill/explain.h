#pragma once

// What is wrong with a wrong answer, in the learner's terms. The engines' checks stay
// exact; for an answer they found wrong they ask here for one short line naming the
// typical miss it shows, or nothing where none applies. The rules know the content
// tables: the prompts and base forms of exercise 1, both keys of every question of
// exercise 2, the second right answer of exercise 3 and the three persons' answers of
// exercise 5.

#include <drill/exercise.h>
#include <drill/verdict.h>

#include <QString>

#include <optional>
#include <variant>

namespace Drill::Explain {

// The sign shown with a question of exercise 2 after Plus, allowed or forbidden; a
// standard run shows none (NotShown), and its answers grant as with the allowed sign.
enum class Sign { Allowed = 0, Forbidden = 1, NotShown = 2 };
// The person who tells the text of exercise 5, whose answers are in force, in the order
// of Cloze::Persons.
enum class Person { Mari = 0, En = 1, Te = 2 };
// What the rules need of an item besides its number: its sign in exercise 2, its person
// in exercise 5, nothing in exercises 1 and 3.
using Context = std::variant<std::monostate, Sign, Person>;

// One correction a reason names: the answer's first `from` (a word or words of it)
// replaced by `to`. Applied to the answer it gives the key, blanks and punctuation
// around the words aside.
struct Fix {
    QString from;
    QString to;

    bool operator==(const Fix&) const = default;
};

// A wrong answer's diagnosis: its kind, its line, and the correction the line names.
struct Diagnosis {
    Kind kind = Kind::None;
    QString line;
    std::optional<Fix> fix;
    // The order of the rule that gave it (drill/explain/rules.h), 0 where none did.
    int rule = 0;
};

// What is wrong with a wrong answer: the first rule of the table that applies, or a
// Diagnosis of Kind::None. `item` is the item on screen (exercises 1 to 3 its slot,
// exercise 5 its gap); `context` its sign (exercise 2; none is read as Sign::NotShown) or
// its person (exercise 5; none is read as Person::Mari). `key` is what the answer was
// compared with and `answer` the answer as it was compared. Nothing where the answer
// equals a key of the item.
//
// The rules are one table (drill/explain/rules.h, its rows in explain/diagnose.cpp): each
// row its order, the kinds it names, the exercises it serves and its function. First wins;
// each speaks only where it can show what it says, and a line that names a correction
// names one that turns the answer into a right answer. In their order:
//  1. accents: only the accents differ (the first letter that differs, the key's first);
//  2. capitals: only capital and small letters differ;
//  3. also correct: another correct form of a word of the text (nincsen for nincs); the
//     spoken én form fekszek for the standard fekszem;
//  4. sign (exercise 2): a refusal where the answer grants, a grant where the sign forbids;
//     ne for the nem of a refusal;
//  5. Igen or Nem alone (exercise 2), where the answer is a sentence with the verb;
//  6. preverb order (exercise 2): after "Nem" the preverb follows the verb; in a grant
//     it is joined in front; a refusal without the preverb ("Nem mehetsz." for "Nem
//     mehetsz el.");
//  7. the preverb written apart (el mehetsz) or after the verb (jöhettek be) in a plain
//     statement (exercises 1, 2): it goes in front, joined;
//  8. another preverb (exercises 1, 2) in place of the key's (el for le): both meanings,
//     "le (down), not el (away)", only with megy and jön (not el with jön, eljön), and
//     silence otherwise (meg, felöltözik ...), which no later rule breaks;
//  9. extra words: the key's words with more around them;
// 10. nem van (nem vannak) for nincs (nincsenek), and nem alone for nincs;
// 11. the article of the text left out (exercises 3, 5);
// 12. another conjunction or question word (miért for mert), both glossed;
//  then, on the "-hat/-het" word of exercises 1 and 2, the other words being right:
// 13. also correct: another correct stem of the verb (aludhatsz for alhatsz);
// 14. the preverb missing (mehetsz for elmehetsz; with the word analysis loaded, an
//     analysis of the answer must be the key's without it);
// 15. -ik kept before the suffix (találkozikhatunk);
// 16. the person ending before the suffix (sétálokhat, megyünkhet);
// 17. a verb that changes its stem (van, megy, jön, eszik, iszik, tesz, vesz, visz, hisz,
//     alszik, fekszik) on its plain stem or another stem of its present (eszhetsz,
//     jövhetünk): the stem line, "eszik → ehet-";
// 18. a form of the verb without the suffix: the tables' forms, the key's ending on the
//     stem, or (with the analysis) any present form or the infinitive of the key's verb
//     and preverb;
// 19. harmony: -het for -hat or the other way round where the verb's vowels decide, or the
//     changed stem's (van: le-); where its only vowels are i and í, which decide nothing,
//     the suffix the verb takes;
// 20. the person's ending of the other class after the right suffix (lehetnak);
// 21. the te ending -l or -asz/-esz after the suffix: the indefinite te ending is -sz;
// 22. the suffix typed twice;
// 23. a definite form (-hatom, -hatod, -hatja ...) where the key is indefinite, as the
//     lesson's grammar facts (explain/grammar) say the verb takes an object or none; of
//     a verb they do not know, nothing;
// 24. person: the form of another person;
// 25. another tense: the past or the conditional of the key's stem and suffix (not where
//     a present form reads the same, nor a definite one of a verb without an object), the
//     future of van, and with the analysis the past or conditional of another stem;
// 26. the verb of the other direction (jön for megy, hoz for visz) in the key's person;
// 27. analysed form (only while the word analysis is loaded): the word read by the
//     analysis alone as the key's verb, preverb and -hat/-het in the same tense, its only
//     reading, in another person (aludhatok for alhatsz: the person) or definite in the
//     key's person, of a verb that takes an object (aludhatod: the definite form);
// 28. person of the text (exercise 5): another person's answer of the gap;
// 29. the object ending on the owned thing (exercise 3: pénzt for pénzem, with van or
//     nincs);
// 30. a plural after a numeral, hány or sok (exercise 3), where the noun stays singular;
// 31. the linking vowel of the possessive of the other harmony (exercises 3, 5: erkélyod
//     for erkélyed), from the stem the exercise shows;
// 32. the third person's possessive ending of the other harmony (szema for szeme), where
//     the stem's vowels show it (all front, or the last one back), as 31 too;
// 33. a plural possession (-i: hajai for haja) where the text has the singular;
// 34. dative agreement (exercise 3): the dative and the possessive ending, also a noun
//     left without its ending (pénz for pénzem); a plural dative of the key's own person
//     (Nekik for Neki, Nektek for Neked) is a matter of number; a dative of the key's
//     person, or a word a letter from a key that is no pronoun's dative, is left to the
//     letter rules;
// 35. pronoun for a dative (exercise 3): the plain pronoun in the dative's gap (Te for
//     Neked), in a sentence with van or nincs;
//  then, on the one word of exercises 3 and 5 in which the answer differs from a key:
// 36. an irregular te form (mész, jössz, vagy) built regularly (megysz);
// 37. the te ending -sz after a stem in -s, -sz, -z, -dz (exercise 5, the text addressed
//     to te), which takes -ol, -el, -öl;
//  and, while the word analysis is loaded (42 and 45 also without it), each from the analyses
//  of both:
// 38. infinitive: a form of the verb whose infinitive the key is (eszik for enni);
// 39. a personal infinitive (olvasnom) for the plain one;
// 40. possessive ending (exercise 5): the noun without the ending of the text's person
//     (a fej for a feje);
// 41. case ending: another case of the same noun or number, or none (orvosnál, orvos for
//     orvoshoz), every reading of each in its one case and the letters after the stem an
//     ending of it;
// 42. a definite form of the key's verb where the key is indefinite (hallgatom); without
//     the analysis, the én or te form on the stem of a verb the grammar facts say takes an
//     object;
// 43. a -hat/-het form of the key's verb where the text has the plain one (mehetek);
// 44. a stem that drops or lengthens its vowel before the ending (gyomor: gyomra), typed
//     on the dictionary form;
// 45. the word as the gap gives it, unchanged (exercise 5: jó for jól);
//  then, in every exercise:
// 46. a single consonant for a double one or the other way round, j for ly or ly for j;
// 47. one letter missing, too many, wrong, or two neighbours swapped; where the character
//     is a blank or a sign ("?", "."), the line names it and never calls it a letter;
//     with the analysis loaded, 46 and 47 say nothing of a word of the answer that is a
//     Hungarian word form: that is no slip of a letter;
// 48. a wrong infinitive (eszni for enni), no word, where the key is an infinitive (only
//     while the analysis is loaded);
// 49. not a word: a word of the answer the word analysis does not know, unless it may be
//     a standard variant of the key's word the dictionary does not list (a possessed noun
//     in -ó, -ő, -ú, -ű: időm, idejem), where nothing is said (only while the analysis is
//     loaded).
Diagnosis diagnose(Exercise exercise, int item, Context context, const QString& key, const QString& answer);
// The line of the diagnosis alone.
QString explainMiss(Exercise exercise, int item, Context context, const QString& key, const QString& answer);
// A wrong verdict's reason and kind, from its key (`expected`) and answer.
void explain(Verdict& verdict, Exercise exercise, int item, Context context);

// Asks for the word analysis the rules use (Morphology::Analyser::request), and has the
// loader thread read the words of every key, once the dictionary is loaded, before the
// analysis is ready: no wrong answer waits for them.
void requestAnalysis();

} // namespace Drill::Explain
