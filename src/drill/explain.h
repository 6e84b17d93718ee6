#pragma once

// What is wrong with a wrong answer, in the learner's terms. The engines' checks stay
// exact; for an answer they found wrong they ask here for one short line naming the
// typical miss it shows, or nothing where none applies. The rules know the content
// tables: the prompts and base forms of exercise 1, both keys of every question of
// exercise 2, the second right answer of exercise 3 and the three persons' answers of
// exercise 5.

#include <drill/exercise.h>

#include <QString>
#include <QStringList>

#include <optional>
#include <variant>

namespace Drill::Explain {

// The sign shown with a question of exercise 2: a standard run shows none, and the action
// is allowed as with the allowed sign; after Plus a question may be forbidden.
enum class Sign { Allowed = 0, Forbidden = 1 };
// The person who tells the text of exercise 5, whose answers are in force, in the order
// of Cloze::Persons.
enum class Person { Mari = 0, En = 1, Te = 2 };
// What the rules need of an item besides its number: its sign in exercise 2, its person
// in exercise 5, nothing in exercises 1 and 3.
using Context = std::variant<std::monostate, Sign, Person>;

// The persons of a verb form, in the order of the conjugation tables: én, te, ő, mi, ti, ők.
inline constexpr int PersonCount = 6;

// A word in the "-hat/-het" form: the stem before the suffix, whether the suffix is "-het"
// (front vowels) or "-hat", and the person of the ending (0 én ... 5 ők).
struct ModalWord {
    QString stem;
    bool front = false;
    int person = 0;
};

// The word read as stem, suffix and one of the six person endings (-ok/-ek, -sz, none,
// -unk/-ünk, -tok/-tek, -nak/-nek, the ending agreeing with the suffix); none where the
// word does not end that way.
std::optional<ModalWord> readModal(const QString& word);
// The "-hat/-het" form of a stem in a person: stem, suffix, ending.
QString modalForm(const QString& stem, bool front, int person);

// The runs of letters of a text, in order: blanks and punctuation only separate them.
QStringList letterWords(const QString& text);

// The text without accents: every letter decomposed and its combining marks dropped.
QString foldAccents(const QString& text);

// Whether a letter is a back vowel (a á o ó u ú) or a front vowel (e é i í ö ő ü ű), in
// either case.
bool isBackVowel(QChar letter);
bool isFrontVowel(QChar letter);

// The reason a wrong answer is wrong: the first of the rules below that applies, or
// empty. `item` is the item on screen (exercises 1 to 3 its slot, exercise 5 its gap);
// `context` its sign (exercise 2; none is read as Sign::Allowed) or its person (exercise
// 5; none is read as Person::Mari). `key` is what the answer was compared with and
// `answer` the answer as it was compared. Empty where the answer equals the key.
QString explainMiss(Exercise exercise, int item, Context context, const QString& key, const QString& answer);

// The rules one by one, each giving its line or empty where it does not apply. Where the
// rules compare words (3 to 6), blanks and punctuation around the words do not count.
//
// 1. Only the accents differ: the first letter that differs, the key's first.
QString accentsRule(const QString& key, const QString& answer);
// 2. Only capital and small letters differ.
QString capitalsRule(const QString& key, const QString& answer);
// 3. The answer has "-het" where the key has "-hat", or the other way round, and is
//    otherwise right; only where the vowels of the verb decide the key's suffix.
QString harmonyRule(Exercise exercise, int item, const QString& key, const QString& answer);
// 4. The "-hat/-het" form of the right verb in another person (exercises 1 and 2), or the
//    answer of another person of the text (exercise 5).
//    `person` counts in exercise 5 only: exercises 1 and 2 read the person from the key.
QString personRule(Exercise exercise, int item, Person person, const QString& key, const QString& answer);
// 5. A form of the right verb without "-hat/-het": the prompt or the base form of an
//    exercise-1 item of that verb.
QString withoutSuffixRule(Exercise exercise, int item, const QString& key, const QString& answer);
// 6. Exercise 2: a refusal where the sign allows, a grant where it forbids.
QString signRule(Exercise exercise, int item, Sign sign, const QString& answer);
// 7. One letter missing, one too many, one wrong or two neighbours swapped.
QString oneLetterRule(const QString& key, const QString& answer);

} // namespace Drill::Explain
