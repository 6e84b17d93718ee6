#pragma once

// The drill of exercise 5, the cloze text: the person the text is rewritten for, the
// answers in force, the gap that is current, the gaps accepted and their count, and
// whether the learner has typed since the last accepted gap. Each action of the learner
// (the load of the window, choosing a person, Start, confirming a gap, entering one)
// is answered with a step: what a gap is compared with, what accepting it counts, where
// the focus goes next and what Solution reveals are decided here. The window shows the
// gaps, moves the focus and decides when a gap is confirmed.

#include <drill/clozetext.h>
#include <drill/item.h>
#include <drill/outcome.h>
#include <drill/verdict.h>

#include <QString>
#include <Qt>

#include <array>
#include <optional>

namespace Drill {

// Whether a key pressed in a gap is typing, from the facts of the key event: the key,
// the modifiers held and the text it carries. A key that inserts a character is typing
// whatever the modifiers (AltGr and the dead keys of other layouts included), and so are
// the keys that move or edit the text (Backspace, Delete, Tab, the arrows, with Shift
// or without) and the editing shortcuts (Ctrl with X, V, Z, Y, K, Backspace or Delete).
// A key that is part of a command is not: Alt, Ctrl, Meta, Super or Shift pressed
// alone, Shift+Tab (the way back out of a gap), and any key pressed while Alt or Ctrl is
// held that inserts no character (an access key, a shortcut). Shift with a character
// counts through the character.
bool isTypingKey(int key, Qt::KeyboardModifiers modifiers, const QString& text);

class ClozeDrill {
public:
    // One string per gap, indexed by gap number.
    using GapTexts = Indexed<QString, Cloze::GapCount>;

    // What the window shows once an action is done.
    struct Screen {
        // The current gap (Gap): the one compared, revealed by Solution and said again.
        int gap = 0;
        // The gap the window puts the focus into; none: the focus stays where it is.
        std::optional<int> focus;
        // The gap an answer has just accepted: the window marks it (black on cyan) and
        // locks it before anything else of the step.
        std::optional<int> accepted;
        // Start: every gap open again (blue on white), showing these texts.
        std::optional<GapTexts> gaps;
        // What begins the text (piece 0: "Mari", "(Én)", "(Te)") and the word after it
        // (piece 1: "ma" or "Ma"), where the action writes them.
        std::optional<QString> beginning;
        std::optional<QString> dayWord;
        // A practice run: the gaps not to practise, shown already accepted (their answers
        // in `gaps`, marked and locked); only the others are open.
        std::optional<Indexed<bool, Cloze::GapCount>> locked;

        bool operator==(const Screen&) const = default;
    };
    using Step = Drill::Step<Screen>;

    // The load step of the window: the person "Mari" with its answers listed, and no
    // gap accepted, since the gaps have just been built open. The current gap, the
    // count, Typed and the answers in force carry over from before. The window writes
    // both pieces and puts the focus into gap 0.
    Step load();

    // The person of `item`, an item of the person list, with that person's answers
    // listed: the beginning of the text changes at once. Any other text changes nothing
    // and gives a step without a screen. The answers in force and the day word stay
    // until the next Start.
    Step choosePerson(const QString& item);

    // Start (and Restart): the base words and the answers listed again, every gap
    // open with its base word, the count back to 0, the answers of the current person in
    // force, both pieces written for that person and the focus into gap 0. The current
    // gap and Typed stay (entering gap 0 makes it current).
    Step start();

    // Practise mistakes: Start, for a person who has items among `items` (the person
    // chosen where that one has, else the one with the most), with every gap of the text
    // accepted but the gaps of that person's items (each found by its key, at its gap or
    // wherever the person's answers now hold it). The focus goes into the first gap to
    // practise; the run ends, as any other, when every gap is accepted. Where none of
    // them is an item of the exercise, nothing changes and the step is empty.
    Step practise(const ItemKeys& items);

    // The current gap confirmed with `gapText`, the text of its box. The double spaces
    // go first (a correction without a warning, where there are any); the text without
    // its leading and trailing blanks is then compared with the answer in force for the
    // gap: exactly, letter case included. A wrong answer carries the reason
    // drill/explain.h finds for it, and the focus goes back to the gap. A right one
    // accepts the gap (marked and counted), Typed := 0, and is said aloud; the count
    // reaching the number of gaps ends the run ("Completed", no beep), else the focus
    // goes to the next open gap (dodo), or stays where none is open, and a screen reader
    // hears the answer accepted with the count, and that the focus goes back to the first
    // open gap when it wraps from the last open gap to an earlier one (not which gap: the
    // gap is read as the focus arrives there). The step names the gap and
    // whether this is its first answer in the run (not for a gap already accepted, nor
    // before the first Start, while no answers are in force).
    Step answer(const QString& gapText);

    // What Solution shows for the current gap.
    QString solution() const;

    // The learner is in gap `n`: it becomes the current gap when it is open. A gap
    // already accepted, or a number that names no gap, leaves the current gap as it is.
    // The screen names the current gap, whose caret the window puts at the end.
    Step enterGap(int n);

    // A key described by its event's facts has gone down in a gap: Typed := 1 when it
    // is typing (isTypingKey), else nothing changes. True when it counted.
    bool keyDown(int key, Qt::KeyboardModifiers modifiers, const QString& text);

    // "Say it again": the current gap's text as it stands in its box (`boxText`),
    // without the blanks around it.
    QString spokenItem(const QString& boxText) const;

    // What begins the text for the current person (piece 0) and the word after it,
    // which Start writes (piece 1).
    QString personLabel() const;
    QString dayWord() const;

    // What a screen reader says for gap `n`. Its name: the number, counted from 1 as people
    // count (gap 0 reads "Gap 1 of 24"), the count, the base word and the word before it in
    // its sentence (gap 3: "Gap 4 of 24: a gyomor, after 'és'";
    // "begins a sentence" where nothing comes before it). Its sentence: the sentence it
    // sits in as it reads after Start, base words in the gaps and "…" where a gap shows
    // nothing ("Fáj a fej és a gyomor."). Both read the text as the window shows it:
    // the beginning of the person chosen, the day word of the last Start (of "Mari"
    // since the window opened). Empty for a number that names no gap.
    // A gap accepted reads as it shows, with its answer, in its own name and in those of
    // its neighbours.
    QString gapName(int n) const;
    QString gapSentence(int n) const;

    int gap() const { return Gap; }
    int rightCount() const { return RightCount; }
    // Whether a practice run is under way: from Practise mistakes to the end of its run,
    // the next Start or the next load of the window (which opens every gap again).
    bool practising() const { return m_practising; }
    int person() const { return Person; }
    int typed() const { return Typed; }
    // What gap `n` shows: its answer once accepted, else its base word.
    QString shownInGap(int n) const;
    // Whether gap `n` has been accepted since Start or since the window opened (false
    // for a number that names no gap).
    bool isAccepted(int n) const;

    const GapTexts& baseWords() const { return BaseWords; }
    const GapTexts& thirdPerson() const { return ThirdPerson; }
    const GapTexts& firstPerson() const { return FirstPerson; }
    const GapTexts& secondPerson() const { return SecondPerson; }
    // The answers in force: the list of the person of the last Start, empty strings
    // before the first Start.
    const GapTexts& answers() const { return Answers; }

private:
    // The screen with nothing written but the current gap.
    Screen here() const;
    // The current gap's text compared with its answer in force.
    Verdict compare(const QString& text) const;
    // Oke: accepts the current gap; it is marked and counted. True when the count has
    // now reached the number of gaps: the text is complete.
    bool Oke();
    // dodo: steps the current gap forward, after the last gap to the first, to the next
    // gap still open, and returns it. Each gap is tried once; when none is open the
    // current gap stays and the result is -1.
    int dodo();
    // The gap typed in has been accepted: Typed := 0.
    void clearTyped();

    // The lists filled from the gap table; filling one again writes the same values.
    void alap1lista(); // BaseWords: what each gap shows after Start
    void ige1lista();  // FirstPerson: the answers for "én"
    void ige2lista();  // SecondPerson: the answers for "te"
    void ige3lista();  // ThirdPerson: the answers for "Mari"

    // The current gap: the one compared, revealed by Solution, and given the focus back.
    int Gap = 0;
    // Gaps accepted since the last Start (it goes on across a closing of the window).
    int RightCount = 0;
    // The person code: 0 "Mari", 1 "én", 2 "te".
    int Person = 0;
    // 1 from a key pressed down in a gap until the next accepted gap, else 0.
    int Typed = 0;
    GapTexts BaseWords;
    GapTexts ThirdPerson;
    GapTexts FirstPerson;
    GapTexts SecondPerson;
    GapTexts Answers;
    // The person whose answers are in force: the person of the last Start.
    int m_answersPerson = 0;
    // The person whose day word (piece 1) is on screen: "Mari" once the window opens,
    // then the person of each Start.
    int m_dayWordPerson = 0;
    // The marks of the accepted gaps; the window locks exactly these.
    Indexed<bool, Cloze::GapCount> m_accepted{};
    // The gaps answered since the last Start.
    Indexed<bool, Cloze::GapCount> m_tried{};
    // The run is a practice run.
    bool m_practising = false;
};

} // namespace Drill
