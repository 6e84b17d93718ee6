#pragma once

// What a learner who listens hears through a step: the accepted answers said aloud
// exactly once each while "Speak answers" is on and nothing while it is off, and every
// announcement about the item then on screen.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

class D5;
class QAction;
class QWidget;
namespace TestSupport {
class RecordingSpeaker;
}

class Hearing : public QObject {
public:
    Hearing();
    ~Hearing() override;
    Hearing(const Hearing&) = delete;
    Hearing& operator=(const Hearing&) = delete;

    // Before the step: what the exercise windows show, what the speaker has said, whether
    // the learner speaks answers. `speaker` is null where the program speaks through the
    // real synthesiser; the speech is then not checked.
    void before(TestSupport::RecordingSpeaker* speaker, bool speaking);
    // After it: the first thing heard wrong, or an empty text.
    QString after(bool speaking);
    // Practise mistakes chosen: `start` starts the run. The gaps it locks as it starts are
    // the ones it does not practise, no answers of the learner's; a gap compared once the
    // run has started (the gap typed in before, as gap 0 takes the focus) is one.
    void startingPractice(const std::function<void()>& start);

    // Called as each gap of the cloze window is accepted and locks (lockGap), in whatever
    // step and whichever opening of the window, the one a step opens included.
    std::function<void(const D5& window, int gap)> whenGapLocked;

    int answersHeard() const { return m_answersHeard; }
    int announcementsHeard() const { return m_announcementsHeard; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The answers the windows accepted since before(), in order, as they are said.
    QStringList acceptedSince() const;
    QString checkAnnouncement(QWidget* window, const QString& text) const;

    struct Seen {
        QPointer<QWidget> client; // the opening of the window
        QString transcript;       // exercises 1, 2 and 3
    };
    Seen seen(const char* window) const;

    QPointer<TestSupport::RecordingSpeaker> m_speaker;
    qsizetype m_said = 0;
    bool m_speaking = false;
    bool m_startingPractice = false;
    int m_sayAgain = 0;
    QList<QMetaObject::Connection> m_sayAgainWatch;
    Seen m_exercise1, m_signs;
    // The gaps of exercise 5 locked since before(): the text each was accepted with.
    QStringList m_gapsLocked;
    QList<std::pair<QPointer<QWidget>, QString>> m_announced;
    int m_answersHeard = 0;
    int m_announcementsHeard = 0;
};
