#pragma once

// The drill of exercise 5, the cloze text: the person the text is rewritten for, the
// answers in force, the gap that is current, the gaps accepted and their count, and
// whether the learner has typed since the last accepted gap. The window shows the gaps
// and moves the focus; what a gap is compared with, what accepting it counts, where the
// focus goes next and what Solution reveals are decided here.

#include <drill/clozetext.h>
#include <drill/verdict.h>

#include <QString>
#include <Qt>

#include <array>

namespace Drill {

// Whether a key pressed in a gap is typing, from the facts of the key event: the key,
// the modifiers held and the text it carries. A key that inserts a character is typing
// whatever the modifiers (AltGr and the dead keys of other layouts included), and so are
// the keys that move or edit the text (Backspace, Delete, the arrows, Shift) and the
// editing shortcuts (Ctrl with X, V, Z, Y, K, Backspace or Delete). A key that is part
// of a command is not: Alt, Ctrl, Meta or Super pressed alone, and any key pressed
// while Alt or Ctrl is held that inserts no character (an access key, a shortcut).
bool isTypingKey(int key, Qt::KeyboardModifiers modifiers, const QString& text);

class ClozeDrill {
public:
    // One string per gap, indexed by gap number.
    using GapTexts = Indexed<QString, Cloze::GapCount>;

    // The load step of the window: the person "Mari" with its answers listed, and no
    // gap accepted, since the gaps have just been built open. The current gap, the
    // count, Typed and the answers in force carry over from before.
    void load();

    // The person of `item`, an item of the person list, with that person's answers
    // listed. Any other text changes nothing and gives false. The answers in force
    // stay until the next Start.
    bool choosePerson(const QString& item);

    // Start (and Restart): the base words and the answers listed again, every gap
    // open, the count back to 0, and the answers of the current person in force. The
    // current gap and Typed stay.
    void start();

    // What begins the text for the current person (piece 0: "Mari", "(Én)", "(Te)")
    // and the word after it, which Start writes (piece 1: "ma" or "Ma").
    QString personLabel() const;
    QString dayWord() const;

    // The text of the current gap, without its leading and trailing blanks, compared
    // with the answer in force for that gap: exactly, letter case included. A wrong answer
    // carries the reason drill/explain.h finds for it.
    Verdict compare(const QString& text) const;

    // Oke: accepts the current gap; it is marked and counted. True when the count has
    // now reached the number of gaps: the text is complete.
    bool Oke();

    // dodo: steps the current gap forward, after the last gap to the first, to the next
    // gap still open, and returns it. Each gap is tried once; when none is open the
    // current gap stays and the result is -1.
    int dodo();

    // The learner is in gap `n`: it becomes the current gap when it is open. A gap
    // already accepted, or a number that names no gap, leaves the current gap as it is.
    // True when `n` is now the current gap.
    bool enterGap(int n);

    // A key described by its event's facts has gone down in a gap: Typed := 1 when it
    // is typing (isTypingKey), else nothing changes. True when it counted.
    bool keyDown(int key, Qt::KeyboardModifiers modifiers, const QString& text);
    // The gap typed in has been accepted: Typed := 0.
    void clearTyped();

    // What a screen reader says for gap `n`. Its name: the number, counted from 1 as people
    // count (gap 0 reads "Gap 1 of 24"), the count, the base word and the word before it in
    // its sentence (gap 3: "Gap 4 of 24: a gyomor, after 'és'";
    // "begins a sentence" where nothing comes before it). Its sentence: the sentence it
    // sits in as it reads after Start, base words in the gaps and "…" where a gap shows
    // nothing ("Fáj a fej és a gyomor."). Both read the text as the window shows it:
    // the beginning of the person chosen, the day word of the last Start (of "Mari"
    // since the window opened). Empty for a number that names no gap.
    QString gapName(int n) const;
    QString gapSentence(int n) const;

    // What Solution shows for the current gap.
    QString solutionText() const;

    // What is said aloud. "Say it again": the current gap's text as it stands in its box
    // (`boxText`), without the blanks around it. The accepted gap: the answer of the
    // current gap once it has been accepted, else nothing.
    QString spokenGap(const QString& boxText) const;
    QString spokenAnswer() const;

    int gap() const { return Gap; }
    int rightCount() const { return RightCount; }
    int person() const { return Person; }
    int typed() const { return Typed; }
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
};

} // namespace Drill
