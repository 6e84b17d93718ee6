#pragma once

// What a learner's action asks of the window, in the order the window carries it out.
//
// Every engine answers each action a learner takes (Start, an answer, Plus, ...) with a
// Step: the clean-up of the answer box, what the check found, the line for the
// transcript, what is said aloud and to a screen reader, and then either the item now
// on screen or the end of the run with its message. The window performs the step and
// decides nothing of the run itself.

#include <drill/cleanup.h>
#include <drill/item.h>
#include <drill/verdict.h>

#include <QList>
#include <QString>

#include <optional>

namespace Drill {

// The end of a run: its message box (the session's title, the Critical icon), with or
// without a beep before it. The end of a practice run also says how many items are left
// to practise; the engine, which knows what run it ended, says which one this is.
struct RunEnd {
    QString message;
    bool beep = false;
    bool practice = false;

    bool operator==(const RunEnd&) const = default;
};

// What one action asks of the window. `Screen` is the engine's own description of the
// item on screen.
template <class Screen> struct Step {
    // An answer: the clean-up of the answer box, in order; then what the check found.
    QList<Correction> corrections;
    std::optional<Verdict> verdict;
    // The item the answer was given to, where one was on screen.
    std::optional<Answered> answered;
    // A right answer: what it writes to the transcript, and what is said aloud of it
    // while the learner has chosen "Speak answers" (empty: nothing).
    std::optional<QString> transcript;
    QString spoken;
    // The item the window shows from now on, or the end of the run.
    std::optional<Screen> screen;
    std::optional<RunEnd> end;
    // What a screen reader is told once the window has done the rest (empty: nothing).
    QString announcement;
    // Start, Restart and the start of a practice run (and the opening of the cloze text,
    // whose gaps are open at once): the answers from here on are a new run's.
    bool runStarted = false;
    // A practice run has started: it asks exactly the items to practise it was given.
    bool practice = false;

    bool wrong() const { return verdict && !verdict->right; }
    bool right() const { return verdict && verdict->right; }
};

} // namespace Drill
