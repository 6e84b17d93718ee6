// The window of exercises 2 and 3, driven as a learner drives it: opened from the main
// menu, answers typed through the keyboard map, Enter for Next, every box closed with OK.

#include <controls/module1.h>
#include <controls/picture.h>
#include <controls/textbox.h>
#include <drill/keyboard.h>
#include <exercises/signs/m10d4.h>
#include <shell/shell.h>
#include <support/shelldriver.h>
#include <support/signscontent.h>
#include <support/testsupport.h>
#include <widgets/formwindow.h>
#include <widgets/navigator.h>
#include <windows/alap.h>

#include <QAction>
#include <QDir>
#include <QHash>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QSet>
#include <QTest>

#include <memory>

using TestSupport::control;

namespace {

using TestSupport::Question;
using TestSupport::questions;
using TestSupport::Sentence;
using TestSupport::sentences;

const QString Title = QStringLiteral("  Mondó! --- 10. lecke");
const QString Wrong = QStringLiteral("It's wrong. Try again. Pay attention to the spelling too.");
const QString Capital = QStringLiteral("Attention to capital letters!");
const QString FullStopWarning = QStringLiteral("Don't forget to use a full stop at the end of the sentence.");
// The end of an exercise-2 run, and the end of an exercise-3 run (no space before the
// quotation mark).
const QString Accomplished = QStringLiteral(
    "The exercise has been accomplished. If you want to restart it, click the \"Restart\" button.");
const QString AccomplishedVege = QStringLiteral(
    "The exercise has been accomplished. If you want to restart it, click the\"Restart\" button.");

int questionSlot(const QString& text) {
    for (int slot = 0; slot < 21; ++slot) {
        if (text == QString::fromUtf8(questions[slot].text))
            return slot;
    }
    return -1;
}

int sentenceSlot(const QString& opening, const QString& ending) {
    for (int slot = 0; slot < 33; ++slot) {
        if (opening == QString::fromUtf8(sentences[slot].opening) &&
            ending == QStringLiteral(" ") + QString::fromUtf8(sentences[slot].ending))
            return slot;
    }
    return -1;
}

// A random source that gives the numbers of `script` first, then those of a seeded
// generator.
void scriptRandom(Drill::Random& random, QList<double> script, quint32 seed = 1) {
    auto generator = std::make_shared<QRandomGenerator>(seed);
    auto rest = std::make_shared<QList<double>>(std::move(script));
    random.replace(
        [generator, rest] { return rest->isEmpty() ? generator->generateDouble() : rest->takeFirst(); });
}

// The number that draws `slot` when the slots 0..open-1 are all open.
double drawing(int slot, int open) {
    return (slot + 0.5) / open;
}

// Records the moves a window asks for instead of carrying them out.
class RecordingNavigator : public Navigator {
public:
    struct Move {
        int exerciseNo;
        QWidget* source;
    };
    QList<Move> moves;
    QList<QWidget*> exits;

    void moveTo(int exerciseNo, QWidget* source) override { moves.append({exerciseNo, source->window()}); }
    void backToMainMenu(QWidget* source) override { exits << source->window(); }
    void openProgress(QWidget*) override {}
};

} // namespace

class TestSignsWindow : public QObject, TestSupport::ProgramFixture {
    Q_OBJECT

private:
    QWidget* w = nullptr;

    template <typename T = QWidget> T* find(const char* name) const {
        T* found = control<T>(w, QString::fromLatin1(name));
        if (!found)
            qFatal("no control %s", name);
        return found;
    }
    TextBox* text(int n) const {
        return find<TextBox>(QByteArray("Text" + QByteArray::number(n)).constData());
    }
    QPushButton* button(const char* name) const { return find<QPushButton>(name); }
    QLabel* label(int n) const {
        return find<QLabel>(QByteArray("Label" + QByteArray::number(n)).constData());
    }
    Picture* image(int n) const {
        return find<Picture>(QByteArray("Image1(" + QByteArray::number(n) + ")").constData());
    }

    // Opens the window through the main menu's button of the exercise.
    void openFromMenu(int exercise) {
        QWidget* alap = shell->alap();
        QVERIFY(alap->isVisible());
        TestSupport::click(control<QWidget>(alap, exercise == 2 ? "AniPushButton1" : "AniButton4"));
        w = TestSupport::window("m10d4");
        QVERIFY(w && w->isVisible());
        settle();
    }

    void settle() {
        TestSupport::reactivate(w);
        QCoreApplication::processEvents();
    }

    void clickButton(const char* name) {
        TestSupport::click(button(name));
        settle();
    }

    // A click into the answer box, as a learner does after using another button.
    void clickIntoAnswerBox() {
        TestSupport::click(text(1));
        settle();
    }
    // Types at the caret of the answer box, through the keyboard map. The window must
    // have put the focus there.
    void type(const QString& answer) {
        settle();
        if (QApplication::focusWidget() != text(1))
            QFAIL(qPrintable(QString("the focus is on %1, not in the answer box")
                                 .arg(QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                                                  : QString("nothing"))));
        TestSupport::typeKeys(text(1), TestSupport::keysFor(answer));
    }
    // Replaces what the answer box holds.
    void retype(const QString& answer) {
        settle();
        QTest::keyClick(text(1), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(text(1), Qt::Key_Backspace);
        type(answer);
    }
    void enter() {
        TestSupport::pressEnter(text(1));
        settle();
    }

    QList<int> visiblePictures() const {
        QList<int> shown;
        for (int n = 0; n < 8; ++n) {
            if (image(n)->isVisible())
                shown << n;
        }
        return shown;
    }

    QStringList transcript() const {
        QStringList lines = text(4)->text().split(u'\n');
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        return lines;
    }

    // The exercise-2 slot on screen, read from the question.
    int questionOnScreen() const { return questionSlot(label(3)->text()); }
    // The exercise-3 slot on screen, read from the sentence around the gap.
    int sentenceOnScreen() const { return sentenceSlot(text(2)->text(), text(3)->text()); }

    // The sign shown beside the person in Plus mode of exercise 2: 6 allowed,
    // 7 forbidden (the person pictures come first in index order).
    int signOnScreen() const { return visiblePictures().value(1, -1); }
    // What a learner sees with the question of `slot`: its person, and the sign if any.
    QList<int> picturesFor(int slot, int sign = -1) const {
        return sign < 0 ? QList<int>{questions[slot].person} : QList<int>{questions[slot].person, sign};
    }

    void saveView(const QString& name) {
        const QString dir = qEnvironmentVariable("MONDO_SCREENSHOTS");
        if (!dir.isEmpty())
            w->grab().save(QDir(dir).filePath(QStringLiteral("m10d4-%1.png").arg(name)));
    }

private slots:
    void init() {
        startProgram();
        shell->alap()->open();
        w = nullptr;
    }

    void cleanup() { stopProgram(); }

    void opensFromMainMenu_data() {
        QTest::addColumn<int>("exercise");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("disabled");
        QTest::newRow("exercise 2") << 2 << Title + ": 2."
                                    << "2. Answer the questions according to the signs."
                                    << "Command6";
        QTest::newRow("exercise 3") << 3 << Title + ": 3."
                                    << "3. Put in the missing word or suffix."
                                    << "Command7";
    }

    void opensFromMainMenu() {
        QFETCH(int, exercise);
        QFETCH(QString, caption);
        QFETCH(QString, title);
        QFETCH(QString, disabled);
        openFromMenu(exercise);
        QVERIFY(!shell->alap()->isVisible());
        QCOMPARE(session().ExerciseNo, exercise);
        QCOMPARE(w->windowTitle(), caption);
        QCOMPARE(label(2)->text(), title);
        for (const char* name : {"Command5", "Command6", "Command7", "Command11"})
            QCOMPARE(button(name)->isEnabled(), disabled != QLatin1String(name));
        QCOMPARE(session().MsgWrong, Wrong);
        // Opens on top, with its On-Top entry ticked.
        QVERIFY(find<QAction>("mnuOntop")->isChecked());
        QVERIFY(w->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QCOMPARE(QApplication::focusWidget(), button("Command1"));
        // The controls as the layout has them.
        QCOMPARE(button("Command1")->text(), QString("&Start"));
        QVERIFY(button("Command2")->isEnabled() && button("Command2")->isDefault());
        QVERIFY(label(3)->isVisible() && label(3)->text().isEmpty());
        QVERIFY(label(1)->isVisible() && button("Plus")->isVisible());
        QVERIFY(!label(5)->isVisible());
        QCOMPARE(label(5)->text(), Drill::KeyLegend);
        QVERIFY(visiblePictures().isEmpty());
        for (int n : {1, 2, 3, 4})
            QVERIFY(text(n)->text().isEmpty());
        for (const char* hidden : {"Command10", "Command12", "Command13", "Command14"})
            QVERIFY(!button(hidden)->isVisible());
    }

    void layoutAndFocusOrder() {
        openFromMenu(2);
        QCOMPARE(find("client")->size(), QSize(615, 392));
        const QList<std::pair<const char*, QRect>> places{
            {"Command1", {0, 0, 81, 33}},      {"Command11", {576, 0, 41, 33}},
            {"Text4", {16, 64, 585, 145}},     {"Command8", {240, 0, 81, 33}},
            {"Command9", {8, 360, 57, 33}},    {"Plus", {544, 328, 65, 33}},
            {"Text3", {432, 264, 177, 27}},    {"Command7", {536, 0, 41, 33}},
            {"Command6", {496, 0, 41, 33}},    {"Command5", {456, 0, 41, 33}},
            {"Command4", {80, 0, 81, 33}},     {"Command3", {160, 0, 81, 33}},
            {"Command2", {272, 296, 81, 33}},  {"Text2", {0, 264, 169, 27}},
            {"Text1", {168, 264, 265, 27}},    {"Image1(7)", {56, 216, 42, 43}},
            {"Image1(6)", {56, 216, 42, 43}},  {"Image1(0)", {112, 216, 42, 43}},
            {"Image1(5)", {112, 216, 42, 43}}, {"Label3", {232, 232, 249, 25}},
            {"Label5", {64, 368, 545, 25}},    {"Label1", {208, 328, 337, 41}},
            {"Label4", {328, 8, 129, 25}},     {"Label2", {16, 40, 441, 25}},
        };
        for (const auto& [name, place] : places)
            QCOMPARE(find(name)->geometry(), place);
        QCOMPARE(find("client")->palette().color(QPalette::Window), QColor(0x00, 0x80, 0x80));
        QCOMPARE(text(4)->palette().color(QPalette::Base), QColor(0xC0, 0xFF, 0xC0));
        QCOMPARE(label(1)->palette().color(QPalette::Window), QColor(0x00, 0x00, 0x40));
        QCOMPARE(label(1)->palette().color(QPalette::WindowText), QColor(0xFF, 0xFF, 0xC0));
        QVERIFY(text(3)->isReadOnly());

        // Tab walks the controls that take the focus in the window's order; the three boxes
        // that are empty in a fresh window (the two parts of the sentence, the transcript)
        // stand in that order but are passed over while empty.
        const QStringList order{"Command1", "Text2",    "Text1",    "Command2", "Command3",
                                "Command4", "Command5", "Command6", "Command7", "Text3",
                                "Plus",     "Command9", "Command8", "Text4",    "Command11"};
        QStringList walked;
        QWidget* widget = button("Command1");
        do {
            if ((widget->focusPolicy() & Qt::TabFocus || qobject_cast<TextBox*>(widget)) &&
                widget->isVisibleTo(w) && !widget->objectName().isEmpty())
                walked << widget->objectName();
            widget = widget->nextInFocusChain();
        } while (widget != button("Command1"));
        QCOMPARE(walked, order);
        for (const int box : {2, 3, 4})
            QCOMPARE(text(box)->focusPolicy(), Qt::NoFocus);
        QVERIFY(text(1)->focusPolicy() & Qt::TabFocus);
        saveView("fresh");
    }

    void standardRunExercise2() {
        openFromMenu(2);
        session().random.seed(7);
        clickButton("Command1");
        QVERIFY(!button("Command1")->isEnabled());
        QCOMPARE(QApplication::focusWidget(), text(1));

        QList<int> seen;
        QStringList answers;
        for (int item = 0; item < 7; ++item) {
            const int slot = questionOnScreen();
            QVERIFY2(slot >= 0 && slot <= 6, qPrintable(label(3)->text()));
            QVERIFY(!seen.contains(slot));
            seen << slot;
            QCOMPARE(visiblePictures(), picturesFor(slot));
            QCOMPARE(text(1)->text(), QString(" "));
            const QString key = QString::fromUtf8(questions[slot].allowed);
            if (item == 0) {
                saveView("exercise2");
                // Refusing is wrong in a standard run: beep, warning, the answer stays.
                type(QString::fromUtf8(questions[slot].forbidden));
                enter();
                QCOMPARE(boxes->texts(), QStringList{Wrong});
                QCOMPARE(boxes->shown.at(0).icon, QMessageBox::Warning);
                QCOMPARE(boxes->shown.at(0).title, Title);
                QCOMPARE(TestSupport::beeps(), 1);
                QCOMPARE(text(1)->text().trimmed(), QString::fromUtf8(questions[slot].forbidden));
                QCOMPARE(questionOnScreen(), slot);
                boxes->clear();
                // Lower case, two blanks in front, no full stop: both warnings, accepted.
                retype(QStringLiteral("  ") + key.left(key.size() - 1).toLower());
                enter();
                QCOMPARE(boxes->texts(), (QStringList{Capital, FullStopWarning}));
                QCOMPARE(TestSupport::beeps(), 2);
                boxes->clear();
            } else {
                type(key);
                enter();
                if (item < 6)
                    QCOMPARE(boxes->texts(), QStringList());
            }
            answers << key;
            QCOMPARE(transcript(), answers);
        }
        // The run ends inside the draw: no beep, the message with a space before the
        // quotation mark, Next disabled but still the default button.
        QCOMPARE(boxes->texts(), QStringList{Accomplished});
        QCOMPARE(boxes->shown.at(0).icon, QMessageBox::Critical);
        QCOMPARE(boxes->shown.at(0).title, Title);
        QCOMPARE(TestSupport::beeps(), 2);
        QVERIFY(!button("Command2")->isEnabled());
        QVERIFY(button("Command2")->isDefault());
        QVERIFY(button("Command1")->isEnabled());
        QCOMPARE(button("Command1")->text(), QString("&Restart"));
        QCOMPARE(QApplication::focusWidget(), button("Command1"));
        QVERIFY(label(3)->text().isEmpty());
        // The boxes are left as they are; the person of the last question stays shown.
        QCOMPARE(text(1)->text(), answers.last());
        QCOMPARE(visiblePictures(), QList<int>{questions[seen.last()].person});

        // Enter now does nothing: Next is disabled.
        TestSupport::pressEnter(text(1));
        QCOMPARE(boxes->shown.size(), 1);

        // Restart: the same seven questions again, the transcript keeps growing.
        boxes->clear();
        clickButton("Command1");
        QVERIFY(button("Command2")->isEnabled());
        QList<int> again;
        for (int item = 0; item < 7; ++item) {
            const int slot = questionOnScreen();
            QVERIFY(slot >= 0 && slot <= 6 && !again.contains(slot));
            again << slot;
            type(QString::fromUtf8(questions[slot].allowed));
            enter();
        }
        QCOMPARE(boxes->texts(), QStringList{Accomplished});
        QCOMPARE(transcript().size(), 14);
    }

    void standardRunExercise3() {
        openFromMenu(3);
        session().random.seed(11);
        clickButton("Command1");
        QList<int> seen;
        QStringList lines;
        bool wrongTried = false;
        bool capitalTried = false;
        bool solutionTried = false;
        int expectedBeeps = 0;
        for (int item = 0; item < 14; ++item) {
            const int slot = sentenceOnScreen();
            QVERIFY2(slot >= 0 && slot <= 13, qPrintable(text(2)->text() + "|" + text(3)->text()));
            QVERIFY(!seen.contains(slot));
            seen << slot;
            const Sentence& sentence = sentences[slot];
            const QString stem = QString::fromUtf8(sentence.stem);
            const QString key = QString::fromUtf8(sentence.key);
            // The gap holds a blank and the stem, the caret after it; the hint repeats
            // the stem.
            QCOMPARE(text(1)->text(), QStringLiteral(" ") + stem);
            QCOMPARE(text(1)->textCursor().position(), stem.size() + 1);
            QCOMPARE(label(3)->text(), stem.isEmpty() ? QString() : QStringLiteral("  ") + stem + "...");
            QVERIFY(visiblePictures().isEmpty());

            if (!solutionTried) {
                saveView("exercise3");
                solutionTried = true;
                clickButton("Command8");
                QCOMPARE(boxes->texts(), QStringList{"The correct solution is: " + key});
                QCOMPARE(boxes->shown.at(0).icon, QMessageBox::Information);
                QCOMPARE(QApplication::focusWidget(), text(1));
                boxes->clear();
            }
            if (!stem.isEmpty() && !wrongTried) {
                // The gap does not open the sentence: a capital is not corrected, it is
                // wrong.
                wrongTried = true;
                retype(key.left(1).toUpper() + key.mid(1));
                enter();
                QCOMPARE(boxes->texts(), QStringList{Wrong});
                QCOMPARE(TestSupport::beeps(), ++expectedBeeps);
                boxes->clear();
                retype(QStringLiteral("  ") + key + QStringLiteral("  "));
            } else if (stem.isEmpty() && !capitalTried) {
                // The gap opens the sentence: the small letter is raised with a warning.
                capitalTried = true;
                type(key.toLower());
                enter();
                QCOMPARE(boxes->texts(), QStringList{Capital});
                QCOMPARE(TestSupport::beeps(), ++expectedBeeps);
                boxes->clear();
                lines << QString::fromUtf8(sentence.line);
                QCOMPARE(transcript(), lines);
                continue;
            } else {
                type(key.mid(stem.size()));
            }
            enter();
            lines << QString::fromUtf8(sentence.line);
            QCOMPARE(transcript(), lines);
            if (item < 13)
                QCOMPARE(boxes->texts(), QStringList());
        }
        QVERIFY(wrongTried && capitalTried);
        saveView("exercise3-end");
        // The run ends in vege: a beep, the message without a space before the
        // quotation mark, Next disabled and no longer the default, the sentence gone.
        QCOMPARE(boxes->texts(), QStringList{AccomplishedVege});
        QCOMPARE(boxes->shown.at(0).icon, QMessageBox::Critical);
        QCOMPARE(TestSupport::beeps(), expectedBeeps + 1);
        QVERIFY(!button("Command2")->isEnabled());
        QVERIFY(!button("Command2")->isDefault());
        QCOMPARE(button("Command1")->text(), QString("&Restart"));
        QCOMPARE(QApplication::focusWidget(), button("Command1"));
        for (int n : {1, 2, 3})
            QVERIFY(text(n)->text().isEmpty());
        QVERIFY(label(3)->text().isEmpty());

        // Restart: the same fourteen sentences again, Next the default button again.
        boxes->clear();
        clickButton("Command1");
        QVERIFY(button("Command2")->isEnabled() && button("Command2")->isDefault());
        QList<int> again;
        for (int item = 0; item < 14; ++item) {
            const int slot = sentenceOnScreen();
            QVERIFY(slot >= 0 && slot <= 13 && !again.contains(slot));
            again << slot;
            type(QString::fromUtf8(sentences[slot].key).mid(QString::fromUtf8(sentences[slot].stem).size()));
            enter();
        }
        QCOMPARE(boxes->texts(), QStringList{AccomplishedVege});
        QCOMPARE(transcript().size(), 28);
    }

    void plusRunExercise2() {
        openFromMenu(2);
        clickButton("Plus");
        QVERIFY(!button("Plus")->isVisible());
        QVERIFY(!label(1)->isVisible());
        QVERIFY(button("Command1")->isEnabled());
        QCOMPARE(button("Command1")->text(), QString("&Start"));
        session().random.seed(2024);
        clickButton("Command1");

        QList<int> seen;
        QStringList answers;
        QSet<int> signsTried;
        int forbidden = 0;
        for (int item = 0; item < 21; ++item) {
            const int slot = questionOnScreen();
            QVERIFY2(slot >= 0 && slot <= 20, qPrintable(label(3)->text()));
            QVERIFY(!seen.contains(slot));
            seen << slot;
            const int sign = signOnScreen();
            QVERIFY(sign == 6 || sign == 7);
            QCOMPARE(visiblePictures(), picturesFor(slot, sign));
            const QString allowed = QString::fromUtf8(questions[slot].allowed);
            const QString refused = QString::fromUtf8(questions[slot].forbidden);
            const QString key = sign == 6 ? allowed : refused;
            forbidden += sign == 7;
            if (!signsTried.contains(sign)) {
                signsTried << sign;
                if (sign == 7)
                    saveView("exercise2-plus");
                // The sign decides: the other answer is wrong, and Solution names the
                // answer the sign asks for.
                clickButton("Command8");
                QCOMPARE(boxes->texts(), QStringList{"The correct solution is: " + key});
                boxes->clear();
                type(sign == 6 ? refused : allowed);
                enter();
                QCOMPARE(boxes->texts(), QStringList{Wrong});
                boxes->clear();
                retype(key);
            } else {
                type(key);
            }
            enter();
            answers << key;
            QCOMPARE(transcript(), answers);
        }
        QVERIFY2(forbidden >= 3 && forbidden <= 18, qPrintable(QString::number(forbidden)));
        QCOMPARE(boxes->texts(), QStringList{Accomplished});
        QCOMPARE(TestSupport::beeps(), 2);
        // After the end the question is gone while a person and a fresh sign stay.
        QVERIFY(label(3)->text().isEmpty());
        const QList<int> shown = visiblePictures();
        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown.at(0), questions[seen.last()].person);
        QVERIFY(shown.at(1) == 6 || shown.at(1) == 7);
        QVERIFY(!button("Command2")->isEnabled());
        QCOMPARE(button("Command1")->text(), QString("&Restart"));
        // Plus mode stays for the Restart; the Plus button stays hidden.
        boxes->clear();
        clickButton("Command1");
        QVERIFY(signOnScreen() == 6 || signOnScreen() == 7);
        QCOMPARE(visiblePictures(), picturesFor(questionOnScreen(), signOnScreen()));
        QVERIFY(!button("Plus")->isVisible());
    }

    void questionDrawnBeforeItsSign() {
        // Each draw of a Plus run of exercise 2 takes the question first, then its sign.
        openFromMenu(2);
        clickButton("Plus");
        scriptRandom(session().random, {drawing(5, 21), 0.75, drawing(5, 20), 0.25});
        clickButton("Command1");
        QCOMPARE(questionOnScreen(), 5);
        QCOMPARE(visiblePictures(), picturesFor(5, 7));
        type(QStringLiteral("Nem pihenhetnek."));
        enter();
        QCOMPARE(boxes->texts(), QStringList());
        // Slot 5 is retired: the sixth open question is slot 6.
        QCOMPARE(questionOnScreen(), 6);
        QCOMPARE(visiblePictures(), picturesFor(6, 6));
    }

    void plusRunExercise3() {
        openFromMenu(3);
        clickIntoAnswerBox();
        type(QStringLiteral("left over"));
        clickButton("Plus");
        QVERIFY(text(1)->text().isEmpty());
        session().random.seed(5);
        clickButton("Command1");
        QList<int> seen;
        QStringList lines;
        for (int item = 0; item < 33; ++item) {
            const int slot = sentenceOnScreen();
            QVERIFY2(slot >= 0 && !seen.contains(slot), qPrintable(text(2)->text() + "|" + text(3)->text()));
            seen << slot;
            const QString stem = QString::fromUtf8(sentences[slot].stem);
            QCOMPARE(text(1)->text(), QStringLiteral(" ") + stem);
            // The hint: the stem after two blanks and before three dots, none for a pronoun.
            QCOMPARE(label(3)->text(), stem.isEmpty() ? QString() : QStringLiteral("  ") + stem + "...");
            type(QString::fromUtf8(sentences[slot].key).mid(stem.size()));
            enter();
            lines << QString::fromUtf8(sentences[slot].line);
        }
        QCOMPARE(transcript(), lines);
        QCOMPARE(boxes->texts(), QStringList{AccomplishedVege});
        QCOMPARE(TestSupport::beeps(), 1);
        // Start in Plus mode empties the transcript.
        clickButton("Command1");
        QVERIFY(text(4)->text().isEmpty());
        QVERIFY(!button("Plus")->isVisible());
    }

    void nekiOrOnnek_data() {
        QTest::addColumn<bool>("plus");
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QString>("line"); // empty: wrong answer
        QTest::newRow("slot 10: Neki")
            << false << 10 << "Neki" << QStringList() << " Neki is van délelőtt órája.";
        QTest::newRow("slot 10: Önnek")
            << false << 10 << "Önnek" << QStringList() << " Önnek is van délelőtt órája.";
        QTest::newRow("slot 10: neki raised")
            << false << 10 << "neki" << QStringList{Capital} << " Neki is van délelőtt órája.";
        QTest::newRow("slot 10: önnek raised")
            << false << 10 << "önnek" << QStringList{Capital} << " Önnek is van délelőtt órája.";
        QTest::newRow("slot 10: Nekem is wrong") << false << 10 << "Nekem" << QStringList{Wrong} << "";
        QTest::newRow("slot 16: Neki") << true << 16 << "Neki" << QStringList() << " Neki nincs telefonja?";
        QTest::newRow("slot 16: Önnek")
            << true << 16 << "Önnek" << QStringList() << " Önnek nincs telefonja?";
        QTest::newRow("slot 16: neki raised")
            << true << 16 << "neki" << QStringList{Capital} << " Neki nincs telefonja?";
        QTest::newRow("slot 16: Ön is wrong") << true << 16 << "Ön" << QStringList{Wrong} << "";
        QTest::newRow("slot 7: only Neked") << false << 7 << "Önnek" << QStringList{Wrong} << "";
    }

    void nekiOrOnnek() {
        QFETCH(bool, plus);
        QFETCH(int, slot);
        QFETCH(QString, typed);
        QFETCH(QStringList, shown);
        QFETCH(QString, line);
        openFromMenu(3);
        if (plus)
            clickButton("Plus");
        scriptRandom(session().random, {drawing(slot, plus ? 33 : 14)});
        clickButton("Command1");
        QCOMPARE(sentenceOnScreen(), slot);
        QCOMPARE(text(1)->text(), QString(" "));
        QVERIFY(label(3)->text().isEmpty());
        clickButton("Command8");
        QCOMPARE(boxes->texts().value(0),
                 QStringLiteral("The correct solution is: ") + QString::fromUtf8(sentences[slot].key));
        boxes->clear();
        type(typed);
        enter();
        QCOMPARE(boxes->texts(), shown);
        QCOMPARE(TestSupport::beeps(), shown.size());
        QCOMPARE(transcript(), line.isEmpty() ? QStringList() : QStringList{line});
        if (line.isEmpty())
            QCOMPARE(sentenceOnScreen(), slot);
        else
            QVERIFY(sentenceOnScreen() != slot);
    }

    void exercise2AnswerCheck_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("paste"); // put into the box as pasted text, not through the keys
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QString>("cleaned"); // what the box holds after Next
        QTest::newRow("right") << "Elmehetsz." << false << QStringList() << "";
        QTest::newRow("no capital, no full stop")
            << "elmehetsz" << false << QStringList{Capital, FullStopWarning} << "";
        QTest::newRow("blank before the full stop") << "Elmehetsz ." << false << QStringList() << "";
        // The blanks shrink to one before the full-stop rule takes the last one away.
        QTest::newRow("two blanks before the full stop") << "Elmehetsz  ." << false << QStringList() << "";
        QTest::newRow("blanks around") << "    Elmehetsz.    " << false << QStringList() << "";
        QTest::newRow("in capitals is wrong") << "ELMEHETSZ." << false << QStringList{Wrong} << "ELMEHETSZ.";
        QTest::newRow("refusing in a standard run is wrong")
            << "nem mehetsz  el" << false << QStringList{Capital, FullStopWarning, Wrong}
            << "Nem mehetsz el.";
        QTest::newRow("a question mark is kept and wrong")
            << "Elmehetsz?" << false << QStringList{Wrong} << "Elmehetsz?";
        QTest::newRow("a tab is an ordinary character")
            << "Elmehetsz.\t" << true << QStringList{FullStopWarning, Wrong} << "Elmehetsz.\t.";
        QTest::newRow("empty answer") << "" << false << QStringList{FullStopWarning, Wrong} << ".";
        QTest::newRow("a million blanks")
            << QString(1000000, u' ') << true << QStringList{FullStopWarning, Wrong} << ".";
    }

    void exercise2AnswerCheck() {
        QFETCH(QString, typed);
        QFETCH(bool, paste);
        QFETCH(QStringList, shown);
        QFETCH(QString, cleaned);
        openFromMenu(2);
        scriptRandom(session().random, {0.0});
        clickButton("Command1");
        QCOMPARE(questionOnScreen(), 0);
        if (paste)
            text(1)->setText(typed);
        else
            type(typed);
        enter();
        QCOMPARE(boxes->texts(), shown);
        const bool right = cleaned.isEmpty();
        QCOMPARE(transcript(), right ? QStringList{"Elmehetsz."} : QStringList());
        if (!right) {
            QCOMPARE(text(1)->text(), cleaned);
            QCOMPARE(questionOnScreen(), 0);
            QCOMPARE(text(1)->textCursor().position(), cleaned.size());
        }
    }

    // The focus leaves the answer box during the step, for the clean-up's boxes, and comes
    // back into it once they have closed: the box, arriving with the focus, says the next
    // item, so the announcement says only the answer and the count.
    void focusLeavingDuringTheStep() {
        openFromMenu(2);
        scriptRandom(session().random, {0.0, 0.0});
        clickButton("Command1");
        clickIntoAnswerBox();
        QVERIFY(text(1)->hasFocus());
        bool left = false;
        const QMetaObject::Connection watch =
            connect(qApp, &QApplication::focusChanged, this,
                    [this, &left](QWidget* old, QWidget*) { left = left || old == text(1); });
        type(QStringLiteral("elmehetsz"));
        enter();
        disconnect(watch);
        QCOMPARE(boxes->texts(), (QStringList{Capital, FullStopWarning}));
        QCOMPARE(transcript(), QStringList{"Elmehetsz."});
        QVERIFY(left);
        QTRY_VERIFY(text(1)->hasFocus());
        QTRY_VERIFY(!static_cast<FormWindow*>(w)->lastAnnouncement().isEmpty());
        const QString said = static_cast<FormWindow*>(w)->lastAnnouncement();
        QVERIFY2(said.startsWith(QStringLiteral("Accepted: Elmehetsz.")), qPrintable(said));
        QVERIFY2(!said.contains(QStringLiteral(" Next: ")) &&
                     !said.contains(text(1)->accessibleDescription()),
                 qPrintable(said));
    }

    // "Explain mistakes", below On Top, off at the first start. While it is on, a wrong
    // answer's warning has the reason below its text where a rule gives one; the clean-up
    // warnings before it never have one.
    void explainMistakes_data() {
        QTest::addColumn<int>("exercise");
        QTest::addColumn<bool>("on");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QString>("line"); // below the wrong-answer warning
        QTest::addColumn<int>("beeps");
        const QString accentTooMany = "Check the accents: e, not é.";
        QTest::newRow("exercise 2, off") << 2 << false << "Elmehétsz." << QStringList{Wrong} << "" << 1;
        QTest::newRow("exercise 2, on: an accent too many")
            << 2 << true << "Elmehétsz." << QStringList{Wrong} << accentTooMany << 1;
        QTest::newRow("exercise 2, on: after the clean-up warnings")
            << 2 << true << "elmehétsz" << QStringList{Capital, FullStopWarning, Wrong} << accentTooMany << 2;
        QTest::newRow("exercise 2, on: no rule applies")
            << 2 << true << "Xyz." << QStringList{Wrong} << "" << 1;
        QTest::newRow("exercise 3, off") << 3 << false << "penzem" << QStringList{Wrong} << "" << 1;
        QTest::newRow("exercise 3, on: an accent left off")
            << 3 << true << "penzem" << QStringList{Wrong} << "Check the accents: é, not e." << 1;
        QTest::newRow("exercise 3, on: no rule applies")
            << 3 << true << "asztal" << QStringList{Wrong} << "" << 1;
    }

    void explainMistakes() {
        QFETCH(int, exercise);
        QFETCH(bool, on);
        QFETCH(QString, typed);
        QFETCH(QStringList, shown);
        QFETCH(QString, line);
        QFETCH(int, beeps);
        openFromMenu(exercise);
        auto* menu = find<QMenu>("mnuOptions");
        auto* explain = find<QAction>("mnuExplain");
        QCOMPARE(menu->actions().mid(0, 6),
                 (QList<QAction*>{find<QAction>("mnuOntop"), explain, find<QAction>("mnuSpeak"),
                                  find<QAction>("mnuSayAgain"), find<QAction>("mnuKeepProgress"),
                                  find<QAction>("mnuForget")}));
        // Then Show practice count (off at first); below a separator, the progress window.
        QCOMPARE(menu->actions().size(), 9);
        QCOMPARE(menu->actions().at(6)->objectName(), QString("mnuShowPractice"));
        QVERIFY(menu->actions().at(6)->isCheckable() && !menu->actions().at(6)->isChecked());
        QVERIFY(menu->actions().at(7)->isSeparator());
        QCOMPARE(menu->actions().at(8)->objectName(), QString("mnuProgress"));
        QCOMPARE(explain->text(), QString("&Explain mistakes"));
        QVERIFY(explain->isCheckable() && !explain->isChecked());
        if (on)
            explain->trigger();
        QCOMPARE(session().options.explainMistakes(), on);
        scriptRandom(session().random, {0.0});
        clickButton("Command1");
        QCOMPARE(exercise == 2 ? questionOnScreen() : sentenceOnScreen(), 0);
        retype(typed);
        enter();
        QCOMPARE(boxes->texts(), shown);
        QCOMPARE(TestSupport::beeps(), beeps);
        for (int n = 0; n < boxes->shown.size() - 1; ++n)
            QCOMPARE(boxes->shown[n].informativeText, QString());
        QCOMPARE(boxes->shown.last().icon, QMessageBox::Warning);
        QCOMPARE(boxes->shown.last().title, Title);
        QCOMPARE(boxes->shown.last().informativeText, line);
        QVERIFY(transcript().isEmpty());
        // The right answer then: no box.
        boxes->clear();
        retype(exercise == 2 ? QStringLiteral("Elmehetsz.") : QStringLiteral("pénzem"));
        enter();
        QVERIFY2(boxes->shown.isEmpty(), qPrintable(boxes->texts().join(u'|')));
        QCOMPARE(TestSupport::beeps(), beeps);
    }

    // Solution is never explained.
    void solutionCarriesNoLine() {
        openFromMenu(2);
        find<QAction>("mnuExplain")->trigger();
        scriptRandom(session().random, {0.0});
        clickButton("Command1");
        clickButton("Command8");
        QCOMPARE(boxes->shown.size(), 1);
        QCOMPARE(boxes->shown[0].informativeText, QString());
    }

    void switchInPlace() {
        openFromMenu(2);
        clickButton("Plus");
        clickButton("Command1");
        const int slot = questionOnScreen();
        QCOMPARE(visiblePictures(), picturesFor(slot, signOnScreen()));
        type(QString::fromUtf8(signOnScreen() == 6 ? questions[slot].allowed : questions[slot].forbidden));
        enter();
        QCOMPARE(transcript().size(), 1);
        const int shownSlot = questionOnScreen();
        QVERIFY(shownSlot >= 0);
        const QList<int> pictures = visiblePictures();
        QCOMPARE(pictures, picturesFor(shownSlot, signOnScreen()));
        type(QStringLiteral("half"));

        clickButton("Command7");
        QCOMPARE(session().ExerciseNo, 3);
        QCOMPARE(label(2)->text(), QString("3. Put in the missing word or suffix."));
        QCOMPARE(w->windowTitle(), Title + ": 2.");
        QVERIFY(!button("Command7")->isEnabled());
        for (const char* name : {"Command5", "Command6", "Command11"})
            QVERIFY(button(name)->isEnabled());
        for (int n : {1, 2, 3, 4})
            QVERIFY(text(n)->text().isEmpty());
        QVERIFY(label(3)->text().isEmpty());
        QCOMPARE(button("Command1")->text(), QString("&Start&"));
        QVERIFY(button("Command1")->isEnabled());
        QVERIFY(button("Command2")->isEnabled());
        // The pictures of the last question stay; Plus stays hidden until a Start.
        QCOMPARE(visiblePictures(), pictures);
        QVERIFY(!button("Plus")->isVisible());

        // Plus mode was left: Start runs the standard exercise 3.
        clickButton("Command1");
        QVERIFY(button("Plus")->isVisible() && label(1)->isVisible());
        QVERIFY(sentenceOnScreen() >= 0 && sentenceOnScreen() <= 13);
        QCOMPARE(button("Command1")->text(), QString("&Start&"));

        // And back: exercise 2 in standard mode, no sign.
        clickButton("Command6");
        QCOMPARE(session().ExerciseNo, 2);
        QCOMPARE(label(2)->text(), QString("2. Answer the questions according to the signs."));
        QVERIFY(!button("Command6")->isEnabled());
        QVERIFY(button("Command7")->isEnabled());
        QCOMPARE(w->windowTitle(), Title + ": 2.");
        clickButton("Command1");
        const int standard = questionOnScreen();
        QVERIFY(standard >= 0 && standard <= 6);
        QCOMPARE(visiblePictures(), picturesFor(standard));
    }

    void reopenAfterPlus() {
        openFromMenu(2);
        clickButton("Plus");
        clickButton("Command3");
        QVERIFY(!w->isVisible());
        QVERIFY(shell->alap()->isVisible());
        QCOMPARE(session().MsgWrong,
                 QString("Sorry, it's wrong. Try again. Pay attention to the spelling too."));

        openFromMenu(2);
        QVERIFY(button("Plus")->isVisible() && label(1)->isVisible());
        QCOMPARE(button("Command1")->text(), QString("&Start"));
        clickButton("Command1");
        // The run is a Plus run: a sign with every question, Plus left visible.
        const int slot = questionOnScreen();
        QVERIFY(slot >= 0);
        QVERIFY(signOnScreen() == 6 || signOnScreen() == 7);
        QCOMPARE(visiblePictures(), picturesFor(slot, signOnScreen()));
        QVERIFY(button("Plus")->isVisible());
    }

    void stateCarriesOverAClose() {
        // A run left half done goes on after the window is closed and opened again: the
        // controls come back as the layout has them, the run state as it was left.
        openFromMenu(3);
        // Slot 0 first, then slot 8 of the thirteen left.
        scriptRandom(session().random, {drawing(0, 14), (7 + 0.5) / 13}, 9);
        clickButton("Command1");
        type(QStringLiteral("em"));
        enter();
        QCOMPARE(sentenceOnScreen(), 8);
        clickButton("Command3");
        openFromMenu(3);
        QCOMPARE(button("Command1")->text(), QString("&Start"));
        QVERIFY(text(1)->text().isEmpty() && text(2)->text().isEmpty() && text(4)->text().isEmpty());
        // The sentence drawn last is still the one on record.
        clickButton("Command8");
        QCOMPARE(boxes->texts(), QStringList{"The correct solution is: Nekem"});
        boxes->clear();
        type(QStringLiteral("Nekem"));
        enter();
        QCOMPARE(boxes->texts(), QStringList());
        QCOMPARE(transcript(), QStringList{" Nekem nincs sok barátom."});
        // The run goes on with the twelve sentences it has not shown yet.
        QList<int> seen;
        for (int item = 0; item < 12; ++item) {
            const int slot = sentenceOnScreen();
            QVERIFY2(slot >= 1 && slot <= 13 && slot != 8 && !seen.contains(slot),
                     qPrintable(QString::number(slot)));
            seen << slot;
            type(QString::fromUtf8(sentences[slot].key).mid(QString::fromUtf8(sentences[slot].stem).size()));
            enter();
        }
        QCOMPARE(boxes->texts(), QStringList{AccomplishedVege});
    }

    void mendedHangAfterSwitch_data() {
        QTest::addColumn<int>("first");
        QTest::newRow("exercise 3 after a switch from a run of exercise 2") << 2;
        QTest::newRow("exercise 2 after a switch from a run of exercise 3") << 3;
    }

    void mendedHangAfterSwitch() {
        // A switch keeps the counters of the run on screen; when the other exercise then
        // draws with nothing open in its range, the run ends instead of drawing for ever.
        QFETCH(int, first);
        openFromMenu(2);
        if (first == 2) {
            session().random.seed(3);
            clickButton("Command1");
            for (int item = 0; item < 2; ++item) {
                type(QString::fromUtf8(questions[questionOnScreen()].allowed));
                enter();
            }
            // "&3", then Next on the empty box before any Start of exercise 3: the key
            // is empty too, so the answer is right and the next draw finds no sentence.
            clickButton("Command7");
            clickButton("Command2");
        } else {
            // A whole run of exercise 2 leaves its questions emptied.
            session().random.seed(4);
            clickButton("Command1");
            for (int item = 0; item < 7; ++item) {
                type(QString::fromUtf8(questions[questionOnScreen()].allowed));
                enter();
            }
            clickButton("Command7");
            clickButton("Command1");
            const int slot = sentenceOnScreen();
            QVERIFY(slot >= 0 && slot <= 13);
            // Back to exercise 2 with the sentence's slot: its allowed key is right.
            clickButton("Command6");
            boxes->clear();
            clickIntoAnswerBox();
            type(QString::fromUtf8(questions[slot].allowed));
            enter();
        }
        QCOMPARE(boxes->texts().value(boxes->texts().size() - 1), Accomplished);
        QCOMPARE(boxes->shown.last().icon, QMessageBox::Critical);
        QCOMPARE(TestSupport::beeps(), 0);
        QVERIFY(!button("Command2")->isEnabled());
        QVERIFY(button("Command1")->isEnabled());
        QCOMPARE(button("Command1")->text(), QString("&Restart"));
        QCOMPARE(QApplication::focusWidget(), button("Command1"));

        // The window goes on working: a new run of the exercise now selected.
        boxes->clear();
        clickButton("Command1");
        QVERIFY(button("Command2")->isEnabled());
        if (first == 2) {
            const int slot = sentenceOnScreen();
            QVERIFY(slot >= 0 && slot <= 13);
            type(QString::fromUtf8(sentences[slot].key).mid(QString::fromUtf8(sentences[slot].stem).size()));
        } else {
            const int slot = questionOnScreen();
            QVERIFY(slot >= 0 && slot <= 6);
            type(QString::fromUtf8(questions[slot].allowed));
        }
        enter();
        QCOMPARE(boxes->texts(), QStringList());
    }

    void mendedKeyOutsideTheList() {
        // After a Plus run of exercise 3 drew slot 25, exercise 2 has no key for the slot
        // on record: any answer is wrong, Solution shows nothing after its text, and the
        // window stays usable.
        openFromMenu(3);
        clickButton("Plus");
        scriptRandom(session().random, {drawing(25, 33)});
        clickButton("Command1");
        QCOMPARE(sentenceOnScreen(), 25);
        clickButton("Command6");
        QCOMPARE(session().ExerciseNo, 2);

        clickIntoAnswerBox();
        type(QStringLiteral("Elmehetsz."));
        enter();
        QCOMPARE(boxes->texts(), QStringList{Wrong});
        QCOMPARE(TestSupport::beeps(), 1);
        boxes->clear();
        retype(QString());
        enter();
        QCOMPARE(boxes->texts(), (QStringList{FullStopWarning, Wrong}));
        boxes->clear();
        clickButton("Command8");
        QCOMPARE(boxes->texts(), QStringList{"The correct solution is: "});
        QCOMPARE(QApplication::focusWidget(), text(1));
        QVERIFY(transcript().isEmpty());

        boxes->clear();
        scriptRandom(session().random, {drawing(0, 7)});
        clickButton("Command1");
        QCOMPARE(questionOnScreen(), 0);
        type(QStringLiteral("Elmehetsz."));
        enter();
        QCOMPARE(boxes->texts(), QStringList());
        QCOMPARE(transcript(), QStringList{"Elmehetsz."});
    }

    void plusAbandonsTheRun_data() {
        QTest::addColumn<int>("exercise");
        QTest::newRow("exercise 2") << 2;
        QTest::newRow("exercise 3") << 3;
    }

    void plusAbandonsTheRun() {
        // After Plus during a run a wrong answer is still wrong, and a right one ends the
        // abandoned run through vege.
        QFETCH(int, exercise);
        openFromMenu(exercise);
        // Slot 0 of exercise 2, slot 8 of exercise 3 (a pronoun: Plus empties the
        // opening, so only a gap that opens the sentence can still be answered right).
        scriptRandom(session().random, {exercise == 2 ? drawing(0, 7) : drawing(8, 14)});
        clickButton("Command1");
        const QString key = exercise == 2 ? QString("Elmehetsz.") : QString("Nekem");
        clickButton("Plus");
        QVERIFY(transcript().isEmpty() && text(1)->text().isEmpty() && visiblePictures().isEmpty());
        QVERIFY(!button("Plus")->isVisible() && !label(1)->isVisible());
        QVERIFY(button("Command1")->isEnabled());
        QVERIFY(button("Command2")->isEnabled());
        clickIntoAnswerBox();
        type(QStringLiteral("Nem"));
        enter();
        QCOMPARE(boxes->texts().last(), Wrong);
        boxes->clear();
        TestSupport::resetBeeps();
        retype(key);
        enter();
        QCOMPARE(boxes->texts(), QStringList{AccomplishedVege});
        QCOMPARE(TestSupport::beeps(), 1);
        QCOMPARE(button("Command1")->text(), QString("&Restart"));
        QVERIFY(!button("Command2")->isEnabled() && !button("Command2")->isDefault());
    }

    void solutionBeforeFirstStart_data() {
        QTest::addColumn<int>("exercise");
        QTest::newRow("exercise 2") << 2;
        QTest::newRow("exercise 3") << 3;
    }

    void solutionBeforeFirstStart() {
        QFETCH(int, exercise);
        openFromMenu(exercise);
        clickButton("Command8");
        QCOMPARE(boxes->texts(), QStringList{"The correct solution is: "});
        QCOMPARE(boxes->shown.at(0).icon, QMessageBox::Information);
        QCOMPARE(boxes->shown.at(0).title, Title);
        QCOMPARE(QApplication::focusWidget(), text(1));
    }

    void helpAndChar() {
        openFromMenu(2);
        clickButton("Command1");
        const QString question = label(3)->text();
        type(QStringLiteral("Ih"));
        clickButton("Command4");
        QCOMPARE(boxes->shown.size(), 1);
        QCOMPARE(boxes->shown.at(0).icon, QMessageBox::Information);
        QCOMPARE(boxes->shown.at(0).title, Title);
        QCOMPARE(
            boxes->shown.at(0).text,
            QString(
                "Click the on \"Start\" button and write your solution in the white text field.. Then press "
                "the \"Enter\" key or click on the \"Next\" button. Go on.\r\n\r\nIf you want to see how to "
                "type the special Hungarian characters (á, é etc.) on an English keyboard, click the "
                "\"Char\" "
                "button. If you want that information to desappear, click again."));
        QCOMPARE(QApplication::focusWidget(), text(1));
        QCOMPARE(label(3)->text(), question);
        QVERIFY(text(1)->text().contains("Ih"));

        clickButton("Command9");
        QVERIFY(label(5)->isVisible());
        saveView("char");
        clickButton("Command9");
        QVERIFY(!label(5)->isVisible());
    }

    void goToButtons() {
        // A window of its own that asks the recording navigator for its moves.
        RecordingNavigator recorder;
        M10d4 own(session(), recorder);
        session().ExerciseNo = 3;
        own.open();
        w = &own;
        clickButton("Command5");
        clickButton("Command11");
        clickButton("Command3");
        QCOMPARE(recorder.moves.size(), 2);
        QCOMPARE(recorder.moves.at(0).exerciseNo, 1);
        QCOMPARE(recorder.moves.at(1).exerciseNo, 5);
        QCOMPARE(recorder.moves.at(0).source, w);
        QCOMPARE(recorder.moves.at(1).source, w);
        QCOMPARE(recorder.exits, QList<QWidget*>{w});
        w = nullptr;
    }

    void exitShowsTheMainMenu() {
        openFromMenu(3);
        clickButton("Command3");
        QVERIFY(!w->isVisible());
        QVERIFY(shell->alap()->isVisible());
        QCOMPARE(shell->alap()->windowTitle(), Title);
    }

    // Exit by its access key, and Enter right after it on a wrong answer: the window is
    // gone before Enter comes, so no check runs. (Exit used to follow its key 100 ms
    // later, inside the warning of that check, and the check went on with the answer
    // box that Exit had destroyed.)
    void accessKeyOfExitThenEnter() {
        openFromMenu(2);
        clickButton("Command1");
        retype("x");
        boxes->whenShown = [](QMessageBox*) { QTest::qWait(200); }; // the learner reads the box
        const QPointer<TextBox> box = text(1);
        QTest::keyClick(box, Qt::Key_E, Qt::AltModifier);
        QVERIFY(!static_cast<FormWindow*>(w)->isOpen());
        QVERIFY(shell->alap()->isVisible());
        if (box)
            QTest::keyClick(box, Qt::Key_Return);
        QTest::qWait(200);
        QVERIFY(boxes->shown.isEmpty());
        QCOMPARE(TestSupport::beeps(), 0);
        QVERIFY(!w->isVisible());
    }

    void caretGoesToTheEnd() {
        openFromMenu(3);
        scriptRandom(session().random, {drawing(0, 14)});
        clickButton("Command1");
        // The gap: the caret after the stem, also when the learner comes back to it.
        QCOMPARE(text(1)->textCursor().position(), QString(" pénz").size());
        // A click into the opening puts the caret at the end of its text once the box
        // has the focus.
        TestSupport::click(text(2));
        settle();
        QCOMPARE(QApplication::focusWidget(), text(2));
        QCOMPARE(text(2)->textCursor().position(), QString("Nekem nincs").size());
        QTextCursor cursor = text(1)->textCursor();
        cursor.setPosition(0);
        text(1)->setTextCursor(cursor);
        clickIntoAnswerBox();
        QCOMPARE(text(1)->textCursor().position(), QString(" pénz").size());
        // The transcript keeps its newest line in view: its caret follows each answer.
        for (int item = 0; item < 8; ++item) {
            const int slot = sentenceOnScreen();
            type(QString::fromUtf8(sentences[slot].key).mid(QString::fromUtf8(sentences[slot].stem).size()));
            enter();
            QVERIFY(text(4)->textCursor().atEnd());
        }
        QVERIFY(text(4)->verticalScrollBar()->value() > 0);
        QCOMPARE(text(4)->verticalScrollBar()->value(), text(4)->verticalScrollBar()->maximum());
    }

    void keysTypeHungarianLetters() {
        openFromMenu(2);
        clickButton("Command1");
        retype(QString());
        TestSupport::typeKeys(text(1), QStringLiteral("'; `=0[]-\\ \":~+){}_| ?!.,"));
        QCOMPARE(text(1)->text(), QString("áé íóöőúüű ÁÉÍÓÖŐÚÜŰ ?!.,"));
        // Only the answer box takes typing: the opening of the sentence is locked.
        TestSupport::typeKeys(text(2), QStringLiteral("'"));
        QCOMPARE(text(2)->text(), QString());
    }
};

MONDO_TEST_MAIN(TestSignsWindow)
#include "test_signs_window.moc"
