// Every exercise can be done from the keyboard alone: the main menu's access keys open
// it, the access keys and Tab (in the order of the layout) reach the buttons, the
// answer is typed through the keyboard map, Enter confirms it and closes the message
// boxes, and Exit leads back to the main menu. No mouse click anywhere.

#include <controls/module1.h>
#include <controls/textbox.h>
#include <drill/clozetext.h>
#include <shell/shell.h>
#include <support/testsupport.h>
#include <widgets/formwindow.h>
#include <windows/alap.h>

#include <QComboBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>

using TestSupport::control;

using TestSupport::keysFor;
using TestSupport::settle;

namespace {

const QString SolutionPrefix = QStringLiteral("The correct solution is: ");

// Answers every message box with the Enter key, as a learner at the keyboard does, and
// keeps the texts.
class EnterOnBoxes : public QObject {
public:
    QStringList texts;

    EnterOnBoxes() {
        m_timer.setInterval(5);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible() || box->property("answered").toBool())
                return;
            box->setProperty("answered", true);
            texts << box->text();
            QTest::keyClick(box, Qt::Key_Return);
        });
        m_timer.start();
    }

private:
    QTimer m_timer;
};

} // namespace

class TestKeyboard : public QObject {
    Q_OBJECT

    std::unique_ptr<Shell> shell;
    std::unique_ptr<EnterOnBoxes> boxes;

    static QWidget* focused() { return QApplication::focusWidget(); }
    static QString focusName() { return focused() ? focused()->objectName() : QString(); }

    // A key pressed in the active window, where its shortcuts live.
    static void key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QWidget* target = focused() ? focused() : QApplication::activeWindow();
        QVERIFY(target);
        QTest::keyClick(target, key, modifiers);
    }
    static void alt(Qt::Key letter) { key(letter, Qt::AltModifier); }

    // Waits until a message box has been shown and answered with Enter, then gives the
    // activation back to the window, as a window manager does.
    QString waitForBox(QWidget* window, qsizetype before) {
        if (!QTest::qWaitFor(
                [&] { return boxes->texts.size() > before && !QApplication::activeModalWidget(); }))
            return QString();
        settle();
        TestSupport::reactivate(window);
        settle();
        return boxes->texts.last();
    }

    // Replaces what the focused box holds: select all, then the keys of `text`.
    static void retype(const QString& text) {
        key(Qt::Key_A, Qt::ControlModifier);
        TestSupport::typeKeys(focused(), keysFor(text));
    }

    // The main menu, active; Alt and the exercise number open the exercise.
    FormWindow* openWithAccessKey(Qt::Key number, int exerciseNo) {
        FormWindow* window = shell->exerciseWindow(exerciseNo);
        if (!QTest::qWaitFor([this] { return QApplication::activeWindow() == shell->alap(); }))
            return nullptr;
        alt(number);
        if (!QTest::qWaitFor([window] { return window->isOpen() && QApplication::activeWindow() == window; }))
            return nullptr;
        settle();
        return window;
    }

    // Exit with its access key: the main menu comes back, active.
    void exitWithAccessKey(FormWindow* window) {
        alt(Qt::Key_E);
        QTRY_VERIFY(!window->isOpen());
        QTRY_VERIFY(shell->alap()->isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(shell->alap()));
    }

private slots:
    void init() {
        shell = std::make_unique<Shell>();
        shell->session().SetMessages();
        boxes = std::make_unique<EnterOnBoxes>();
        shell->alap()->open();
        settle();
    }

    void cleanup() {
        boxes.reset();
        shell.reset();
        settle();
    }

    // Alt+1; Start with Alt+S; Tab to Solution and Enter; Shift+Tab back to the answer
    // box; the solution typed; Enter presses Next.
    void exercise1() {
        FormWindow* m10d1 = openWithAccessKey(Qt::Key_1, 1);
        QVERIFY(m10d1);
        QCOMPARE(focusName(), QString("Command1"));
        alt(Qt::Key_S);
        QTRY_COMPARE(focusName(), QString("Text1"));

        for (int i = 0; i < 3; ++i)
            key(Qt::Key_Tab);
        QCOMPARE(focusName(), QString("Command4")); // answer box, Next, Exit, Solution
        const qsizetype before = boxes->texts.size();
        key(Qt::Key_Return);
        const QString shown = waitForBox(m10d1, before);
        QVERIFY2(shown.startsWith(SolutionPrefix), qPrintable(shown));
        const QString solution = shown.mid(SolutionPrefix.size());
        for (int i = 0; i < 3; ++i)
            key(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(focusName(), QString("Text1"));

        retype(solution);
        const qsizetype typed = boxes->texts.size();
        key(Qt::Key_Return);
        settle();
        QCOMPARE(boxes->texts.size(), typed); // no warning
        QCOMPARE(control<TextBox>(m10d1, "Text3")->text(), solution + QStringLiteral("; "));
        QCOMPARE(focusName(), QString("Text1"));
        exitWithAccessKey(m10d1);
    }

    void exercises2And3_data() {
        QTest::addColumn<int>("exercise");
        QTest::newRow("exercise 2") << 2;
        QTest::newRow("exercise 3") << 3;
    }

    // Alt+2 or Alt+3; Start with Alt+S; Solution with Alt+L, its box closed with Enter;
    // the solution typed into the answer box; Enter presses Next.
    void exercises2And3() {
        QFETCH(int, exercise);
        FormWindow* m10d4 = openWithAccessKey(exercise == 2 ? Qt::Key_2 : Qt::Key_3, exercise);
        QVERIFY(m10d4);
        QCOMPARE(focusName(), QString("Command1"));
        alt(Qt::Key_S);
        QTRY_COMPARE(focusName(), QString("Text1"));

        const qsizetype before = boxes->texts.size();
        alt(Qt::Key_L);
        const QString shown = waitForBox(m10d4, before);
        QVERIFY2(shown.startsWith(SolutionPrefix), qPrintable(shown));
        QTRY_COMPARE(focusName(), QString("Text1")); // Solution gives the focus back

        const QString solution = shown.mid(SolutionPrefix.size());
        retype(solution);
        const qsizetype typed = boxes->texts.size();
        key(Qt::Key_Return);
        settle();
        QCOMPARE(boxes->texts.size(), typed); // no warning
        QVERIFY2(control<TextBox>(m10d4, "Text4")->text().contains(solution),
                 qPrintable(control<TextBox>(m10d4, "Text4")->text()));
        exitWithAccessKey(m10d4);
    }

    // Alt+5; the person chosen with Shift+Tab to the combo box and the arrow keys; Tab
    // on to the gaps; Start with Alt+S; the answer of gap 0 typed; Enter accepts it and
    // the focus goes on to gap 1.
    void exercise5() {
        FormWindow* d5 = openWithAccessKey(Qt::Key_5, 5);
        QVERIFY(d5);
        QCOMPARE(focusName(), QString("Text1(0)"));

        // Gap 0 is the first of the tab order; going back passes the last pieces and the
        // disabled "&5" and comes to the person list.
        for (int i = 0; i < 10 && focusName() != u"Combo1"; ++i)
            key(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(focusName(), QString("Combo1"));
        key(Qt::Key_Down); // Mari
        key(Qt::Key_Down); // én
        QCOMPARE(control<QComboBox>(d5, "Combo1")->currentText(), QString("én"));
        QCOMPARE(control<TextBox>(d5, "Text2(0)")->text(), QString("(Én)"));

        alt(Qt::Key_S);
        QTRY_COMPARE(focusName(), QString("Text1(0)"));
        retype(Drill::text(Cloze::Gaps[0].first));
        const qsizetype typed = boxes->texts.size();
        key(Qt::Key_Return);
        QTRY_COMPARE(focusName(), QString("Text1(1)"));
        settle();
        QCOMPARE(boxes->texts.size(), typed); // no warning
        QVERIFY(!control<TextBox>(d5, "Text1(0)")->isEnabled());
        exitWithAccessKey(d5);
    }

    // From the main menu through all four exercises and back, by the keyboard only.
    void everyExerciseInTurn() {
        const std::array<std::pair<Qt::Key, int>, 4> exercises{
            {{Qt::Key_1, 1}, {Qt::Key_2, 2}, {Qt::Key_3, 3}, {Qt::Key_5, 5}}};
        for (const auto& [number, exerciseNo] : exercises) {
            FormWindow* window = openWithAccessKey(number, exerciseNo);
            QVERIFY2(window, qPrintable(QString::number(exerciseNo)));
            QCOMPARE(shell->session().ExerciseNo, exerciseNo);
            exitWithAccessKey(window);
        }
    }
};

MONDO_TEST_MAIN(TestKeyboard)
#include "test_keyboard.moc"
