// "Explain mistakes" with the word analysis missing (the dictionary hidden in an empty
// folder): the entry stays usable, says in its own text that the analysis is missing, in
// the window where it is ticked and in every window opened later, and the rules explain
// what they can without it. Run twice, one case a run, as each starts from a program
// that has not yet looked for the dictionary: the entry ticked at once, or the menu
// dropped down before the tick.

#include <controls/textbox.h>
#include <exercises/modal_forms/m10d1.h>
#include <morphology/analyser.h>
#include <shell/shell.h>
#include <support/shelldriver.h>
#include <support/testsupport.h>
#include <widgets/formwindow.h>

#include <QAction>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

using namespace TestSupport;
using Morphology::Analyser;

namespace {

const QString Caption = QStringLiteral("&Explain mistakes");
const QString Missing = QStringLiteral("&Explain mistakes \u2014 without the word analysis (no Hungarian "
                                       "dictionary, hunspell-hu)");

QAction* explainIn(QWidget* window) {
    return window ? window->findChild<QAction*>(QStringLiteral("mnuExplain")) : nullptr;
}

} // namespace

class TestAnalysisMissing : public QObject, public ProgramFixture {
    Q_OBJECT

    QTemporaryDir m_empty;

    // The informative line of the box that a typed answer in exercise 1 brings.
    QString lineFor(FormWindow* window, const QString& typed) {
        boxes->clear();
        auto* box = control<TextBox>(window, QStringLiteral("Text1"));
        if (!box)
            return QStringLiteral("(no answer box)");
        box->setText(typed);
        pressEnter(box);
        settle();
        return boxes->shown.size() == 1 ? boxes->shown[0].informativeText : QStringLiteral("(no single box)");
    }

    // With the entry saying the analysis is missing, it is ticked and works: a miss the
    // rules can explain is explained, one only the analysis could name is left silent, and
    // a window opened later says the same from the start.
    void entryWorksWithoutTheAnalysis(FormWindow* window) {
        QAction* explain = explainIn(window);
        QCOMPARE(explain->text(), Missing);
        QVERIFY(explain->isEnabled() && explain->isCheckable() && explain->isChecked());
        QVERIFY(session().options.explainMistakes());
        QVERIFY(!Analyser::ready());

        QString capital = static_cast<M10d1*>(window)->engine().expected();
        capital[0] = capital[0].toUpper();
        QCOMPARE(lineFor(window, capital), QStringLiteral("Check the capital letters."));
        QCOMPARE(lineFor(window, QStringLiteral("xyzzy")), QString());

        window->close();
        settle();
        FormWindow* later = bringUp(Scene::Exercise2);
        QVERIFY(later);
        QCOMPARE(explainIn(later)->text(), Missing);
        QVERIFY(explainIn(later)->isEnabled() && explainIn(later)->isChecked());
        // Unticked and ticked again, it says the same.
        explainIn(later)->trigger();
        QVERIFY(!session().options.explainMistakes());
        QCOMPARE(explainIn(later)->text(), Missing);
        explainIn(later)->trigger();
        QVERIFY(session().options.explainMistakes());
        QCOMPARE(explainIn(later)->text(), Missing);
    }

private slots:
    void initTestCase() {
        QVERIFY(m_empty.isValid());
        qputenv("MONDO_HUNSPELL_DIR", m_empty.path().toLocal8Bit());
        QCOMPARE(Analyser::state(), Morphology::State::NotRequested);
    }
    void init() { startProgram(); }
    void cleanup() { stopProgram(); }

    // Ticked without the menu dropping down (a shortcut, a screen reader): the failed
    // load, on its own thread, changes the entry's text.
    void tickedFirst() {
        FormWindow* window = bringUp(Scene::Exercise1Run);
        QVERIFY(window);
        QAction* explain = explainIn(window);
        QVERIFY(explain);
        QCOMPARE(explain->text(), Caption);
        explain->trigger();
        Analyser::waitForLoad();
        QTRY_COMPARE(explain->text(), Missing);
        QCOMPARE(Analyser::state(), Morphology::State::Missing);
        entryWorksWithoutTheAnalysis(window);
    }

    // The menu dropping down finds the dictionary missing before the entry is ticked.
    void menuFirst() {
        FormWindow* window = bringUp(Scene::Exercise1Run);
        QVERIFY(window);
        QAction* explain = explainIn(window);
        auto* menu = window->findChild<QMenu*>(QStringLiteral("mnuOptions"));
        QVERIFY(explain && menu);
        QCOMPARE(explain->text(), Caption);
        emit menu->aboutToShow();
        QCOMPARE(explain->text(), Missing);
        QVERIFY(explain->isEnabled() && !explain->isChecked());
        QCOMPARE(Analyser::state(), Morphology::State::Missing);
        explain->trigger();
        settle();
        entryWorksWithoutTheAnalysis(window);
    }
};

MONDO_TEST_MAIN(TestAnalysisMissing)
#include "test_analysis_missing.moc"
