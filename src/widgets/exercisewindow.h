#pragma once

#include <drill/exercise.h>
#include <drill/item.h>
#include <drill/outcome.h>
#include <record/store.h>
#include <widgets/formwindow.h>

#include <QMessageBox>
#include <QPointer>

#include <optional>

class Navigator;
class QAction;
class QMenu;
class QPushButton;
class TextBox;
namespace Drill {
class Options;
class Session;
} // namespace Drill
namespace Speech {
class Speaker;
}
namespace Record {
class Writer;
}

// The base of the exercise windows: what every one of them does with the step its engine
// answers a learner's action with. The windows keep their layout, their focus handling
// and the order in which they show an item; the boxes, beeps, speech and announcements
// of a step are written here once. Every answer a step names goes into the learner's
// record from here, while "Keep progress" is on.
class ExerciseWindow : public FormWindow {
    Q_OBJECT

public:
    ExerciseWindow(const QString& name, QSize clientTwips, Drill::Session& session, Navigator& navigator);

    // The record the window keeps every answer in, and reads the mistakes to practise
    // from (the Shell's); without one nothing is kept and nothing is to practise.
    void setRecord(Record::Writer* record) { m_record = record; }

    // The exercise the window runs now (what the progress window opens on).
    Drill::Exercise currentExercise() const { return exercise(); }

    // The speaker through which the window says its item and accepted answers aloud;
    // without one (null) the speech entries of the Options menu are not built.
    void setSpeaker(Speech::Speaker* speaker);

signals:
    // "Forget progress…" has been carried out (`done`) or has deleted nothing.
    void progressForgotten(bool done);

protected:
    Drill::Session& session() const { return m_session; }
    Navigator& navigator() const { return m_navigator; }

    // The clean-up of the answer box, correction by correction: the text written back and
    // the warning shown (a capital: the text, a beep and the box; a full stop: the box,
    // then the text).
    void applyCorrections(TextBox& box, const Drill::Corrections& corrections);
    // A wrong answer: the beep and the session's wrong-answer warning, with what is wrong
    // below it while the learner has chosen "Explain mistakes".
    void showWrongAnswer(const Drill::Verdict& verdict);
    // A right answer: said aloud while the learner has chosen "Speak answers" (before any
    // box of the step, so that none delays it), and its line appended to the transcript.
    void takeAnswer(const QString& spoken, const std::optional<QString>& line, TextBox* transcript);
    // Says an answer just accepted, while the learner has chosen "Speak answers"; with the
    // choice off (or no speaker, or nothing to say) it does nothing at all.
    void speakAnswer(const QString& text);
    // The end of a run: its beep where it has one, and its message box; the end of a
    // practice run says below its message how many items are left to practise.
    void showRunEnd(const Drill::RunEnd& end);
    // Start offered again, as Restart.
    static void offerRestart(QPushButton* start);
    // The Solution box: the key of the item on screen, with the icon of the window.
    void showSolution(QMessageBox::Icon icon, const QString& text);
    // Tells a screen reader what a step has done; an empty text tells nothing.
    void announceStep(const QString& text);

    // Follows the answer box through a step: whether it holds the focus, in the active
    // window, from the step's start to its end. Where it does not (the focus comes back
    // from a message box, or from the button pressed), a screen reader reads the box, with
    // the item it then describes, as the focus arrives there.
    class BoxFocus {
    public:
        explicit BoxFocus(QWidget* box);
        ~BoxFocus();
        BoxFocus(const BoxFocus&) = delete;
        BoxFocus& operator=(const BoxFocus&) = delete;
        bool held() const;
        QWidget* box() const { return m_box; }

    private:
        QPointer<QWidget> m_box;
        bool m_held;
        QMetaObject::Connection m_watch;
    };
    // The announcement of an accepted answer that leads to `nextItem` in the box: as it
    // is while the box held the focus; otherwise once the focus is back in the box and
    // without the item, which the box has just said.
    void announceStep(const QString& text, const BoxFocus& focus, const QString& nextItem);

    // The key legend that Char shows and hides: a screen reader hears it as it shows,
    // and reads it with the Char button.
    void showKeyLegend(QWidget& legend, bool show);
    static void describeChar(QPushButton& button);

    // The Options menu of every exercise window (On Top, Explain mistakes, the speech
    // entries, Keep progress and Forget progress), and after it the menu "&Mistakes" with
    // "&Practise mistakes".
    void addOptionsMenu();
    // A checkable entry of `menu` for one of the learner's choices in `options`: its check
    // mark read from them when the menu is built and whenever it drops down, so that
    // every window shows the same; choosing the entry sets the choice.
    static QAction* addChoiceEntry(QMenu* menu, const QString& caption, const QString& name,
                                   Drill::Options& options, bool (Drill::Options::*get)() const,
                                   void (Drill::Options::*set)(bool));

    // What "Say it again" says: the item on screen, as the window's engine words it.
    virtual QString spokenItem() const { return QString(); }
    // Hands `text` to the speaker; with no speaker, or nothing to say, it does nothing.
    void say(const QString& text);

    // Every step of the window's engine passes here, once the window has it: Start and
    // the start of a practice run begin a new run; an answer the step names is appended
    // to the record (which returns at once), with its item, whether it was the item's
    // first try in the run, right or wrong, the answer as compared and its kind of miss.
    template <class Screen> void recordStep(const Drill::Step<Screen>& step) {
        recordAnswer(step.runStarted, step.answered ? &*step.answered : nullptr,
                     step.verdict ? &*step.verdict : nullptr, step.end.has_value());
        if (step.runStarted)
            m_practiceRun = step.practice;
        if (step.end)
            m_practiceRun = false;
        showPracticeLine();
    }

    // The exercise the window runs now, as its engine has it.
    virtual Drill::Exercise exercise() const { return Drill::Exercise::None; }
    // Starts a run of exactly `items` (the mistakes to practise) in the window's normal
    // flow, as Start would; false, with nothing changed, where the engine finds none of
    // them in the exercise.
    virtual bool startPractice(const Drill::ItemKeys& items) {
        Q_UNUSED(items);
        return false;
    }
    // How many items the practice run under way still asks (the one on screen counted);
    // -1 while no practice run is under way.
    virtual int practiceLeft() const { return -1; }
    // "Show practice count": the line at the foot of the window, shown during a practice
    // run while the option is on, else hidden (the window then is as its layout makes it).
    void showPracticeLine();

private:
    // "&Explain mistakes" (the learner's choice in `options`, shared by every window),
    // which loads the word analysis when it is first needed and says in its text where the
    // analysis is missing.
    void addExplainEntry(QMenu* menu, Drill::Options& options);
    // The entries "&Speak answers" (checkable, the learner's choice in `options`; ticking
    // it loads speech) and "Say it &again" (F5, the item on screen) at the end of `menu`;
    // both are disabled, with the speaker's reason, once it is known that it cannot speak.
    void addSpeechEntries(QMenu* menu, Drill::Options& options);
    // Says the item on screen ("Say it again").
    void sayItAgain();
    // The speech entries enabled while the speaker can speak, else disabled with its
    // reason; and the news of the speaker's availability followed from now on.
    void followSpeaker();

    void recordAnswer(bool runStarted, const Drill::Answered* answered, const Drill::Verdict* verdict,
                      bool runEnded);
    // "Practise mistakes": the items of the record to practise in the exercise, in a run
    // of their own; a box says so where there is none.
    void practiseMistakes();
    // "Forget progress…": asks, then empties the record; a box says what came of it.
    void forgetProgress();
    void tellForgotten(Record::Store::Forgot forgot);

    Drill::Session& m_session;
    Navigator& m_navigator;
    Record::Writer* m_record = nullptr;
    // The speaker may be replaced (and the old one deleted) while the window is open:
    // everything reads it here, when it is used.
    QPointer<Speech::Speaker> m_speaker;
    QPointer<QAction> m_speak;
    QPointer<QAction> m_sayAgain;
    QString m_speakCaption;
    QMetaObject::Connection m_availability;
    // The run the answers belong to (0: none begun yet).
    qint64 m_run = 0;
    // Whether the run under way has had an answer (Practise mistakes asks before it
    // gives such a run up).
    bool m_runAnswered = false;
    // Whether the run under way is a practice run (from its start to its end; its engine
    // says when it is left otherwise).
    bool m_practiceRun = false;
    // An announcement waiting for the focus to come back into the answer box.
    QMetaObject::Connection m_waitingAnnouncement;
};
