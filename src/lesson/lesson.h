#pragma once

// A lesson as its file gives it: its number and title, its exercises in the order of the
// file, and the grammar facts of its verbs. Each exercise is of one of four kinds, and
// holds the items of its kind only. docs/lessons.md describes the file, field by field.
//
// Every number here counts from 0 as the program counts slots, gaps, pieces and persons;
// the file and its messages count items from 1, as a teacher does.

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace Lesson {

// Where a value stands in its file: line and column from 1, or 0 where it has none (a
// lesson made in code).
struct Position {
    int line = 0;
    int column = 0;
    bool operator==(const Position&) const = default;
};

enum class Kind {
    Forms,     // a form drill: a prompt, its key, the text the answer box starts with
    Questions, // answers to a person: a question, whom to answer, the granting and refusing key
    Sentences, // sentences with a gap: opening, the gap's stem, ending, key, a second right answer
    Text,      // a text with gaps, told by one of several persons
};
// How many kinds there are: every table of the kinds has a row for each (a new kind must be
// added to them all, which their static_asserts check).
inline constexpr int KindCount = 4;

// The name of the kind as the file writes it ("forms", "questions", "sentences", "text").
QString kindName(Kind kind);

struct FormItem {
    QString prompt;
    QString key;
    QString start; // what the answer box holds when the item comes up
    Position at;
};

// Whom an answer of a question is said to: the person pictures of the window.
enum class Addressee { Te, On, Ti, Onok };
// The name the file writes ("te", "Ön", "ti", "Önök").
QString addresseeName(Addressee addressee);

struct Question {
    QString question;
    Addressee addressee = Addressee::Te;
    QString grant;  // the answer that grants the permission
    QString refuse; // the answer that refuses it
    Position at;
};

struct Sentence {
    QString opening;
    QString stem; // written into the gap and shown as the hint; empty where a whole word is missing
    QString ending;
    QString key;
    QString also; // a second right answer, never shown as the solution; empty where none
    Position at;
};

// Who tells a text: the name in the person list, and the grammatical person the keys are
// written in (1 to 3, singular or plural).
struct TextPerson {
    QString name;
    int person = 3;
    bool plural = false;
    Position at;
};

// One part of a text with gaps, in reading order.
struct TextPart {
    enum class Type {
        Piece,       // a fixed text: texts[0]
        PersonPiece, // a text for each person, in the order of the persons; the first is shown before Start
        Gap,         // a gap: `base` after Start, `keys` its answer for each person
    };
    Type type = Type::Piece;
    QStringList texts;
    QString base;
    QStringList keys;
    Position at;
};

struct Exercise {
    int number = 0; // as the main menu numbers it, 1 to 9
    Kind kind = Kind::Forms;
    QString menu; // the line beside its button in the main menu
    QString task; // the task line of its window
    // The suffixes the exercise drills ("-hat/-het"): the explanations that speak of a
    // suffix speak only where the exercise drills it.
    QStringList drills;
    // The usual run takes the first `standard` items, the extended one (Plus) the first
    // `extended`; a text with gaps takes all its gaps.
    int standard = 0;
    int extended = 0;
    QList<FormItem> forms;
    QList<Question> questions;
    QList<Sentence> sentences;
    QList<TextPerson> persons;
    QList<QList<TextPart>> text; // the lines of the text
    Position at;

    // The number of items of the exercise (the gaps of a text).
    int itemCount() const;
    // The gaps of a text, and its pieces (fixed and by person), each in reading order.
    QList<const TextPart*> gaps() const;
    QList<const TextPart*> pieces() const;
};

// What the lesson says of a verb, by its dictionary form. What it leaves out is not known.
struct VerbFacts {
    std::optional<bool> object; // whether the verb takes a direct object (has definite forms)
    Position at;
};

struct Lesson {
    int format = 0;
    int number = 0;
    QString title; // as the captions show it: "10. lecke"
    QList<Exercise> exercises;
    QHash<QString, VerbFacts> verbs;

    // The exercise of that number in the main menu, or none.
    const Exercise* exercise(int number) const;
    // Every key of every exercise, and every second right answer, in the order of the file.
    QStringList keys() const;
};

} // namespace Lesson
