#pragma once

#include <drill/session.h>
#include <record/writer.h>
#include <widgets/navigator.h>

#include <QObject>

#include <map>
#include <memory>

class Alap;
class ExerciseWindow;
class FormWindow;
class Hatter;
class ProgressOpener;
class Sobre;
namespace Record {
class Writer;
}
namespace Speech {
class Speaker;
}

// The application shell. It owns the session and every window of the program (each
// created the first time it is opened and kept until the program ends), hands the
// session and itself, as the navigator, to each window it creates, and carries out the
// moves between them. At its start it loads the learner's remembered choices into the
// session (Drill::Options, from the settings file of the application's configuration
// folder).
class Shell : public QObject, public Navigator {
    Q_OBJECT

public:
    Shell();
    ~Shell() override;

    // Start-up: the splash window opens; its timer brings up the main menu.
    void start();

    // The state all windows share.
    Drill::Session& session() { return m_session; }

    // The speaker of every exercise window: eSpeak NG's Hungarian voice, loaded when it is
    // first used. A test puts its own in place while no exercise window is open; the
    // windows created so far take it too.
    Speech::Speaker& speaker() { return *m_speaker; }
    void setSpeaker(std::unique_ptr<Speech::Speaker> speaker);

    // The learner's record, which every exercise window keeps its answers in: record.sqlite
    // in the application's data folder (~/.local/share/Mondó), opened at the first answer
    // or query. "Keep progress" of the remembered choices says whether it is written.
    Record::Writer& record() { return *m_record; }

    // The windows of the shell, each created the first time it is asked for.
    Sobre* sobre();
    Hatter* hatter();
    Alap* alap();

    // The window of the lesson's exercise of that number (the design's exercises 2 and 3
    // share one), created on first use; null for a number the lesson has no exercise of.
    FormWindow* exerciseWindow(int exerciseNo);

    void moveTo(int exerciseNo, QWidget* source) override;
    void backToMainMenu(QWidget* source) override;
    // The progress window, its code loaded the first time (ProgressOpener); where it
    // cannot be loaded a box over `source` says why.
    void openProgress(QWidget* source) override;
    // The progress window, once it has been opened; null before.
    QWidget* progressWindow() const;

    // Help > About of the main menu: the About window, opened or brought to the front.
    void about();
    // End of the main menu: closes the background window, then every other window,
    // and ends the program. Answers the record has not taken yet (a lock, a full disk, a
    // folder that cannot be written) get one more try first; where some are still left,
    // a box says how many and offers to try again or to end without them.
    void end();

signals:
    void ended();

private:
    // The held-back answers tried again, and the box while some are left; false when the
    // learner ends without them.
    bool keepHeldBackAnswers();

    // Declared first: it outlives every window that refers to it.
    Drill::Session m_session;
    // Declared next: every exercise window speaks through it.
    std::unique_ptr<Speech::Speaker> m_speaker;
    // Made once the application has its name, which names its folder; it outlives every
    // window that keeps answers in it.
    std::unique_ptr<Record::Writer> m_record;
    // Made when the progress window is first asked for; it reads m_record.
    std::unique_ptr<ProgressOpener> m_progress;
    std::unique_ptr<Hatter> m_hatter;
    std::unique_ptr<Sobre> m_sobre;
    std::unique_ptr<Alap> m_alap;
    // The exercise windows created so far, by their name ("m10d1", "m10d4", "d5").
    std::map<QString, std::unique_ptr<ExerciseWindow>> m_exercises;
};
