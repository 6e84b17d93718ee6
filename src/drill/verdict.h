#pragma once

// What an engine's check of an answer found.

#include <QString>

namespace Drill {

namespace Explain {

// What kind of miss a wrong answer's reason names, so that misses can be counted by kind
// without reading their lines. None: no rule applies (or the answer is right).
enum class Kind {
    None = 0,
    Accents,            // only the accents differ
    Capitals,           // only capital and small letters differ
    AlsoCorrect,        // another correct form of the same word, not the one practised
    Sign,               // exercise 2: a refusal where it is granted, or the other way round
    PreverbOrder,       // the preverb on the wrong side of the verb
    ExtraWords,         // the right words with more around them
    IkKept,             // -ik kept before -hat/-het
    EndingBeforeSuffix, // the person ending put before -hat/-het
    StemChange,         // a verb that changes its stem before -hat/-het, on its plain stem
    WithoutSuffix,      // a form of the right verb without -hat/-het
    Harmony,            // -het for -hat or the other way round
    EndingShape,        // after -hat/-het the te ending -l or -asz/-esz for -sz
    DefiniteForm,       // a definite form where the key is indefinite
    Person,             // the right form in another person
    DativeAgreement,    // exercise 3: the dative and the possessive in different persons
    OneLetter,          // one letter or sign (a blank, a full stop) missing, too many, wrong, or two swapped
    NotAWord,           // a word that is no Hungarian word
    CaseEnding,         // another case ending of the same noun or number, or none
    Infinitive,         // another form of the verb, or a wrong -ni form, where the key is its infinitive
    PossessiveEnding,   // the noun without the possessive ending of the person
    MissingPreverb,     // the key's verb without its preverb
    PronounForDative,   // exercise 3: the plain pronoun where the dative belongs
    OtherPreverb,       // another preverb where the key has one
    Tense,              // another tense or mood (past, conditional, future) of the verb
    SuffixTwice,        // -hat/-het typed twice
    ExtraSuffix,        // a -hat/-het form where the text has the plain verb
    IrregularForm,      // an irregular form (mész, jössz) built as a regular one
    WholeSentence,      // exercise 2: Igen or Nem alone where the answer is a sentence
    Negation,           // nem van for nincs
    Article,            // the article of the text left out
    Conjunction,        // another conjunction or question word
    StemVowel,          // a stem that drops or lengthens its vowel before an ending, typed without the change
    Spelling,           // a single letter for a double one or the reverse, j for ly or the reverse
    BaseForm,           // exercise 5: the word as the gap gives it, unchanged
    OtherVerb,          // the verb of the other direction (jön for megy, hoz for visz)
    Count,              // not a kind: the number of values above, kept last
};

} // namespace Explain

// Whether an answer equals a key, letter case included, both read in Unicode's composed
// form (NFC): an accent typed or pasted as a combining mark after its letter counts as
// the accented letter.
inline bool sameText(const QString& answer, const QString& key) {
    return answer == key ||
           answer.normalized(QString::NormalizationForm_C) == key.normalized(QString::NormalizationForm_C);
}

struct Verdict {
    // The answer equals a key of the item on screen, exactly, letter case included (sameText).
    bool right = false;
    // The answer as it was compared (without the blanks around it).
    QString answer;
    // The key of the item on screen that it was compared with.
    QString expected;
    // For a wrong answer, what is wrong with it in the learner's terms: one short line,
    // or empty where no rule of drill/explain.h applies. Always empty for a right answer.
    QString reason;
    // The kind of miss the reason names (Kind::None where the reason is empty).
    Explain::Kind kind = Explain::Kind::None;

    bool operator==(const Verdict&) const = default;
};

} // namespace Drill
