// The drill of exercise 1 without its window: the steps are called in the order the
// window's handlers call them (Start: start, then Randi; Next: contr, then
// transcriptEntry and RightAnswer, then Randi; the end of a run: endRun after the
// message), with the random source replaced so that every draw can be chosen or
// replayed.

#include <drill/modalforms.h>
#include <drill/random.h>
#include <drill/verbtables.h>

#include <QRandomGenerator>
#include <QSet>
#include <QTest>

#include <memory>

using Drill::ModalFormsDrill;
using Variant = Drill::ModalFormsDrill::Variant;

namespace {

// The lowest and the highest number the random source can give.
constexpr double Lowest = 0.0;
constexpr double Highest = 0.99999999;

const QString SolutionIs = QStringLiteral("The correct solution is: ");

// A draw asks for one number; far more than any run needs means it does not end.
constexpr int NumberLimit = 100000;

// What happens before a Start.
enum Before { MissBeforeStart, MissBeforePlus, AnswerAfterReopening };

} // namespace

class TestModalForms : public QObject {
    Q_OBJECT

    Drill::Random m_random;
    std::unique_ptr<ModalFormsDrill> m_drill;
    QRandomGenerator m_generator;
    QList<double> m_next; // numbers to give first, in order
    int m_asked = 0;      // numbers the drill has asked for
    int m_seed = -1;      // -1: the lowest number once m_next is used up

    ModalFormsDrill& drill() { return *m_drill; }

    // -1 gives always the lowest number, -2 always the highest, else a seeded sequence.
    void useSeed(int seed) {
        m_seed = seed;
        m_generator.seed(quint32(qMax(seed, 0)));
    }

    double number() {
        if (++m_asked > NumberLimit)
            qFatal("the draw keeps asking for random numbers: it does not end");
        if (!m_next.isEmpty())
            return m_next.takeFirst();
        if (m_seed == -1)
            return Lowest;
        if (m_seed == -2)
            return Highest;
        return m_generator.generateDouble();
    }

    // The slots of lo..hi still to do, in order.
    QList<int> openSlots(int lo, int hi) {
        QList<int> open;
        for (int slot = lo; slot <= hi; ++slot) {
            if (!drill().baseForms()[std::size_t(slot)].isEmpty())
                open.append(slot);
        }
        return open;
    }

    // Makes the next draw fall on `slot`, which must be open.
    void aimAt(int slot) {
        const QList<int> open = openSlots(0, drill().last());
        const qsizetype index = open.indexOf(slot);
        QVERIFY2(index >= 0, qPrintable(QStringLiteral("slot %1 is not open").arg(slot)));
        m_next.append((double(index) + 0.5) / double(open.size()));
    }

    // Start as the window runs it; true when an item is on screen.
    bool startRun() {
        drill().start();
        return drill().Randi();
    }

    // Next with `typed` in the answer box, as the window takes it. Returns what it
    // wrote to the transcript (nothing for a wrong answer); `onScreen` tells whether
    // an item is on screen afterwards.
    QString next(const QString& typed, bool* onScreen = nullptr) {
        const Drill::Verdict verdict = drill().contr(typed);
        if (onScreen)
            *onScreen = true;
        if (!verdict.right)
            return {};
        const QString entry = drill().transcriptEntry();
        drill().RightAnswer();
        const bool drawn = drill().Randi();
        if (onScreen)
            *onScreen = drawn;
        return entry;
    }

    // Answers the item on screen right until the run is over; the items in order.
    QList<int> answerToTheEnd(int limit) {
        QList<int> items;
        bool onScreen = true;
        while (onScreen && items.size() <= limit) {
            items.append(drill().pick());
            next(drill().solutions()[std::size_t(drill().pick())], &onScreen);
        }
        return items;
    }

    // Retires `slot` with a right answer at the first try.
    void retire(int slot) {
        aimAt(slot);
        QVERIFY(drill().Randi());
        QCOMPARE(drill().pick(), slot);
        next(drill().expected());
        QVERIFY(drill().baseForms()[std::size_t(slot)].isEmpty());
    }

private slots:
    void init() {
        m_drill = std::make_unique<ModalFormsDrill>(m_random);
        m_next.clear();
        m_asked = 0;
        useSeed(-1);
        m_random.replace([this] { return number(); });
    }

    void cleanup() { m_drill.reset(); }

    // What is said aloud: the prompt verb from its draw up to its right answer, nothing
    // while no item is on screen (before Start, after a reopening, at the end of a run);
    // the -hat/-het form only once a check has accepted it.
    void spokenTexts() {
        QCOMPARE(drill().spokenItem(), QString());
        drill().start();
        aimAt(5);
        QVERIFY(drill().Randi());
        const VerbTables::Row& row = VerbTables::rows()[5];
        QCOMPARE(drill().spokenItem(), row.prompt.toString());
        QVERIFY(!drill().contr(QStringLiteral("nem az")).right);
        QCOMPARE(drill().spokenAnswer(), QString());
        QCOMPARE(drill().spokenItem(), row.prompt.toString());
        QVERIFY(drill().contr(QStringLiteral(" ") + row.solution.toString() + QStringLiteral(" ")).right);
        QCOMPARE(drill().spokenAnswer(), row.solution.toString());
        drill().RightAnswer();
        QCOMPARE(drill().spokenItem(), QString());
        QVERIFY(drill().Randi());
        QCOMPARE(drill().spokenItem(), drill().prompts()[std::size_t(drill().pick())]);
        drill().load(); // the window opened again: its prompt is empty until Start
        QCOMPARE(drill().spokenItem(), QString());
        QVERIFY(drill().Randi());
        drill().endRun();
        QCOMPARE(drill().spokenItem(), QString());
    }

    void startValues() {
        QCOMPARE(drill().pick(), 0);
        QCOMPARE(drill().done(), 0);
        QCOMPARE(drill().total(), 0);
        QCOMPARE(drill().missed(), false);
        QCOMPARE(drill().mode(), Variant::Standard);
        QVERIFY(drill().expected().isEmpty());
        QVERIFY(drill().answer().isEmpty());
        for (int slot = 0; slot <= 78; ++slot) {
            QVERIFY(drill().baseForms()[std::size_t(slot)].isEmpty());
            QVERIFY(drill().prompts()[std::size_t(slot)].isEmpty());
            QVERIFY(drill().solutions()[std::size_t(slot)].isEmpty());
        }
    }

    void start_data() {
        QTest::addColumn<bool>("plus");
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("last");
        QTest::newRow("standard") << false << 19 << 18;
        QTest::newRow("extended after Plus") << true << 78 << 77;
    }

    // Start fills the three tables and sizes the run by the Mode; a Restart refills
    // the base forms that the run before emptied.
    void start() {
        QFETCH(bool, plus);
        QFETCH(int, total);
        QFETCH(int, last);
        if (plus) {
            drill().Change();
            drill().plus();
        }
        drill().start();
        QCOMPARE(drill().total(), total);
        QCOMPARE(drill().last(), last);
        QCOMPARE(drill().prompts()[0], QString("sétálok"));
        QCOMPARE(drill().solutions()[0], QString("sétálhatok"));
        QCOMPARE(drill().baseForms()[0], QString("sétál"));
        QCOMPARE(drill().prompts()[77], QString("bevesztek"));
        QCOMPARE(drill().solutions()[77], QString("bevehettek"));
        QCOMPARE(drill().baseForms()[77], QString("bevesz"));
        QVERIFY(drill().prompts()[78].isEmpty());
        QVERIFY(drill().solutions()[78].isEmpty());
        QVERIFY(drill().baseForms()[78].isEmpty());
        QCOMPARE(m_asked, 0);

        retire(0);
        retire(last);
        drill().start();
        QCOMPARE(openSlots(0, 78).size(), 78);
        QCOMPARE(drill().total(), total);
    }

    void startLeavesDoneAndMissed_data() {
        QTest::addColumn<int>("before");
        QTest::addColumn<bool>("missed");
        QTest::addColumn<int>("done");
        QTest::newRow("a miss before the first Start") << int(MissBeforeStart) << true << 0;
        QTest::newRow("a miss just before Plus") << int(MissBeforePlus) << true << 0;
        QTest::newRow("an answer in a window reopened mid-run") << int(AnswerAfterReopening) << false << 1;
    }

    // Start leaves Done and Missed as they are: a miss before it marks the first right
    // answer of the run (not counted), and an answer counted before it shortens the run.
    void startLeavesDoneAndMissed() {
        QFETCH(int, before);
        QFETCH(bool, missed);
        QFETCH(int, done);
        switch (before) {
        case MissBeforeStart:
            QVERIFY(next(QStringLiteral("x")).isEmpty());
            break;
        case MissBeforePlus:
            QVERIFY(startRun());
            QVERIFY(next(QStringLiteral("x")).isEmpty());
            drill().Change();
            drill().plus();
            break;
        case AnswerAfterReopening:
            QVERIFY(startRun());
            next(drill().expected());
            drill().load();
            QCOMPARE(next(drill().expected()), QString("találkozhatunk; "));
            break;
        }
        drill().start();
        QCOMPARE(drill().done(), done);
        QCOMPARE(drill().missed(), missed);
        QVERIFY(drill().Randi());
        const int pick = drill().pick();
        QCOMPARE(next(drill().expected()), drill().solutions()[std::size_t(pick)] + (missed ? "*; " : "; "));
        QCOMPARE(drill().done(), missed ? done : done + 1);
        QCOMPARE(drill().baseForms()[std::size_t(pick)].isEmpty(), !missed);
    }

    void draw_data() {
        QTest::addColumn<bool>("plus");
        QTest::addColumn<QList<int>>("doneFirst");
        QTest::addColumn<double>("number");
        QTest::addColumn<int>("pick");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("expected");
        QTest::newRow("standard, lowest number") << false << QList<int>{} << Lowest << 0 << "  sétálok"
                                                 << " sétál"
                                                 << "sétálhatok";
        QTest::newRow("standard, highest number") << false << QList<int>{} << Highest << 18 << "  sakkoztok"
                                                  << " sakkozik"
                                                  << "sakkozhattok";
        QTest::newRow("standard, middle number") << false << QList<int>{} << 0.5 << 9 << "  elmész"
                                                 << " elmegy"
                                                 << "elmehetsz";
        QTest::newRow("extended, lowest number") << true << QList<int>{} << Lowest << 0 << "  sétálok"
                                                 << " sétál"
                                                 << "sétálhatok";
        QTest::newRow("extended, highest number") << true << QList<int>{} << Highest << 77 << "  bevesztek"
                                                  << " bevesz"
                                                  << "bevehettek";
        QTest::newRow("extended, first item past the standard set")
            << true << QList<int>{} << 19.5 / 78 << 19 << "  eljössz"
            << " eljön"
            << "eljöhetsz";
        QTest::newRow("done items passed by from below")
            << false << QList<int>{0, 1, 2} << Lowest << 3 << "  eszel"
            << " eszik"
            << "ehetsz";
        QTest::newRow("done items passed by from above")
            << false << QList<int>{17, 18} << Highest << 16 << "  veszek"
            << " vesz"
            << "vehetek";
        // Open are 0 to 3 and 5 to 18; the tenth of those 18 is slot 10.
        QTest::newRow("item 4 (van) done leaves item 10 (van)")
            << false << QList<int>{4} << 9.5 / 18 << 10 << "  vagyok"
            << " van"
            << "lehetek";
        QTest::newRow("prompt that is the dictionary form")
            << false << QList<int>{} << 13.5 / 19 << 13 << "  jön"
            << " jön"
            << "jöhet";
    }

    // One number draws uniformly among the open slots of the Mode's range; the item
    // drawn gives the prompt, the pre-filled answer box and the expected answer.
    void draw() {
        QFETCH(bool, plus);
        QFETCH(QList<int>, doneFirst);
        QFETCH(double, number);
        QFETCH(int, pick);
        QFETCH(QString, prompt);
        QFETCH(QString, box);
        QFETCH(QString, expected);
        if (plus) {
            drill().Change();
            drill().plus();
        }
        drill().start();
        for (int slot : doneFirst)
            retire(slot);
        const int asked = m_asked;
        m_next = {number};
        QVERIFY(drill().Randi());
        QCOMPARE(m_asked - asked, 1);
        QCOMPARE(drill().pick(), pick);
        QCOMPARE(drill().promptText(), prompt);
        // A screen reader hears the prompt's verb with the answer box.
        QCOMPARE(drill().itemDescription(), prompt.trimmed());
        QVERIFY(!drill().itemDescription().isEmpty());
        QCOMPARE(drill().answerBoxText(), box);
        QCOMPARE(drill().expected(), expected);
        QCOMPARE(drill().solutionText(), SolutionIs + expected);
    }

    void check_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("right");
        QTest::addColumn<QString>("answer");
        QTest::newRow("the solution") << "sétálhatok" << true << "sétálhatok";
        QTest::newRow("blanks around") << "   sétálhatok  " << true << "sétálhatok";
        QTest::newRow("the pre-filled blank kept") << " sétálhatok" << true << "sétálhatok";
        QTest::newRow("capital first letter") << "Sétálhatok" << false << "Sétálhatok";
        QTest::newRow("all capitals") << "SÉTÁLHATOK" << false << "SÉTÁLHATOK";
        QTest::newRow("inner blank") << "sétál hatok" << false << "sétál hatok";
        QTest::newRow("two inner blanks") << "sétálhatok  x" << false << "sétálhatok  x";
        QTest::newRow("line break after") << "sétálhatok\n" << false << "sétálhatok\n";
        QTest::newRow("line break before") << "\nsétálhatok" << false << "\nsétálhatok";
        QTest::newRow("tab after") << "sétálhatok\t" << false << "sétálhatok\t";
        QTest::newRow("no-break space after") << "sétálhatok\u00a0" << false << "sétálhatok\u00a0";
        QTest::newRow("accents left off") << "setalhatok" << false << "setalhatok";
        QTest::newRow("the dictionary form alone") << " sétál" << false << "sétál";
        QTest::newRow("empty") << "" << false << "";
        QTest::newRow("blanks only") << "   " << false << "";
    }

    // The check compares exactly, letter case included, after taking off the blanks
    // around the answer (and nothing else); a wrong answer sets Missed.
    void check() {
        QFETCH(QString, typed);
        QFETCH(bool, right);
        QFETCH(QString, answer);
        QVERIFY(startRun());
        QCOMPARE(drill().pick(), 0);
        const Drill::Verdict verdict = drill().contr(typed);
        QCOMPARE(verdict.right, right);
        QCOMPARE(verdict.answer, answer);
        QCOMPARE(verdict.expected, QString("sétálhatok"));
        QCOMPARE(drill().answer(), answer);
        QCOMPARE(drill().missed(), !right);
        // The check alone neither retires the item nor counts it.
        QCOMPARE(drill().done(), 0);
        QCOMPARE(drill().baseForms()[0], QString("sétál"));
    }

    void rightAnswer_data() {
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QStringList>("entries"); // what each right answer writes
        QTest::addColumn<int>("done");
        QTest::addColumn<int>("nextItem"); // with the lowest number
        QTest::newRow("right at once") << QStringList{"sétálhatok"} << QStringList{"sétálhatok; "} << 1 << 1;
        QTest::newRow("right after one miss")
            << QStringList{"sétálhatak", "sétálhatok"} << QStringList{"sétálhatok*; "} << 0 << 0;
        QTest::newRow("right after two misses") << QStringList{"Sétálhatok", "sétál hatok", "sétálhatok"}
                                                << QStringList{"sétálhatok*; "} << 0 << 0;
        QTest::newRow("miss, then right twice") << QStringList{"setalhatok", "sétálhatok", "sétálhatok"}
                                                << QStringList{"sétálhatok*; ", "sétálhatok; "} << 1 << 1;
        QTest::newRow("blanks around are not written")
            << QStringList{"   sétálhatok  "} << QStringList{"sétálhatok; "} << 1 << 1;
    }

    // A right answer at the first try retires its item and counts it; one after a miss
    // is written with "*", clears the miss and leaves the item in the pool, so that the
    // lowest number brings it back at once.
    void rightAnswer() {
        QFETCH(QStringList, answers);
        QFETCH(QStringList, entries);
        QFETCH(int, done);
        QFETCH(int, nextItem);
        QVERIFY(startRun());
        QStringList written;
        for (const QString& typed : answers) {
            const bool retires = drill().retiresItem();
            const int pick = drill().pick();
            const QString entry = next(typed);
            if (entry.isEmpty()) {
                QCOMPARE(drill().pick(), pick);
                QVERIFY(drill().missed());
                continue;
            }
            written << entry;
            QCOMPARE(drill().baseForms()[std::size_t(pick)].isEmpty(), retires);
            QVERIFY(!drill().missed());
        }
        QCOMPARE(written, entries);
        QCOMPARE(drill().done(), done);
        QCOMPARE(drill().pick(), nextItem);
    }

    void wholeRun_data() {
        QTest::addColumn<bool>("plus");
        QTest::addColumn<int>("seed"); // -1, -2: always the lowest, the highest number
        for (int seed : {1, 7, 20261222, -1, -2}) {
            QTest::addRow("standard, seed %d", seed) << false << seed;
            QTest::addRow("extended, seed %d", seed) << true << seed;
        }
    }

    // A run asks every item of its set once, one number each, and is over when Done
    // reaches Total. Done and Total stay until the window has shown its end message
    // and called endRun; Restart then runs the whole set again.
    void wholeRun() {
        QFETCH(bool, plus);
        QFETCH(int, seed);
        useSeed(seed);
        const int total = plus ? 78 : 19;
        if (plus) {
            drill().Change();
            drill().plus();
        }
        for (int round = 0; round < 2; ++round) {
            m_asked = 0;
            QVERIFY(startRun());
            const QList<int> items = answerToTheEnd(total);
            QCOMPARE(items.size(), total);
            const QSet<int> distinct(items.begin(), items.end());
            QCOMPARE(distinct.size(), total);
            for (int item : items)
                QVERIFY2(item >= 0 && item < total, qPrintable(QStringLiteral("item %1").arg(item)));
            QCOMPARE(m_asked, total);
            QCOMPARE(drill().done(), total);
            QCOMPARE(drill().total(), total);
            QCOMPARE(openSlots(0, total - 1), QList<int>{});
            // Over: another draw asks for no number.
            QVERIFY(!drill().Randi());
            QCOMPARE(m_asked, total);
            drill().endRun();
            QCOMPARE(drill().done(), 0);
            QCOMPARE(drill().total(), 0);
            QCOMPARE(drill().expected(), drill().solutions()[std::size_t(items.last())]);
            QCOMPARE(drill().mode(), plus ? Variant::Extended : Variant::Standard);
        }
    }

    void reopenedMidRun_data() {
        QTest::addColumn<bool>("plus");
        QTest::addColumn<int>("seed"); // -1: always the lowest number
        QTest::addColumn<int>("answeredBefore");
        QTest::newRow("standard run, lowest numbers") << false << -1 << 5;
        QTest::newRow("standard run, seed 4242") << false << 4242 << 7;
        QTest::newRow("standard run, seed 5, one answer") << false << 5 << 1;
        QTest::newRow("standard run, all but the item on screen") << false << -1 << 18;
        QTest::newRow("extended run, seed 99") << true << 99 << 30;
        QTest::newRow("extended run, lowest numbers") << true << -1 << 60;
    }

    // The window reopened in the middle of a run: the load step sets Done and Pick back
    // to 0 while Total, Expected and the emptied slots stay. The answer to the item
    // that was on screen still counts and retires slot 0, so the open slots run out
    // before Done reaches Total: the run is over there, after one number for each item
    // drawn, and Restart gives a whole run again.
    void reopenedMidRun() {
        QFETCH(bool, plus);
        QFETCH(int, seed);
        QFETCH(int, answeredBefore);
        useSeed(seed);
        const int total = plus ? 78 : 19;
        if (plus) {
            drill().Change();
            drill().plus();
        }
        QVERIFY(startRun());
        QSet<int> done;
        for (int i = 0; i < answeredBefore; ++i) {
            done.insert(drill().pick());
            QVERIFY(!next(drill().expected()).isEmpty());
        }
        const int onScreen = drill().pick();
        QVERIFY(!done.contains(onScreen));

        drill().load();
        QCOMPARE(drill().done(), 0);
        QCOMPARE(drill().pick(), 0);
        QCOMPARE(drill().total(), total);
        QCOMPARE(drill().mode(), plus ? Variant::Extended : Variant::Standard);
        QCOMPARE(drill().expected(), drill().solutions()[std::size_t(onScreen)]);
        QCOMPARE(int(openSlots(0, total - 1).size()), total - answeredBefore);

        // Next before Start, with the answer of the item that was on screen.
        bool onScreenAfter = false;
        const int asked = m_asked;
        QCOMPARE(next(drill().solutions()[std::size_t(onScreen)], &onScreenAfter),
                 drill().solutions()[std::size_t(onScreen)] + "; ");
        QCOMPARE(drill().done(), 1);
        QVERIFY(drill().baseForms()[0].isEmpty());
        done.insert(0);
        const int open = total - int(done.size());
        QVERIFY2(1 + open < total, "the scenario must leave Done below Total");
        QCOMPARE(onScreenAfter, open > 0);

        QList<int> after;
        if (onScreenAfter)
            after = answerToTheEnd(open);
        QCOMPARE(after.size(), open);
        for (int item : after) {
            QVERIFY2(!done.contains(item), qPrintable(QStringLiteral("item %1 was done").arg(item)));
            done.insert(item);
        }
        QCOMPARE(int(done.size()), total);
        QCOMPARE(m_asked - asked, open);
        QCOMPARE(drill().done(), 1 + open);
        QVERIFY(drill().done() < drill().total());
        QVERIFY(!drill().Randi());
        QCOMPARE(m_asked - asked, open);

        drill().endRun();
        m_asked = 0;
        QVERIFY(startRun());
        QCOMPARE(answerToTheEnd(total).size(), total);
        QCOMPARE(m_asked, total);
    }

    void nextBeforeStart_data() {
        QTest::addColumn<bool>("runThenPlus");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("entry"); // empty: a wrong answer
        QTest::newRow("fresh, empty box") << false << ""
                                          << "; ";
        QTest::newRow("fresh, blanks only") << false << "  "
                                            << "; ";
        QTest::newRow("fresh, something typed") << false << "sétálhatok"
                                                << "";
        QTest::newRow("after Plus, the last solution shown") << true << " sétálhatok "
                                                             << "sétálhatok; ";
        QTest::newRow("after Plus, anything else") << true << "sétál"
                                                   << "";
        QTest::newRow("after Plus, empty box") << true << ""
                                               << "";
    }

    // Next before Start compares with the last expected answer, none in a fresh drill:
    // a match counts, and the run that never started is over at once, without a draw.
    void nextBeforeStart() {
        QFETCH(bool, runThenPlus);
        QFETCH(QString, typed);
        QFETCH(QString, entry);
        if (runThenPlus) {
            QVERIFY(startRun());
            drill().Change();
            drill().plus();
        }
        const int asked = m_asked;
        bool onScreen = true;
        QCOMPARE(next(typed, &onScreen), entry);
        QCOMPARE(drill().missed(), entry.isEmpty());
        QCOMPARE(m_asked, asked);
        if (entry.isEmpty()) {
            QCOMPARE(drill().done(), 0);
            return;
        }
        QVERIFY(!onScreen);
        QCOMPARE(drill().done(), 1);
        QCOMPARE(drill().total(), 0);
        drill().endRun();
        QCOMPARE(drill().done(), 0);
        // Start begins a proper run from there.
        QVERIFY(startRun());
        QCOMPARE(drill().pick(), 0);
        QCOMPARE(drill().total(), runThenPlus ? 78 : 19);
    }

    void change_data() {
        QTest::addColumn<int>("answeredBefore"); // -1: no Start
        QTest::addColumn<bool>("missBefore");
        QTest::newRow("before Start") << -1 << false;
        QTest::newRow("during a run") << 3 << false;
        QTest::newRow("during a run, after a miss") << 3 << true;
        QTest::newRow("after a finished run") << 19 << false;
    }

    // Change ends any run in the standard exercise and touches neither Expected, nor
    // Missed, nor the tables; Plus then sets the extended exercise for the next Start.
    void change() {
        QFETCH(int, answeredBefore);
        QFETCH(bool, missBefore);
        if (answeredBefore >= 0) {
            QVERIFY(startRun());
            for (int i = 0; i < answeredBefore; ++i) {
                bool onScreen = true;
                next(drill().expected(), &onScreen);
                if (!onScreen)
                    drill().endRun();
            }
        }
        if (missBefore)
            next(QStringLiteral("x"));
        const QString expected = drill().expected();
        const QList<int> open = openSlots(0, 78);

        drill().Change();
        QCOMPARE(drill().pick(), 0);
        QCOMPARE(drill().done(), 0);
        QCOMPARE(drill().total(), 0);
        QCOMPARE(drill().mode(), Variant::Standard);
        QCOMPARE(drill().expected(), expected);
        QCOMPARE(drill().missed(), missBefore);
        QCOMPARE(openSlots(0, 78), open);
        QCOMPARE(drill().solutionText(), SolutionIs + expected);

        drill().plus();
        QCOMPARE(drill().mode(), Variant::Extended);
        QCOMPARE(drill().last(), 77);
        QCOMPARE(drill().total(), 0);
        m_next = {Highest};
        QVERIFY(startRun());
        QCOMPARE(drill().total(), 78);
        QCOMPARE(drill().pick(), 77);

        // Only Change brings the standard exercise back.
        drill().load();
        QCOMPARE(drill().mode(), Variant::Extended);
        drill().Change();
        QCOMPARE(drill().mode(), Variant::Standard);
    }

    void load_data() {
        QTest::addColumn<bool>("plus");
        QTest::addColumn<int>("answeredBefore"); // -1: no Start
        QTest::addColumn<bool>("missBefore");
        QTest::newRow("fresh") << false << -1 << false;
        QTest::newRow("standard run under way") << false << 2 << false;
        QTest::newRow("standard run, a miss before leaving") << false << 1 << true;
        QTest::newRow("extended, left before Start") << true << -1 << false;
        QTest::newRow("extended run under way") << true << 2 << true;
    }

    // The load step of every opening resets Done and Pick, and nothing else.
    void load() {
        QFETCH(bool, plus);
        QFETCH(int, answeredBefore);
        QFETCH(bool, missBefore);
        useSeed(20261222);
        if (plus) {
            drill().Change();
            drill().plus();
        }
        if (answeredBefore >= 0) {
            QVERIFY(startRun());
            for (int i = 0; i < answeredBefore; ++i)
                next(drill().expected());
        }
        if (missBefore)
            next(QStringLiteral("x"));
        const int total = drill().total();
        const QString expected = drill().expected();
        const QString answer = drill().answer();
        const VerbTables::Table baseForms = drill().baseForms();
        const VerbTables::Table prompts = drill().prompts();
        const VerbTables::Table solutions = drill().solutions();

        drill().load();
        QCOMPARE(drill().done(), 0);
        QCOMPARE(drill().pick(), 0);
        QCOMPARE(drill().total(), total);
        QCOMPARE(drill().mode(), plus ? Variant::Extended : Variant::Standard);
        QCOMPARE(drill().missed(), missBefore);
        QCOMPARE(drill().expected(), expected);
        QCOMPARE(drill().answer(), answer);
        QCOMPARE(drill().baseForms(), baseForms);
        QCOMPARE(drill().prompts(), prompts);
        QCOMPARE(drill().solutions(), solutions);
    }

    void solutionText_data() {
        QTest::addColumn<int>("answeredBefore"); // -1: no Start
        QTest::addColumn<bool>("missBefore");
        QTest::addColumn<QString>("shown");
        QTest::newRow("before the first Start") << -1 << false << SolutionIs;
        QTest::newRow("during a run") << 0 << false << SolutionIs + "sétálhatok";
        QTest::newRow("after a miss") << 0 << true << SolutionIs + "sétálhatok";
        QTest::newRow("after a finished run, the last item's") << 19 << false << SolutionIs + "sakkozhattok";
    }

    // Solution shows the expected answer of the item on screen, or of the last one.
    void solutionText() {
        QFETCH(int, answeredBefore);
        QFETCH(bool, missBefore);
        QFETCH(QString, shown);
        if (answeredBefore >= 0) {
            QVERIFY(startRun());
            for (int i = 0; i < answeredBefore; ++i)
                next(drill().expected());
        }
        if (missBefore)
            next(QStringLiteral("x"));
        QCOMPARE(drill().solutionText(), shown);
    }
};

QTEST_GUILESS_MAIN(TestModalForms)
#include "test_modalforms.moc"
