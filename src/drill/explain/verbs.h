#pragma once

// The verbs the rules know: the "-hat/-het" word read into stem, suffix and person, the
// verbs of the content tables (each dictionary form split into preverb, root and the stem
// its "-hat/-het" form is built on), and the key's "-hat/-het" word beside the answer's.

#include <drill/exercise.h>
#include <drill/explain.h>

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace Drill::Explain {

class Readings;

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

// "het" or "hat".
const QString& suffix(bool front);
// The person endings after "-hat" and after "-het", in the order én, te, ő, mi, ti, ők:
// the indefinite ones, and the definite ones (with a definite object).
const std::array<QString, PersonCount>& endings(bool front);
const std::array<QString, PersonCount>& definiteEndings(bool front);

// How the persons are named: in exercise 1 by their pronouns; in exercise 2 the answer
// addresses somebody, so the third persons are the polite Ön and Önök the pictures show.
extern const std::array<QString, PersonCount> Pronouns;
extern const std::array<QString, PersonCount> Addressees;

// The preverbs of the verbs of the content tables, the longest first.
extern const std::array<QString, 7> Preverbs;

// A verb as the rules know it: its dictionary form split into preverb and root, and the
// stem its "-hat/-het" form is built on (without the preverb).
struct Verb {
    QString preverb;
    QString root;
    QString stem;
    bool front = false;
    // A second stem that is correct as well (alszik: alud-, fekszik: feküd-), or empty.
    QString alternative;

    QString dictionary() const { return preverb + root; }
    // The root without its -ik, where it has one.
    QString rootWithoutIk() const {
        return root.endsWith(QStringLiteral("ik")) && root.size() > 2 ? root.chopped(2) : root;
    }
    // The stem is the root itself, or the root without -ik.
    bool regular() const { return stem == root || stem == rootWithoutIk(); }
};

// The verb of a key's "-hat/-het" word: its stem read, in small letters, as a table's
// stem, or as a preverb and a table's stem.
std::optional<Verb> verbOfStem(const QString& keyStem, bool front);
// The conjugated forms without "-hat/-het" that the tables hold for a verb (prompts and
// base forms, with its preverb), in small letters.
QStringList plainForms(const Verb& verb);

// The slot of the word of the key that carries "-hat/-het", and the word read.
struct VerbPlace {
    qsizetype index = -1;
    ModalWord word;
};
std::optional<VerbPlace> verbOf(const QStringList& words);

// What the word rules of exercises 1 and 2 look at: the key's "-hat/-het" word and the
// answer's word in its place, the other words being the same; the verb where the tables
// know it.
struct VerbMiss {
    Exercise exercise = Exercise::None;
    ModalWord key;
    QString keyWord;
    QString answerWord;
    // Both in small letters.
    QString keyLower;
    QString answerLower;
    std::optional<Verb> verb;
    // The word analysis of this answer (none where the caller needs no analysis).
    Readings* readings = nullptr;

    Fix fix() const { return Fix{answerWord, keyWord}; }
    const std::array<QString, PersonCount>& names() const {
        return exercise == Exercise::Signs ? Addressees : Pronouns;
    }
};

std::optional<VerbMiss> verbMiss(Exercise exercise, const QString& key, const QString& answer,
                                 Readings* readings = nullptr);

// The stem line of a verb that changes its stem: "eszik → ehet-: ehetsz".
QString stemLine(const VerbMiss& miss);
// The key word's parts: "sétál + hat + ok → sétálhatok".
QString partsLine(const VerbMiss& miss);

} // namespace Drill::Explain
