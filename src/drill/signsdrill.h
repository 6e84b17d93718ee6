#pragma once

// The drill of exercises 2 and 3, which share one window. Exercise 2 asks for permission
// ("Elmehetek moziba?"); the learner answers in the person a picture shows, granting or,
// after Plus when the forbidden sign is shown, refusing. Exercise 3 shows a sentence with
// one gap to fill.
//
// The drill owns the run state of the window: the seven lists, Pick, Count, Total, Mode
// and Sign, and which of the two exercises runs. The window shows what the drill holds and
// calls its steps in the order of its handlers, with its message boxes between them; the
// clean-up rules that rewrite the answer box stay with the window.

#include <drill/exercise.h>
#include <drill/signtables.h>
#include <drill/verdict.h>

#include <QString>

#include <array>
#include <optional>

namespace Drill {

class Random;

class SignsDrill {
public:
    // Standard runs cover the first items of the lists; Plus runs all of them, and in
    // exercise 2 a sign with every question says whether to grant or refuse.
    enum class RunMode { Standard, Plus };
    // What follows a right answer.
    enum class Then {
        NextQuestion, // exercise 2: uj retires the question and shows the next one
        NextSentence, // exercise 3: DrawItem shows the next sentence
        End,          // vege: the run is over (or was abandoned by Plus)
    };
    // What a right answer does: the line it writes to the transcript, if any, and what
    // follows.
    struct Progress {
        std::optional<QString> line;
        Then then = Then::End;
        // What is said aloud of the answer: exercise 2 the whole answer sentence, exercise
        // 3 the completed sentence; nothing for the answer that ends a run abandoned by Plus.
        QString spoken;
    };

    using QuestionList = Indexed<QString, Signs::QuestionSlots>;
    using SentenceList = Indexed<QString, Signs::SentenceSlots>;

    explicit SignsDrill(Random& random);

    // The exercise the window runs is Exercise::Signs (2) or Exercise::Gaps (3); until the
    // window has loaded with the code of one of them it is None, and the run cycle does
    // nothing (as for any other exercise).
    //
    // The exercise of a session's ExerciseNo: 2 and 3 name theirs, any other code none.
    static Exercise exerciseFor(int ExerciseNo);
    // Set by the window's load step from the session's code and by its go-to buttons "&2"
    // and "&3". The run state stays as it is: the next Start refills and restarts.
    void setExercise(Exercise exercise) {
        m_exercise = exercise;
        m_shown = false;
    }
    Exercise exercise() const { return m_exercise; }

    // Start and Restart: fills the lists of the exercise, sets Count to 0 and Total to the
    // size of the run. The first item is drawn by DrawItem.
    void Start();
    // Whether Start of this run empties the transcript (a Plus run of exercise 3).
    bool startEmptiesTranscript() const;

    // Draws the next item of the run at random among the open slots of the run's range
    // into Pick; in exercise 3 also counts the sentence. False when the run is over: every
    // item of the run done, or none of the range left open.
    bool DrawItem();
    // The end of a run found by DrawItem, once its message is closed: Count and Total to 0.
    void runAccomplished();
    // Draws the sign of an exercise-2 question in Plus mode: 0 allowed, 1 forbidden, with
    // even chance.
    void randa();

    // The item on screen. Exercise 2: the question and the picture of the person to
    // answer (Image1(n), or -1 where Pick names no question). Exercise 3: the sentence
    // around the gap, what the gap holds when it is shown, and the hint.
    QString question() const;
    int addressee() const;
    QString opening() const;
    QString stem() const;
    QString ending() const;
    QString hint() const;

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
    // The text of the Solution box: the key of the item on screen.
    QString solutionText() const;
    // Compares the typed answer, without the blanks around it, exactly with the key (in
    // exercise 3 also with an answer that is right as well). Where Pick names no slot of
    // the exercise's lists there is no key, and no answer is right. A wrong answer carries
    // the reason drill/explain.h finds for it.
    Verdict check(const QString& typed) const;
    // A right answer: counts it or retires its sentence, and says what it writes to the
    // transcript and what follows.
    Progress RightAnswer(const QString& answer);
    // The first step of uj: the question just answered is retired for the rest of the run.
    void retireQuestion();

    // What "Say it again" says of the item on screen: exercise 2 the question; exercise 3
    // the sentence with its gap filled by its key once it has been answered right, else
    // the two parts around the gap. Nothing while no item is on screen.
    QString spokenItem() const;

    // The reset of the go-to buttons: back to standard mode.
    void Change();
    // Plus: extended mode from the next Start; the run on screen is abandoned.
    void Plus();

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
};

} // namespace Drill
