#pragma once

// The cloze text of exercise 5: six short lines about somebody who is ill at home,
// cut into 24 gaps and 19 fixed pieces. The learner rewrites each gap for one of three
// persons: "Mari" (third person), "én" (first person) or "te" (second person).

#include <QList>
#include <QString>

#include <array>

namespace Cloze {

inline constexpr int GapCount = 24;
inline constexpr int PieceCount = 19;
inline constexpr int PersonCount = 3;

// One gap: what it shows after Start and its answer for each person.
struct GapWords {
    const char* base;   // the dictionary form, or nothing where a whole word is missing
    const char* third;  // for "Mari"
    const char* first;  // for "én"
    const char* second; // for "te"
};

// The gaps 0 to 23, in gap order (UTF-8).
extern const std::array<GapWords, GapCount> Gaps;

// The fixed pieces 0 to 18 as the text boxes hold them; pieces 2 to 5 end in a line
// break (CR LF) after their visible text. Pieces 0 and 1 are rewritten by the window
// for the person; here they read as when the window opens.
extern const std::array<const char*, PieceCount> Pieces;

// What changes with the person (0 "Mari", 1 "én", 2 "te").
struct PersonPieces {
    const char* item;   // the item of the person list
    const char* piece0; // the person label that begins the text
    const char* piece1; // "ma" or "Ma", written at Start
};
extern const std::array<PersonPieces, PersonCount> Persons;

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
extern const std::array<QList<Slot>, LineCount> Lines;

} // namespace Cloze
