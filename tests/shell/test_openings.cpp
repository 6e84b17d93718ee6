// Every move's adjustments, by the window it starts from and the one it opens: what they
// are, and, applied to the real window they open, that each control they name is a
// control of that window and each adjustment shows its effect there.

#include <controls/textbox.h>
#include <drill/registry.h>
#include <shell/openings.h>
#include <support/shelldriver.h>
#include <widgets/navigator.h>

#include <QAbstractButton>
#include <QLabel>
#include <QTest>

using namespace TestSupport;

namespace {

// The text an adjustment sets, read back from the control.
QString textOf(const QWidget* control) {
    // The casts are tried in turn and the first that fits gives the text. A null control, or one
    // of a type not listed here, gives an empty string.
    if (auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text();
    if (auto* box = qobject_cast<const TextBox*>(control))
        return box->text();
    return {};
}

// An adjustment in a few words: "disable Command10", "show Label3", "set Label7 1.".
QStringList described(const Adjustments& adjustments) {
    QStringList words;
    for (const Adjustment& adjustment : adjustments) {
        // Kinds other than Disable and Show are described as "set".
        const char* kind = adjustment.kind == Adjustment::Kind::Disable ? "disable"
                           : adjustment.kind == Adjustment::Kind::Show  ? "show"
                                                                        : "set";
        // An adjustment without text leaves a space after the control's name, as in "disable
        // Command10 ", which trimmed() takes off. The three values go in by one arg() call, so a
        // percent sign in a text is not taken for a place marker.
        words << QStringLiteral("%1 %2 %3").arg(kind, adjustment.control, adjustment.text).trimmed();
    }
    return words;
}

} // namespace

// QObject has to stay the first base class, since moc requires it.
class TestOpenings : public QObject, ProgramFixture {
    Q_OBJECT

private slots:
    // Qt Test calls init and cleanup around each data row, so what one row disables or renames
    // does not carry over to the next.
    void init() { startProgram(); }

    void cleanup() { stopProgram(); }

    void adjustmentsNameControlsOfTheWindowTheyOpen_data() {
        QTest::addColumn<int>("exerciseNo");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("expected");
        // The lists are compared in order, so the adjustments have to come in exactly this
        // sequence.
        const QStringList toExercise1{"disable Command10", "set Label7 1.", "show Label3",
                                      "set Label3 -hat/-het"};
        for (const char* source : {"alap", "m10d4", "d5"})
            QTest::addRow("exercise 1 from %s", source) << 1 << source << "m10d1" << toExercise1;
        for (const char* source : {"alap", "d5"}) {
            // Exercises 2 and 3 open the same window, m10d4; the rows differ in which button is
            // disabled, Command6 for 2 and Command7 for 3.
            QTest::addRow("exercise 2 from %s", source)
                << 2 << source << "m10d4" << QStringList{"disable Command6", "show Label3"};
            QTest::addRow("exercise 3 from %s", source)
                << 3 << source << "m10d4" << QStringList{"disable Command7", "show Label3"};
        }
        // Coming from m10d1, the move sets the text of Label2 and does not show Label3.
        QTest::newRow("exercise 2 from m10d1")
            << 2 << "m10d1"
            << "m10d4"
            << QStringList{"disable Command6", "set Label2 2. Answer the question according to the signs."};
        QTest::newRow("exercise 3 from m10d1")
            << 3 << "m10d1"
            << "m10d4" << QStringList{"disable Command7", "set Label2 3. Put in the missing word or suffix."};
        for (const char* source : {"alap", "m10d1", "m10d4"})
            QTest::addRow("exercise 5 from %s", source)
                << 5 << source << "d5" << QStringList{"disable Command11"};
    }

    void adjustmentsNameControlsOfTheWindowTheyOpen() {
        QFETCH(int, exerciseNo);
        QFETCH(QString, source);
        QFETCH(QString, window);
        QFETCH(QStringList, expected);
        const Adjustments adjustments =
            Openings::forMove(Drill::kindOf(shell->session().lesson(), exerciseNo), source);
        QCOMPARE(described(adjustments), expected);
        // The move itself, from nowhere: the code stored and the window opened.
        shell->moveTo(exerciseNo, nullptr);
        FormWindow* target = shell->exerciseWindow(exerciseNo);
        // The Show check below relies on this: isVisible() is true for a control only while its
        // window is visible too.
        QVERIFY(target && target->isOpen() && target->isVisible());
        QCOMPARE(target->objectName(), window);

        // A name that is not found ends the test here, with the names in the message, before
        // anything is applied.
        const QStringList missing = missingControls(target, adjustments);
        QVERIFY2(missing.isEmpty(), qPrintable(window + QStringLiteral(" has no ") + missing.join(u", ")));
        // A name with a character more is not taken for the control.
        for (const Adjustment& adjustment : adjustments) {
            Adjustment misspelt = adjustment;
            misspelt.control += u'x';
            // For "Command10" the name looked up is "Command10x", and exactly that one must come
            // back as missing. A lookup that found everything, or matched by prefix, would fail
            // here.
            QCOMPARE(missingControls(target, {misspelt}), QStringList{misspelt.control});
        }

        // All adjustments are applied before the first is checked, so the loop sees their combined
        // result: Label3 both shown and holding its new text.
        applyAdjustments(target, adjustments);
        for (const Adjustment& adjustment : adjustments) {
            const QWidget* control = target->findChild<QWidget*>(adjustment.control);
            QVERIFY(control);
            switch (adjustment.kind) {
            case Adjustment::Kind::Disable:
                QVERIFY2(!control->isEnabled(), qPrintable(adjustment.control));
                break;
            case Adjustment::Kind::Show:
                QVERIFY2(control->isVisible(), qPrintable(adjustment.control));
                break;
            case Adjustment::Kind::SetText:
                // A control type that textOf does not know reads as empty and fails against a text
                // that is not.
                QCOMPARE(textOf(control), adjustment.text);
                break;
            }
        }
    }
};

MONDO_TEST_MAIN(TestOpenings)
#include "test_openings.moc"
