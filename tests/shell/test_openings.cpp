// Every opener's adjustments, applied to the real window they open: each control they
// name is a control of that window, and each adjustment shows its effect there.

#include "tests/support/shelldriver.h"
#include <widgets/navigator.h>
#include <widgets/textbox.h>

#include <QAbstractButton>
#include <QLabel>
#include <QTest>

using namespace TestSupport;

Q_DECLARE_METATYPE(Adjustment)

namespace {

// The text an adjustment sets, read back from the control.
QString textOf(const QWidget* control) {
    if (auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text();
    if (auto* box = qobject_cast<const TextBox*>(control))
        return box->text();
    return {};
}

} // namespace

class TestOpenings : public QObject, ProgramFixture {
    Q_OBJECT

private slots:
    void init() { startProgram(); }

    void cleanup() { stopProgram(); }

    void adjustmentsNameControlsOfTheWindowTheyOpen_data() {
        QTest::addColumn<int>("exerciseNo");
        QTest::addColumn<QString>("window");
        QTest::addColumn<Adjustments>("adjustments");
        QTest::newRow("exercise 1, from the main menu and exercises 2, 3 and 5")
            << 1 << "m10d1" << Openings::exercise1();
        QTest::newRow("exercise 2, from the main menu and exercise 5")
            << 2 << "m10d4" << Openings::exercise2or3(2);
        QTest::newRow("exercise 3, from the main menu and exercise 5")
            << 3 << "m10d4" << Openings::exercise2or3(3);
        QTest::newRow("exercise 5, from the main menu and exercises 1, 2 and 3")
            << 5 << "d5" << Openings::exercise5();
        QTest::newRow("exercise 2, from exercise 1")
            << 2 << "m10d4" << Openings::exercise2or3FromExercise1(2);
        QTest::newRow("exercise 3, from exercise 1")
            << 3 << "m10d4" << Openings::exercise2or3FromExercise1(3);
    }

    void adjustmentsNameControlsOfTheWindowTheyOpen() {
        QFETCH(int, exerciseNo);
        QFETCH(QString, window);
        QFETCH(Adjustments, adjustments);
        QVERIFY(!adjustments.isEmpty());
        // The move itself, without adjustments: the code stored and the window opened.
        shell->moveTo(exerciseNo, {}, nullptr);
        FormWindow* target = shell->exerciseWindow(exerciseNo);
        QVERIFY(target && target->isOpen() && target->isVisible());
        QCOMPARE(target->objectName(), window);

        const QStringList missing = missingControls(target, adjustments);
        QVERIFY2(missing.isEmpty(), qPrintable(window + QStringLiteral(" has no ") + missing.join(u", ")));
        // A name with a character more is not taken for the control.
        for (const Adjustment& adjustment : adjustments) {
            Adjustment misspelt = adjustment;
            misspelt.control += u'x';
            QCOMPARE(missingControls(target, {misspelt}), QStringList{misspelt.control});
        }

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
                QCOMPARE(textOf(control), adjustment.text);
                break;
            }
        }
    }
};

MONDO_TEST_MAIN(TestOpenings)
#include "test_openings.moc"
