#pragma once

// A seeded random learner: from the main menu of the real program it does, step after
// step, one of the things a learner can do (click, type, paste, choose, close, and now
// and then type the right answer), answers every message box with OK, and after each
// step checks the invariants of the windows on screen. The same seed gives the same
// sequence of actions.

#include <drill/verdict.h>

#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <atomic>
#include <cstdio>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <thread>
#include <utility>

class QAbstractButton;
class QMessageBox;
class QObject;
class QWidget;
class Shell;
namespace Speech {
class EspeakSpeaker;
}
namespace Drill {
class Session;
}
class Hearing;
class TextBox;

namespace TestSupport {
class MessageBoxes;
class RecordingSpeaker;
} // namespace TestSupport

// The last actions, readable from the watchdog thread while the main thread hangs.
class ActionLog {
public:
    explicit ActionLog(std::size_t keep) : m_keep(keep) {}
    void add(const QString& action);
    QStringList last() const;
    // Writes the actions to `file`, one a line, for a report from a crash handler: it
    // does not wait for the lock, and writes nothing while another thread holds it.
    void print(std::FILE* file) const;

private:
    mutable std::mutex m_mutex;
    std::deque<QString> m_actions;
    std::size_t m_keep;
};

// Ends the process with the seed and the action log when the event loop has not come
// back for `limitSeconds`. It detects hangs; it is not a timing check.
class Watchdog {
public:
    Watchdog(quint32 seed, const ActionLog& log, int limitSeconds);
    ~Watchdog();
    void beat() { ++m_beats; }

private:
    std::atomic<quint64> m_beats{0};
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

// What a run of the learner did, for a look at the mix of actions.
struct LearnerStats {
    QMap<QString, int> actions;        // by kind of action
    QMap<QString, int> stepsIn;        // by window the action went to
    QMap<QString, int> completedRuns;  // end-of-run messages, by window
    QMap<QString, int> endsWithoutRun; // the same messages where no run was under way
    QMap<QString, int> sessionEnds;    // how each fresh start came about
    QList<int> sessionLengths;         // steps between fresh starts
    int stepsExplaining = 0;           // steps taken with "Explain mistakes" on
    int stepsSpeaking = 0;             // steps taken with "Speak answers" on
    int spoken = 0;                    // texts the synthesiser spoke to their end
    int answersHeard = 0;              // accepted answers the recording speaker heard said once
    int announcementsHeard = 0;        // announcements, each about the item then on screen
    QMap<QString, int> warnings;       // wrong-answer warnings: explained, unexplained, option off
    QMap<QString, int> practice;       // Practise mistakes: runs started, nothing to practise
    int recorded = 0;                  // answers in the record at the last fresh start
    int progressOpened = 0;            // Progress… opened the progress window
    QString summary() const;
};

class Learner {
public:
    explicit Learner(quint32 seed);
    ~Learner();

    // One action and the invariant check after it; returns the first broken invariant,
    // or an empty text.
    QString step();

    const ActionLog& log() const { return m_log; }
    quint32 seed() const { return m_seed; }
    int freshStarts() const { return m_freshStarts; }
    // What the learner did so far, the texts the running program spoke included.
    LearnerStats stats() const;
    // Every action is also printed as it happens.
    void setTrace(bool on) { m_trace = on; }

    // The first answer the record did not hold as the learner gave it, found at a fresh
    // start (empty: none).
    const QString& recordBroken() const { return m_recordBroken; }

    // Checks of one kind of window, run after every step while it is on screen; with no
    // window name, checks of the whole program, run after every step (window null).
    using Check = std::function<QString(QWidget* window)>;
    // The session of the program being driven now.
    const Drill::Session& session() const;
    void addCheck(const QString& windowName, Check check);

private:
    void freshStart(bool throughSplash);
    QWidget* activeWindow();
    QString act(QWidget* window);
    QString invariants();

    // The answers the learner gave, as the record should hold them: the exercise, right or
    // wrong, and the answer as compared (empty where the learner cannot tell it: a right
    // answer of exercise 3 or 5).
    struct Given {
        int exercise = 0;
        bool right = false;
        QString answer;
    };
    // What shows, before an action, whether it gives a right answer: the exercise window
    // acted in, its transcript (exercises 1 and 2) and whether an item the record would
    // name was on screen.
    struct AnswerWatch {
        QString window;
        QString transcript;
        bool itemShown = false;
    };
    AnswerWatch watchAnswers(QWidget* window) const;
    // The right answers the action gave, found by comparing with `before`.
    void noteRightAnswer(QWidget* window, const AnswerWatch& before);
    // At a fresh start: the record of the programs run so far against m_given.
    void checkRecord();

    QString clickButton(QWidget* window);
    QString clickTextBox(QWidget* window);
    QString clickPicture(QWidget* window);
    QString triggerMenu(QWidget* window);
    QString chooseCombo(QWidget* window);
    QString pressKey(QWidget* window);
    QString paste(QWidget* window);
    QString closeWindow(QWidget* window);
    // The right answer typed; a near miss is the right answer with one slip in it (an
    // accent left off, a letter's case changed, a letter dropped).
    QString answerRight(QWidget* window, bool nearMiss = false);
    QString slip(const QString& answer);

    // The checks of a message box while it is on screen: the wrong-answer warning only
    // for an answer the window's drill rejects, its line below only while "Explain
    // mistakes" is on and only one line; no other box with such a line.
    void checkShownBox(QMessageBox* box);

    // Whether a click on `button` ends or resets what the learner is doing there (a
    // move to another window, Exit, End, Plus, Start in the middle of a cloze run).
    bool disruptive(QWidget* window, QAbstractButton* button) const;
    // Types `text` into `box` key by key, as a learner at an English keyboard does: the
    // Hungarian letters through the keys of the keyboard map.
    void typeThroughKeyboardMap(TextBox* box, const QString& text);

    int pick(int size);

    quint32 m_seed;
    std::mt19937 m_random;
    ActionLog m_log{50};
    std::unique_ptr<Shell> m_shell;
    // The speaker of the program started last, owned by its shell.
    Speech::EspeakSpeaker* m_speaker = nullptr;
    // Or the recording speaker that hears what it says, and what the learner hears.
    TestSupport::RecordingSpeaker* m_recording = nullptr;
    std::unique_ptr<Hearing> m_hearing;
    std::unique_ptr<TestSupport::MessageBoxes> m_boxes;
    QList<std::pair<QString, Check>> m_checks;
    int m_freshStarts = 0;
    QString m_pending;   // a check the last action asked for (what it typed must be in the box)
    QString m_boxBroken; // the first broken check of a message box
    // Whether a run was under way in the window of this step as it began (its name, and whether).
    std::pair<QString, bool> m_runBefore;
    static bool runUnderWay(QWidget* window);
    // The right answer that ended a run of exercise 2 in this step without a transcript line.
    std::optional<QString> m_runEndingAnswer;
    QList<Given> m_given;
    QString m_recordBroken;
    // The word analysis was ready when the step began: a reason the window gave without
    // it can differ from what the drill gives once it has loaded during the step.
    bool m_analysisReadyAtStep = false;

    // How long the learner stays with what the window offers before leaving it or
    // starting over: drawn anew whenever the learner turns to another window. Buttons
    // that leave or reset weigh 1 against `m_patience` for the others.
    int m_patience = 1;
    QString m_lastWindow;
    QString m_lastKind;
    int m_sessionSteps = 0;
    // This program's learner answers right most of the time (one start in four).
    bool m_diligent = false;
    QString m_sessionEnd;
    LearnerStats m_stats;
    bool m_trace = false;
};
