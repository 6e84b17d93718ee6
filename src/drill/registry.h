#pragma once

// The kinds of exercise, one row each: which engine runs an exercise of the kind, what an
// item of it is asked in besides its slot, and how the progress window names its items.
// With the lesson, which numbers its exercises and says the kind of each, it is what every
// layer asks instead of naming an exercise by its number. The windows of the kinds are
// registered above, in the shell (shell/windows.h).
//
// A new kind of exercise is its engine (here, in src/drill/), its window (a folder of
// src/exercises/), one row of this table, one row of the shell's table of windows, and
// their tests.

#include <drill/exercise.h>
#include <lesson/lesson.h>

#include <QString>

#include <span>

namespace Drill {

// What an item is asked in besides its slot: nothing, the sign of exercise 2 (grant or
// refuse), or the person who tells the text of exercise 5.
enum class ItemContext { None, Sign, Person };

struct KindRow {
    Lesson::Kind kind;
    // The engine's name for an exercise of the kind: ModalForms for a form drill, Signs and
    // Gaps for the two kinds SignsDrill runs in one window, Cloze for a text with gaps.
    Exercise engine;
    ItemContext context;
    // What the progress window calls an item of the kind (a form drill's is "Verb" where
    // it drills a verb suffix: itemHeading).
    const char* itemHeading;
};

// The table, in the order of Lesson::Kind.
std::span<const KindRow> kinds();
const KindRow& kindRow(Lesson::Kind kind);

// The kind of `lesson`'s exercise numbered `number` in the main menu, if it has one.
std::optional<Lesson::Kind> kindOf(const Lesson::Lesson& lesson, int number);
// The engine's name for that exercise, None where the lesson has no such exercise.
Exercise engineExercise(const Lesson::Lesson& lesson, int number);
// The number of the first exercise of `kind` in `lesson`, 0 where it has none.
int numberOf(const Lesson::Lesson& lesson, Lesson::Kind kind);
// What the items of `exercise` are as it shows them, for the heading of the progress
// window's list: "Verb" for a form drill of a verb suffix (-hat/-het), "Prompt" for another
// form drill, then "Question", "Sentence", "Gap".
QString itemHeading(const Lesson::Exercise& exercise);

} // namespace Drill
