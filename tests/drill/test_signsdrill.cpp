// The drill of exercises 2 and 3 without its window, driven only through the learner's
// actions (Start, Next with a typed answer, Solution, Plus, the go-to buttons): the steps
// they answer with (the clean-up of the answer box, the verdict, the transcript, what is
// said and announced, the screen, the end of a run), the draws in their order, and the run
// state they leave, against content tables of its own.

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
using Exercise = SignsDrill::Exercise;
using RunMode = SignsDrill::RunMode;
using Screen = SignsDrill::Screen;
using Step = SignsDrill::Step;
using Drill::Correction;
using Drill::Corrections;
using Drill::Warning;

namespace {

using TestSupport::Question;
using TestSupport::questions;
using TestSupport::Sentence;
using TestSupport::sentences;

QString utf8(const char* text) {
    return QString::fromUtf8(text);
}

// A line of the transcript as the drill writes it.
QString line(const QString& text) {
    return text + QStringLiteral("\r\n");
}

// The number that draws the n-th open slot (from 0) when `open` slots are open.
double drawing(int n, int open) {
    return (n + 0.5) / open;
}

// The numbers that draw the sign: 0 allowed, 1 forbidden.
constexpr double Allowed = 0.25;
constexpr double Forbidden = 0.75;
// A number that draws the first open slot, whatever their number.
constexpr double FirstOpen = 0.001;

// The ends of a run: the draw finds nothing left, or vege.
const Drill::RunEnd DrawEnd{
    QStringLiteral(
        "The exercise has been accomplished. If you want to restart it, click the \"Restart\" button."),
    false};
const Drill::RunEnd VegeEnd{
    QStringLiteral(
        "The exercise has been accomplished. If you want to restart it, click the\"Restart\" button."),
    true};

// One drill with its random source.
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

    // Start or Restart; false when the run ended at once.
    bool start() { return !drill.start().end; }

    // Next with `typed` in the box. A right answer writes its line into `transcript`.
    // Returns the verdict; `ended` says whether the answer ended the run.
    Drill::Verdict next(const QString& typed, QStringList& transcript, bool* ended = nullptr) {
        const Step step = drill.answer(typed);
        if (step.transcript)
            transcript << *step.transcript;
        if (ended)
            *ended = step.end.has_value();
        return step.verdict.value_or(Drill::Verdict{});
    }

    // Opens the exercise as the load step does and, for Plus, presses Plus.
    void open(Exercise exercise, bool plus) {
        drill.load(exercise == Exercise::Signs ? 2 : 3);
        if (plus)
            drill.plus();
    }

    // A run started with `slot` as its first item (and `sign` for a signed question).
    Step startAt(Exercise exercise, bool plus, int slot, double sign = Allowed) {
        open(exercise, plus);
        const int open = exercise == Exercise::Signs ? (plus ? 21 : 7) : (plus ? 33 : 14);
        script({drawing(slot, open), sign});
        Step step = drill.start();
        [&] {
            QVERIFY(!step.end);
            QCOMPARE(drill.pick(), slot);
        }();
        return step;
    }
};

// Whom each person picture asks to answer to, and what the two signs mean.
const char* const addressees[6] = {
    "me (én)", "you (te)", "you, polite (Ön)", "us (mi)", "you all (ti)", "you all, polite (Önök)",
};
const char* const signNames[2] = {"Allowed", "Forbidden"};

// The screen of the question in `slot`, with the sign of a Plus run (-1: none).
Screen asked(int slot, int sign = -1, bool plusOffered = false) {
    Screen screen;
    screen.question = utf8(questions[slot].text);
    screen.person = questions[slot].person;
    screen.sign = sign;
    screen.box = QStringLiteral(" ");
    screen.description = screen.question + " Answer to: " + utf8(addressees[screen.person]) + "." +
                         (sign >= 0 ? QStringLiteral(" ") + signNames[sign] + "." : QString());
    screen.plusOffered = plusOffered;
    return screen;
}

// The screen after the draw has ended a run of exercise 2: the question answered last is
// gone, its person stays.
Screen afterTheLastQuestion(int slot, int sign = -1) {
    Screen screen;
    screen.person = questions[slot].person;
    screen.sign = sign;
    screen.box = QStringLiteral(" ");
    return screen;
}

// The screen of the sentence in `slot`.
Screen gap(int slot, bool plusOffered = false, bool transcriptEmptied = false) {
    const Sentence& sentence = sentences[slot];
    const QString stem = utf8(sentence.stem);
    Screen screen;
    screen.opening = utf8(sentence.opening);
    screen.ending = QStringLiteral(" ") + utf8(sentence.ending);
    screen.hint = stem.isEmpty() ? QString() : QStringLiteral("  ") + stem + "...";
    screen.box = QStringLiteral(" ") + stem;
    QStringList parts;
    for (const QString& part : {screen.opening, QStringLiteral("…"), utf8(sentence.ending)}) {
        if (!part.isEmpty())
            parts << part;
    }
    screen.description = parts.join(u' ') + (stem.isEmpty() ? QString() : " Hint: " + stem + "...");
    screen.plusOffered = plusOffered;
    screen.transcriptEmptied = transcriptEmptied;
    return screen;
}

// The empty screen of Plus and of the go-to buttons.
Screen cleared() {
    Screen screen;
    screen.transcriptEmptied = true;
    return screen;
}

QString toText(const std::optional<Screen>& screen) {
    if (!screen)
        return QStringLiteral("(no screen)");
    return QStringLiteral("[%1|%2|%3|%4|%5|%6|%7|%8|%9|%10]")
        .arg(screen->question)
        .arg(screen->person)
        .arg(screen->sign)
        .arg(screen->opening, screen->ending, screen->hint, screen->box, screen->description)
        .arg(screen->plusOffered)
        .arg(screen->transcriptEmptied);
}

// One action of a learner, and what the step it answers with holds.
struct Action {
    enum Kind { Start, Answer, Solution, Plus, SwitchTo2, SwitchTo3 } kind = Start;
    QString typed; // Answer: the text of the answer box
};

struct Expected {
    Corrections corrections{};
    std::optional<bool> right{}; // none: the step checked no answer
    QString key{};               // the key the answer was compared with
    std::optional<QString> transcript{};
    QString spoken{};
    std::optional<Screen> screen{};
    std::optional<Drill::RunEnd> end{};
    QString announcement{};
    QString solution{}; // Solution: the text of its box
};

using Actions = QList<Action>;
using Expectations = QList<Expected>;

Action start() {
    return {Action::Start, {}};
}
Action typing(const QString& typed) {
    return {Action::Answer, typed};
}

Correction plain(const QString& text) {
    return {text, std::nullopt};
}
Correction warned(const QString& text, Warning warning) {
    return {text, warning};
}

// A right answer that goes on to `next`, announced with the answer as `said` (closed by
// a full stop) and how far the run has got: `done` of `total` items.
Expected accepted(const Corrections& corrections, const QString& answer, const QString& said,
                  const QString& written, const QString& spoken, const Screen& next, int done, int total) {
    return {corrections,
            true,
            answer,
            line(written),
            spoken,
            next,
            std::nullopt,
            "Accepted: " + said + QStringLiteral(" %1 of %2 done. Next: ").arg(done).arg(total) +
                next.description,
            {}};
}

// The right answers of a question whose key needs no correction.
Corrections keptAsTyped(const QString& key) {
    return {plain(key), plain(key)};
}

} // namespace

Q_DECLARE_METATYPE(Actions)
Q_DECLARE_METATYPE(Expectations)

namespace {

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
    // Runs through the actions, each step as the window receives it.
    void runs_data() {
        QTest::addColumn<int>("exercise");
        QTest::addColumn<bool>("plus");
        QTest::addColumn<QList<double>>("draws");
        QTest::addColumn<Actions>("actions");
        QTest::addColumn<Expectations>("expected");

        {
            // Every draw takes the first open question: slots 0 to 6 in order. The draw
            // after the seventh answer ends the run; the person of the last question
            // stays. Restart begins again with slot 0.
            Actions actions{start()};
            Expectations expected{{.screen = asked(0, -1, true)}};
            for (int slot = 0; slot < 7; ++slot) {
                const QString key = utf8(questions[slot].allowed);
                actions << typing(key);
                if (slot < 6) {
                    expected << accepted(keptAsTyped(key), key, key, key, key, asked(slot + 1), slot + 1, 7);
                } else {
                    expected << Expected{.corrections = keptAsTyped(key),
                                         .right = true,
                                         .key = key,
                                         .transcript = line(key),
                                         .spoken = key,
                                         .screen = afterTheLastQuestion(6),
                                         .end = DrawEnd};
                }
            }
            actions << start();
            expected << Expected{.screen = asked(0, -1, true)};
            QTest::newRow("exercise 2: a standard run to its end, and Restart")
                << 2 << false << QList<double>(15, FirstOpen) << actions << expected;
        }
        QTest::newRow("exercise 2: a miss, then the warnings and a right answer")
            << 2 << false << QList<double>{drawing(0, 7), drawing(1, 6)}
            << Actions{start(), typing("nem mehetsz el"), typing("  elmehetsz")}
            << Expectations{
                   {.screen = asked(0, -1, true)},
                   {.corrections = {warned("Nem mehetsz el", Warning::Capital),
                                    warned("Nem mehetsz el.", Warning::FullStop)},
                    .right = false,
                    .key = "Elmehetsz."},
                   accepted({plain(" elmehetsz"), warned("Elmehetsz", Warning::Capital),
                             warned("Elmehetsz.", Warning::FullStop)},
                            "Elmehetsz.", "Elmehetsz.", "Elmehetsz.", "Elmehetsz.", asked(2), 1, 7),
               };
        QTest::newRow("exercise 2: a blank before the full stop goes")
            << 2 << false << QList<double>{drawing(2, 7), drawing(0, 6)}
            << Actions{start(), typing("Ihatsz .")}
            << Expectations{
                   {.screen = asked(2, -1, true)},
                   accepted({plain("Ihatsz ."), plain("Ihatsz.")}, "Ihatsz.", "Ihatsz.", "Ihatsz.", "Ihatsz.",
                            asked(0), 1, 7),
               };
        QTest::newRow("exercise 2, Plus: the question, then its sign")
            << 2 << true << QList<double>{drawing(5, 21), Forbidden, drawing(5, 20), Allowed}
            << Actions{start(), typing("Pihenhetnek."), {Action::Solution, {}}, typing("Nem pihenhetnek.")}
            << Expectations{
                   {.screen = asked(5, 1)},
                   {.corrections = keptAsTyped("Pihenhetnek."), .right = false, .key = "Nem pihenhetnek."},
                   {.solution = "The correct solution is: Nem pihenhetnek."},
                   accepted(keptAsTyped("Nem pihenhetnek."), "Nem pihenhetnek.", "Nem pihenhetnek.",
                            "Nem pihenhetnek.", "Nem pihenhetnek.", asked(6, 0), 1, 21),
               };
        QTest::newRow("exercise 2: Plus abandons the run; the next Start runs all questions")
            << 2 << false << QList<double>{drawing(0, 7), drawing(20, 21), Forbidden}
            << Actions{start(), {Action::Plus, {}}, typing("Elmehetsz."), start()}
            << Expectations{
                   {.screen = asked(0, -1, true)},
                   {.screen = cleared()},
                   {.corrections = keptAsTyped("Elmehetsz."),
                    .right = true,
                    .key = "Elmehetsz.",
                    .end = VegeEnd},
                   {.screen = asked(20, 1)},
               };
        {
            // Every draw takes the first open sentence: slots 0 to 13 in order. The answer
            // to the fourteenth ends the run in vege.
            Actions actions{start()};
            Expectations expected{{.screen = gap(0, true)}};
            for (int slot = 0; slot < 14; ++slot) {
                const Sentence& sentence = sentences[slot];
                const QString key = utf8(sentence.key);
                // The box holds its blank and the stem; the learner completes the word.
                actions << typing(QStringLiteral(" ") + key);
                // Where the gap opens the sentence the capital rule tidies the answer.
                const Corrections corrections =
                    utf8(sentence.opening).isEmpty() ? Corrections{plain(key)} : Corrections{};
                const QString written = utf8(sentence.line);
                if (slot < 13)
                    expected << accepted(corrections, key, key + ".", written, written.trimmed(),
                                         gap(slot + 1), slot + 1, 14);
                else
                    expected << Expected{.corrections = corrections,
                                         .right = true,
                                         .key = key,
                                         .transcript = line(written),
                                         .spoken = written.trimmed(),
                                         .end = VegeEnd};
            }
            QTest::newRow("exercise 3: a standard run to its end")
                << 3 << false << QList<double>(14, FirstOpen) << actions << expected;
        }
        QTest::newRow("exercise 3: a capital where the gap opens the sentence, and inside it")
            << 3 << false << QList<double>{drawing(7, 14), drawing(0, 13), drawing(0, 12)}
            << Actions{start(), typing("neked"), typing(" Pénzem"), typing(" pénzem ")}
            << Expectations{
                   {.screen = gap(7, true)},
                   accepted({warned("Neked", Warning::Capital)}, "Neked", "Neked.",
                            " Neked hány könyved van?", "Neked hány könyved van?", gap(0), 1, 14),
                   {.right = false, .key = "pénzem"},
                   accepted({}, "pénzem", "pénzem.", "Nekem nincs pénzem.", "Nekem nincs pénzem.", gap(1), 2,
                            14),
               };
        QTest::newRow("exercise 3, Plus: Start empties the transcript; a second right answer")
            << 3 << true << QList<double>{drawing(16, 33), drawing(0, 32)}
            << Actions{start(), {Action::Solution, {}}, typing(utf8("Önnek"))}
            << Expectations{
                   {.screen = gap(16, false, true)},
                   {.solution = "The correct solution is: Neki"},
                   accepted({plain(utf8("Önnek"))}, "Neki", utf8("Önnek."), utf8(" Önnek nincs telefonja?"),
                            utf8("Önnek nincs telefonja?"), gap(0), 1, 33),
               };
        QTest::newRow("exercise 3: Plus abandons the run")
            << 3 << false << QList<double>{drawing(8, 14)}
            << Actions{start(), {Action::Plus, {}}, typing("nekem")}
            << Expectations{
                   {.screen = gap(8, true)},
                   {.screen = cleared()},
                   // With no sentence on screen the capital rule applies.
                   {.corrections = {warned("Nekem", Warning::Capital)},
                    .right = true,
                    .key = "Nekem",
                    .transcript = line(" Nekem nincs sok barátom."),
                    .spoken = "Nekem nincs sok barátom.",
                    .end = VegeEnd},
               };
        QTest::newRow("exercise 3: after Plus the opening box is empty, so the capital rule applies")
            << 3 << false << QList<double>{drawing(0, 14)}
            << Actions{start(), {Action::Plus, {}}, typing(utf8(" pénzem"))}
            << Expectations{
                   {.screen = gap(0, true)},
                   {.screen = cleared()},
                   {.corrections = {warned(utf8("Pénzem"), Warning::Capital)},
                    .right = false,
                    .key = utf8("pénzem")},
               };
        QTest::newRow("a switch to exercise 3 in the middle of a run of exercise 2")
            << 2 << false << QList<double>{drawing(3, 7)}
            << Actions{start(), {Action::SwitchTo3, {}}, {Action::Solution, {}}, typing(QString())}
            << Expectations{
                   {.screen = asked(3, -1, true)},
                   {.screen = cleared()},
                   {.solution = "The correct solution is: "},
                   // Exercise 3 never started: the empty gap matches the empty key, and the
                   // draw finds no sentence to show.
                   {.corrections = {plain(QString())},
                    .right = true,
                    .key = QString(),
                    .transcript = line("  "),
                    .end = DrawEnd},
               };
    }

    void runs() {
        QFETCH(int, exercise);
        QFETCH(bool, plus);
        QFETCH(QList<double>, draws);
        QFETCH(Actions, actions);
        QFETCH(Expectations, expected);
        QCOMPARE(actions.size(), expected.size());
        Fixture f;
        f.open(exerciseOf(exercise), plus);
        f.script(draws);
        for (qsizetype n = 0; n < actions.size(); ++n) {
            const Action& action = actions[n];
            const Expected& want = expected[n];
            Step step;
            QString solution;
            switch (action.kind) {
            case Action::Start:
                step = f.drill.start();
                break;
            case Action::Answer:
                step = f.drill.answer(action.typed);
                break;
            case Action::Solution:
                solution = f.drill.solution();
                break;
            case Action::Plus:
                step = f.drill.plus();
                break;
            case Action::SwitchTo2:
                step = f.drill.switchTo(Exercise::Signs);
                break;
            case Action::SwitchTo3:
                step = f.drill.switchTo(Exercise::Gaps);
                break;
            }
            const QByteArray where = "action " + QByteArray::number(n) + ": ";
            QVERIFY2(step.corrections == want.corrections, where + "corrections");
            QVERIFY2(step.verdict.has_value() == want.right.has_value(), where + "verdict");
            if (step.verdict) {
                QCOMPARE(step.verdict->right, *want.right);
                QCOMPARE(step.verdict->expected, want.key);
            }
            QCOMPARE(step.transcript, want.transcript);
            QCOMPARE(step.spoken, want.spoken);
            QVERIFY2(step.screen == want.screen,
                     where + qPrintable(toText(step.screen) + " != " + toText(want.screen)));
            QVERIFY2(step.end == want.end, where + "end");
            QCOMPARE(step.announcement, want.announcement);
            QCOMPARE(solution, want.solution);
        }
    }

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
        for (int code : {2, 3}) {
            f.drill.load(code);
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
        QCOMPARE(f.drill.solution(), QString("The correct solution is: "));
        QCOMPARE(f.drill.spokenItem(), QString());
        // Next with nothing prepared. Exercise 2: the clean-up leaves a full stop, which is
        // not the empty key.
        f.drill.load(2);
        const Step asked = f.drill.answer(QString());
        QVERIFY(asked.wrong());
        QVERIFY(!asked.transcript && !asked.screen && !asked.end);
        // Exercise 3: the empty gap is the empty key; with no run prepared the run is over
        // at once, in vege.
        f.drill.load(3);
        const Step gap = f.drill.answer(QString());
        QVERIFY(gap.right());
        QCOMPARE(gap.transcript, std::optional<QString>(line("  ")));
        QVERIFY(!gap.screen);
        QCOMPARE(gap.end, std::optional<Drill::RunEnd>(VegeEnd));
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
        // The last number below 1 draws the last slot of the run's range.
        f.script({0.999999});
        const Step step = f.drill.start();
        QVERIFY(step.screen && !step.end);
        QCOMPARE(f.drill.pick(), total - 1);
        QCOMPARE(f.drill.count(), exercise == 3 ? 1 : 0);
        QCOMPARE(f.drill.total(), total);
        QCOMPARE(step.screen->transcriptEmptied, exercise == 3 && plus);
        QCOMPARE(step.screen->plusOffered, !plus);
        // Start checks no answer and says nothing.
        QVERIFY(step.corrections.isEmpty() && !step.verdict && !step.transcript);
        QVERIFY(step.spoken.isEmpty() && step.announcement.isEmpty());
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
            Step step = f.drill.start();
            QVERIFY(!step.end);
            QStringList transcript;
            QStringList expected;
            QSet<int> seen;
            QSet<int> signs;
            int last = -1;
            for (int item = 0; item < total; ++item) {
                QVERIFY(!step.end);
                QVERIFY(step.screen);
                const Screen screen = *step.screen;
                const int slot = f.drill.pick();
                QVERIFY2(slot >= 0 && slot < total && !seen.contains(slot),
                         qPrintable(QString::number(slot)));
                seen << slot;
                last = slot;
                if (exercise == 2) {
                    const int sign = plus ? int(f.drill.sign()) : -1;
                    QCOMPARE(screen, asked(slot, sign, item == 0 && !plus));
                    QCOMPARE(f.drill.count(), item);
                    signs << f.drill.sign();
                } else {
                    QCOMPARE(screen, gap(slot, item == 0 && !plus, item == 0 && plus));
                    QCOMPARE(f.drill.count(), item + 1);
                }
                const QString answer = rightAnswer(f.drill);
                QCOMPARE(f.drill.key(), answer);
                expected << line(exercise == 2 ? answer : utf8(sentences[slot].line));
                step = f.drill.answer(QStringLiteral("  ") + answer + QStringLiteral(" "));
                QVERIFY(step.right());
                QCOMPARE(step.verdict->answer, answer);
                QCOMPARE(step.verdict->expected, answer);
                if (step.transcript)
                    transcript << *step.transcript;
                QCOMPARE(transcript, expected);
                if (exercise == 2)
                    QVERIFY(f.drill.questions()[slot].isEmpty());
                else
                    QVERIFY(f.drill.endings()[slot].isEmpty());
            }
            // Exercise 2 ends in the draw, without a beep; exercise 3 in vege, with one.
            QCOMPARE(step.end, std::optional<Drill::RunEnd>(exercise == 2 ? DrawEnd : VegeEnd));
            QCOMPARE(step.announcement, QString());
            QCOMPARE(seen.size(), total);
            if (plus && exercise == 2)
                QCOMPARE(signs, (QSet<int>{0, 1}));
            // The draw zeroes the counters; vege keeps them.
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
        QCOMPARE(transcript, QStringList{line("Nem pihenhetnek.")});

        // Exercise 3 draws once per sentence and never draws a sign.
        f.drill.switchTo(Exercise::Gaps);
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
        // Whether Next takes it, after the clean-up of the answer box.
        QTest::addColumn<bool>("acceptedByNext");
        const QString elmehetsz = "Elmehetsz.";
        const QString refuse = "Nem mehetsz el.";
        QTest::newRow("2: the key") << 2 << false << 0 << Allowed << elmehetsz << true << elmehetsz << true;
        QTest::newRow("2: blanks around")
            << 2 << false << 0 << Allowed << "   Elmehetsz.  " << true << elmehetsz << true;
        QTest::newRow("2: refusing in a standard run")
            << 2 << false << 0 << Allowed << refuse << false << elmehetsz << false;
        QTest::newRow("2: in capitals")
            << 2 << false << 0 << Allowed << "ELMEHETSZ." << false << elmehetsz << false;
        // The blank before the full stop goes in the clean-up rules of the answer box,
        // not in the comparison.
        QTest::newRow("2: a blank before the full stop")
            << 2 << false << 0 << Allowed << "Elmehetsz ." << false << elmehetsz << true;
        QTest::newRow("2: a tab is no blank")
            << 2 << false << 0 << Allowed << "Elmehetsz.\t" << false << elmehetsz << false;
        QTest::newRow("2 Plus, forbidden: refusing")
            << 2 << true << 0 << Forbidden << refuse << true << refuse << true;
        QTest::newRow("2 Plus, forbidden: granting")
            << 2 << true << 0 << Forbidden << elmehetsz << false << refuse << false;
        QTest::newRow("2 Plus, allowed: granting")
            << 2 << true << 0 << Allowed << elmehetsz << true << elmehetsz << true;
        QTest::newRow("2 Plus, allowed: refusing")
            << 2 << true << 0 << Allowed << refuse << false << elmehetsz << false;
        QTest::newRow("2 Plus: the last slot")
            << 2 << true << 20 << Forbidden << "Nem írhatsz." << true << "Nem írhatsz." << true;
        QTest::newRow("3: the key") << 3 << false << 0 << Allowed << "pénzem" << true << "pénzem" << true;
        QTest::newRow("3: blanks around")
            << 3 << false << 0 << Allowed << "  pénzem  " << true << "pénzem" << true;
        QTest::newRow("3: a capital is wrong")
            << 3 << false << 0 << Allowed << "Pénzem" << false << "pénzem" << false;
        QTest::newRow("3: the stem alone")
            << 3 << false << 0 << Allowed << " pénz" << false << "pénzem" << false;
        QTest::newRow("3: slot 7 takes Neked only")
            << 3 << false << 7 << Allowed << "Önnek" << false << "Neked" << false;
        QTest::newRow("3: slot 10, Neki") << 3 << false << 10 << Allowed << "Neki" << true << "Neki" << true;
        QTest::newRow("3: slot 10, Önnek")
            << 3 << false << 10 << Allowed << "Önnek" << true << "Neki" << true;
        QTest::newRow("3: slot 10, Nekem")
            << 3 << false << 10 << Allowed << "Nekem" << false << "Neki" << false;
        QTest::newRow("3: slot 10, small neki")
            << 3 << false << 10 << Allowed << "neki" << false << "Neki" << true;
        QTest::newRow("3 Plus: slot 16, Neki")
            << 3 << true << 16 << Allowed << " Neki " << true << "Neki" << true;
        QTest::newRow("3 Plus: slot 16, Önnek")
            << 3 << true << 16 << Allowed << "Önnek" << true << "Neki" << true;
        QTest::newRow("3 Plus: slot 16, Ön")
            << 3 << true << 16 << Allowed << "Ön" << false << "Neki" << false;
        QTest::newRow("3 Plus: slot 23, Önnek")
            << 3 << true << 23 << Allowed << "Önnek" << false << "Neked" << false;
        QTest::newRow("3 Plus: the last slot")
            << 3 << true << 32 << Allowed << "Neked" << true << "Neked" << true;
    }

    void check() {
        QFETCH(int, exercise);
        QFETCH(bool, plus);
        QFETCH(int, slot);
        QFETCH(double, sign);
        QFETCH(QString, typed);
        QFETCH(bool, right);
        QFETCH(QString, expected);
        QFETCH(bool, acceptedByNext);
        Fixture f;
        f.startAt(exerciseOf(exercise), plus, slot, sign);
        const Drill::Verdict verdict = f.drill.check(typed);
        QCOMPARE(verdict.right, right);
        // Only the blanks around it go; a tab stays.
        QCOMPARE(verdict.answer, QString(typed).remove(QRegularExpression("^ +| +$")));
        QCOMPARE(verdict.expected, expected);
        // Solution shows the key itself, also where a second answer is right.
        QCOMPARE(f.drill.key(), expected);
        QCOMPARE(f.drill.solution(), "The correct solution is: " + expected);
        // Next: the clean-up first, then the same check.
        const Step step = f.drill.answer(typed);
        QCOMPARE(step.right(), acceptedByNext);
        QCOMPARE(step.verdict->expected, expected);
        if (acceptedByNext) {
            QVERIFY(step.transcript && step.screen && !step.end);
        } else {
            // A wrong answer changes nothing; the item stays.
            QVERIFY(!step.transcript && !step.screen && !step.end);
            QVERIFY(step.spoken.isEmpty() && step.announcement.isEmpty());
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
        const Step step = f.startAt(Exercise::Gaps, true, slot);
        QVERIFY(step.screen);
        QCOMPARE(step.screen->hint, hint);
        QCOMPARE(step.screen->opening, utf8(sentences[slot].opening));
        QCOMPARE(step.screen->box, " " + utf8(sentences[slot].stem));
        QCOMPARE(step.screen->ending, " " + utf8(sentences[slot].ending));
        QCOMPARE(step.screen->question, QString());
        // Exercise 2 has no hints.
        f.drill.switchTo(Exercise::Signs);
        const Step question = f.drill.start();
        QVERIFY(question.screen);
        QCOMPARE(question.screen->hint, QString());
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
        const Step step = f.startAt(exercise == 2 ? Exercise::Signs : Exercise::Gaps, plus, slot, sign);
        QCOMPARE(f.drill.itemDescription(), description);
        QCOMPARE(step.screen->description, description);
        // Answered right, the next item is described, and announced after the answer.
        const QString key = f.drill.key();
        const Step next = f.drill.answer(key);
        QVERIFY(next.right());
        QVERIFY(next.screen->description != description);
        QVERIFY(!next.screen->description.isEmpty());
        QCOMPARE(f.drill.itemDescription(), next.screen->description);
        QCOMPARE(next.announcement, "Accepted: " + (exercise == 2 ? key : key + ".") +
                                        QStringLiteral(" 1 of %1 done. Next: ").arg(f.drill.total()) +
                                        next.screen->description);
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
        Step step = f.drill.start();
        QSet<int> seen;
        for (int item = 0; item < 33; ++item) {
            const int slot = f.drill.pick();
            seen << slot;
            const QString stem = utf8(sentences[slot].stem);
            QVERIFY(step.screen);
            QCOMPARE(step.screen->hint, stem.isEmpty() ? QString() : "  " + stem + "...");
            step = f.drill.answer(utf8(sentences[slot].key));
            QVERIFY(step.right());
        }
        QCOMPARE(seen.size(), 33);
    }

    void plusAbandonsTheRun_data() {
        QTest::addColumn<int>("exercise");
        QTest::addColumn<int>("slot");
        QTest::addColumn<QStringList>("written");
        QTest::newRow("exercise 2: no line") << 2 << 0 << QStringList();
        QTest::newRow("exercise 3: the sentence") << 3 << 8 << QStringList{line(" Nekem nincs sok barátom.")};
    }

    // Plus during a run: extended mode, no run prepared; the item on record stays, a wrong
    // answer is still wrong and a right one ends the abandoned run (vege).
    void plusAbandonsTheRun() {
        QFETCH(int, exercise);
        QFETCH(int, slot);
        QFETCH(QStringList, written);
        Fixture f;
        f.startAt(exerciseOf(exercise), false, slot);
        const Step plus = f.drill.plus();
        QCOMPARE(plus.screen, std::optional<Screen>(cleared()));
        QVERIFY(!plus.end);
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
        QCOMPARE(f.drill.spokenItem(), QString());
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
        f.drill.load(2);
        QVERIFY(f.start());
        QCOMPARE(int(std::count_if(f.drill.endings().begin(), f.drill.endings().end(),
                                   [](const QString& ending) { return ending.isEmpty(); })),
                 5);
        f.drill.load(3);
        QVERIFY(f.start());
        for (int slot = 0; slot < 33; ++slot)
            QVERIFY(!f.drill.endings()[slot].isEmpty());
    }

    void changeLeavesTheRunState() {
        // The reset of the go-to buttons leaves Plus mode and nothing else.
        Fixture f;
        f.startAt(Exercise::Signs, true, 12, Forbidden);
        f.drill.switchTo(Exercise::Gaps);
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
            f.drill.switchTo(Exercise::Gaps);
            // No Start of exercise 3 yet: the empty gap matches the empty key, and the
            // draw finds no sentence.
            const Drill::Verdict verdict = f.next(QString(), transcript, &ended);
            QVERIFY(verdict.right);
            QCOMPARE(verdict.expected, QString());
            QCOMPARE(transcript.last(), line("  "));
        } else {
            // A whole run of exercise 2 leaves its questions emptied.
            f.open(Exercise::Signs, false);
            f.random.seed(4);
            QVERIFY(f.start());
            for (int item = 0; item < 7; ++item)
                QVERIFY(f.next(rightAnswer(f.drill), transcript).right);
            f.drill.switchTo(Exercise::Gaps);
            QVERIFY(f.start());
            const int slot = f.drill.pick();
            QVERIFY(slot >= 0 && slot <= 13);
            // Back to exercise 2 with the sentence's slot: its allowed key is right, and
            // the draw finds every question of the range retired.
            f.drill.switchTo(Exercise::Signs);
            QCOMPARE(f.drill.key(), utf8(questions[slot].allowed));
            QVERIFY(f.next(utf8(questions[slot].allowed), transcript, &ended).right);
            QCOMPARE(transcript.last(), line(utf8(questions[slot].allowed)));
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
        // Exercise 2 takes a right answer while Pick lies below Total, whatever Count
        // says: after a finished run of exercise 3 (Count at Total) the answer is written
        // and its question retired, and the draw then ends the run, without vege.
        Fixture f;
        f.open(Exercise::Signs, false);
        QVERIFY(f.start());
        f.drill.switchTo(Exercise::Gaps);
        f.random.seed(6);
        QVERIFY(f.start());
        QStringList transcript;
        for (int item = 0; item < 14; ++item)
            QVERIFY(f.next(rightAnswer(f.drill), transcript).right);
        QCOMPARE(f.drill.count(), 14);
        QCOMPARE(f.drill.total(), 14);
        const int slot = f.drill.pick();
        f.drill.switchTo(Exercise::Signs);
        const QString key = utf8(questions[slot].allowed);
        const Step step = f.drill.answer(key);
        QVERIFY(step.right());
        QCOMPARE(step.transcript, std::optional<QString>(line(key)));
        QCOMPARE(step.spoken, key);
        QCOMPARE(step.end, std::optional<Drill::RunEnd>(DrawEnd));
        QCOMPARE(step.screen, std::optional<Screen>(afterTheLastQuestion(slot)));
        QCOMPARE(step.announcement, QString());
        QVERIFY(f.drill.questions()[slot].isEmpty());
        QCOMPARE(f.drill.count(), 0);
        QCOMPARE(f.drill.total(), 0);
    }

    // The counters a practice run of exercise 3 leaves (here 9 sentences, each of a slot
    // from 12 on) are carried over to exercise 2 by the in-place switch, as Count and
    // Total always are. Pick then lies at or above Total, so a right answer to the question
    // of that slot takes exercise 2's branch for a run abandoned by Plus: no line, and
    // vege's end, with the counters left as they were. The design's rules give this end
    // "accomplished" after a part of the practice run; the random learner met it.
    void practiceCountersCarriedToExercise2() {
        Fixture f;
        // Exercise 2's lists filled in full (21 questions), exercise 3's by a Start.
        f.open(Exercise::Signs, true);
        f.random.seed(8);
        QVERIFY(f.start());
        f.drill.switchTo(Exercise::Gaps);
        QVERIFY(f.start());
        Drill::ItemKeys items;
        for (int slot = 12; slot <= 20; ++slot)
            items.append({Exercise::Gaps, slot, {}, Signs::sentenceRows[slot].gapKey.toString()});
        QVERIFY(!f.drill.practise(items).end);
        QVERIFY(f.drill.practising());
        QCOMPARE(f.drill.total(), 9);
        QStringList transcript;
        QVERIFY(f.next(rightAnswer(f.drill), transcript).right);
        const int count = f.drill.count();
        const int slot = f.drill.pick();
        QVERIFY(slot >= 12 && slot <= 20);
        f.drill.switchTo(Exercise::Signs);
        QVERIFY(!f.drill.practising());
        QCOMPARE(f.drill.pick(), slot);
        const QString key = rightAnswer(f.drill);
        QVERIFY(!key.isEmpty());
        const Step step = f.drill.answer(key);
        QVERIFY(step.right());
        QCOMPARE(step.transcript, std::nullopt);
        QCOMPARE(step.end, std::optional<Drill::RunEnd>(VegeEnd));
        QCOMPARE(f.drill.count(), count);
        QCOMPARE(f.drill.total(), 9);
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
        f.drill.switchTo(Exercise::Gaps);
        f.startAt(Exercise::Gaps, true, 25);
        if (throughGoTo)
            f.drill.switchTo(Exercise::Signs);
        else
            f.drill.load(2);
        QCOMPARE(f.drill.mode(), throughGoTo ? RunMode::Standard : RunMode::Plus);
        QCOMPARE(f.drill.sign(), qint16(1));
        QCOMPARE(f.drill.pick(), 25);
        QCOMPARE(f.drill.key(), QString());
        QCOMPARE(f.drill.solution(), QString("The correct solution is: "));
        QCOMPARE(f.drill.itemDescription(), QString());
        QCOMPARE(f.drill.spokenItem(), QString());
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
        QCOMPARE(transcript, QStringList{line("Elmehetsz.")});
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
        f.drill.switchTo(Exercise::Gaps);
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
        other.drill.load(3);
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
        const Step step = f.drill.answer(utf8(questions[0].allowed));
        QCOMPARE(step.spoken, utf8(questions[0].allowed));
        QVERIFY(f.drill.pick() != 0);
        QCOMPARE(f.drill.spokenItem(), utf8(questions[f.drill.pick()].text));
        f.drill.plus();
        QCOMPARE(f.drill.spokenItem(), QString());
        // The right answer that ends the abandoned run is not said.
        const Step abandoned = f.drill.answer(f.drill.key());
        QVERIFY(abandoned.right());
        QCOMPARE(abandoned.spoken, QString());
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
        // A standard run that draws the sentence of `slot` last: every draw takes the
        // first open sentence but that one.
        QList<double> draws;
        QList<int> open;
        for (int n = 0; n < 14; ++n)
            open << n;
        while (!open.isEmpty()) {
            const int index = open.first() == slot && open.size() > 1 ? 1 : 0;
            draws << drawing(index, int(open.size()));
            open.removeAt(index);
        }
        f.open(Exercise::Gaps, false);
        f.script(draws);
        QVERIFY(f.start());
        for (int item = 0; item < 13; ++item) {
            QVERIFY(f.drill.pick() != slot);
            const Step step = f.drill.answer(utf8(sentences[f.drill.pick()].key));
            QVERIFY(step.right() && step.screen);
            // The next sentence drawn is spoken around its gap.
            QVERIFY(!f.drill.spokenItem().isEmpty());
        }
        QCOMPARE(f.drill.pick(), slot);
        QCOMPARE(f.drill.spokenItem(), aroundTheGap);
        const Step step = f.drill.answer(typed);
        QVERIFY(step.right());
        QCOMPARE(step.spoken, answered);
        QCOMPARE(step.end, std::optional<Drill::RunEnd>(VegeEnd));
        // After the end of the run, "Say it again" says the sentence completed.
        QCOMPARE(f.drill.spokenItem(), completed);
        // Restart: a sentence spoken around its gap again.
        QVERIFY(f.start());
        QVERIFY(!f.drill.spokenItem().isEmpty());
        QVERIFY(f.drill.spokenItem() != completed);
        // A switch of the exercise empties the screen.
        f.drill.switchTo(Exercise::Signs);
        QCOMPARE(f.drill.spokenItem(), QString());
    }

    void noExercise() {
        // Before a load with the code of exercise 2 or 3 the run cycle does nothing.
        Fixture f;
        const Step started = f.drill.start();
        QVERIFY(!started.screen && !started.end);
        QCOMPARE(f.drill.total(), 0);
        QCOMPARE(f.drill.key(), QString());
        QVERIFY(!f.drill.check(QString()).right);
        // Next: no clean-up and no check.
        const Step answered = f.drill.answer("x");
        QVERIFY(answered.corrections.isEmpty() && !answered.verdict && !answered.transcript);
        QVERIFY(!answered.screen && !answered.end);
        QCOMPARE(f.drill.count(), 0);
    }
};

QTEST_GUILESS_MAIN(TestSignsDrill)
#include "test_signsdrill.moc"
