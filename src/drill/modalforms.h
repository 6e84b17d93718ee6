#pragma once

// The drill of exercise 1: write the "-hat/-het" form of a conjugated verb.
//
// The engine holds the three verb tables and the state of a run, and answers each action
// of the learner (Start, an answer, Plus) with the step the window performs: what the
// check found, what goes into the transcript and is said aloud, and then the next item
// or the end of the run. The window shows what it answers and keeps its message boxes,
// beeps and focus.

#include <drill/item.h>
#include <drill/outcome.h>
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

    // The item on screen: the answer box pre-filled with a blank and the dictionary form,
    // the prompt (two blanks and the conjugated verb), and the item as a screen reader
    // says it with the answer box (the conjugated verb without the blanks).
    struct Screen {
        QString answerBox;
        QString prompt;
        QString description;

        bool operator==(const Screen&) const = default;
    };
    using Step = Drill::Step<Screen>;

    explicit ModalFormsDrill(Random& random);

    // The load step of the window, on every opening: Done = 0, Pick = 0. Everything
    // else (Mode, Total, Missed, Expected, the tables) carries over.
    void load();

    // Start, and Restart: fills the tables (hatlista, igelista, igeblista), sets Total to
    // the size of the Mode's set and draws the first item (Randi); Done and Missed are
    // left as they are. The step shows that item, or ends the run at once where none is
    // left to do.
    Step start();

    // Practise mistakes: a run of exactly those of `items` that are items of exercise 1,
    // each found by its key (at its slot, or wherever the table now holds that key),
    // whatever the Mode; the run goes as any other, and the Mode of the next Start is
    // left as it was. Where none of them is an item of the exercise, nothing changes and
    // the step is empty.
    Step practise(const ItemKeys& items);
    // Whether a practice run is under way.
    bool practising() const { return m_practice; }

    // Next: compares the answer box's text, without the blanks around it, exactly with
    // Expected (contr); the step names the item on screen and whether this is its first
    // answer in the run. Wrong (WrongAnswer): the verdict with its reason, and Missed is
    // set until the next right answer; the item stays. Right: the transcript entry (the
    // answer and "; ", "*; " after a miss), the answer to say, the item retired at the
    // first try only (RightAnswer), then the next item and its announcement, or the end
    // of the run ("Accomplished", no beep; Done and Total back to 0).
    Step answer(const QString& typed);

    // The text of the Solution box: the expected answer of the item on screen.
    QString solution() const;

    // Plus: no run, the standard counters cleared (Change), and the extended exercise
    // from the next Start on.
    void plus();

    // What the window shows while an item is on screen (from its draw up to its right
    // answer); nothing otherwise.
    std::optional<Screen> screen() const;

    // What "Say it again" says: the conjugated verb of the prompt while an item is on
    // screen, else nothing.
    QString spokenItem() const;

    // The last slot of the current Mode's range (the first is slot 0).
    int last() const;

    int pick() const { return Pick; }
    int done() const { return Done; }
    int total() const { return Total; }
    bool missed() const { return Missed; }
    Variant mode() const { return Mode; }
    const QString& expected() const { return Expected; }
    const VerbTables::Table& baseForms() const { return BaseForms; }
    const VerbTables::Table& prompts() const { return Prompts; }
    const VerbTables::Table& solutions() const { return Solutions; }

private:
    // DrawItem: draws the next item among the slots lo..hi still to do. False when the
    // run is over: Done has reached Total, or no slot of the range is left to do.
    bool DrawItem(int lo, int hi);
    // Randi: DrawItem over the range of the current Mode; the step it leads to shows the
    // item drawn, or ends the run (endRun).
    void Randi(Step& step);
    // The end of a run: Done = 0, Total = 0.
    void endRun();
    // contr: the exact comparison and the reason of a miss.
    Verdict contr(const QString& typed);
    // RightAnswer: retires the item on screen and counts it as done, or, after a miss,
    // only clears the miss and leaves the item in the pool.
    void RightAnswer();
    // Change: no run, standard exercise (Pick, Done, Total = 0, Mode standard).
    void Change();
    Screen itemScreen() const;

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
    bool m_practice = false;          // the run asks the items to practise it was given
    // The items answered in this run, by slot.
    Indexed<bool, VerbTables::ItemCount> m_tried{};
};

} // namespace Drill
