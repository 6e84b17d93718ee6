// Interaction latency, in process, on the real windows (headless): one mapped key
// reaching the answer box; Enter on a right answer up to the next item drawn and
// painted; Enter on a wrong answer up to the warning box being on screen, with
// "Explain mistakes" off and on (on: an answer no rule explains, and a near miss whose
// warning carries its reason). The right answers are timed with "Speak answers" off and
// on (the real synthesiser on its thread, its sound going nowhere, speaking each answer
// while the next item is drawn). The explained misses once more with the word analysis
// loaded. Prints medians with min-max over many samples.

#include "bench/stats.h"
#include <controls/module1.h>
#include <controls/textbox.h>
#include <drill/clozetext.h>
#include <drill/explain.h>
#include <drill/session.h>
#include <drill/signtables.h>
#include <drill/verbtables.h>
#include <exercises/cloze/d5.h>
#include <exercises/modal_forms/m10d1.h>
#include <exercises/signs/m10d4.h>
#include <modules/modules.h>
#include <morphology/analyser.h>
#include <record/writer.h>
#include <shell/shell.h>
#include <speech/espeakspeaker.h>
#include <widgets/formwindow.h>
#include <windows/alap.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTest>
#include <QThread>

#include <cstdio>
#include <functional>

namespace {

constexpr int Samples = 200;

template <typename T = QWidget> T* find(QWidget* window, const char* name) {
    return window->findChild<T*>(QLatin1String(name));
}

FormWindow* openExercise(Shell& shell, const char* menuButton, int code) {
    shell.alap()->open();
    auto* button = find<QAbstractButton>(shell.alap(), menuButton);
    button->click();
    FormWindow* window = shell.exerciseWindow(code);
    QApplication::processEvents();
    return window;
}

// Enter in the answer box, then everything it causes up to the window painted: the
// queued focus notifications and the repaint of what changed, flushed to the screen.
double enterAndPaint(FormWindow* window, TextBox* box) {
    QElapsedTimer clock;
    clock.start();
    QTest::keyClick(box, Qt::Key_Return);
    QApplication::processEvents();
    QApplication::sendPostedEvents(window, QEvent::UpdateRequest);
    QApplication::processEvents();
    return double(clock.nsecsElapsed()) / 1e6;
}

// Answers `answerOf()` right, again and again (Restart when a run ends), and returns the
// time of each Enter up to the next item painted.
QList<double> rightAnswers(FormWindow* window, const std::function<QString()>& answerOf) {
    QList<double> times;
    auto* start = find<QAbstractButton>(window, "Command1");
    while (times.size() < Samples) {
        if (start->isEnabled()) {
            start->click();
            QApplication::processEvents();
        }
        auto* box = find<TextBox>(window, "Text1");
        box->setText(answerOf());
        box->setFocus();
        times << enterAndPaint(window, box);
    }
    return times;
}

// Closes every message box as soon as it is on screen (as a learner pressing OK), and
// while armed records the time from the start of its clock to the wrong-answer warning
// being shown.
class BoxCloser : public QObject {
public:
    // Times the boxes that show the wrong-answer text of `session`, as it stands when
    // the box appears.
    explicit BoxCloser(const Drill::Session& session) : m_session(session) { qApp->installEventFilter(this); }

    bool armed = false;
    QElapsedTimer clock;
    QList<double> times;
    int explained = 0; // warnings timed that carried a reason

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::Show && qobject_cast<QMessageBox*>(object)) {
            auto* box = static_cast<QMessageBox*>(object);
            if (armed && box->text() == m_session.MsgWrong) {
                times << double(clock.nsecsElapsed()) / 1e6;
                if (!box->informativeText().isEmpty())
                    ++explained;
            }
            QMetaObject::invokeMethod(
                box, [box] { box->accept(); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    const Drill::Session& m_session;
};

QList<double> wrongAnswers(BoxCloser& boxes, FormWindow* window, const QString& wrong) {
    auto* start = find<QAbstractButton>(window, "Command1");
    if (start->isEnabled())
        start->click();
    // The answer box; in the cloze window the current gap.
    auto* box = find<TextBox>(window, "Text1");
    if (auto* d5 = qobject_cast<D5*>(window))
        box = window->findChild<TextBox*>(QStringLiteral("Text1(%1)").arg(d5->engine().gap()));
    if (!box)
        return {};
    boxes.times.clear();
    boxes.explained = 0;
    boxes.armed = true;
    // A bounded number of tries: an answer that brought no warning would otherwise loop
    // for ever.
    for (int tries = 0; boxes.times.size() < Samples && tries < 2 * Samples; ++tries) {
        box->setText(wrong);
        box->setFocus();
        boxes.clock.start();
        QTest::keyClick(box, Qt::Key_Return);
    }
    boxes.armed = false;
    return boxes.times;
}

// The key of the item on screen without its last letter (a full stop after it stays): a
// near miss that every window explains ("One letter is missing ..."), after every other
// rule has been tried.
QString nearMiss(FormWindow* window) {
    QString key;
    if (auto* m10d1 = qobject_cast<M10d1*>(window))
        key = m10d1->engine().expected();
    else if (auto* m10d4 = qobject_cast<M10d4*>(window))
        key = m10d4->engine().key();
    else if (auto* d5 = qobject_cast<D5*>(window))
        key = d5->engine().answers()[std::size_t(d5->engine().gap())];
    for (qsizetype i = key.size() - 1; i >= 0; --i) {
        if (key.at(i).isLetter())
            return key.remove(i, 1);
    }
    return key;
}

// `wrong` and a near miss with "Explain mistakes" on, the labels ending in `suffix`.
void printExplainedRows(BoxCloser& boxes, Drill::Session& session, FormWindow* window, const QString& name,
                        const QString& wrong, const QString& suffix) {
    session.options.setExplainMistakes(true);
    printRow(qPrintable(name + QStringLiteral(":   the same, explaining on") + suffix),
             wrongAnswers(boxes, window, wrong), "ms");
    const QString miss = nearMiss(window);
    const QList<double> explained = wrongAnswers(boxes, window, miss);
    printRow(qPrintable(name + QStringLiteral(":   near miss, explained") + suffix), explained, "ms");
    if (boxes.explained != explained.size())
        std::printf("  (only %d of these %lld warnings for \"%s\" carried a reason)\n", boxes.explained,
                    qlonglong(explained.size()), qPrintable(miss));
    session.options.setExplainMistakes(false);
}

// The wrong-answer rows of one exercise: `wrong` with "Explain mistakes" off and on, then
// a near miss with it on.
void printWrongAnswers(BoxCloser& boxes, Drill::Session& session, FormWindow* window, const QString& name,
                       const QString& wrong) {
    session.options.setExplainMistakes(false);
    printRow(qPrintable(name + QStringLiteral(": wrong answer to warning")),
             wrongAnswers(boxes, window, wrong), "ms");
    printExplainedRows(boxes, session, window, name, wrong, QString());
}

QList<double> mappedKeys(FormWindow* window) {
    auto* box = find<TextBox>(window, "Text1");
    box->setFocus();
    QList<double> times;
    for (int i = 0; i < Samples * 5; ++i) {
        if (i % 100 == 0)
            box->setText(QString());
        QElapsedTimer clock;
        clock.start();
        QTest::keyClick(box, '[');
        times << double(clock.nsecsElapsed()) / 1e6;
    }
    return times;
}

QString exercise1Answer(FormWindow* window) {
    const QString prompt = find<QLabel>(window, "Label8")->text().trimmed();
    for (const VerbTables::Row& row : VerbTables::rows()) {
        if (row.prompt == prompt)
            return row.solution.toString();
    }
    return {};
}

QString exercise2Answer(FormWindow* window) {
    const QString question = find<QLabel>(window, "Label3")->text();
    for (const Signs::QuestionRow& row : Signs::questionRows) {
        if (Drill::text(row.question) == question)
            return Drill::text(row.allowed);
    }
    return {};
}

QString exercise3Answer(FormWindow* window) {
    const QString opening = find<TextBox>(window, "Text2")->text();
    const QString ending = find<TextBox>(window, "Text3")->text().mid(1);
    for (const Signs::SentenceRow& row : Signs::sentenceRows) {
        if (Drill::text(row.opening) == opening && Drill::text(row.ending) == ending)
            return Drill::text(row.gapKey);
    }
    return {};
}

// Exercise 5 for "Mari": Enter on a right gap, up to the next open gap focused and the
// window painted; and a wrong gap up to the warning.
QList<double> rightGaps(FormWindow* window) {
    QList<double> times;
    auto* start = find<QAbstractButton>(window, "Command1");
    while (times.size() < Samples) {
        start->click();
        QApplication::processEvents();
        for (int gap = 0; gap < Cloze::GapCount && times.size() < Samples; ++gap) {
            QWidget* focus = QApplication::focusWidget();
            auto* box = qobject_cast<TextBox*>(focus);
            if (!box)
                break;
            const int number = box->objectName().mid(6).chopped(1).toInt(); // "Text1(n)"
            box->setText(Drill::text(Cloze::Gaps[std::size_t(number)].third));
            times << enterAndPaint(window, box);
        }
    }
    return times;
}

// A row of right answers with "Speak answers" off, and one with it on.
void printSpeechRows(Drill::Session& session, const QString& label,
                     const std::function<QList<double>()>& answers) {
    for (const bool on : {false, true}) {
        session.options.setSpeakAnswers(on);
        const QList<double> times = answers();
        printRow(qPrintable(label + (on ? QStringLiteral(", speech on") : QStringLiteral(", speech off"))),
                 times, "ms");
    }
    session.options.setSpeakAnswers(false);
}

// Recording's cost on the answer path: the right answers of exercise 1 with "Keep
// progress" off and on (on: the answer appended to the record on the window's thread and
// written on the writer's), then the append itself on the window's thread, one every 2 ms
// while the writer's thread writes the ones before.
void printRecordingRows(Shell& shell, FormWindow* window) {
    for (const bool on : {false, true}) {
        shell.session().options.setKeepProgress(on);
        shell.record().setKeeping(on);
        printRow(on ? "exercise 1: right answer, progress kept" : "exercise 1: right answer, not kept",
                 rightAnswers(window, [&] { return exercise1Answer(window); }), "ms");
    }
    Record::Answer answer;
    answer.run = Record::Writer::newRun();
    answer.item = {1, 0, {}, QStringLiteral("sétálhatok")};
    answer.answer = QStringLiteral("setalhatok");
    answer.miss = QStringLiteral("Accents");
    QList<double> appends;
    for (int i = 0; i < 5 * Samples; ++i) {
        QElapsedTimer clock;
        clock.start();
        shell.record().append(answer);
        appends << double(clock.nsecsElapsed()) / 1e3;
        QThread::usleep(2000);
    }
    printRow("append on the window's thread", appends, "us");
    std::sort(appends.begin(), appends.end());
    std::printf("  %-40s p99 %.3f us, worst %.3f us\n", "", appends[appends.size() * 99 / 100],
                appends.back());
    if (!shell.record().waitForWrites(std::chrono::seconds(30)))
        std::printf("  (the record was not written within 30 s)\n");
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never the learner's settings: the test location, and the choice kept in memory only.
    QStandardPaths::setTestModeEnabled(true);
    QApplication application(argc, argv);
    Modules::setFolder(QStringLiteral(MONDO_MODULE_DIR));
    // The record in a folder of the benchmark's own, empty at each run.
    QCoreApplication::setOrganizationName(QStringLiteral("mondo-bench"));
    const QString recordFolder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                                 QStringLiteral("/mondo-bench");
    QDir(recordFolder).removeRecursively();
    Shell shell;
    shell.session().options.load(QString());
    BoxCloser boxes(shell.session());
    shell.session().AboutSeen = 1;
    auto speaker = std::make_unique<Speech::EspeakSpeaker>(QString(), Speech::EspeakSpeaker::Output::Nowhere);
    Speech::EspeakSpeaker* speaking = speaker.get();
    shell.setSpeaker(std::move(speaker));
    // Loaded before the rows: the load is a one-off on the speaker's thread.
    speaking->prepare();
    if (!QTest::qWaitFor([speaking] { return speaking->state() != Speech::Speaker::State::Unknown; }, 10000))
        std::printf("(speech not loaded after 10 s)\n");
    else if (!speaking->isAvailable())
        std::printf("(speech unavailable: %s)\n", qPrintable(speaking->unavailableReason()));

    std::printf("Interaction latency, %d samples each (in process, headless)\n", Samples);
    FormWindow* m10d1 = openExercise(shell, "AniButton1", 1);
    printRow("mapped key into the answer box", mappedKeys(m10d1), "ms");
    printSpeechRows(shell.session(), QStringLiteral("exercise 1: right answer to next item"),
                    [&] { return rightAnswers(m10d1, [&] { return exercise1Answer(m10d1); }); });
    printWrongAnswers(boxes, shell.session(), m10d1, QStringLiteral("exercise 1"), QStringLiteral("nem"));
    printRecordingRows(shell, m10d1);

    FormWindow* m10d4 = openExercise(shell, "AniPushButton1", 2);
    printSpeechRows(shell.session(), QStringLiteral("exercise 2: right answer to next item"),
                    [&] { return rightAnswers(m10d4, [&] { return exercise2Answer(m10d4); }); });
    printWrongAnswers(boxes, shell.session(), m10d4, QStringLiteral("exercise 2"), QStringLiteral("Nem."));

    // Exit, as a learner leaves exercise 2, so that the menu's move opens the window again
    // and its load step selects exercise 3 (a move into the window while it is open only
    // brings it to the front).
    find<QAbstractButton>(m10d4, "Command3")->click();
    QApplication::processEvents();
    m10d4 = openExercise(shell, "AniButton4", 3);
    printSpeechRows(shell.session(), QStringLiteral("exercise 3: right answer to next item"),
                    [&] { return rightAnswers(m10d4, [&] { return exercise3Answer(m10d4); }); });
    // Capitalised, so that no capital warning comes first where the gap opens the sentence.
    printWrongAnswers(boxes, shell.session(), m10d4, QStringLiteral("exercise 3"), QStringLiteral("Xyz"));

    FormWindow* d5 = openExercise(shell, "AniPushButton3", 5);
    printSpeechRows(shell.session(), QStringLiteral("exercise 5: right gap to next gap"),
                    [&] { return rightGaps(d5); });
    find<QAbstractButton>(d5, "Command1")->click();
    QApplication::processEvents();
    printWrongAnswers(boxes, shell.session(), d5, QStringLiteral("exercise 5"), QStringLiteral("xyz"));

    // The same misses with the word analysis loaded (above they were explained without it:
    // the option was set in the options, not ticked). Its load, a one-off on its own
    // thread, is not in these rows.
    QElapsedTimer load;
    load.start();
    Drill::Explain::requestAnalysis();
    Morphology::Analyser::waitForLoad();
    if (Morphology::Analyser::ready()) {
        std::printf("word analysis loaded on its thread in %.1f ms\n", double(load.nsecsElapsed()) / 1e6);
        const QString loaded = QStringLiteral(", analyser loaded");
        printExplainedRows(boxes, shell.session(), d5, QStringLiteral("exercise 5"), QStringLiteral("xyz"),
                           loaded);
        m10d1 = openExercise(shell, "AniButton1", 1);
        printExplainedRows(boxes, shell.session(), m10d1, QStringLiteral("exercise 1"), QStringLiteral("nem"),
                           loaded);
        m10d4 = openExercise(shell, "AniButton4", 3);
        printExplainedRows(boxes, shell.session(), m10d4, QStringLiteral("exercise 3"), QStringLiteral("Xyz"),
                           loaded);
        find<QAbstractButton>(m10d4, "Command3")->click();
        QApplication::processEvents();
        m10d4 = openExercise(shell, "AniPushButton1", 2);
        printExplainedRows(boxes, shell.session(), m10d4, QStringLiteral("exercise 2"),
                           QStringLiteral("Nem."), loaded);
    } else {
        std::printf("(no word analysis: the dictionary or libhunspell is missing)\n");
    }
    std::printf("texts spoken to their end: %d\n", speaking->finished());
    QDir(recordFolder).removeRecursively();
    return 0;
}
