#pragma once

// The cloze text of exercise 5, from the built-in lesson: six short lines about somebody who is ill at home,
// cut into 24 gaps and 19 fixed pieces. The learner rewrites each gap for one of three
// persons: "Mari" (third person), "én" (first person) or "te" (second person).

#include <drill/content.h>

#include <QList>
#include <QString>
#include <QStringView>

namespace Cloze {

inline constexpr int GapCount = 24;
inline constexpr int PieceCount = 19;
inline constexpr int PersonCount = 3;

// One gap: what it shows after Start and its answer for each person.
struct GapWords {
    QStringView base;   // the dictionary form, or nothing where a whole word is missing
    QStringView third;  // for "Mari"
    QStringView first;  // for "én"
    QStringView second; // for "te"
};

// The gaps 0 to 23, in gap order.
extern const Drill::LessonTable<GapWords, GapCount> Gaps;

// The fixed pieces 0 to 18 as the text boxes hold them; pieces 2 to 5 end in a line
// break (CR LF) after their visible text. Pieces 0 and 1 are rewritten by the window
// for the person; here they read as when the window opens.
extern const Drill::LessonTable<QStringView, PieceCount> Pieces;

// What changes with the person (0 "Mari", 1 "én", 2 "te").
struct PersonPieces {
    QStringView item;   // the item of the person list
    QStringView piece0; // the person label that begins the text
    QStringView piece1; // "ma" or "Ma", written at Start
};
extern const Drill::LessonTable<PersonPieces, PersonCount> Persons;

// Reading order of the six lines, left to right: a piece (P) or a gap (G) each.
struct Slot {
    enum class Kind { Piece, Gap };
    Kind kind;
    int number;
};
inline constexpr Slot P(int number) {
    return {Slot::Kind::Piece, number};
}
inline constexpr Slot G(int number) {
    return {Slot::Kind::Gap, number};
}
inline constexpr int LineCount = 6;
extern const Drill::LessonTable<QList<Slot>, LineCount> Lines;

} // namespace Cloze
