// The drill of exercises 2 and 3 without its window: what Start prepares, the draws in
// their order, the item and key on screen, the answer check, the transcript, the end of a
// run, Plus and the switch between the two exercises, against content tables of its own.
//
// The fixture calls the drill's steps in the order the window's handlers do: Start, then
// DrawItem (and randa for an exercise-2 question in Plus mode); after a right answer uj
// (retire, DrawItem, randa) or DrawItem, and runAccomplished when a draw ends the run.

#include <drill/random.h>
#include <drill/signsdrill.h>
#include <support/signscontent.h>

#include <QList>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <memory>
#include <optional>

using Drill::SignsDrill;
using Exercise = Drill::Exercise;
using RunMode = SignsDrill::RunMode;
using Then = SignsDrill::Then;

namespace {

using TestSupport::Question;
using TestSupport::questions;
using TestSupport::Sentence;
using TestSupport::sentences;

QString utf8(const char* text) {
    return QString::fromUtf8(text);
}

// The number that draws the n-th open slot (from 0) when `open` slots are open.
double drawing(int n, int open) {
    return (n + 0.5) / open;
}

// The numbers that draw the sign: 0 allowed, 1 forbidden.
constexpr double Allowed = 0.25;
constexpr double Forbidden = 0.75;

// One drill with its random source, driven as the window drives it.
struct Fixture {
    Drill::Random random;
    SignsDrill drill{random};

    // The numbers of `script` for the next draws, then those of a seeded generator.
    void script(QList<double> numbers, quint32 seed = 1) {
        auto generator = std::make_shared<QRandomGenerator>(seed);
        auto rest = std::make_shared<QList<double>>(std::move(numbers));
        random.replace(
            [generator, rest] { return rest->isEmpty() ? generator->generateDouble() : rest->takeFirst(); });
    }

    bool signedQuestions() const {
        return drill.exercise() == Exercise::Signs && drill.mode() == RunMode::Plus;
    }

    // Start or Restart; false when the run ended at once.
    bool start() {
        drill.Start();
        const bool drawn = drill.DrawItem();
        if (signedQuestions())
            drill.randa();
        if (!drawn)
            drill.runAccomplished();
        return drawn;
    }

    // Next with `typed` in the box (cleaned as the window cleans it). A right answer
    // writes its line into `transcript` and draws the next item. Returns the verdict;
    // `ended` says whether the right answer ended the run.
    Drill::Verdict next(const QString& typed, QStringList& transcript, bool* ended = nullptr) {
        const Drill::Verdict verdict = drill.check(typed);
        if (!verdict.right)
            return verdict;
        const SignsDrill::Progress progress = drill.RightAnswer(verdict.answer);
        if (progress.line)
            transcript << *progress.line;
        bool goesOn = false;
        switch (progress.then) {
        case Then::NextQuestion:
            drill.retireQuestion();
            goesOn = drill.DrawItem();
            if (!goesOn)
                drill.runAccomplished();
            if (signedQuestions())
                drill.randa();
            break;
        case Then::NextSentence:
            goesOn = drill.DrawItem();
            if (!goesOn)
                drill.runAccomplished();
            break;
        case Then::End: // vege: Count and Total stay
            break;
        }
        if (ended)
            *ended = !goesOn;
        return verdict;
    }

    // Opens the exercise as the load step does and, for Plus, presses Plus.
    void open(Exercise exercise, bool plus) {
        drill.setExercise(exercise);
        if (plus)
            drill.Plus();
    }

    // A run started with `slot` as its first item (and `sign` for a signed question).
    void startAt(Exercise exercise, bool plus, int slot, double sign = Allowed) {
        open(exercise, plus);
        const int open = exercise == Exercise::Signs ? (plus ? 21 : 7) : (plus ? 33 : 14);
        script({drawing(slot, open), sign});
        QVERIFY(start());
        QCOMPARE(drill.pick(), slot);
    }
};

void addRunKinds() {
    QTest::addColumn<int>("exercise");
    QTest::addColumn<bool>("plus");
    QTest::addColumn<int>("total");
    QTest::newRow("exercise 2, standard") << 2 << false << 7;
    QTest::newRow("exercise 2, Plus") << 2 << true << 21;
    QTest::newRow("exercise 3, standard") << 3 << false << 14;
    QTest::newRow("exercise 3, Plus") << 3 << true << 33;
}

Exercise exerciseOf(int exercise) {
    return exercise == 2 ? Exercise::Signs : Exercise::Gaps;
}

// The right answer to the item on screen, from the tables of this test.
QString rightAnswer(const SignsDrill& drill) {
    const int slot = drill.pick();
    if (drill.exercise() == Exercise::Signs)
        return utf8(drill.mode() == RunMode::Plus && drill.sign() == 1 ? questions[slot].forbidden
                                                                       : questions[slot].allowed);
    return utf8(sentences[slot].key);
}

template <typename List> bool allEmpty(const List& list) {
    return std::all_of(list.begin(), list.end(), [](const QString& slot) { return slot.isEmpty(); });
}

} // namespace

class TestSignsDrill : public QObject {
    Q_OBJECT

private slots:
    void exerciseOfTheCode_data() {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("exercise");
        QTest::newRow("2") << 2 << int(Exercise::Signs);
        QTest::newRow("3") << 3 << int(Exercise::Gaps);
        QTest::newRow("before the first choice") << 0 << int(Exercise::None);
        QTest::newRow("1") << 1 << int(Exercise::None);
        QTest::newRow("5") << 5 << int(Exercise::None);
    }

    void exerciseOfTheCode() {
        QFETCH(int, code);
        QFETCH(int, exercise);
        QCOMPARE(int(SignsDrill::exerciseFor(code)), exercise);
    }

    void freshDrill() {
        // Every number 0, every slot empty, no key: Solution before the first Start shows
        // nothing after its text.
        Fixture f;
        for (Exercise exercise : {Exercise::Signs, Exercise::Gaps}) {
            f.drill.setExercise(exercise);
            QCOMPARE(f.drill.pick(), 0);
            QCOMPARE(f.drill.count(), 0);
            QCOMPARE(f.drill.total(), 0);
            QCOMPARE(f.drill.mode(), RunMode::Standard);
            QCOMPARE(f.drill.sign(), qint16(0));
            QCOMPARE(f.drill.key(), QString());
            QVERIFY(allEmpty(f.drill.questions()) && allEmpty(f.drill.allowedKeys()) &&
                    allEmpty(f.drill.forbiddenKeys()));
            QVERIFY(allEmpty(f.drill.openings()) && allEmpty(f.drill.stems()) &&
                    allEmpty(f.drill.endings()) && allEmpty(f.drill.gapKeys()));
        }
        // With nothing prepared there is nothing to draw: the run is over at once.
        QVERIFY(!f.drill.DrawItem());
    }

    void startPrepares_data() { addRunKinds(); }

    // Start fills the lists of its exercise only, zeroes Count, sets Total; the first draw
    // takes one of the run's slots.
    void startPrepares() {
        QFETCH(int, exercise);
        QFETCH(bool, plus);
        QFETCH(int, total);
        Fixture f;
        f.open(exerciseOf(exercise), plus);
        f.drill.Start();
        QCOMPARE(f.drill.count(), 0);
        QCOMPARE(f.drill.total(), total);
        QCOMPARE(f.drill.startEmptiesTranscript(), exercise == 3 && plus);
        if (exercise == 2) {
            for (int slot = 0; slot < 21; ++slot) {
                QCOMPARE(f.drill.questions()[slot], utf8(questions[slot].text));
                QCOMPARE(f.drill.allowedKeys()[slot], utf8(questions[slot].allowed));
                QCOMPARE(f.drill.forbiddenKeys()[slot], utf8(questions[slot].forbidden));
            }
            QVERIFY(allEmpty(f.drill.endings()) && allEmpty(f.drill.gapKeys()) &&
                    allEmpty(f.drill.openings()) && allEmpty(f.drill.stems()));
        } else {
            for (int slot = 0; slot < 33; ++slot) {
                QCOMPARE(f.drill.openings()[slot], utf8(sentences[slot].opening));
                QCOMPARE(f.drill.stems()[slot], utf8(sentences[slot].stem));
                QCOMPARE(f.drill.endings()[slot], utf8(sentences[slot].ending));
                QCOMPARE(f.drill.gapKeys()[slot], utf8(sentences[slot].key));
            }
            QVERIFY(allEmpty(f.drill.questions()) && allEmpty(f.drill.allowedKeys()) &&
                    allEmpty(f.drill.forbiddenKeys()));
        }
        // The last number below 1 draws the last slot of the run's range.
        f.script({0.999999});
        QVERIFY(f.drill.DrawItem());
        QCOMPARE(f.drill.pick(), total - 1);
        QCOMPARE(f.drill.count(), exercise == 3 ? 1 : 0);
    }

    void wholeRun_data() { addRunKinds(); }

    // A run answered right throughout: every item of the run once, in random order, with
    // its transcript line; then the end of the run and a Restart with all items again.
    void wholeRun() {
        QFETCH(int, exercise);
        QFETCH(bool, plus);
        QFETCH(int, total);
        Fixture f;
        f.open(exerciseOf(exercise), plus);
        f.random.seed(quint32(17 + total));
        for (int round = 0; round < 2; ++round) {
            QVERIFY(f.start());
            QStringList transcript;
            QStringList expected;
            QSet<int> seen;
            QSet<int> signs;
            bool ended = false;
            int last = -1;
            for (int item = 0; item < total; ++item) {
                QVERIFY(!ended);
                const int slot = f.drill.pick();
                QVERIFY2(slot >= 0 && slot < total && !seen.contains(slot),
                         qPrintable(QString::number(slot)));
                seen << slot;
                last = slot;
                if (exercise == 2) {
                    QCOMPARE(f.drill.question(), utf8(questions[slot].text));
                    QCOMPARE(f.drill.addressee(), questions[slot].person);
                    QCOMPARE(f.drill.count(), item);
                    signs << f.drill.sign();
                } else {
                    QCOMPARE(f.drill.opening(), utf8(sentences[slot].opening));
                    QCOMPARE(f.drill.stem(), utf8(sentences[slot].stem));
                    QCOMPARE(f.drill.ending(), utf8(sentences[slot].ending));
                    QCOMPARE(f.drill.count(), item + 1);
                }
                const QString answer = rightAnswer(f.drill);
                QCOMPARE(f.drill.key(), answer);
                expected << (exercise == 2 ? answer : utf8(sentences[slot].line));
                const Drill::Verdict verdict =
                    f.next(QStringLiteral("  ") + answer + QStringLiteral(" "), transcript, &ended);
                QVERIFY(verdict.right);
                QCOMPARE(verdict.answer, answer);
                QCOMPARE(verdict.expected, answer);
                QCOMPARE(transcript, expected);
                if (exercise == 2)
                    QVERIFY(f.drill.questions()[slot].isEmpty());
                else
                    QVERIFY(f.drill.endings()[slot].isEmpty());
            }
            QVERIFY(ended);
            QCOMPARE(seen.size(), total);
            if (plus && exercise == 2)
                QCOMPARE(signs, (QSet<int>{0, 1}));
            // Exercise 2 ends in the draw, which zeroes the counters; exercise 3 in vege,
            // which keeps them.
            QCOMPARE(f.drill.count(), exercise == 2 ? 0 : total);
            QCOMPARE(f.drill.total(), exercise == 2 ? 0 : total);
            QCOMPARE(f.drill.mode(), plus ? RunMode::Plus : RunMode::Standard);
            // Pick still names the item answered last.
            QCOMPARE(f.drill.pick(), last);
        }
    }

    // The order of the draws: the question first, then its sign; after a right answer
    // the next question among the open ones, then its sign.
    void drawOrder() {
        Fixture f;
        f.open(Exercise::Signs, true);
        f.script({drawing(5, 21), Forbidden, drawing(5, 20), Allowed});
        QVERIFY(f.start());
        QCOMPARE(f.drill.pick(), 5);
        QCOMPARE(f.drill.sign(), qint16(1));
        QCOMPARE(f.drill.key(), QString("Nem pihenhetnek."));
        QStringList transcript;
        QVERIFY(f.next("Nem pihenhetnek.", transcript).right);
        // Slot 5 retired: the sixth open slot is now slot 6.
        QCOMPARE(f.drill.pick(), 6);
        QCOMPARE(f.drill.sign(), qint16(0));
        QCOMPARE(f.drill.key(), QString("Kaphattok."));
        QCOMPARE(transcript, QStringList{"Nem pihenhetnek."});

        // Exercise 3 draws once per sentence and never draws a sign.
        f.drill.Change();
        f.open(Exercise::Gaps, false);
        f.script({drawing(8, 14), drawing(0, 13), Forbidden});
        QVERIFY(f.start());
        QCOMPARE(f.drill.pick(), 8);
        QVERIFY(f.next("Nekem", transcript).right);
        QCOMPARE(f.drill.pick(), 0);
        QCOMPARE(f.drill.sign(), qint16(0));
    }

    void check_data() {
        QTest::addColumn<int>("exercise");
        QTest::addColumn<bool>("plus");
        QTest::addColumn<int>("slot");
        QTest::addColumn<double>("sign");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("right");
        QTest::addColumn<QString>("expected");
        const QString elmehetsz = "Elmehetsz.";
        const QString refuse = "Nem mehetsz el.";
        QTest::newRow("2: the key") << 2 << false << 0 << Allowed << elmehetsz << true << elmehetsz;
        QTest::newRow("2: blanks around")
            << 2 << false << 0 << Allowed << "   Elmehetsz.  " << true << elmehetsz;
        QTest::newRow("2: refusing in a standard run")
            << 2 << false << 0 << Allowed << refuse << false << elmehetsz;
        QTest::newRow("2: in capitals") << 2 << false << 0 << Allowed << "ELMEHETSZ." << false << elmehetsz;
        // The blank before the full stop goes in the clean-up rules of the answer box,
        // not in the comparison.
        QTest::newRow("2: a blank before the full stop")
            << 2 << false << 0 << Allowed << "Elmehetsz ." << false << elmehetsz;
        QTest::newRow("2: a tab is no blank")
            << 2 << false << 0 << Allowed << "Elmehetsz.\t" << false << elmehetsz;
        QTest::newRow("2 Plus, forbidden: refusing")
            << 2 << true << 0 << Forbidden << refuse << true << refuse;
        QTest::newRow("2 Plus, forbidden: granting")
            << 2 << true << 0 << Forbidden << elmehetsz << false << refuse;
        QTest::newRow("2 Plus, allowed: granting")
            << 2 << true << 0 << Allowed << elmehetsz << true << elmehetsz;
        QTest::newRow("2 Plus, allowed: refusing")
            << 2 << true << 0 << Allowed << refuse << false << elmehetsz;
        QTest::newRow("2 Plus: the last slot")
            << 2 << true << 20 << Forbidden << "Nem írhatsz." << true << "Nem írhatsz.";
        QTest::newRow("3: the key") << 3 << false << 0 << Allowed << "pénzem" << true << "pénzem";
        QTest::newRow("3: blanks around") << 3 << false << 0 << Allowed << "  pénzem  " << true << "pénzem";
        QTest::newRow("3: a capital is wrong") << 3 << false << 0 << Allowed << "Pénzem" << false << "pénzem";
        QTest::newRow("3: the stem alone") << 3 << false << 0 << Allowed << " pénz" << false << "pénzem";
        QTest::newRow("3: slot 7 takes Neked only")
            << 3 << false << 7 << Allowed << "Önnek" << false << "Neked";
        QTest::newRow("3: slot 10, Neki") << 3 << false << 10 << Allowed << "Neki" << true << "Neki";
        QTest::newRow("3: slot 10, Önnek") << 3 << false << 10 << Allowed << "Önnek" << true << "Neki";
        QTest::newRow("3: slot 10, Nekem") << 3 << false << 10 << Allowed << "Nekem" << false << "Neki";
        QTest::newRow("3: slot 10, small neki") << 3 << false << 10 << Allowed << "neki" << false << "Neki";
        QTest::newRow("3 Plus: slot 16, Neki") << 3 << true << 16 << Allowed << " Neki " << true << "Neki";
        QTest::newRow("3 Plus: slot 16, Önnek") << 3 << true << 16 << Allowed << "Önnek" << true << "Neki";
        QTest::newRow("3 Plus: slot 16, Ön") << 3 << true << 16 << Allowed << "Ön" << false << "Neki";
        QTest::newRow("3 Plus: slot 23, Önnek") << 3 << true << 23 << Allowed << "Önnek" << false << "Neked";
        QTest::newRow("3 Plus: the last slot") << 3 << true << 32 << Allowed << "Neked" << true << "Neked";
    }

    void check() {
        QFETCH(int, exercise);
        QFETCH(bool, plus);
        QFETCH(int, slot);
        QFETCH(double, sign);
        QFETCH(QString, typed);
        QFETCH(bool, right);
        QFETCH(QString, expected);
        Fixture f;
        f.startAt(exerciseOf(exercise), plus, slot, sign);
        const Drill::Verdict verdict = f.drill.check(typed);
        QCOMPARE(verdict.right, right);
        // Only the blanks around it go; a tab stays.
        QCOMPARE(verdict.answer, QString(typed).remove(QRegularExpression("^ +| +$")));
        QCOMPARE(verdict.expected, expected);
        // Solution shows the key itself, also where a second answer is right.
        QCOMPARE(f.drill.key(), expected);
        // A wrong answer changes nothing; the item stays.
        if (!right) {
            QStringList transcript;
            f.next(typed, transcript);
            QVERIFY(transcript.isEmpty());
            QCOMPARE(f.drill.pick(), slot);
            QCOMPARE(f.drill.count(), exercise == 3 ? 1 : 0);
        }
    }

    // The item of every sentence slot as a Plus run of exercise 3 shows it: the hint is the
    // stem with two blanks before and three dots after where the gap holds a stem, and
    // empty where it takes a pronoun.
    void hintsOfThePlusRun_data() {
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("hint");
        for (int slot = 0; slot < 33; ++slot) {
            const QString stem = utf8(sentences[slot].stem);
            QTest::addRow("slot %d", slot)
                << slot << (stem.isEmpty() ? QString() : QStringLiteral("  ") + stem + "...");
        }
    }

    void hintsOfThePlusRun() {
        QFETCH(int, slot);
        QFETCH(QString, hint);
        Fixture f;
        f.startAt(Exercise::Gaps, true, slot);
        QCOMPARE(f.drill.hint(), hint);
        QCOMPARE(f.drill.opening(), utf8(sentences[slot].opening));
        QCOMPARE(f.drill.stem(), utf8(sentences[slot].stem));
        QCOMPARE(f.drill.ending(), utf8(sentences[slot].ending));
        // Exercise 2 has no hints.
        f.drill.setExercise(Exercise::Signs);
        QCOMPARE(f.drill.hint(), QString());
    }

    // The item as a screen reader says it with the answer box: the question, whom to
    // answer and, in a Plus run, the sign; the sentence with its gap and the hint.
    void itemDescription_data() {
        QTest::addColumn<int>("exercise");
        QTest::addColumn<bool>("plus");
        QTest::addColumn<int>("slot");
        QTest::addColumn<double>("sign");
        QTest::addColumn<QString>("description");
        QTest::newRow("a question to te")
            << 2 << false << 0 << Allowed << "Elmehetek moziba? Answer to: you (te).";
        QTest::newRow("a question to Ön")
            << 2 << false << 1 << Allowed << "Telefonálhatok? Answer to: you, polite (Ön).";
        QTest::newRow("allowed after Plus")
            << 2 << true << 5 << Allowed
            << "Pihenhetünk egy kicsit? Answer to: you all, polite (Önök). Allowed.";
        QTest::newRow("forbidden after Plus")
            << 2 << true << 4 << Forbidden << "Kimehetünk a kertbe? Answer to: you all (ti). Forbidden.";
        QTest::newRow("a stem in the gap, with its hint")
            << 3 << false << 0 << Allowed << "Nekem nincs … . Hint: pénz...";
        QTest::newRow("a question mark after the gap")
            << 3 << false << 1 << Allowed << "Neked milyen … van? Hint: lakás...";
        QTest::newRow("a pronoun that opens the sentence")
            << 3 << false << 7 << Allowed << "… hány könyved van?";
        QTest::newRow("after Plus") << 3 << true << 27 << Allowed
                                    << "A városnak két … van. Hint: pályaudvar...";
    }

    void itemDescription() {
        QFETCH(int, exercise);
        QFETCH(bool, plus);
        QFETCH(int, slot);
        QFETCH(double, sign);
        QFETCH(QString, description);
        Fixture f;
        QCOMPARE(f.drill.itemDescription(), QString()); // no exercise, no item
        f.startAt(exercise == 2 ? Exercise::Signs : Exercise::Gaps, plus, slot, sign);
        QCOMPARE(f.drill.itemDescription(), description);
        // Answered right, the next item is described.
        QStringList transcript;
        QVERIFY(f.next(f.drill.key(), transcript).right);
        QVERIFY(f.drill.itemDescription() != description);
        QVERIFY(!f.drill.itemDescription().isEmpty());
    }

    // The names of the pictures, from the drill: six persons, then the two signs.
    void namesOfThePictures() {
        QCOMPARE(SignsDrill::addresseeName(0), QString("me (én)"));
        QCOMPARE(SignsDrill::addresseeName(5), QString("you all, polite (Önök)"));
        QCOMPARE(SignsDrill::addresseeName(6), QString());
        QCOMPARE(SignsDrill::addresseeName(-1), QString());
        QCOMPARE(SignsDrill::signName(0), QString("Allowed"));
        QCOMPARE(SignsDrill::signName(1), QString("Forbidden"));
        QCOMPARE(SignsDrill::signName(2), QString());
    }

    void hintsOfTheWholePlusRun() {
        // The same through one run: each sentence's hint while it is on screen.
        Fixture f;
        f.open(Exercise::Gaps, true);
        f.random.seed(3);
        QVERIFY(f.start());
        QStringList transcript;
        QSet<int> seen;
        for (int item = 0; item < 33; ++item) {
            const int slot = f.drill.pick();
            seen << slot;
            const QString stem = utf8(sentences[slot].stem);
            QCOMPARE(f.drill.hint(), stem.isEmpty() ? QString() : "  " + stem + "...");
            QVERIFY(f.next(utf8(sentences[slot].key), transcript).right);
        }
        QCOMPARE(seen.size(), 33);
    }

    void plusAbandonsTheRun_data() {
        QTest::addColumn<int>("exercise");
        QTest::addColumn<int>("slot");
        QTest::addColumn<QStringList>("written");
        QTest::newRow("exercise 2: no line") << 2 << 0 << QStringList();
        QTest::newRow("exercise 3: the sentence") << 3 << 8 << QStringList{" Nekem nincs sok barátom."};
    }

    // Plus during a run: extended mode, no run prepared; the item on record stays, a wrong
    // answer is still wrong and a right one ends the abandoned run (vege).
    void plusAbandonsTheRun() {
        QFETCH(int, exercise);
        QFETCH(int, slot);
        QFETCH(QStringList, written);
        Fixture f;
        f.startAt(exerciseOf(exercise), false, slot);
        f.drill.Plus();
        QCOMPARE(f.drill.mode(), RunMode::Plus);
        QCOMPARE(f.drill.count(), 0);
        QCOMPARE(f.drill.total(), 0);
        QCOMPARE(f.drill.pick(), slot);
        QStringList transcript;
        QVERIFY(!f.next("Nem", transcript).right);
        const QString key = rightAnswer(f.drill);
        bool ended = false;
        QVERIFY(f.next(key, transcript, &ended).right);
        QVERIFY(ended);
        QCOMPARE(transcript, written);
        // The next Start runs the extended exercise.
        QVERIFY(f.start());
        QCOMPARE(f.drill.total(), exercise == 2 ? 21 : 33);
    }

    void refillRestoresTheRun() {
        // A run abandoned half way leaves its slots emptied until the next Start.
        Fixture f;
        f.open(Exercise::Gaps, false);
        f.random.seed(8);
        QVERIFY(f.start());
        QStringList transcript;
        for (int item = 0; item < 5; ++item)
            QVERIFY(f.next(rightAnswer(f.drill), transcript).right);
        const int emptied = int(std::count_if(f.drill.endings().begin(), f.drill.endings().end(),
                                              [](const QString& ending) { return ending.isEmpty(); }));
        QCOMPARE(emptied, 5);
        // A Start of exercise 2 leaves them so.
        f.drill.setExercise(Exercise::Signs);
        QVERIFY(f.start());
        QCOMPARE(int(std::count_if(f.drill.endings().begin(), f.drill.endings().end(),
                                   [](const QString& ending) { return ending.isEmpty(); })),
                 5);
        f.drill.setExercise(Exercise::Gaps);
        QVERIFY(f.start());
        for (int slot = 0; slot < 33; ++slot)
            QVERIFY(!f.drill.endings()[slot].isEmpty());
    }

    void changeLeavesTheRunState() {
        // The reset of the go-to buttons leaves Plus mode and nothing else.
        Fixture f;
        f.startAt(Exercise::Signs, true, 12, Forbidden);
        f.drill.setExercise(Exercise::Gaps);
        f.drill.Change();
        QCOMPARE(f.drill.mode(), RunMode::Standard);
        QCOMPARE(f.drill.pick(), 12);
        QCOMPARE(f.drill.sign(), qint16(1));
        QCOMPARE(f.drill.count(), 0);
        QCOMPARE(f.drill.total(), 21);
        QCOMPARE(f.drill.questions()[12], utf8(questions[12].text));
    }

    void switchMidRun_data() {
        QTest::addColumn<int>("first");
        QTest::newRow("to exercise 3 during a run of exercise 2") << 2;
        QTest::newRow("to exercise 2 during a run of exercise 3") << 3;
    }

    // A switch keeps the counters of the run on screen. When the other exercise then draws
    // with nothing open in its range, the run ends instead of drawing for ever, and the
    // next Start runs the exercise now selected.
    void switchMidRun() {
        QFETCH(int, first);
        Fixture f;
        QStringList transcript;
        bool ended = false;
        if (first == 2) {
            f.open(Exercise::Signs, false);
            f.random.seed(3);
            QVERIFY(f.start());
            for (int item = 0; item < 2; ++item)
                QVERIFY(f.next(rightAnswer(f.drill), transcript).right);
            f.drill.setExercise(Exercise::Gaps);
            f.drill.Change();
            // No Start of exercise 3 yet: the empty gap matches the empty key, and the
            // draw finds no sentence.
            const Drill::Verdict verdict = f.next(QString(), transcript, &ended);
            QVERIFY(verdict.right);
            QCOMPARE(verdict.expected, QString());
            QCOMPARE(transcript.last(), QString("  "));
        } else {
            // A whole run of exercise 2 leaves its questions emptied.
            f.open(Exercise::Signs, false);
            f.random.seed(4);
            QVERIFY(f.start());
            for (int item = 0; item < 7; ++item)
                QVERIFY(f.next(rightAnswer(f.drill), transcript).right);
            f.drill.setExercise(Exercise::Gaps);
            f.drill.Change();
            QVERIFY(f.start());
            const int slot = f.drill.pick();
            QVERIFY(slot >= 0 && slot <= 13);
            // Back to exercise 2 with the sentence's slot: its allowed key is right, and
            // the draw finds every question of the range retired.
            f.drill.setExercise(Exercise::Signs);
            f.drill.Change();
            QCOMPARE(f.drill.key(), utf8(questions[slot].allowed));
            QVERIFY(f.next(utf8(questions[slot].allowed), transcript, &ended).right);
            QCOMPARE(transcript.last(), utf8(questions[slot].allowed));
        }
        QVERIFY(ended);
        QCOMPARE(f.drill.count(), 0);
        QCOMPARE(f.drill.total(), 0);

        QVERIFY(f.start());
        const int slot = f.drill.pick();
        if (first == 2) {
            QCOMPARE(f.drill.total(), 14);
            QVERIFY(slot >= 0 && slot <= 13);
        } else {
            QCOMPARE(f.drill.total(), 7);
            QVERIFY(slot >= 0 && slot <= 6);
        }
        QVERIFY(f.next(rightAnswer(f.drill), transcript, &ended).right);
        QVERIFY(!ended);
    }

    void exercise2AfterAFinishedRunOfExercise3() {
        // Exercise 2 counts a right answer while Pick lies below Total, whatever Count
        // says: after a finished run of exercise 3 (Count at Total) the answer is written
        // and counted, and the draw then ends the run, without vege.
        Fixture f;
        f.open(Exercise::Signs, false);
        QVERIFY(f.start());
        f.drill.setExercise(Exercise::Gaps);
        f.drill.Change();
        f.random.seed(6);
        QVERIFY(f.start());
        QStringList transcript;
        for (int item = 0; item < 14; ++item)
            QVERIFY(f.next(rightAnswer(f.drill), transcript).right);
        QCOMPARE(f.drill.count(), 14);
        QCOMPARE(f.drill.total(), 14);
        const int slot = f.drill.pick();
        f.drill.setExercise(Exercise::Signs);
        f.drill.Change();
        const SignsDrill::Progress progress = f.drill.RightAnswer(utf8(questions[slot].allowed));
        QCOMPARE(progress.line, std::optional<QString>(utf8(questions[slot].allowed)));
        QCOMPARE(progress.then, Then::NextQuestion);
        QCOMPARE(f.drill.count(), 15);
        f.drill.retireQuestion();
        QVERIFY(f.drill.questions()[slot].isEmpty());
        QVERIFY(!f.drill.DrawItem());
    }

    void keyOutsideTheQuestionList_data() {
        QTest::addColumn<bool>("throughGoTo"); // else the window was closed and opened again
        QTest::newRow("switched by the go-to button") << true;
        QTest::newRow("reopened for exercise 2 in Plus mode") << false;
    }

    // After a Plus run of exercise 3 drew slot 25, exercise 2 has no key for the slot on
    // record: no answer is right, Solution shows nothing after its text, there is no
    // question and no person; Start then runs exercise 2 as usual.
    void keyOutsideTheQuestionList() {
        QFETCH(bool, throughGoTo);
        Fixture f;
        // A forbidden sign on record, so that Plus mode would take the refusing key.
        f.startAt(Exercise::Signs, true, 3, Forbidden);
        f.drill.Change();
        f.startAt(Exercise::Gaps, true, 25);
        f.drill.setExercise(Exercise::Signs);
        if (throughGoTo)
            f.drill.Change();
        QCOMPARE(f.drill.mode(), throughGoTo ? RunMode::Standard : RunMode::Plus);
        QCOMPARE(f.drill.sign(), qint16(1));
        QCOMPARE(f.drill.pick(), 25);
        QCOMPARE(f.drill.key(), QString());
        QCOMPARE(f.drill.question(), QString());
        QCOMPARE(f.drill.addressee(), -1);
        QStringList transcript;
        // What a learner can leave in the box after the clean-up rules, and the empty text.
        for (const QString& typed :
             {QString("Elmehetsz."), QString("Nem mehetsz el."), QString("."), QString()}) {
            const Drill::Verdict verdict = f.next(typed, transcript);
            QVERIFY2(!verdict.right, qPrintable(typed));
            QCOMPARE(verdict.expected, QString());
        }
        QVERIFY(transcript.isEmpty());
        QCOMPARE(f.drill.pick(), 25);

        f.script({drawing(0, throughGoTo ? 7 : 21), Allowed});
        QVERIFY(f.start());
        QCOMPARE(f.drill.pick(), 0);
        QCOMPARE(f.drill.key(), QString("Elmehetsz."));
        QVERIFY(f.next("Elmehetsz.", transcript).right);
        QCOMPARE(transcript, QStringList{"Elmehetsz."});
    }

    void alsoRightBeforeAnyStart_data() {
        QTest::addColumn<int>("slot");
        QTest::newRow("slot 10") << 10;
        QTest::newRow("slot 16") << 16;
    }

    // A switch to exercise 3 with Pick on slot 10 or 16 before exercise 3 ever started:
    // its two right answers come from the table, not from the lists a Start fills, so they
    // are right and the empty gap is not; Solution still shows the empty list slot.
    void alsoRightBeforeAnyStart() {
        QFETCH(int, slot);
        Fixture f;
        f.startAt(Exercise::Signs, true, slot);
        f.drill.setExercise(Exercise::Gaps);
        f.drill.Change();
        QCOMPARE(f.drill.key(), QString());
        for (const QString& typed : {QString("Neki"), QString("Önnek")}) {
            const Drill::Verdict verdict = f.drill.check(typed);
            QVERIFY2(verdict.right, qPrintable(typed));
            QCOMPARE(verdict.expected, QString("Neki"));
        }
        QVERIFY(!f.drill.check(QString()).right);
        QVERIFY(!f.drill.check("Nekem").right);
        // Any other slot compares with its empty list slot.
        Fixture other;
        other.startAt(Exercise::Signs, true, 7);
        other.drill.setExercise(Exercise::Gaps);
        QVERIFY(other.drill.check(QString()).right);
        QVERIFY(!other.drill.check("Neked").right);
    }

    // What is said aloud. Exercise 2: the question on screen, the answer sentence once it
    // is right, nothing once the question is retired or Plus has abandoned the run.
    void spokenQuestionsAndAnswers() {
        Fixture f;
        QCOMPARE(f.drill.spokenItem(), QString()); // nothing before the first Start
        f.startAt(Exercise::Signs, false, 0);
        QCOMPARE(f.drill.spokenItem(), utf8(questions[0].text));
        QStringList transcript;
        QVERIFY(f.next(utf8(questions[0].allowed), transcript).right);
        QCOMPARE(f.drill.spokenItem(), utf8(questions[f.drill.pick()].text));
        QVERIFY(f.drill.pick() != 0);
        const SignsDrill::Progress progress = f.drill.RightAnswer(utf8(questions[f.drill.pick()].allowed));
        QCOMPARE(progress.spoken, utf8(questions[f.drill.pick()].allowed));
        QCOMPARE(f.drill.spokenItem(), QString()); // answered: retired next
        f.drill.Plus();
        QCOMPARE(f.drill.spokenItem(), QString());
        QCOMPARE(f.drill.RightAnswer(QStringLiteral("Elmehetsz.")).spoken, QString()); // the abandoned run
    }

    // Exercise 3: the two parts around the gap until it is answered right, then the
    // sentence with its key; the answer speaks the sentence as the learner completed it
    // (with a second right answer, the learner's). A gap that opens the sentence leaves one
    // part, and no blank in front.
    void spokenSentences_data() {
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("aroundTheGap");
        QTest::addColumn<QString>("answered");
        QTest::addColumn<QString>("completed");
        QTest::newRow("gap inside") << 1 << "lakásod"
                                    << "Neked milyen ... van?"
                                    << "Neked milyen lakásod van?"
                                    << "Neked milyen lakásod van?";
        QTest::newRow("\".\" after the gap") << 0 << utf8("pénzem") << "Nekem nincs ... ."
                                             << utf8("Nekem nincs pénzem.") << utf8("Nekem nincs pénzem.");
        QTest::newRow("gap first") << 7 << "Neked" << utf8("hány könyved van?")
                                   << utf8("Neked hány könyved van?") << utf8("Neked hány könyved van?");
        QTest::newRow("the second right answer")
            << 10 << utf8("Önnek") << utf8("is van délelőtt órája.") << utf8("Önnek is van délelőtt órája.")
            << utf8("Neki is van délelőtt órája.");
    }

    void spokenSentences() {
        QFETCH(int, slot);
        QFETCH(QString, typed);
        QFETCH(QString, aroundTheGap);
        QFETCH(QString, answered);
        QFETCH(QString, completed);
        Fixture f;
        f.startAt(Exercise::Gaps, true, slot);
        QCOMPARE(f.drill.spokenItem(), aroundTheGap);
        QVERIFY(f.drill.check(typed).right);
        const SignsDrill::Progress progress = f.drill.RightAnswer(typed);
        QCOMPARE(progress.spoken, answered);
        QCOMPARE(f.drill.spokenItem(), completed);
        // The next sentence drawn is spoken around its gap again.
        QVERIFY(f.drill.DrawItem());
        QVERIFY(!f.drill.spokenItem().isEmpty());
        QVERIFY(f.drill.spokenItem() != completed);
        // A switch of the exercise empties the screen.
        f.drill.setExercise(Exercise::Signs);
        QCOMPARE(f.drill.spokenItem(), QString());
    }

    void noExercise() {
        // Before a load with the code of exercise 2 or 3 the run cycle does nothing.
        Fixture f;
        f.drill.Start();
        QCOMPARE(f.drill.total(), 0);
        QCOMPARE(f.drill.key(), QString());
        QVERIFY(!f.drill.check(QString()).right);
        const SignsDrill::Progress progress = f.drill.RightAnswer("x");
        QVERIFY(!progress.line);
        QCOMPARE(f.drill.count(), 0);
    }
};

QTEST_GUILESS_MAIN(TestSignsDrill)
#include "test_signsdrill.moc"
