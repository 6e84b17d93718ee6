#pragma once

// The drill of exercise 1: write the "-hat/-het" form of a conjugated verb.
//
// The engine holds the three verb tables and the state of a run; the window shows
// what it answers and wires its controls to it. It draws the items, checks answers,
// says what a right answer writes to the transcript and when the run is over. Message
// boxes, beeps and focus stay with the window, which calls the steps below in the
// order of its handlers.

#include <drill/verbtables.h>
#include <drill/verdict.h>

#include <QString>

namespace Drill {

class Random;

class ModalFormsDrill {
public:
    // Which items a run asks: the standard exercise the first 19, the extended one
    // (after Plus) all 78.
    enum class Variant { Standard, Extended };

    explicit ModalFormsDrill(Random& random);

    // The load step of the window, on every opening: Done = 0, Pick = 0. Everything
    // else (Mode, Total, Missed, Expected, the tables) carries over.
    void load();

    // Start, and Restart: fills the tables (hatlista, igelista, igeblista) and sets
    // Total to the size of the Mode's set. Done and Missed are left as they are.
    void start();

    // DrawItem: draws the next item among the slots lo..hi still to do. False when the
    // run is over: Done has reached Total, or no slot of the range is left to do.
    bool DrawItem(int lo, int hi);
    // Randi: DrawItem over the range of the current Mode.
    bool Randi();

    // The end of a run, after its message: Done = 0, Total = 0.
    void endRun();

    // The item on screen: the answer box pre-filled with a blank and the dictionary
    // form, and the prompt, two blanks and the conjugated verb.
    QString answerBoxText() const;
    QString promptText() const;
    // The item as a screen reader says it with the answer box: the conjugated verb of
    // the prompt, without the blanks before it.
    QString itemDescription() const;

    // contr: compares the answer box's text, without the blanks around it, exactly
    // with Expected. A wrong answer (WrongAnswer) sets Missed until the next right one and
    // carries the reason drill/explain.h finds for it.
    Verdict contr(const QString& typed);

    // What the last right answer writes to the transcript: the answer and "; ", or the
    // answer, "*" and "; " after a miss.
    QString transcriptEntry() const;
    // Whether the last right answer retires its item: only at the first try.
    bool retiresItem() const { return !Missed; }
    // RightAnswer: retires the item on screen and counts it as done, or, after a miss,
    // only clears the miss and leaves the item in the pool.
    void RightAnswer();

    // The text of the Solution box: the expected answer of the item on screen.
    QString solutionText() const;

    // What is said aloud. The item: the conjugated verb of the prompt while an item is on
    // screen (from its draw up to its right answer), else nothing. The answer: the
    // -hat/-het form the last check accepted, else nothing.
    QString spokenItem() const;
    QString spokenAnswer() const;

    // Change: no run, standard exercise (Pick, Done, Total = 0, Mode standard).
    void Change();
    // Plus, after Change: the extended exercise from the next Start on.
    void plus();

    // The last slot of the current Mode's range (the first is slot 0).
    int last() const;

    int pick() const { return Pick; }
    int done() const { return Done; }
    int total() const { return Total; }
    bool missed() const { return Missed; }
    Variant mode() const { return Mode; }
    const QString& expected() const { return Expected; }
    const QString& answer() const { return Answer; }
    const VerbTables::Table& baseForms() const { return BaseForms; }
    const VerbTables::Table& prompts() const { return Prompts; }
    const VerbTables::Table& solutions() const { return Solutions; }

private:
    Random& m_random;

    // The verb tables. An emptied slot of BaseForms marks an item of the run as done.
    VerbTables::Table BaseForms;
    VerbTables::Table Prompts;
    VerbTables::Table Solutions;

    int Pick = 0;                     // slot of the item on screen
    int Done = 0;                     // items of the run answered right at the first try
    int Total = 0;                    // items in the run: 19 or 78, 0 while no run is under way
    bool Missed = false;              // from a wrong answer until the next right one
    Variant Mode = Variant::Standard; // the set of items of the next Start
    QString Expected;                 // solution of the item on screen; stays after a run
    QString Answer;                   // the answer as the last check read it
    bool m_shown = false;             // an item drawn and not yet answered right is on screen
};

} // namespace Drill
