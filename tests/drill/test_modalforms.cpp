// The drill of exercise 1 without its window, driven through the learner's actions
// (Start, an answer, Plus, Solution) with the random source replaced so that every draw
// can be chosen or replayed. Each action's step is what the window performs.

#include <drill/messages.h>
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

    // The slots still to do once the item on screen has been answered right at the
    // first try (it is retired then; after a miss it stays open).
    QList<int> openAfterAnswer() {
        QList<int> open = openSlots(0, drill().last());
        if (!drill().missed() && drill().screen())
            open.removeOne(drill().pick());
        return open;
    }

    // Makes the draw after the right answer to the item on screen fall on `slot`.
    void aimNextAt(int slot) {
        const QList<int> open = openAfterAnswer();
        const qsizetype index = open.indexOf(slot);
        QVERIFY2(index >= 0, qPrintable(QStringLiteral("slot %1 will not be open").arg(slot)));
        m_next.append((double(index) + 0.5) / double(open.size()));
    }

    // Makes the draw of Start, which has every slot of the range to choose from, fall on
    // `slot`.
    void aimStartAt(int slot) { m_next.append((double(slot) + 0.5) / double(drill().last() + 1)); }

    // Start; true when an item is on screen.
    bool startRun() { return drill().start().screen.has_value(); }

    // Next with `typed` in the answer box. Returns what the step writes to the transcript
    // (nothing for a wrong answer); `onScreen` tells whether an item is on screen
    // afterwards.
    QString next(const QString& typed, bool* onScreen = nullptr) {
        const ModalFormsDrill::Step step = drill().answer(typed);
        if (onScreen)
            *onScreen = !step.end;
        return step.transcript.value_or(QString());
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

    // Starts a run whose items come in the order of `order` (each answered right at the
    // first try, the last one left on screen).
    void startWithItems(const QList<int>& order) {
        aimStartAt(order.first());
        QVERIFY(startRun());
        QCOMPARE(drill().pick(), order.first());
        for (qsizetype i = 1; i < order.size(); ++i) {
            aimNextAt(order[i]);
            QVERIFY(!next(drill().expected()).isEmpty());
            QCOMPARE(drill().pick(), order[i]);
        }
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

    void runs_data() {
        QTest::addColumn<bool>("plus");
        QTest::addColumn<QStringList>("answers"); // typed in turn into the item on screen
        QTest::addColumn<QStringList>("entries"); // the transcript line of each answer, "" none
        QTest::addColumn<QList<int>>("picks");    // the item on screen after each answer, -1 none
        QTest::addColumn<int>("done");
        // With the lowest number every draw takes the first open slot: 0, 1, 2, ...
        QTest::newRow("right at once")
            << false << QStringList{"sétálhatok", "találkozhatunk"}
            << QStringList{"sétálhatok; ", "találkozhatunk; "} << QList<int>{1, 2} << 2;
        QTest::newRow("a miss, then right") << false << QStringList{"setalhatok", " sétálhatok "}
                                            << QStringList{"", "sétálhatok*; "} << QList<int>{0, 0} << 0;
        QTest::newRow("a miss, right, right again")
            << false << QStringList{"sétálhatak", "sétálhatok", "sétálhatok"}
            << QStringList{"", "sétálhatok*; ", "sétálhatok; "} << QList<int>{0, 0, 1} << 1;
        QTest::newRow("after Plus") << true << QStringList{"sétálhatok"} << QStringList{"sétálhatok; "}
                                    << QList<int>{1} << 1;
    }

    // Every answer's step: a wrong one the verdict with its reason and nothing else; a
    // right one the verdict, the transcript line ("*" after a miss), the answer to say,
    // the next item and the announcement of both. An item is retired at the first try only,
    // so the lowest number brings an item missed once back at once.
    void runs() {
        QFETCH(bool, plus);
        QFETCH(QStringList, answers);
        QFETCH(QStringList, entries);
        QFETCH(QList<int>, picks);
        QFETCH(int, done);
        if (plus)
            drill().plus();
        const ModalFormsDrill::Step started = drill().start();
        QVERIFY(!started.verdict && !started.transcript && !started.end && started.announcement.isEmpty());
        QVERIFY(started.screen);
        QCOMPARE(*started.screen, (ModalFormsDrill::Screen{" sétál", "  sétálok", "sétálok"}));
        QCOMPARE(drill().total(), plus ? 78 : 19);
        for (qsizetype i = 0; i < answers.size(); ++i) {
            const QString expected = drill().expected();
            const ModalFormsDrill::Step step = drill().answer(answers[i]);
            QVERIFY(step.verdict);
            QCOMPARE(step.verdict->expected, expected);
            QCOMPARE(step.verdict->answer, answers[i].trimmed());
            QVERIFY(step.corrections.isEmpty());
            QVERIFY(!step.end);
            if (entries[i].isEmpty()) {
                QVERIFY(step.wrong());
                QVERIFY(!step.transcript && !step.screen && step.spoken.isEmpty() &&
                        step.announcement.isEmpty());
                QVERIFY(drill().missed());
                QVERIFY(drill().screen());
            } else {
                QVERIFY(step.right());
                QVERIFY(step.verdict->reason.isEmpty());
                QCOMPARE(step.transcript, std::optional(entries[i]));
                QCOMPARE(step.spoken, expected);
                QVERIFY(step.screen);
                // The count: the items done at the first try, of the run's size.
                QCOMPARE(step.announcement, QStringLiteral("Accepted: %1. %2 of %3 done. Next: %4")
                                                .arg(expected)
                                                .arg(drill().done())
                                                .arg(plus ? 78 : 19)
                                                .arg(step.screen->description));
                QVERIFY(!drill().missed());
                QCOMPARE(drill().screen(), step.screen);
            }
            QCOMPARE(drill().pick(), picks[i]);
        }
        QCOMPARE(drill().done(), done);
    }

    // What is said aloud of the item: the prompt verb from its draw up to its right
    // answer, nothing while no item is on screen (before Start, after a reopening, at the
    // end of a run).
    void spokenTexts() {
        QCOMPARE(drill().spokenItem(), QString());
        QVERIFY(!drill().screen());
        aimStartAt(5);
        QVERIFY(startRun());
        const VerbTables::Row& row = VerbTables::rows()[5];
        QCOMPARE(drill().spokenItem(), row.prompt.toString());
        QVERIFY(drill().answer(QStringLiteral("nem az")).wrong());
        QCOMPARE(drill().spokenItem(), row.prompt.toString());
        const ModalFormsDrill::Step step =
            drill().answer(QStringLiteral(" ") + row.solution.toString() + QStringLiteral(" "));
        QCOMPARE(step.spoken, row.solution.toString());
        QCOMPARE(drill().spokenItem(), drill().prompts()[std::size_t(drill().pick())]);
        drill().load(); // the window opened again: its prompt is empty until Start
        QCOMPARE(drill().spokenItem(), QString());
        QVERIFY(!drill().screen());
        QVERIFY(startRun());
        answerToTheEnd(19);
        QCOMPARE(drill().spokenItem(), QString());
        QVERIFY(!drill().screen());
    }

    void startValues() {
        QCOMPARE(drill().pick(), 0);
        QCOMPARE(drill().done(), 0);
        QCOMPARE(drill().total(), 0);
        QCOMPARE(drill().missed(), false);
        QCOMPARE(drill().mode(), Variant::Standard);
        QVERIFY(drill().expected().isEmpty());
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

    // Start fills the three tables, sizes the run by the Mode and draws with one number;
    // a Restart refills the base forms that the run before emptied.
    void start() {
        QFETCH(bool, plus);
        QFETCH(int, total);
        QFETCH(int, last);
        if (plus)
            drill().plus();
        QVERIFY(startRun());
        QCOMPARE(m_asked, 1);
        QCOMPARE(drill().total(), total);
        QCOMPARE(drill().last(), last);
        QCOMPARE(drill().prompts()[0], QString("sétálok"));
        QCOMPARE(drill().solutions()[0], QString("sétálhatok"));
        QCOMPARE(drill().prompts()[77], QString("bevesztek"));
        QCOMPARE(drill().solutions()[77], QString("bevehettek"));
        QCOMPARE(drill().baseForms()[77], QString("bevesz"));
        QVERIFY(drill().prompts()[78].isEmpty());
        QVERIFY(drill().solutions()[78].isEmpty());
        QVERIFY(drill().baseForms()[78].isEmpty());

        aimNextAt(last);
        next(drill().expected());
        next(drill().expected());
        QVERIFY(drill().baseForms()[0].isEmpty());
        QVERIFY(drill().baseForms()[std::size_t(last)].isEmpty());
        QVERIFY(startRun());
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
            drill().plus();
            break;
        case AnswerAfterReopening:
            QVERIFY(startRun());
            next(drill().expected());
            drill().load();
            QCOMPARE(next(drill().expected()), QString("találkozhatunk; "));
            break;
        }
        QVERIFY(startRun());
        QCOMPARE(drill().done(), done);
        QCOMPARE(drill().missed(), missed);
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
    // drawn gives the prompt, the pre-filled answer box, the description a screen reader
    // says with the box and the expected answer.
    void draw() {
        QFETCH(bool, plus);
        QFETCH(QList<int>, doneFirst);
        QFETCH(double, number);
        QFETCH(int, pick);
        QFETCH(QString, prompt);
        QFETCH(QString, box);
        QFETCH(QString, expected);
        if (plus)
            drill().plus();
        ModalFormsDrill::Step step;
        if (doneFirst.isEmpty()) {
            m_next = {number};
            step = drill().start();
            QCOMPARE(m_asked, 1);
        } else {
            startWithItems(doneFirst);
            const int asked = m_asked;
            m_next = {number};
            step = drill().answer(drill().expected());
            QCOMPARE(m_asked - asked, 1);
        }
        QCOMPARE(drill().pick(), pick);
        QVERIFY(step.screen);
        QCOMPARE(step.screen->prompt, prompt);
        QCOMPARE(step.screen->description, prompt.trimmed());
        QVERIFY(!step.screen->description.isEmpty());
        QCOMPARE(step.screen->answerBox, box);
        QCOMPARE(drill().expected(), expected);
        QCOMPARE(drill().solution(), SolutionIs + expected);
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
    // around the answer (and nothing else); a wrong answer sets Missed and leaves the
    // item on screen, neither retired nor counted.
    void check() {
        QFETCH(QString, typed);
        QFETCH(bool, right);
        QFETCH(QString, answer);
        QVERIFY(startRun());
        QCOMPARE(drill().pick(), 0);
        const ModalFormsDrill::Step step = drill().answer(typed);
        QVERIFY(step.verdict);
        QCOMPARE(step.verdict->right, right);
        QCOMPARE(step.verdict->answer, answer);
        QCOMPARE(step.verdict->expected, QString("sétálhatok"));
        QCOMPARE(drill().missed(), !right);
        QCOMPARE(drill().done(), right ? 1 : 0);
        QCOMPARE(drill().baseForms()[0].isEmpty(), right);
        if (!right) {
            QVERIFY(!step.screen && !step.end && !step.transcript);
            QCOMPARE(drill().screen()->answerBox, QString(" sétál"));
        }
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
    // reaches Total: the last right answer's step ends it ("Accomplished", no beep, no
    // announcement) and Done and Total are back to 0. Restart then runs the whole set
    // again.
    void wholeRun() {
        QFETCH(bool, plus);
        QFETCH(int, seed);
        useSeed(seed);
        const int total = plus ? 78 : 19;
        if (plus)
            drill().plus();
        for (int round = 0; round < 2; ++round) {
            m_asked = 0;
            QVERIFY(startRun());
            QList<int> items;
            ModalFormsDrill::Step last;
            for (int i = 0; i < total; ++i) {
                QVERIFY(!last.end);
                items.append(drill().pick());
                last = drill().answer(drill().expected());
                QVERIFY(last.right());
            }
            const QSet<int> distinct(items.begin(), items.end());
            QCOMPARE(distinct.size(), total);
            for (int item : items)
                QVERIFY2(item >= 0 && item < total, qPrintable(QStringLiteral("item %1").arg(item)));
            QCOMPARE(m_asked, total);
            QCOMPARE(last.end, std::optional(Drill::RunEnd{Drill::Messages::Accomplished, false}));
            QVERIFY(!last.screen);
            QVERIFY(last.announcement.isEmpty());
            QCOMPARE(last.transcript, std::optional(drill().solutions()[std::size_t(items.last())] + "; "));
            QCOMPARE(drill().done(), 0);
            QCOMPARE(drill().total(), 0);
            QVERIFY(!drill().screen());
            QCOMPARE(openSlots(0, total - 1), QList<int>{});
            QCOMPARE(drill().expected(), drill().solutions()[std::size_t(items.last())]);
            QCOMPARE(drill().solution(), SolutionIs + drill().expected());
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
        if (plus)
            drill().plus();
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
        QCOMPARE(drill().done(), onScreenAfter ? 1 : 0);
        QVERIFY(drill().baseForms()[0].isEmpty());
        done.insert(0);
        const int open = total - int(done.size());
        QVERIFY2(1 + open < total, "the scenario must leave Done below Total");
        QCOMPARE(onScreenAfter, open > 0);

        QList<int> after;
        ModalFormsDrill::Step last;
        while (onScreenAfter && !last.end && after.size() <= open) {
            after.append(drill().pick());
            QVERIFY(drill().done() < drill().total());
            last = drill().answer(drill().expected());
        }
        QCOMPARE(after.size(), open);
        for (int item : after) {
            QVERIFY2(!done.contains(item), qPrintable(QStringLiteral("item %1 was done").arg(item)));
            done.insert(item);
        }
        QCOMPARE(int(done.size()), total);
        QCOMPARE(m_asked - asked, open);
        QCOMPARE(drill().done(), 0);
        QCOMPARE(drill().total(), 0);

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
            drill().plus();
        }
        const int asked = m_asked;
        const ModalFormsDrill::Step step = drill().answer(typed);
        QCOMPARE(step.transcript.value_or(QString()), entry);
        QCOMPARE(drill().missed(), entry.isEmpty());
        QCOMPARE(m_asked, asked);
        if (entry.isEmpty()) {
            QVERIFY(!step.end);
            QCOMPARE(drill().done(), 0);
            return;
        }
        QVERIFY(step.end);
        QVERIFY(!step.screen);
        QCOMPARE(drill().done(), 0);
        QCOMPARE(drill().total(), 0);
        // Start begins a proper run from there.
        QVERIFY(startRun());
        QCOMPARE(drill().pick(), 0);
        QCOMPARE(drill().total(), runThenPlus ? 78 : 19);
    }

    void plus_data() {
        QTest::addColumn<int>("answeredBefore"); // -1: no Start
        QTest::addColumn<bool>("missBefore");
        QTest::newRow("before Start") << -1 << false;
        QTest::newRow("during a run") << 3 << false;
        QTest::newRow("during a run, after a miss") << 3 << true;
        QTest::newRow("after a finished run") << 19 << false;
    }

    // Plus ends any run and touches neither Expected, nor Missed, nor the tables; it sets
    // the extended exercise for the next Start, which a reopening keeps.
    void plus() {
        QFETCH(int, answeredBefore);
        QFETCH(bool, missBefore);
        if (answeredBefore >= 0) {
            QVERIFY(startRun());
            for (int i = 0; i < answeredBefore; ++i)
                next(drill().expected());
        }
        if (missBefore)
            next(QStringLiteral("x"));
        const QString expected = drill().expected();
        const QList<int> open = openSlots(0, 78);

        drill().plus();
        QCOMPARE(drill().pick(), 0);
        QCOMPARE(drill().done(), 0);
        QCOMPARE(drill().total(), 0);
        QVERIFY(!drill().screen());
        QCOMPARE(drill().spokenItem(), QString());
        QCOMPARE(drill().mode(), Variant::Extended);
        QCOMPARE(drill().last(), 77);
        QCOMPARE(drill().expected(), expected);
        QCOMPARE(drill().missed(), missBefore);
        QCOMPARE(openSlots(0, 78), open);
        QCOMPARE(drill().solution(), SolutionIs + expected);

        m_next = {Highest};
        QVERIFY(startRun());
        QCOMPARE(drill().total(), 78);
        QCOMPARE(drill().pick(), 77);
        drill().load();
        QCOMPARE(drill().mode(), Variant::Extended);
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

    // The load step of every opening resets Done and Pick, and nothing else; no item is
    // on screen until Start.
    void load() {
        QFETCH(bool, plus);
        QFETCH(int, answeredBefore);
        QFETCH(bool, missBefore);
        useSeed(20261222);
        if (plus)
            drill().plus();
        if (answeredBefore >= 0) {
            QVERIFY(startRun());
            for (int i = 0; i < answeredBefore; ++i)
                next(drill().expected());
        }
        if (missBefore)
            next(QStringLiteral("x"));
        const int total = drill().total();
        const QString expected = drill().expected();
        const VerbTables::Table baseForms = drill().baseForms();
        const VerbTables::Table prompts = drill().prompts();
        const VerbTables::Table solutions = drill().solutions();

        drill().load();
        QCOMPARE(drill().done(), 0);
        QCOMPARE(drill().pick(), 0);
        QVERIFY(!drill().screen());
        QCOMPARE(drill().total(), total);
        QCOMPARE(drill().mode(), plus ? Variant::Extended : Variant::Standard);
        QCOMPARE(drill().missed(), missBefore);
        QCOMPARE(drill().expected(), expected);
        QCOMPARE(drill().baseForms(), baseForms);
        QCOMPARE(drill().prompts(), prompts);
        QCOMPARE(drill().solutions(), solutions);
    }

    void solution_data() {
        QTest::addColumn<int>("answeredBefore"); // -1: no Start
        QTest::addColumn<bool>("missBefore");
        QTest::addColumn<QString>("shown");
        QTest::newRow("before the first Start") << -1 << false << SolutionIs;
        QTest::newRow("during a run") << 0 << false << SolutionIs + "sétálhatok";
        QTest::newRow("after a miss") << 0 << true << SolutionIs + "sétálhatok";
        QTest::newRow("after a finished run, the last item's") << 19 << false << SolutionIs + "sakkozhattok";
    }

    // Solution shows the expected answer of the item on screen, or of the last one, and
    // changes nothing.
    void solution() {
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
        const std::optional<ModalFormsDrill::Screen> before = drill().screen();
        QCOMPARE(drill().solution(), shown);
        QCOMPARE(drill().screen(), before);
    }
};

QTEST_GUILESS_MAIN(TestModalForms)
#include "test_modalforms.moc"
