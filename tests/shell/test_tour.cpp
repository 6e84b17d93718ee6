// A tour of the program through the real shell: from the main menu through every
// go-to button of every exercise window, and Exit back to the main menu from each.
// At every stop the window on screen, its caption, its go-to buttons, the labels the
// move set, the window the move left and the shared wrong-answer text are checked.

#include <controls/module1.h>
#include <shell/shell.h>
#include <support/testsupport.h>
#include <widgets/formwindow.h>
#include <windows/alap.h>
#include <windows/hatter.h>

#include <QAbstractButton>
#include <QLabel>
#include <QTest>

#include <map>
#include <memory>

using TestSupport::control;

namespace {

const QString Title = QStringLiteral("  Mondó! --- 10. lecke");
const QString MenuWrong = QStringLiteral("Sorry, it's wrong. Try again. Pay attention to the spelling too.");
const QString SignsWrong = QStringLiteral("It's wrong. Try again. Pay attention to the spelling too.");

const QString Exercise2Title = QStringLiteral("2. Answer the questions according to the signs.");
const QString Exercise3Title = QStringLiteral("3. Put in the missing word or suffix.");
// The exercise 1 window sets its own wording of the exercise 2 title.
const QString Exercise2TitleFromExercise1 = QStringLiteral("2. Answer the question according to the signs.");

// The window of each exercise code; 0 is the main menu.
QString windowOf(int exercise) {
    switch (exercise) {
    case 1:
        return QStringLiteral("m10d1");
    case 2:
    case 3:
        return QStringLiteral("m10d4");
    case 5:
        return QStringLiteral("d5");
    default:
        return QStringLiteral("alap");
    }
}

// The go-to buttons of each window by the exercise they go to, and its Exit button.
const std::map<QString, std::map<int, QString>>& goToButtons() {
    static const std::map<QString, std::map<int, QString>> buttons{
        {"alap", {{1, "AniButton1"}, {2, "AniPushButton1"}, {3, "AniButton4"}, {5, "AniPushButton3"}}},
        {"m10d1", {{1, "Command10"}, {2, "Command5"}, {3, "Command6"}, {5, "Command8"}}},
        {"m10d4", {{1, "Command5"}, {2, "Command6"}, {3, "Command7"}, {5, "Command11"}}},
        {"d5", {{1, "Command5"}, {2, "Command6"}, {3, "Command7"}, {5, "Command11"}}},
    };
    return buttons;
}

const QString ExitButton = QStringLiteral("Command3");

// The queued work of the last action, and the controls of closed windows deleted.
void settle() {
    TestSupport::settle();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class TestTour : public QObject {
    Q_OBJECT

    std::unique_ptr<Shell> shell;

    // Where the tour stands.
    QString here = QStringLiteral("alap");
    int exerciseOnScreen = 0;
    // The number in the caption of the exercises 2 and 3 window: the exercise it was
    // opened with; a switch in place keeps it.
    int signsCaption = 0;
    // The exercises 2 and 3 window has loaded since the main menu last did.
    bool signsLoadedSinceMenu = false;

    // Every window of the tour on screen: the main menu and the three exercise windows.
    static QStringList windowsOnScreen() {
        QStringList shown;
        for (const QString name : {"alap", "m10d1", "m10d4", "d5"}) {
            if (QWidget* window = TestSupport::window(name); window && window->isVisible())
                shown << name;
        }
        return shown;
    }

    // One hop: `button` is "&1", "&2", "&3", "&5" or "Exit" of the window on screen.
    void hop(const QString& button) {
        const QString from = here;
        FormWindow* source = qobject_cast<FormWindow*>(TestSupport::window(from));
        QVERIFY(source && source->isOpen());
        const QWidget* sourceClient = source->client();

        int target = 0;
        QString name = ExitButton;
        if (button != QLatin1String("Exit")) {
            target = button.mid(1).toInt();
            name = goToButtons().at(from).at(target);
        }
        auto* pressed = TestSupport::control<QAbstractButton>(source, name);
        QVERIFY2(pressed, qPrintable(from + "/" + name));
        QCOMPARE(pressed->text(), button == QLatin1String("Exit") ? QStringLiteral("&Exit") : button);
        QVERIFY2(pressed->isEnabled(), qPrintable(from + " " + button + " is disabled"));
        TestSupport::click(pressed);
        settle();

        const QString to = windowOf(target);
        const bool inPlace = from == to;
        here = to;
        exerciseOnScreen = target;
        if (to == QLatin1String("m10d4") && !inPlace) {
            signsCaption = target;
            signsLoadedSinceMenu = true;
        }
        if (to == QLatin1String("alap"))
            signsLoadedSinceMenu = false;

        // The window on screen, alone, over the background; the one left is closed,
        // or, for a switch in place, still the same opening.
        QCOMPARE(windowsOnScreen(), QStringList{to});
        QVERIFY(shell->hatter()->isVisible());
        auto* window = qobject_cast<FormWindow*>(TestSupport::window(to));
        QVERIFY(window && window->isOpen());
        if (inPlace) {
            QCOMPARE(window->client(), sourceClient);
        } else {
            QVERIFY(!source->isOpen());
            QVERIFY(!source->isVisible());
        }

        QCOMPARE(shell->session().MsgWrong, signsLoadedSinceMenu ? SignsWrong : MenuWrong);
        QCOMPARE(shell->session().MsgTitle, Title);
        if (to == QLatin1String("alap")) {
            QCOMPARE(window->windowTitle(), Title);
            return;
        }

        QCOMPARE(shell->session().ExerciseNo, target);
        const int captionNumber = to == QLatin1String("m10d4") ? signsCaption : target;
        QCOMPARE(window->windowTitle(), Title + QStringLiteral(": %1.").arg(captionNumber));

        // The go-to button of the exercise on screen is the disabled one.
        for (const auto& [exercise, goTo] : goToButtons().at(to)) {
            auto* goToButton = TestSupport::control<QAbstractButton>(window, goTo);
            QVERIFY2(goToButton, qPrintable(to + "/" + goTo));
            QCOMPARE(goToButton->text(), QStringLiteral("&%1").arg(exercise));
            QVERIFY2(goToButton->isEnabled() == (exercise != target),
                     qPrintable(QStringLiteral("%1 \"&%2\" is %3 with exercise %4 on screen")
                                    .arg(to)
                                    .arg(exercise)
                                    .arg(goToButton->isEnabled() ? "enabled" : "disabled")
                                    .arg(target)));
        }

        if (to == QLatin1String("m10d1")) {
            QCOMPARE(control<QLabel>(window, "Label7")->text(), QString("1."));
            auto* suffix = control<QLabel>(window, "Label3");
            QVERIFY(suffix->isVisible());
            QCOMPARE(suffix->text(), QString("-hat/-het"));
        } else if (to == QLatin1String("m10d4")) {
            const QString expected = target == 3 ? Exercise3Title
                                     : from == QLatin1String("m10d1") && !inPlace
                                         ? Exercise2TitleFromExercise1
                                         : Exercise2Title;
            QCOMPARE(control<QLabel>(window, "Label2")->text(), expected);
            QVERIFY(control<QLabel>(window, "Label3")->isVisible());
        } else {
            QCOMPARE(control<QLabel>(window, "Label2")->text(),
                     QString("5. Put in the missing words and suffexes."));
        }
    }

private slots:
    void init() {
        TestSupport::resetBeeps();
        shell = std::make_unique<Shell>();
        shell->alap()->open();
        settle();
        here = QStringLiteral("alap");
        exerciseOnScreen = 0;
        signsCaption = 0;
        signsLoadedSinceMenu = false;
        QCOMPARE(windowsOnScreen(), QStringList{"alap"});
        QCOMPARE(shell->session().MsgWrong, MenuWrong);
    }

    void cleanup() {
        shell.reset();
        settle();
    }

    void tour_data() {
        QTest::addColumn<QString>("route");
        // Each main menu button, and Exit from where it leads.
        QTest::newRow("main menu &1, Exit") << "&1 Exit";
        QTest::newRow("main menu &2, Exit") << "&2 Exit";
        QTest::newRow("main menu &3, Exit") << "&3 Exit";
        QTest::newRow("main menu &5, Exit") << "&5 Exit";
        // The go-to buttons of exercise 1.
        QTest::newRow("exercise 1 &2") << "&1 &2 Exit";
        QTest::newRow("exercise 1 &3") << "&1 &3 Exit";
        QTest::newRow("exercise 1 &5") << "&1 &5 Exit";
        // The go-to buttons of exercises 2 and 3: two moves, two switches in place.
        QTest::newRow("exercise 2 &1") << "&2 &1 Exit";
        QTest::newRow("exercise 2 &5") << "&2 &5 Exit";
        QTest::newRow("exercise 3 &1") << "&3 &1 Exit";
        QTest::newRow("exercise 3 &5") << "&3 &5 Exit";
        QTest::newRow("exercise 2 switched to 3 and back in place") << "&2 &3 &2 &3 Exit";
        QTest::newRow("exercise 3 switched to 2, then &1") << "&3 &2 &1 Exit";
        QTest::newRow("exercise 2 switched to 3, then &5") << "&2 &3 &5 Exit";
        QTest::newRow("switched in place after coming from exercise 1") << "&1 &2 &3 &2 Exit";
        // The go-to buttons of exercise 5.
        QTest::newRow("exercise 5 &1") << "&5 &1 Exit";
        QTest::newRow("exercise 5 &2") << "&5 &2 Exit";
        QTest::newRow("exercise 5 &3") << "&5 &3 Exit";
        // The wrong-answer text of exercises 2 and 3 holds until the main menu loads.
        QTest::newRow("exercise 2, back to the menu, then exercise 1") << "&2 Exit &1 Exit";
        QTest::newRow("exercise 3, back to the menu, then exercise 5") << "&3 Exit &5 Exit";
        // Every window reached from every other, with the windows rebuilt again and again.
        QTest::newRow("grand tour") << "&1 &2 &3 &5 &1 &3 &2 &5 &2 &1 &5 &3 &1 &5 &3 &1 Exit &5 &2 &1 &3 &5 "
                                       "&1 &5 Exit";
    }

    void tour() {
        QFETCH(QString, route);
        const QStringList hops = route.split(u' ', Qt::SkipEmptyParts);
        for (int i = 0; i < hops.size(); ++i) {
            hop(hops.at(i));
            if (QTest::currentTestFailed()) {
                qWarning("at hop %d, %s", i + 1, qPrintable(hops.at(i)));
                return;
            }
        }
        QCOMPARE(here, QString("alap"));
    }
};

MONDO_TEST_MAIN(TestTour)
#include "test_tour.moc"
