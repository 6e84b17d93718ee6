// Practice runs of the three engines, without a window, driven by the learner's actions
// (Practise mistakes, answers right and wrong, Start), and the item every answer step
// names: which items a practice run asks and in what order (every draw takes the first
// open item), the first tries, the end of the run, the state it leaves for the next
// Start, and a list with nothing of the exercise in it, which changes nothing.

#include <drill/clozedrill.h>
#include <drill/clozetext.h>
#include <drill/messages.h>
#include <drill/modalforms.h>
#include <drill/random.h>
#include <drill/signsdrill.h>
#include <drill/verbtables.h>
#include <support/signscontent.h>

#include <QTest>

#include <optional>

using Drill::Answered;
using Drill::Exercise;
using Drill::ItemKey;
using Drill::ItemKeys;

namespace {

QString utf8(const char* text) {
    return QString::fromUtf8(text);
}

// The keys of exercise 1, from the table the engine fills its runs from.
QString key1(int slot) {
    VerbTables::Table keys;
    VerbTables::hatlista(keys);
    return keys[slot];
}

ItemKey item1(int slot) {
    return {Exercise::ModalForms, slot, {}, key1(slot)};
}
ItemKey item2(int slot, bool forbidden) {
    using TestSupport::questions;
    return {Exercise::Signs, slot, forbidden ? QStringLiteral("Forbidden") : QStringLiteral("Allowed"),
            utf8(forbidden ? questions[slot].forbidden : questions[slot].allowed)};
}
ItemKey item3(int slot) {
    return {Exercise::Gaps, slot, {}, utf8(TestSupport::sentences[slot].key)};
}
ItemKey item5(int gap, int person) {
    const Cloze::GapWords& words = Cloze::Gaps[gap];
    return {Exercise::Cloze, gap, Drill::text(Cloze::Persons[person].item),
            Drill::text(person == 1   ? words.first
                        : person == 2 ? words.second
                                      : words.third)};
}

// One action of the learner.
struct Action {
    enum Kind { Practise, Right, Wrong, Start } kind = Right;
    ItemKeys items{}; // Practise: the items to practise
};

// What the step of an action holds of a run and its items.
struct Expected {
    bool runStarted = false;
    bool practice = false;
    std::optional<Answered> answered{};
    // The item on screen after the step (none: the run has ended, or none began).
    std::optional<ItemKey> next{};
    std::optional<QString> end{};
    // The end says it ends a practice run.
    bool practiceEnd = false;
};

using Actions = QList<Action>;
using Expectations = QList<Expected>;

Action practise(const ItemKeys& items) {
    return {Action::Practise, items};
}
const Action right{Action::Right, {}};
const Action wrong{Action::Wrong, {}};
const Action start{Action::Start, {}};

// The three engines with one random source that always draws the first open item.
struct Engines {
    Drill::Random random;
    Drill::ModalFormsDrill modalForms{random};
    Drill::SignsDrill signs{random};
    Drill::ClozeDrill cloze;
    Exercise exercise = Exercise::None;

    explicit Engines(Exercise which) : exercise(which) {
        random.replace([] { return 0.001; });
        if (which == Exercise::Signs || which == Exercise::Gaps)
            signs.load(int(which));
        if (which == Exercise::Cloze)
            cloze.load();
    }

    // The item on screen, as the record names it.
    std::optional<ItemKey> onScreen() const {
        switch (exercise) {
        case Exercise::ModalForms:
            if (!modalForms.screen())
                return std::nullopt;
            return ItemKey{exercise, modalForms.pick(), {}, modalForms.expected()};
        case Exercise::Signs:
        case Exercise::Gaps:
            if (signs.itemDescription().isEmpty())
                return std::nullopt;
            if (exercise == Exercise::Signs)
                return item2(signs.pick(),
                             signs.key() == utf8(TestSupport::questions[signs.pick()].forbidden));
            return item3(signs.pick());
        case Exercise::Cloze:
            if (cloze.isAccepted(cloze.gap()))
                return std::nullopt;
            return item5(cloze.gap(), cloze.person());
        case Exercise::None:
            break;
        }
        return std::nullopt;
    }

    QString key() const {
        switch (exercise) {
        case Exercise::ModalForms:
            return modalForms.expected();
        case Exercise::Signs:
        case Exercise::Gaps:
            return signs.key();
        case Exercise::Cloze:
            return cloze.answers()[cloze.gap()];
        case Exercise::None:
            break;
        }
        return {};
    }

    template <class Step> static Expected summary(const Step& step) {
        return {step.runStarted,
                step.practice,
                step.answered,
                std::nullopt,
                step.end ? std::optional(step.end->message) : std::nullopt,
                step.end && step.end->practice};
    }

    Expected act(const Action& action) {
        const QString typed = action.kind == Action::Wrong ? QStringLiteral("xyz") : key();
        Expected got;
        switch (exercise) {
        case Exercise::ModalForms:
            got = action.kind == Action::Practise ? summary(modalForms.practise(action.items))
                  : action.kind == Action::Start  ? summary(modalForms.start())
                                                  : summary(modalForms.answer(typed));
            break;
        case Exercise::Signs:
        case Exercise::Gaps:
            got = action.kind == Action::Practise ? summary(signs.practise(action.items))
                  : action.kind == Action::Start  ? summary(signs.start())
                                                  : summary(signs.answer(typed));
            break;
        case Exercise::Cloze:
            got = action.kind == Action::Practise ? summary(cloze.practise(action.items))
                  : action.kind == Action::Start  ? summary(cloze.start())
                                                  : summary(cloze.answer(typed));
            break;
        case Exercise::None:
            break;
        }
        if (!got.end)
            got.next = onScreen();
        return got;
    }
};

QString toText(const std::optional<ItemKey>& item) {
    if (!item)
        return QStringLiteral("(none)");
    return QStringLiteral("%1/%2/%3/%4")
        .arg(int(item->exercise))
        .arg(item->slot)
        .arg(item->context, item->key);
}

QString toText(const std::optional<Answered>& answered) {
    if (!answered)
        return QStringLiteral("(nothing answered)");
    return toText(answered->item) + (answered->firstTry ? " first try" : " again");
}

Answered first(const ItemKey& item) {
    return {item, true};
}
Answered again(const ItemKey& item) {
    return {item, false};
}

} // namespace

Q_DECLARE_METATYPE(Actions)
Q_DECLARE_METATYPE(Expectations)

class TestPractice : public QObject {
    Q_OBJECT

private slots:
    // What the windows say of a practice run, and the count of gaps at a start, in the
    // singular and the plural.
    void practiceWords_data() {
        QTest::addColumn<QString>("said");
        QTest::addColumn<QString>("expected");
        QTest::newRow("one item") << Drill::Messages::practiceAnnouncement(1, {}, QStringLiteral("sétálok"))
                                  << "Practice of 1 missed item. Next: sétálok";
        QTest::newRow("three items") << Drill::Messages::practiceAnnouncement(3, {},
                                                                              QStringLiteral("Ihatok kávét?"))
                                     << "Practice of 3 missed items. Next: Ihatok kávét?";
        QTest::newRow("one gap")
            << Drill::Messages::practiceAnnouncement(1, QStringLiteral("Mari"),
                                                     QStringLiteral("Gap 5 of 24: Étvágy, begins a sentence"))
            << "Practice of 1 missed gap for Mari. Gap 5 of 24: Étvágy, begins a sentence.";
        QTest::newRow("two gaps") << Drill::Messages::practiceAnnouncement(2, QStringLiteral("te"), {})
                                  << "Practice of 2 missed gaps for te.";
        QTest::newRow("one gap to fill")
            << Drill::Messages::clozeStartAnnouncement(QStringLiteral("Mari"), 1, {})
            << "Started for Mari: 1 gap to fill.";
        QTest::newRow("gaps to fill") << Drill::Messages::clozeStartAnnouncement(QStringLiteral("én"), 24, {})
                                      << "Started for én: 24 gaps to fill.";
        QTest::newRow("the end, items left") << Drill::Messages::practiceEnd(2)
                                             << "This practice run is over. Restart (Alt+R) begins the usual "
                                                "exercise. Practise mistakes (Alt+M, P) "
                                                "practises again.";
        QTest::newRow("the end, none left")
            << Drill::Messages::practiceEnd(0)
            << "This practice run is over. Restart (Alt+R) begins the usual exercise.";
        QTest::newRow("a line, one left") << Drill::Messages::practiceLine(1, false)
                                          << "Practice of your mistakes: 1 item left in this run.";
        QTest::newRow("a line, gaps left") << Drill::Messages::practiceLine(3, true)
                                           << "Practice of your mistakes: 3 gaps left in this run.";
    }
    void practiceWords() {
        QFETCH(QString, said);
        QFETCH(QString, expected);
        QCOMPARE(said, expected);
    }

    void runs_data() {
        QTest::addColumn<int>("exercise");
        QTest::addColumn<Actions>("actions");
        QTest::addColumn<Expectations>("expected");
        const QString accomplished = Drill::Messages::Accomplished;

        // Exercise 1: the item missed stays on screen and in the pool (a right answer
        // after a miss retires nothing), so it comes back, and no answer to it is a
        // first try any more; an item of the extended set is practised in a standard
        // Mode; the run ends with its last item.
        QTest::newRow("exercise 1: a miss, the item again, then an extended one")
            << int(Exercise::ModalForms)
            << Actions{practise({item1(77), item1(3)}), wrong, right, right, right}
            << Expectations{{.runStarted = true, .practice = true, .next = item1(3)},
                            {.answered = first(item1(3)), .next = item1(3)},
                            {.answered = again(item1(3)), .next = item1(3)},
                            {.answered = again(item1(3)), .next = item1(77)},
                            {.answered = first(item1(77)), .end = accomplished}};
        // A change of the tables that moved the item: its key finds it.
        QTest::newRow("exercise 1: an item found by its key at another slot")
            << int(Exercise::ModalForms)
            << Actions{practise({{Exercise::ModalForms, 50, {}, key1(5)}}), right}
            << Expectations{{.runStarted = true, .practice = true, .next = item1(5)},
                            {.answered = first(item1(5)), .end = accomplished}};
        QTest::newRow("exercise 1: nothing of the exercise to practise")
            << int(Exercise::ModalForms)
            << Actions{practise({item2(0, false), {Exercise::ModalForms, 0, {}, "xyz"}})} << Expectations{{}};
        // The next Start is the standard run of 19 from the first slot.
        QTest::newRow("exercise 1: Start after a practice run")
            << int(Exercise::ModalForms) << Actions{practise({item1(40)}), right, start, right}
            << Expectations{{.runStarted = true, .practice = true, .next = item1(40)},
                            {.answered = first(item1(40)), .end = accomplished},
                            {.runStarted = true, .next = item1(0)},
                            {.answered = first(item1(0)), .next = item1(1)}};

        // Exercise 2: the same question with both signs is asked twice, each with its own
        // sign and key; a standard run's answers are asked with the sign allowed.
        QTest::newRow("exercise 2: a question with both signs")
            << int(Exercise::Signs)
            << Actions{practise({item2(2, true), item2(2, false)}), wrong, right, right}
            << Expectations{{.runStarted = true, .practice = true, .next = item2(2, true)},
                            {.answered = first(item2(2, true)), .next = item2(2, true)},
                            {.answered = again(item2(2, true)), .next = item2(2, false)},
                            {.answered = first(item2(2, false)), .end = accomplished}};
        QTest::newRow("exercise 2: a question beyond the standard run, then Start")
            << int(Exercise::Signs) << Actions{practise({item2(20, false)}), right, start, right}
            << Expectations{{.runStarted = true, .practice = true, .next = item2(20, false)},
                            {.answered = first(item2(20, false)), .end = accomplished},
                            {.runStarted = true, .next = item2(0, false)},
                            {.answered = first(item2(0, false)), .next = item2(1, false)}};
        QTest::newRow("exercise 2: nothing of the exercise to practise")
            << int(Exercise::Signs) << Actions{practise({item3(0), item1(0)})} << Expectations{{}};

        // Exercise 3: the sentences in slot order, the run ending in vege.
        QTest::newRow("exercise 3: two sentences, one beyond the standard run")
            << int(Exercise::Gaps) << Actions{practise({item3(20), item3(1)}), right, wrong, right}
            << Expectations{{.runStarted = true, .practice = true, .next = item3(1)},
                            {.answered = first(item3(1)), .next = item3(20)},
                            {.answered = first(item3(20)), .next = item3(20)},
                            {.answered = again(item3(20)), .end = Drill::Messages::AccomplishedNoBlank}};

        // Exercise 5: the person chosen (Mari) has items, so the run is hers; the other
        // gaps are accepted before it begins, the focus goes from gap to practised gap,
        // and the last one completes the text.
        QTest::newRow("exercise 5: the gaps of the person chosen")
            << int(Exercise::Cloze)
            << Actions{practise({item5(10, 0), item5(5, 2), item5(3, 0)}), wrong, right, right}
            << Expectations{{.runStarted = true, .practice = true, .next = item5(3, 0)},
                            {.answered = first(item5(3, 0)), .next = item5(3, 0)},
                            {.answered = again(item5(3, 0)), .next = item5(10, 0)},
                            {.answered = first(item5(10, 0)), .end = Drill::Messages::Completed}};
        // Where the person chosen has none, the person with the most.
        QTest::newRow("exercise 5: another person's gaps")
            << int(Exercise::Cloze)
            << Actions{practise({item5(7, 2), item5(0, 1), item5(1, 1)}), right, right}
            << Expectations{{.runStarted = true, .practice = true, .next = item5(0, 1)},
                            {.answered = first(item5(0, 1)), .next = item5(1, 1)},
                            {.answered = first(item5(1, 1)), .end = Drill::Messages::Completed}};
        QTest::newRow("exercise 5: nothing of the exercise to practise")
            << int(Exercise::Cloze) << Actions{practise({item1(0), {Exercise::Cloze, 0, "Mari", "xyz"}})}
            << Expectations{{.next = item5(0, 0)}};
    }

    void runs() {
        QFETCH(int, exercise);
        QFETCH(Actions, actions);
        QFETCH(Expectations, expected);
        QCOMPARE(actions.size(), expected.size());
        Engines engines{Exercise(exercise)};
        if (engines.exercise == Exercise::Cloze)
            engines.cloze.start();
        bool practiceRun = false;
        for (qsizetype n = 0; n < actions.size(); ++n) {
            const Expected got = engines.act(actions[n]);
            const Expected& want = expected[n];
            const QByteArray where = "action " + QByteArray::number(n) + ": ";
            if (got.runStarted)
                practiceRun = got.practice;
            // The end of a practice run says so (the window adds what is left to practise).
            QVERIFY2(!got.end || got.practiceEnd == practiceRun, where + "end of a practice run");
            QVERIFY2(got.runStarted == want.runStarted, where + "run started");
            QVERIFY2(got.practice == want.practice, where + "practice");
            QVERIFY2(got.answered == want.answered,
                     where + qPrintable(toText(got.answered) + " != " + toText(want.answered)));
            QVERIFY2(got.next == want.next,
                     where + qPrintable(toText(got.next) + " != " + toText(want.next)));
            QCOMPARE(got.end, want.end);
        }
    }

    // A practice run left before its end (Plus; in exercise 5 the window opened again,
    // which opens every gap): the engine no longer practises, and the run answered on to
    // its end ends as a usual run, without a word of practice.
    void practiceLeftBeforeItsEnd_data() {
        QTest::addColumn<int>("exercise");
        QTest::addColumn<ItemKey>("item");
        QTest::newRow("exercise 1, Plus") << int(Exercise::ModalForms) << item1(3);
        QTest::newRow("exercise 2, Plus") << int(Exercise::Signs) << item2(2, false);
        QTest::newRow("exercise 3, Plus") << int(Exercise::Gaps) << item3(8);
        QTest::newRow("exercise 5, the window opened again") << int(Exercise::Cloze) << item5(3, 0);
    }
    void practiceLeftBeforeItsEnd() {
        QFETCH(int, exercise);
        QFETCH(ItemKey, item);
        Engines engines{Exercise(exercise)};
        const auto practising = [&engines] {
            switch (engines.exercise) {
            case Exercise::ModalForms:
                return engines.modalForms.practising();
            case Exercise::Signs:
            case Exercise::Gaps:
                return engines.signs.practising();
            case Exercise::Cloze:
                return engines.cloze.practising();
            case Exercise::None:
                break;
            }
            return false;
        };
        QVERIFY(engines.act(practise({item})).practice);
        QVERIFY(practising());
        switch (engines.exercise) {
        case Exercise::ModalForms:
            engines.modalForms.plus();
            break;
        case Exercise::Signs:
        case Exercise::Gaps:
            engines.signs.plus();
            break;
        case Exercise::Cloze:
            engines.cloze.load();
            break;
        case Exercise::None:
            break;
        }
        QVERIFY(!practising());
        std::optional<Expected> ended;
        for (int n = 0; n < Cloze::GapCount && !ended; ++n) {
            if (const Expected got = engines.act(right); got.end)
                ended = got;
        }
        QVERIFY(ended);
        QVERIFY(!ended->practiceEnd);
        QVERIFY(!practising());
    }

    // With nothing of the exercise to practise the run on screen goes on untouched.
    void nothingToPractiseLeavesTheRun() {
        Engines engines(Exercise::ModalForms);
        engines.modalForms.start();
        engines.act(right);
        const int pick = engines.modalForms.pick();
        const int done = engines.modalForms.done();
        QVERIFY(!engines.modalForms.practise({item2(1, false)}).runStarted);
        QCOMPARE(engines.modalForms.pick(), pick);
        QCOMPARE(engines.modalForms.done(), done);
        QCOMPARE(engines.modalForms.total(), 19);
        QVERIFY(!engines.modalForms.practising());
    }

    // The Mode of exercise 1 and the run mode of exercise 2 are the next Start's, as they
    // were before the practice run: after Plus the extended run of 78 and every
    // question with its sign.
    void startAfterPlusIsStillExtended() {
        Engines one(Exercise::ModalForms);
        one.modalForms.plus();
        QVERIFY(one.modalForms.practise({item1(2)}).practice);
        QCOMPARE(one.modalForms.total(), 1);
        QVERIFY(one.modalForms.start().runStarted);
        QCOMPARE(one.modalForms.total(), 78);
        QCOMPARE(one.modalForms.last(), 77);

        Engines two(Exercise::Signs);
        two.signs.plus();
        QVERIFY(two.signs.practise({item2(4, false)}).practice);
        QCOMPARE(two.signs.total(), 1);
        two.signs.start();
        QCOMPARE(two.signs.total(), 21);
        QVERIFY(!two.signs.practising());
    }

    // A practice run belongs to the exercise it was started in. Left in the middle and
    // the window opened again for the other exercise (the load step), where a run of
    // that exercise was under way before, the answer is checked as after a standard run:
    // an exercise-3 practice run has no question of exercise 2 on its list to retire.
    void practiceRunLeftForTheOtherExercise_data() {
        QTest::addColumn<int>("practised");
        QTest::addColumn<int>("other");
        QTest::addColumn<ItemKeys>("items");
        QTest::newRow("exercise 3, then 2")
            << int(Exercise::Gaps) << int(Exercise::Signs) << ItemKeys{item3(3), item3(25)};
        QTest::newRow("exercise 2, then 3")
            << int(Exercise::Signs) << int(Exercise::Gaps) << ItemKeys{item2(3, true), item2(15, false)};
    }
    void practiceRunLeftForTheOtherExercise() {
        QFETCH(int, practised);
        QFETCH(int, other);
        QFETCH(ItemKeys, items);
        Engines engines{Exercise(other)};
        engines.signs.start();
        engines.signs.load(practised);
        QVERIFY(engines.signs.practise(items).practice);
        QCOMPARE(engines.signs.pick(), items.first().slot);
        engines.signs.load(other);
        QVERIFY(!engines.signs.practising());
        const Drill::SignsDrill::Step step = engines.signs.answer(engines.signs.key());
        QVERIFY(step.verdict);
        QVERIFY(!engines.signs.practising());
    }

    // Exercise 5: the screen of a practice run shows the gaps not practised with their
    // answers, locked, and only the practised ones open with their base words.
    void clozeLocksTheGapsNotPractised() {
        Drill::ClozeDrill cloze;
        cloze.load();
        const Drill::ClozeDrill::Step step = cloze.practise({item5(4, 0), item5(20, 0)});
        QVERIFY(step.screen && step.screen->locked && step.screen->gaps);
        QCOMPARE(step.screen->focus, std::optional(4));
        QCOMPARE(cloze.rightCount(), Cloze::GapCount - 2);
        for (int n = 0; n < Cloze::GapCount; ++n) {
            const bool practised = n == 4 || n == 20;
            QCOMPARE((*step.screen->locked)[n], !practised);
            QCOMPARE(cloze.isAccepted(n), !practised);
            QCOMPARE((*step.screen->gaps)[n],
                     Drill::text(practised ? Cloze::Gaps[n].base : Cloze::Gaps[n].third));
        }
        // The next Start opens every gap again.
        cloze.start();
        QCOMPARE(cloze.rightCount(), 0);
        QVERIFY(!cloze.isAccepted(5));
    }
};

QTEST_GUILESS_MAIN(TestPractice)
#include "test_practice.moc"
