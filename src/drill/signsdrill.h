#pragma once

// The drill of exercises 2 and 3, which share one window. Exercise 2 asks for permission
// ("Elmehetek moziba?"); the learner answers in the person a picture shows, granting or,
// after Plus when the forbidden sign is shown, refusing. Exercise 3 shows a sentence with
// one gap to fill.
//
// The drill owns the run state of the window: the seven lists, Pick, Count, Total, Mode
// and Sign, and which of the two exercises runs. Each action of the learner (Start, Next,
// Solution, Plus, the go-to buttons "&2" and "&3") is one call that answers with a Step:
// the clean-up of the answer box, the verdict, the transcript line, what is said, and the
// item now on screen or the end of the run. The window carries the step out.

#include <drill/exercise.h>
#include <drill/item.h>
#include <drill/outcome.h>
#include <drill/signtables.h>
#include <drill/verdict.h>

#include <QString>

#include <array>
#include <optional>

namespace Drill {

class Random;

class SignsDrill {
public:
    // The exercise the window runs: Signs (2) or Gaps (3). None only until the window has
    // loaded with the code of one of them (any other exercise counts as none): the actions
    // then do nothing.
    using Exercise = Drill::Exercise;
    // Standard runs cover the first items of the lists; Plus runs all of them, and in
    // exercise 2 a sign with every question says whether to grant or refuse.
    enum class RunMode { Standard, Plus };

    // What the window shows of the item on screen.
    struct Screen {
        // Exercise 2: the question (Label3), the person picture to answer (Image1(n), or -1
        // where Pick names no question) and, in a Plus run, the sign picture (0 allowed,
        // 1 forbidden; -1 none).
        QString question;
        int person = -1;
        int sign = -1;
        // Exercise 3: the sentence before the gap, after it (as its box shows it, after a
        // blank), and the hint (Label3).
        QString opening;
        QString ending;
        QString hint;
        // The text the answer box starts with: exercise 2 a blank, exercise 3 a blank and
        // the stem of the gap.
        QString box;
        // The item as a screen reader says it with the answer box (itemDescription).
        QString description;
        // Start of a standard run offers Plus (the button and its note); Start of a Plus run
        // of exercise 3 empties the transcript first.
        bool plusOffered = false;
        bool transcriptEmptied = false;

        bool operator==(const Screen&) const = default;
    };
    using Step = Drill::Step<Screen>;

    using QuestionList = Indexed<QString, Signs::QuestionSlots>;
    using SentenceList = Indexed<QString, Signs::SentenceSlots>;

    explicit SignsDrill(Random& random);

    // The exercise of a session's ExerciseNo in the built-in lesson: its answers to a
    // person and its sentences with a gap (2 and 3), any other code none.
    static Exercise exerciseFor(int ExerciseNo);
    // The window's load step: the exercise the session's ExerciseNo names. The run state
    // stays as it is; nothing is on screen until the next Start.
    void load(int ExerciseNo) { setExercise(exerciseFor(ExerciseNo)); }
    // The same for the exercise by the engine's name of it (any but Signs and Gaps counts
    // as none).
    void load(Exercise exercise) {
        setExercise(exercise == Exercise::Signs || exercise == Exercise::Gaps ? exercise : Exercise::None);
    }
    Exercise exercise() const { return m_exercise; }

    // The two ends of a run. The draw finds no item left (the usual end of exercise 2):
    // "Accomplished", no beep. vege (the usual end of exercise 3, and the right answer
    // that ends a run abandoned by Plus): a beep and "AccomplishedNoBlank". Both as a
    // usual run ends; the end of a practice run also says that it is one.
    static RunEnd drawEnd();
    static RunEnd vegeEnd();

    // Start and Restart: fills the lists of the exercise, sets Count to 0 and Total to the
    // size of the run, and draws the first item (in a Plus run of exercise 2, then its
    // sign).
    Step start();
    // Practise mistakes: a run of exactly those of `items` that are items of the
    // exercise the window runs, each found by its key (at its slot, or wherever the lists
    // now hold that key; in exercise 2 the sign names the key's column). The run goes as
    // any other; in exercise 2 every question shows its sign, and the one a question is
    // practised with. The mode of the next Start is left as it was. Where none of them
    // is an item of the exercise, nothing changes and the step is empty.
    Step practise(const ItemKeys& items);
    bool practising() const { return m_practising; }
    // Next with `typed` in the answer box. The clean-up of the box (exercise 2 single
    // blanks, the capital, the full stop; exercise 3 the capital where the gap opens the
    // sentence), then the check of what it leaves. A right answer writes its line, is said
    // aloud, and then exercise 2 retires its question and draws the next (with its sign in
    // Plus), exercise 3 draws the next sentence; or the run ends. After the end found by
    // the draw, exercise 2 still shows the person of the question answered last (and in a
    // Plus run a newly drawn sign).
    // The step names the item on screen and whether this is its first answer in the run.
    Step answer(const QString& typed);
    // The text of the Solution box: the key of the item on screen.
    QString solution() const;
    // Plus: extended mode from the next Start; the run on screen is abandoned and the
    // screen emptied.
    Step plus();
    // The go-to buttons "&2" and "&3": the exercise switched in place, back to standard
    // mode, the screen emptied. The lists, Pick, Count and Total stay: the next Start
    // refills and restarts.
    Step switchTo(Exercise exercise);

    // What "Say it again" says of the item on screen: exercise 2 the question; exercise 3
    // the sentence with its gap filled by its key once it has been answered right, else
    // the two parts around the gap. Nothing while no item is on screen.
    QString spokenItem() const;

    // The item as a screen reader says it with the answer box. Exercise 2: the question,
    // whom to answer (the person picture) and, in a Plus run once the sign is drawn,
    // the sign ("Elmehetek moziba? Answer to: you (te). Allowed."). Exercise 3: the
    // sentence with "…" for the gap, and the hint where there is one ("Nekem nincs … .
    // Hint: pénz"). Empty where Pick names no item of the exercise.
    QString itemDescription() const;
    // Whom the person picture Image1(n), n from 0 to 5, asks to answer to
    // ("you, polite (Ön)"); empty for any other number.
    static QString addresseeName(int picture);
    // What the sign pictures mean: 0 "Allowed", 1 "Forbidden"; empty for any other.
    static QString signName(int sign);

    // The key of the item on screen, as Solution shows it: empty before the first Start of
    // the exercise, and where Pick names no slot of the exercise's lists.
    QString key() const;
    // Compares an answer, without the blanks around it, exactly with the key (in exercise
    // 3 also with an answer that is right as well). Where Pick names no slot of the
    // exercise's lists there is no key, and no answer is right. A wrong answer carries the
    // reason drill/explain.h finds for it. The clean-up of answer() comes before it.
    Verdict check(const QString& typed) const;

    // The run state, read-only.
    int pick() const { return Pick; }
    int count() const { return Count; }
    int total() const { return Total; }
    RunMode mode() const { return Mode; }
    qint16 sign() const { return Sign; }
    const QuestionList& questions() const { return Questions; }
    const QuestionList& allowedKeys() const { return AllowedKeys; }
    const QuestionList& forbiddenKeys() const { return ForbiddenKeys; }
    const SentenceList& openings() const { return Openings; }
    const SentenceList& stems() const { return Stems; }
    const SentenceList& endings() const { return Endings; }
    const SentenceList& gapKeys() const { return GapKeys; }

private:
    // A question of a practice run of exercise 2, with the sign it is asked with.
    struct PracticeQuestion {
        int slot = 0;
        qint16 sign = 0;
        bool open = true;
    };

    // The sign is shown (a Plus run, a practice run of exercise 2) and decides the key.
    bool signShown() const { return Mode == RunMode::Plus || m_practising; }
    // The item on screen, while one is.
    std::optional<ItemKey> itemOnScreen() const;
    // A practice run belongs to its exercise: it ends when the other one is opened (its
    // list of questions is no run of exercise 3, nor its sentences one of exercise 2).
    void setExercise(Exercise exercise) {
        if (exercise != m_exercise)
            m_practising = false;
        m_exercise = exercise;
        m_shown = false;
    }
    // The steps of the actions.
    void Start();
    // Draws the next item of the run at random among the open slots of the run's range
    // into Pick; in exercise 3 also counts the sentence. False when the run is over: every
    // item of the run done, or none of the range left open.
    bool DrawItem();
    // The end found by DrawItem: Count and Total to 0.
    void runAccomplished();
    // `end` as the run now ending has it: a practice run's end says so.
    RunEnd ended(RunEnd end) const {
        end.practice = m_practising;
        return end;
    }
    // Draws the sign of an exercise-2 question in Plus mode: 0 allowed, 1 forbidden, with
    // even chance.
    void randa();
    // A right answer: exercise 2 retires the question and draws the next (uj); exercise 3
    // retires the sentence and draws the next; or the run ends.
    void RightAnswer(const QString& answer, Step& step);
    // The next item drawn, or the end the draw found, with what it shows.
    void drawQuestion(Step& step);
    void drawSentence(Step& step);
    Screen questionScreen() const;
    // Nothing on screen, the transcript emptied: after Plus and a switch of the exercise.
    static Step clearedScreen();
    Screen sentenceScreen() const;

    // The item on screen, from the lists.
    QString question() const;
    int addressee() const;
    QString opening() const;
    QString stem() const;
    QString ending() const;
    QString hint() const;

    // The fill procedures of the seven lists: each writes every slot of its list, so a
    // fill also restores the slots an earlier run emptied.
    void kerdlista();   // the questions of exercise 2
    void kulcslista();  // their keys that grant
    void kulcs2lista(); // their keys that refuse
    void mond1lista();  // the openings of the sentences of exercise 3
    void mond2lista();  // their endings
    void kerd1lista();  // the stems written into their gaps
    void kerd2lista();  // the keys of their gaps

    // The last slot the run may draw: its mode decides, not Total, which a switch of the
    // exercise carries over.
    int lastSlot() const;

    Random& m_random;
    Exercise m_exercise = Exercise::None;

    // Exercise 2 lists, slots 0 to 20. An answered question is emptied for the rest of
    // the run.
    QuestionList Questions;
    QuestionList AllowedKeys;
    QuestionList ForbiddenKeys;
    // Exercise 3 lists, slots 0 to 32. An answered sentence has its ending emptied.
    SentenceList Openings;
    SentenceList Stems;
    SentenceList Endings;
    SentenceList GapKeys;

    int Pick = 0;  // slot of the item on screen; kept when the run ends or the exercise changes
    int Count = 0; // exercise 2: right answers so far; exercise 3: sentences shown so far
    int Total = 0; // items of the run; 0 when no run is prepared
    RunMode Mode = RunMode::Standard;
    qint16 Sign = 0; // Plus in exercise 2: 0 the action is allowed, 1 forbidden
    // An item drawn in this run is on screen (in exercise 3 also once answered, until the
    // next draw or the end of the run's screen).
    bool m_shown = false;
    // A practice run: exercise 2 draws among these questions (m_question the one on
    // screen), exercise 3 among the sentences not emptied before the run.
    bool m_practising = false;
    QList<PracticeQuestion> m_questions;
    int m_question = -1;
    // The items answered in this run.
    ItemKeys m_tried;
};

} // namespace Drill
