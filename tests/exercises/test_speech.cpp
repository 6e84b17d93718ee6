// Speech in the exercise windows, through a recording speaker: what a right answer and
// "Say it again" (F5) hand to it, that with "Speak answers" off the windows do exactly
// what they did before, that the tick is one for every window and is remembered, and
// that a speaker that cannot speak disables both entries with its reason.

#include <controls/controls.h>
#include <controls/textbox.h>
#include <drill/clozetext.h>
#include <exercises/cloze/d5.h>
#include <exercises/modal_forms/m10d1.h>
#include <exercises/signs/m10d4.h>
#include <shell/shell.h>
#include <speech/espeakspeaker.h>
#include <support/recordingspeaker.h>
#include <support/shelldriver.h>
#include <support/testsupport.h>
#include <widgets/formwindow.h>

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QTest>

#include <optional>

using namespace TestSupport;

namespace {

// Everything of a window a learner can see or hear, besides speech: the texts of its
// boxes and labels, the focus, the beeps and the message boxes so far.
QStringList screen(FormWindow* window, const MessageBoxes& boxes) {
    QStringList seen;
    for (const TextBox* box : window->findChildren<TextBox*>())
        seen << box->objectName() + u'=' + box->text() + (box->isEnabled() ? u'+' : u'-');
    for (const QLabel* label : window->findChildren<QLabel*>())
        seen << label->objectName() + u'=' + label->text() + (label->isVisible() ? u'+' : u'-');
    const QWidget* focus = window->focusWidget();
    seen << QStringLiteral("focus=") + (focus ? focus->objectName() : QString());
    seen << QStringLiteral("beeps=%1").arg(beeps());
    seen << boxes.texts();
    return seen;
}

} // namespace

class TestSpeech : public QObject, public ProgramFixture {
    Q_OBJECT

    // The key of the item on screen, typed into its box and sent with Enter. Returns what
    // the window should speak of it: exercise 3 the sentence the transcript gains.
    QString answerRight(FormWindow* window, int exercise) {
        QString key;
        TextBox* box = control<TextBox>(window, QStringLiteral("Text1"));
        switch (exercise) {
        case 1:
            key = static_cast<M10d1*>(window)->engine().expected();
            break;
        case 2:
        case 3:
            key = static_cast<M10d4*>(window)->engine().key();
            break;
        default: {
            const Drill::ClozeDrill& drill = static_cast<D5*>(window)->engine();
            key = drill.answers()[std::size_t(drill.gap())];
            box = control<TextBox>(window, Controls::arrayName(QStringLiteral("Text1"), drill.gap()));
        }
        }
        if (!box)
            return {};
        box->setText(key);
        pressEnter(box);
        settle();
        if (exercise == 3) {
            const QString transcript = control<TextBox>(window, QStringLiteral("Text4"))->text();
            return transcript.trimmed().split(QStringLiteral("\r\n")).last().trimmed();
        }
        return key;
    }

    QAction* entry(FormWindow* window, const char* name) { return window->findChild<QAction*>(name); }

    void toggleSpeech(FormWindow* window) {
        QAction* speak = entry(window, "mnuSpeak");
        QVERIFY(speak);
        speak->trigger();
        settle();
    }

private slots:
    void init() { startProgram(); }
    void cleanup() { stopProgram(); }

    // The same right answer with "Speak answers" off, then on: the windows look the same
    // after it, and only with the entry on is the answer handed to the speaker.
    void rightAnswerIsSpokenOnlyWithTheEntryOn_data() {
        QTest::addColumn<int>("exercise");
        QTest::newRow("exercise 1: the -hat/-het form") << 1;
        QTest::newRow("exercise 2: the whole answer sentence") << 2;
        QTest::newRow("exercise 3: the completed sentence") << 3;
        QTest::newRow("exercise 5: the accepted gap") << 5;
    }

    void rightAnswerIsSpokenOnlyWithTheEntryOn() {
        QFETCH(int, exercise);
        QStringList before[2];
        QStringList after[2];
        QStringList said[2];
        QString spoken;
        for (const bool on : {false, true}) {
            if (on) {
                stopProgram();
                startProgram();
            }
            RecordingSpeaker* speaker = recordSpeech();
            FormWindow* window = bringUp(runScene(exercise));
            QVERIFY(window);
            if (on)
                toggleSpeech(window);
            QCOMPARE(session().options.speakAnswers(), on);
            before[on] = screen(window, *boxes);
            spoken = answerRight(window, exercise);
            QVERIFY(!spoken.isEmpty());
            after[on] = screen(window, *boxes);
            said[on] = speaker->said;
        }
        QCOMPARE(before[true], before[false]);
        QCOMPARE(after[true], after[false]);
        QVERIFY(after[false] != before[false]); // the answer did something
        QCOMPARE(said[false], QStringList());
        QCOMPARE(said[true], QStringList{spoken});
    }

    // Every gap accepted is said, the one that completes the text too, and before the end
    // box: the learner hears the last answer while the box is up, not after it.
    void lastGapIsSpokenBeforeTheEndBox() {
        RecordingSpeaker* speaker = recordSpeech();
        FormWindow* window = bringUp(Scene::Exercise5Mari);
        QVERIFY(window);
        toggleSpeech(window);
        std::optional<QStringList> saidAtTheBox;
        boxes->whenShown = [&](QMessageBox*) { saidAtTheBox = speaker->said; };
        QStringList answers;
        for (int n = 0; n < Cloze::GapCount; ++n)
            answers << answerRight(window, 5);
        boxes->whenShown = nullptr;
        QCOMPARE(boxes->texts(), QStringList{QStringLiteral("You have completed the exercise. If you want to "
                                                            "restart it, click the \"Restart\" button.")});
        QVERIFY(saidAtTheBox);
        QCOMPARE(*saidAtTheBox, answers);
        QCOMPARE(speaker->said, answers);
    }

    // F5 says the item on screen, whether or not "Speak answers" is on, and says nothing
    // while there is none.
    void sayItAgainSpeaksTheItemOnScreen_data() {
        QTest::addColumn<int>("exercise");
        QTest::addColumn<QString>("shown"); // the control showing the item
        QTest::newRow("exercise 1: the prompt verb") << 1 << "Label8";
        QTest::newRow("exercise 2: the question") << 2 << "Label3";
        QTest::newRow("exercise 3: the two parts around the gap") << 3 << "Text2 Text3";
        QTest::newRow("exercise 5: the current gap as it stands") << 5 << "Text1(0)";
    }

    void sayItAgainSpeaksTheItemOnScreen() {
        QFETCH(int, exercise);
        QFETCH(QString, shown);
        RecordingSpeaker* speaker = recordSpeech();
        FormWindow* window = bringUp(runScene(exercise));
        QVERIFY(window);
        QStringList parts;
        for (const QString& name : shown.split(u' ')) {
            QString text;
            if (auto* label = control<QLabel>(window, name))
                text = label->text();
            else if (auto* box = control<TextBox>(window, name))
                text = box->text();
            if (!text.trimmed().isEmpty())
                parts << text.trimmed();
        }
        if (exercise == 5) // what the learner has typed so far counts
            control<TextBox>(window, QStringLiteral("Text1(0)"))->setText(QStringLiteral(" Ma elmehet "));
        const QString expected =
            exercise == 5 ? QStringLiteral("Ma elmehet") : parts.join(QStringLiteral(" ... "));
        QVERIFY(!expected.isEmpty());
        const QStringList before = screen(window, *boxes);
        QTest::keyClick(window->focusWidget() ? window->focusWidget() : window, Qt::Key_F5);
        settle();
        QCOMPARE(speaker->said, QStringList{expected});
        QCOMPARE(screen(window, *boxes), before);
        QVERIFY(!session().options.speakAnswers());
    }

    // Before Start there is no item: F5 says nothing.
    void sayItAgainBeforeStart() {
        RecordingSpeaker* speaker = recordSpeech();
        FormWindow* window = bringUp(Scene::Exercise1BeforeRun);
        QVERIFY(window);
        QAction* again = entry(window, "mnuSayAgain");
        QVERIFY(again);
        QCOMPARE(again->shortcut(), QKeySequence(Qt::Key_F5));
        again->trigger();
        QCOMPARE(speaker->said, QStringList());
    }

    // The speaker replaced (and the old one deleted) while a window is open: the entries
    // of that window load, speak and report availability through the new one.
    void speakerReplacedWhileAWindowIsOpen() {
        recordSpeech();
        FormWindow* window = bringUp(Scene::Exercise1Run);
        QVERIFY(window);
        RecordingSpeaker* replacement = recordSpeech();
        toggleSpeech(window);
        QCOMPARE(replacement->prepared, 1);
        QTest::keyClick(window->focusWidget() ? window->focusWidget() : window, Qt::Key_F5);
        settle();
        QCOMPARE(replacement->said.size(), 1);
        replacement->fail(QStringLiteral("no sound device was found"));
        QVERIFY(!entry(window, "mnuSpeak")->isEnabled());
        QCOMPARE(entry(window, "mnuSayAgain")->statusTip(), QStringLiteral("no sound device was found"));
    }

    // One tick for every window, off at the first start, remembered by the next.
    void tickIsSharedAndRemembered() {
        recordSpeech();
        FormWindow* first = openFromMainMenu("AniButton1", 1);
        QVERIFY(first);
        QAction* speak = entry(first, "mnuSpeak");
        QVERIFY(speak && speak->isCheckable() && speak->isEnabled());
        QCOMPARE(speak->text(), QStringLiteral("&Speak answers"));
        QCOMPARE(entry(first, "mnuSayAgain")->text(), QStringLiteral("Say it &again"));
        QVERIFY(!speak->isChecked());
        toggleSpeech(first);
        QVERIFY(speak->isChecked());
        for (const auto& [button, exercise] : {std::pair{"Command8", 5}, std::pair{"Command6", 2}}) {
            press(shell->exerciseWindow(exercise == 5 ? 1 : 5), button);
            FormWindow* next = shell->exerciseWindow(exercise);
            QTRY_VERIFY(next->isOpen());
            QVERIFY(entry(next, "mnuSpeak")->isChecked());
        }
        toggleSpeech(shell->exerciseWindow(2));
        QVERIFY(!session().options.speakAnswers());
        toggleSpeech(shell->exerciseWindow(2));

        restartProgram();
        RecordingSpeaker* speaker = recordSpeech();
        QVERIFY(session().options.speakAnswers());
        QCOMPARE(speaker->prepared, 0); // nothing loaded at start-up
        FormWindow* later = openFromMainMenu("AniPushButton3", 5);
        QVERIFY(later);
        QVERIFY(entry(later, "mnuSpeak")->isChecked());
        QCOMPARE(speaker->prepared, 1); // speech is in use: it loads with the window
    }

    // A speaker that cannot speak: both entries disabled in every window, the reason in the
    // text of "Speak answers" and as the status tip of both, one line on standard error, and
    // the window goes on as before.
    void speechThatCannotWork_data() {
        QTest::addColumn<bool>("realLibrary");
        QTest::newRow("the speaker says so") << false;
        QTest::newRow("a library that is not there") << true;
    }

    void speechThatCannotWork() {
        QFETCH(bool, realLibrary);
        static int printed = 0;
        printed = 0;
        const QtMessageHandler previous =
            qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& m) {
                if (m.startsWith(QStringLiteral("mondo: speech is off: ")))
                    ++printed;
            });
        RecordingSpeaker* recording = nullptr;
        if (realLibrary)
            shell->setSpeaker(
                std::make_unique<Speech::EspeakSpeaker>(QStringLiteral("libmondo-no-such-speech.so.1")));
        else
            recording = recordSpeech();
        FormWindow* window = bringUp(Scene::Exercise1Run);
        QVERIFY(window);
        QAction* speak = entry(window, "mnuSpeak");
        QAction* again = entry(window, "mnuSayAgain");
        QVERIFY(speak->isEnabled() && again->isEnabled());
        toggleSpeech(window);
        if (recording) {
            QCOMPARE(recording->prepared, 1);
            recording->fail(QStringLiteral("no sound device was found"));
        }
        QTRY_VERIFY(!shell->speaker().isAvailable());
        const QString reason = shell->speaker().unavailableReason();
        QVERIFY(!reason.isEmpty() && !reason.contains(u'\n'));
        if (realLibrary)
            QVERIFY(reason.contains(QStringLiteral("libmondo-no-such-speech.so.1")));
        for (QAction* action : {speak, again}) {
            QVERIFY(!action->isEnabled());
            QCOMPARE(action->statusTip(), reason);
        }
        QCOMPARE(speak->text(), QStringLiteral("&Speak answers \u2014 ") + reason);
        QCOMPARE(again->text(), QStringLiteral("Say it &again"));
        // Answers go on as before; F5 and another window change nothing and print nothing.
        QVERIFY(!answerRight(window, 1).isEmpty());
        QTest::keyClick(window->focusWidget(), Qt::Key_F5);
        press(window, "Command8");
        FormWindow* d5 = shell->exerciseWindow(5);
        QTRY_VERIFY(d5->isOpen());
        QVERIFY(!entry(d5, "mnuSpeak")->isEnabled());
        QVERIFY(entry(d5, "mnuSpeak")->text().endsWith(reason));
        QCOMPARE(entry(d5, "mnuSayAgain")->statusTip(), reason);
        settle();
        qInstallMessageHandler(previous);
        QCOMPARE(printed, 1);
        if (recording)
            QCOMPARE(recording->said, QStringList());
    }

    // Whether speech can work is found out the first time the Options menu drops down, not
    // only when "Speak answers" is ticked: a speaker that cannot speak has its entries
    // disabled, with the reason, before the learner chooses one. Later drops load nothing
    // more, and with speech working the entries keep their texts.
    void availabilityIsFoundWhenTheMenuFirstOpens_data() {
        QTest::addColumn<bool>("works");
        QTest::newRow("speech cannot work") << false;
        QTest::newRow("speech works") << true;
    }

    void availabilityIsFoundWhenTheMenuFirstOpens() {
        QFETCH(bool, works);
        const QtMessageHandler previous =
            qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
        RecordingSpeaker* speaker = recordSpeech();
        FormWindow* window = bringUp(Scene::Exercise1Run);
        QVERIFY(window);
        QCOMPARE(speaker->prepared, 0);
        auto* menu = window->findChild<QMenu*>(QStringLiteral("mnuOptions"));
        QVERIFY(menu);
        emit menu->aboutToShow();
        QCOMPARE(speaker->prepared, 1);
        if (works)
            speaker->succeed();
        else
            speaker->fail(
                QStringLiteral("the sound library libpcaudio.so.0 cannot be loaded (install libpcaudio0)"));
        settle();
        qInstallMessageHandler(previous);
        QAction* speak = entry(window, "mnuSpeak");
        QCOMPARE(speak->isEnabled(), works);
        QCOMPARE(entry(window, "mnuSayAgain")->isEnabled(), works);
        QCOMPARE(speak->text(),
                 works ? QStringLiteral("&Speak answers")
                       : QStringLiteral("&Speak answers \u2014 the sound library libpcaudio.so.0 "
                                        "cannot be loaded (install libpcaudio0)"));
        QVERIFY(!speak->isChecked());
        emit menu->aboutToShow();
        QCOMPARE(speaker->prepared, 1);
    }
};

MONDO_TEST_MAIN(TestSpeech)
#include "test_speech.moc"
