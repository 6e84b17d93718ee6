// The drill of exercise 5 without its window, driven by the learner's actions: runs of
// actions with the step each one is answered with; the person chosen and the answers
// Start puts in force, the comparison of a gap, accepting gaps up to completion, the next
// open gap, Typed, Solution, and what a number that names no gap or a text that names no
// person does.

#include <drill/clozedrill.h>
#include <support/completedtexts.h>

#include <QTest>

#include <functional>
#include <optional>

using Cloze::GapCount;
using Drill::ClozeDrill;
using Screen = ClozeDrill::Screen;
using Step = ClozeDrill::Step;

namespace {

// The items of the person list as the learner reads them.
const QStringList PersonItems{"Mari", "én", "te"};

// The text read line by line with `gapText` in the gaps, the fixed pieces as they show,
// and the beginning the drill gives for its person: the way a reader takes it in.
QString readText(const ClozeDrill& drill, const std::function<QString(int)>& gapText) {
    QStringList words;
    for (const QList<Cloze::Slot>& line : Cloze::Lines) {
        for (const Cloze::Slot& slot : line) {
            if (slot.kind == Cloze::Slot::Kind::Gap)
                words << gapText(slot.number);
            else if (slot.number == 0)
                words << drill.personLabel();
            else if (slot.number == 1)
                words << drill.dayWord();
            else
                words << Drill::text(Cloze::Pieces[slot.number]).section(QStringLiteral("\r\n"), 0, 0);
        }
    }
    QString text = words.join(u' ');
    text.replace(QStringLiteral(" ."), QStringLiteral("."));
    text.replace(QStringLiteral(" ,"), QStringLiteral(","));
    return text;
}

// Accepts the gaps of `gaps` one after the other, as the learner does: into the gap, and
// its answer confirmed. Returns the step of the last one.
Step accept(ClozeDrill& drill, const QList<int>& gaps) {
    Step last;
    for (int n : gaps) {
        const Step entered = drill.enterGap(n);
        if (!entered.screen || entered.screen->gap != n)
            qWarning("gap %d is not open", n);
        last = drill.answer(drill.answers()[n]);
        if (!last.right())
            qWarning("gap %d was not accepted", n);
    }
    return last;
}

QString utf8(const char* text) {
    return QString::fromUtf8(text);
}

QString utf8(QStringView text) {
    return text.toString();
}

QString answerFor(int person, int gap) {
    const Cloze::GapWords& words = Cloze::Gaps[gap];
    return utf8(person == 0 ? words.third : person == 1 ? words.first : words.second);
}

// ---------------------------------------------------------------------------------------
// Runs: the learner's actions, each with the step the drill is to answer it with.

struct Move {
    enum class Kind { Load, Choose, Start, Enter, Answer, Solution };
    Kind kind = Kind::Load;
    QString text; // Choose: the item; Answer: the text of the gap; Solution: what it shows
    int gap = -1; // Enter: the gap entered
    Step step;    // the answer to every action but Solution
};
using Run = QList<Move>;

Screen at(int gap, std::optional<int> focus = std::nullopt, std::optional<int> accepted = std::nullopt) {
    Screen screen;
    screen.gap = gap;
    screen.focus = focus;
    screen.accepted = accepted;
    return screen;
}

Move withScreen(Move::Kind kind, const Screen& screen) {
    Move move;
    move.kind = kind;
    move.step.screen = screen;
    return move;
}

// The window opens: "Mari" and "ma" written, the focus into gap 0; `gap` stays current.
Move load(int gap) {
    Screen screen = at(gap, 0);
    screen.beginning = QStringLiteral("Mari");
    screen.dayWord = QStringLiteral("ma");
    return withScreen(Move::Kind::Load, screen);
}

// Start for `person`: every gap open with its base word, both pieces, the focus into
// gap 0; `gap` stays current.
Move start(int person, int gap) {
    Screen screen = at(gap, 0);
    ClozeDrill::GapTexts bases;
    for (int n = 0; n < GapCount; ++n)
        bases[n] = utf8(Cloze::Gaps[n].base);
    screen.gaps = bases;
    screen.beginning = utf8(Cloze::Persons[person].piece0);
    screen.dayWord = utf8(Cloze::Persons[person].piece1);
    return withScreen(Move::Kind::Start, screen);
}

// A person chosen: the beginning rewritten; a text that names no person gives nothing.
Move choose(const QString& item, std::optional<QString> beginning, int gap) {
    Move move;
    move.kind = Move::Kind::Choose;
    move.text = item;
    if (beginning) {
        move.step.screen = at(gap);
        move.step.screen->beginning = beginning;
    }
    return move;
}

Move enter(int n, int current) {
    Move move = withScreen(Move::Kind::Enter, at(current));
    move.gap = n;
    return move;
}

Move typed(const QString& text, const Drill::Verdict& verdict, const std::optional<QString>& collapsed) {
    Move move;
    move.kind = Move::Kind::Answer;
    move.text = text;
    move.step.verdict = verdict;
    if (collapsed)
        move.step.corrections << Drill::Correction{*collapsed, std::nullopt};
    return move;
}

// `text` accepted in gap `n` as `answer`, said aloud; the focus into `next`, or it stays.
Move right(const QString& text, const QString& answer, int n, std::optional<int> next,
           const std::optional<QString>& collapsed = std::nullopt) {
    Move move = typed(text, Drill::Verdict{true, answer, answer, {}}, collapsed);
    move.step.spoken = answer;
    move.step.screen = at(next.value_or(n), next, n);
    return move;
}

// `answer` accepted in gap `n` completes the text: the end box, no beep, the focus stays.
Move completes(const QString& answer, int n) {
    Move move = right(answer, answer, n, std::nullopt);
    move.step.end = Drill::RunEnd{QStringLiteral("You have completed the exercise. If you want to restart "
                                                 "it, click the \"Restart\" button."),
                                  false};
    return move;
}

// `text` rejected in gap `n`: the focus back into it.
Move wrong(const QString& text, const QString& answer, const QString& expected, const QString& reason, int n,
           const std::optional<QString>& collapsed = std::nullopt) {
    Move move = typed(text, Drill::Verdict{false, answer, expected, reason}, collapsed);
    move.step.screen = at(n, n);
    return move;
}

Move solution(const QString& shown) {
    Move move;
    move.kind = Move::Kind::Solution;
    move.text = shown;
    return move;
}

// Every gap answered right in order from gap `from` for `person`; the last one completes
// the text when `completing`.
Run answerAll(int person, int from, int to, bool completing) {
    Run run;
    for (int n = from; n <= to; ++n) {
        const QString answer = answerFor(person, n);
        run << (completing && n == to ? completes(answer, n) : right(answer, answer, n, n + 1));
    }
    return run;
}

// A step as lines of text, every part of it, so that two steps compare part by part.
QStringList describe(const Step& step) {
    QStringList lines;
    for (const Drill::Correction& correction : step.corrections)
        lines
            << QStringLiteral("correction '%1'%2").arg(correction.text, correction.warning ? " warned" : "");
    if (step.verdict)
        lines << QStringLiteral("%1 '%2', key '%3', reason '%4'")
                     .arg(step.verdict->right ? "right" : "wrong", step.verdict->answer,
                          step.verdict->expected, step.verdict->reason);
    if (step.transcript)
        lines << QStringLiteral("transcript '%1'").arg(*step.transcript);
    lines << QStringLiteral("spoken '%1'").arg(step.spoken);
    if (const std::optional<Screen>& screen = step.screen) {
        lines << QStringLiteral("gap %1").arg(screen->gap);
        if (screen->focus)
            lines << QStringLiteral("focus %1").arg(*screen->focus);
        if (screen->accepted)
            lines << QStringLiteral("accepted %1").arg(*screen->accepted);
        if (screen->gaps)
            lines << QStringLiteral("gaps ") +
                         QStringList(screen->gaps->cbegin(), screen->gaps->cend()).join(u'|');
        if (screen->beginning)
            lines << QStringLiteral("beginning '%1'").arg(*screen->beginning);
        if (screen->dayWord)
            lines << QStringLiteral("day word '%1'").arg(*screen->dayWord);
    }
    if (step.end)
        lines << QStringLiteral("end '%1'%2").arg(step.end->message, step.end->beep ? " beep" : "");
    // The announcements, which carry the running count, have a test of their own.
    return lines;
}

} // namespace

Q_DECLARE_METATYPE(Run)

class TestClozeDrill : public QObject {
    Q_OBJECT

private slots:
    // ---------------------------------------------------------------------------------
    // Runs

    void runs_data() {
        QTest::addColumn<Run>("run");
        // What is left at the end: the current gap, the count, Typed.
        QTest::addColumn<int>("gap");
        QTest::addColumn<int>("count");

        const QStringList items{"Mari", utf8("én"), "te"};
        for (int person = 0; person < Cloze::PersonCount; ++person) {
            // Every gap right in order; Next once more after the end accepts the last gap
            // again, counted but not said again, and ends nothing.
            const QString last = answerFor(person, GapCount - 1);
            Move again = right(last, last, GapCount - 1, std::nullopt);
            again.step.spoken.clear();
            Run run{load(0)};
            if (person != 0)
                run << choose(items[person], utf8(Cloze::Persons[person].piece0), 0);
            run << start(person, 0) << answerAll(person, 0, GapCount - 1, true) << again;
            QTest::addRow("%s: every gap right to the end, then Next again", qPrintable(items[person]))
                << run << GapCount - 1 << GapCount + 1;
        }
        QTest::newRow("a miss with its reason, one with none, then the right answer")
            << Run{load(0),
                   start(0, 0),
                   enter(10, 10),
                   wrong("kettotol", "kettotol", utf8("kettőtől"), "Check the accents: ő, not o.", 10),
                   wrong("xyz", "xyz", utf8("kettőtől"), "", 10),
                   right(utf8("kettőtől"), utf8("kettőtől"), 10, 11)}
            << 11 << 1;
        QTest::newRow("double spaces collapse before the comparison, blanks around stay")
            << Run{load(0),
                   start(0, 0),
                   enter(2, 2),
                   wrong("  a  fej", "a fej", "a feje",
                         "a fej is the word as the gap gives it; the text needs its form a feje.", 2,
                         QString(" a fej")),
                   right("a  feje", "a feje", 2, 3, QString("a feje")),
                   right(" a gyomra ", "a gyomra", 3, 4),
                   right("Étvágya   ", "Étvágya", 4, 5, QString("Étvágya "))}
            << 5 << 3;
        QTest::newRow("Solution before the first Start and after it")
            << Run{load(0),
                   solution("The correct solution is: "),
                   choose("te", "(Te)", 0),
                   start(2, 0),
                   enter(9, 9),
                   solution(utf8("The correct solution is: mész")),
                   enter(23, 23),
                   solution("The correct solution is: lenni")}
            << 23 << 0;
        QTest::newRow("Restart after the end: the current gap stays until a gap is entered")
            << (Run{load(0), start(0, 0)} << answerAll(0, 0, GapCount - 1, true) << start(0, GapCount - 1)
                                          << enter(0, 0) << right("nincs", "nincs", 0, 1))
            << 1 << 1;
        QTest::newRow("a person chosen during a run takes effect at the next Start")
            << Run{load(0),
                   start(0, 0),
                   choose(utf8("én"), utf8("(Én)"), 0),
                   wrong("nem vagyok", "nem vagyok", "nincs",
                         utf8("nem vagyok is the form for én; the text is about Mari: nincs."), 0),
                   start(1, 0),
                   right("nem vagyok", "nem vagyok", 0, 1)}
            << 1 << 1;
        QTest::newRow("a text that names no person")
            << Run{load(0), choose("Ki?", std::nullopt, 0), choose("mari", std::nullopt, 0), start(0, 0)} << 0
            << 0;
        QTest::newRow("the last gap goes round to the first open gap")
            << (Run{load(0), start(0, 0)} << answerAll(0, 0, 1, false) << enter(23, 23)
                                          << right("lenni", "lenni", 23, 2))
            << 2 << 3;
        QTest::newRow("a locked gap never becomes current")
            << Run{load(0),     start(0, 0),  right("nincs", "nincs", 0, 1),
                   enter(0, 1), enter(-1, 1), enter(GapCount, 1)}
            << 1 << 1;
        QTest::newRow("the window opens again: the count goes on, the 21st gap completes")
            << (Run{load(0), start(0, 0)} << answerAll(0, 0, 2, false) << load(3) << enter(0, 0)
                                          << answerAll(0, 0, 20, true))
            << 20 << GapCount;
        QTest::newRow("before the first Start only an empty gap is right")
            << Run{load(0), wrong("nem", "nem", "", "", 0), enter(16, 16), right("", "", 16, 17),
                   right("   ", "", 17, 18, QString(" "))}
            << 18 << 2;
    }

    void runs() {
        QFETCH(Run, run);
        QFETCH(int, gap);
        QFETCH(int, count);
        ClozeDrill drill;
        for (qsizetype i = 0; i < run.size(); ++i) {
            const Move& move = run[i];
            Step step;
            switch (move.kind) {
            case Move::Kind::Load:
                step = drill.load();
                break;
            case Move::Kind::Choose:
                step = drill.choosePerson(move.text);
                break;
            case Move::Kind::Start:
                step = drill.start();
                break;
            case Move::Kind::Enter:
                step = drill.enterGap(move.gap);
                break;
            case Move::Kind::Answer:
                step = drill.answer(move.text);
                break;
            case Move::Kind::Solution:
                QCOMPARE(drill.solution(), move.text);
                continue;
            }
            const QStringList actual = describe(step);
            const QStringList expected = describe(move.step);
            QVERIFY2(actual == expected, qPrintable(QStringLiteral("action %1:\n  %2\nexpected:\n  %3")
                                                        .arg(i)
                                                        .arg(actual.join("\n  "), expected.join("\n  "))));
        }
        QCOMPARE(drill.gap(), gap);
        QCOMPARE(drill.rightCount(), count);
        QCOMPARE(drill.typed(), 0);
    }

    // A screen reader hears each accepted gap with the count, and that the focus goes
    // round from the last open gap to an earlier one (the gap reads its own name as the
    // focus arrives, and is not named again); a miss, and the gap that completes
    // the text (its end box says it), announce nothing.
    void acceptedGapsAreAnnounced() {
        ClozeDrill drill;
        drill.load();
        drill.start();
        QCOMPARE(drill.answer(QStringLiteral("nincs")).announcement,
                 QStringLiteral("Accepted: nincs. 1 of 24 done."));
        QCOMPARE(drill.answer(QStringLiteral("xyz")).announcement, QString());
        drill.enterGap(GapCount - 1);
        QCOMPARE(drill.answer(QStringLiteral("lenni")).announcement,
                 QStringLiteral("Accepted: lenni. 2 of 24 done. Back to the first open gap."));
        for (int n = 1; n < GapCount - 2; ++n) {
            const Step step = drill.answer(answerFor(0, n));
            QCOMPARE(step.announcement, QStringLiteral("Accepted: %1 %2 of 24 done.")
                                            .arg(Drill::fullStop(answerFor(0, n)).text)
                                            .arg(n + 2));
        }
        const Step last = drill.answer(answerFor(0, GapCount - 2));
        QVERIFY(last.end);
        QCOMPARE(last.announcement, QString());
        QCOMPARE(last.spoken, answerFor(0, GapCount - 2));
        // Next again on the complete text changes nothing, and says so; the answer accepted
        // last is not said aloud a second time.
        const Step again = drill.answer(answerFor(0, GapCount - 2));
        QCOMPARE(again.announcement,
                 QStringLiteral("The text is complete. Restart (Alt+R) starts it again."));
        QCOMPARE(again.spoken, QString());
    }

    // ---------------------------------------------------------------------------------
    // Persons and Start

    void startPutsTheAnswersOfThePersonInForce_data() { TestSupport::addCompletedTextRows(); }

    void startPutsTheAnswersOfThePersonInForce() {
        QFETCH(int, person);
        QFETCH(QString, expected);
        ClozeDrill drill;
        drill.load();
        QVERIFY(drill.choosePerson(PersonItems[person]).screen);
        QCOMPARE(drill.person(), person);
        drill.start();
        // Every answer in its gap makes the completed text for that person.
        QCOMPARE(readText(drill, [&](int n) { return drill.answers()[n]; }), expected);
        QCOMPARE(drill.rightCount(), 0);
        for (int n = 0; n < GapCount; ++n)
            QVERIFY(!drill.isAccepted(n));
    }

    void startShowsTheBaseWords() {
        ClozeDrill drill;
        drill.load();
        drill.start();
        const QString shown = readText(drill, [&](int n) {
            const QString base = drill.baseWords()[n];
            return QStringLiteral("[%1]").arg(base.isEmpty() ? QStringLiteral(" ") : base);
        });
        QCOMPARE(shown,
                 QString("Mari ma [nem] [jó]. Fáj [a fej] és [a gyomor]. [Étvágy] sincs, [nem tud] [eszik]. "
                         "[Láz] is van. Délután [orvos] [megy]. Az orvos [kettő] [hat] rendel. Most itthon "
                         "[pihen] [a szoba]. [Nem tud] [olvas] sem, [ ] [a szem] is fáj. Csak [fekszik] az "
                         "ágyban, és [rádió] [hallgat]. Nincs jó [kedv]. [Nem szeret] beteg [ ]."));
    }

    void personChoiceTakesEffectAtTheNextStart() {
        ClozeDrill drill;
        drill.load();
        drill.start();
        QVERIFY(drill.choosePerson("én").screen);
        QCOMPARE(drill.person(), 1);
        QCOMPARE(drill.personLabel(), QString("(Én)"));
        QCOMPARE(drill.dayWord(), QString("Ma"));
        QCOMPARE(drill.firstPerson()[0], QString("nem vagyok"));
        // The answers of the last Start stay in force.
        QCOMPARE(drill.answers()[0], QString("nincs"));
        drill.start();
        QCOMPARE(drill.answers()[0], QString("nem vagyok"));
        // Back to "Mari": the label at once, the answers at Start.
        QVERIFY(drill.choosePerson("Mari").screen);
        QCOMPARE(drill.personLabel(), QString("Mari"));
        QCOMPARE(drill.dayWord(), QString("ma"));
        QCOMPARE(drill.answers()[0], QString("nem vagyok"));
        drill.start();
        QCOMPARE(drill.answers()[0], QString("nincs"));
    }

    void textThatNamesNoPerson_data() {
        QTest::addColumn<QString>("item");
        QTest::newRow("the combo text before a choice") << "Ki?";
        QTest::newRow("empty") << "";
        QTest::newRow("small m") << "mari";
        QTest::newRow("capital É") << "Én";
        QTest::newRow("e without accent") << "en";
        QTest::newRow("leading blank") << " te";
        QTest::newRow("trailing blank") << "Mari ";
        QTest::newRow("piece 0 of te") << "(Te)";
    }

    void textThatNamesNoPerson() {
        QFETCH(QString, item);
        ClozeDrill drill;
        drill.load();
        QVERIFY(drill.choosePerson("te").screen);
        QVERIFY(!drill.choosePerson(item).screen);
        QCOMPARE(drill.person(), 2);
        QCOMPARE(drill.personLabel(), QString("(Te)"));
        drill.start();
        QCOMPARE(drill.answers()[9], QString("mész"));
    }

    void loadBringsBackMariAndOpensEveryGap() {
        ClozeDrill drill;
        drill.load();
        QVERIFY(drill.choosePerson("te").screen);
        drill.start();
        accept(drill, {0, 1, 2});
        drill.keyDown(Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QCOMPARE(drill.enterGap(7).screen->gap, 7);
        // The window closes and opens again.
        drill.load();
        QCOMPARE(drill.person(), 0);
        QCOMPARE(drill.personLabel(), QString("Mari"));
        for (int n = 0; n < GapCount; ++n)
            QVERIFY(!drill.isAccepted(n));
        // What carries over: the count, the current gap, Typed, the answers of "te".
        QCOMPARE(drill.rightCount(), 3);
        QCOMPARE(drill.gap(), 7);
        QCOMPARE(drill.typed(), 1);
        QCOMPARE(drill.answers()[0], QString("nem vagy"));
    }

    void startKeepsTheCurrentGapAndTyped() {
        ClozeDrill drill;
        drill.load();
        drill.start();
        accept(drill, {4, 5});
        QCOMPARE(drill.enterGap(9).screen->gap, 9);
        drill.keyDown(Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        drill.start();
        QCOMPARE(drill.rightCount(), 0);
        QVERIFY(!drill.isAccepted(4));
        QVERIFY(!drill.isAccepted(5));
        QCOMPARE(drill.gap(), 9);
        QCOMPARE(drill.typed(), 1);
    }

    // ---------------------------------------------------------------------------------
    // Before the first Start

    void beforeTheFirstStart() {
        ClozeDrill drill;
        drill.load();
        for (const QString& answer : drill.answers())
            QVERIFY(answer.isEmpty());
        // Accepting counts from 0 as after a Start, and Start removes the mark and the count.
        drill.enterGap(16);
        QVERIFY(drill.answer("").right());
        QCOMPARE(drill.rightCount(), 1);
        QVERIFY(drill.isAccepted(16));
        drill.start();
        QCOMPARE(drill.rightCount(), 0);
        QVERIFY(!drill.isAccepted(16));
    }

    // ---------------------------------------------------------------------------------
    // The comparison

    void compare_data() {
        QTest::addColumn<QString>("person");
        QTest::addColumn<int>("gap");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("right");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("expected");
        QTest::newRow("right") << "Mari" << 2 << "a feje" << true << "a feje"
                               << "a feje";
        QTest::newRow("blanks around") << "Mari" << 2 << "   a feje  " << true << "a feje"
                                       << "a feje";
        QTest::newRow("two blanks inside collapse") << "Mari" << 2 << "a  feje" << true << "a feje"
                                                    << "a feje";
        QTest::newRow("a blank short inside") << "Mari" << 2 << "afeje" << false << "afeje"
                                              << "a feje";
        QTest::newRow("capital F") << "Mari" << 2 << "a Feje" << false << "a Feje"
                                   << "a feje";
        QTest::newRow("a tab is no blank") << "Mari" << 2 << "\ta feje" << false << "\ta feje"
                                           << "a feje";
        QTest::newRow("a no-break space is no blank")
            << "Mari" << 2 << QString(QChar(0x00A0)) + "a feje" << false << QString(QChar(0x00A0)) + "a feje"
            << "a feje";
        QTest::newRow("a line break is no blank") << "Mari" << 2 << "a feje\n"
                                                  << false << "a feje\n"
                                                  << "a feje";
        QTest::newRow("sentence start in small letters") << "Mari" << 4 << "étvágya" << false << "étvágya"
                                                         << "Étvágya";
        QTest::newRow("capital Nincs in gap 0") << "Mari" << 0 << "Nincs" << false << "Nincs"
                                                << "nincs";
        QTest::newRow("kettőtől") << "Mari" << 10 << "kettőtől" << true << "kettőtől"
                                  << "kettőtől";
        QTest::newRow("kettotol without accents") << "Mari" << 10 << "kettotol" << false << "kettotol"
                                                  << "kettőtől";
        QTest::newRow("ő written with a tilde") << "Mari" << 10 << "kettõtõl" << false << "kettõtõl"
                                                << "kettőtől";
        QTest::newRow("base word right for Mari") << "Mari" << 5 << "nem tud" << true << "nem tud"
                                                  << "nem tud";
        QTest::newRow("base word wrong for én") << "én" << 5 << "nem tud" << false << "nem tud"
                                                << "nem tudok";
        QTest::newRow("empty gap 16") << "te" << 16 << "" << false << ""
                                      << "mert";
        QTest::newRow("the whole word in gap 23") << "te" << 23 << "lenni" << true << "lenni"
                                                  << "lenni";
        QTest::newRow("mész") << "te" << 9 << "mész" << true << "mész"
                              << "mész";
    }

    void compare() {
        QFETCH(QString, person);
        QFETCH(int, gap);
        QFETCH(QString, typed);
        QFETCH(bool, right);
        QFETCH(QString, answer);
        QFETCH(QString, expected);
        ClozeDrill drill;
        drill.load();
        QVERIFY(drill.choosePerson(person).screen);
        drill.start();
        QCOMPARE(drill.enterGap(gap).screen->gap, gap);
        const Step step = drill.answer(typed);
        QVERIFY(step.verdict);
        QCOMPARE(step.verdict->right, right);
        QCOMPARE(step.verdict->answer, answer);
        QCOMPARE(step.verdict->expected, expected);
        QCOMPARE(step.spoken, right ? expected : QString());
        // Only a right answer counts, marks the gap and moves on.
        QCOMPARE(drill.rightCount(), right ? 1 : 0);
        QCOMPARE(drill.isAccepted(gap), right);
        QCOMPARE(drill.gap(), right ? (gap + 1) % GapCount : gap);
    }

    // ---------------------------------------------------------------------------------
    // Accepting, completion and the next open gap

    // Where the focus goes after a gap is accepted: the next open gap after it, round
    // from the last gap to the first; the accepted gaps passed over.
    void nextOpenGap_data() {
        QTest::addColumn<QList<int>>("accepted"); // in this order, the last one current
        QTest::addColumn<int>("next");
        QTest::newRow("the gap after") << QList<int>{0} << 1;
        QTest::newRow("accepted gaps passed over") << QList<int>{6, 7, 5} << 8;
        QTest::newRow("from the last to the first") << QList<int>{23} << 0;
        QTest::newRow("round to the first open gap") << QList<int>{0, 1, 2, 20, 22, 23, 21} << 3;
        QList<int> allBut7;
        for (int n = 0; n < GapCount; ++n) {
            if (n != 7)
                allBut7 << n;
        }
        QTest::newRow("one gap open before the current") << allBut7 << 7;
    }

    void nextOpenGap() {
        QFETCH(QList<int>, accepted);
        QFETCH(int, next);
        ClozeDrill drill;
        drill.load();
        drill.start();
        const Step step = accept(drill, accepted);
        QVERIFY(step.screen);
        QCOMPARE(step.screen->accepted, std::optional<int>(accepted.last()));
        QCOMPARE(step.screen->focus, std::optional<int>(next));
        QCOMPARE(step.screen->gap, next);
        QVERIFY(!step.end);
        QCOMPARE(drill.rightCount(), accepted.size());
    }

    void enterGap_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<bool>("moves");
        QTest::newRow("an open gap") << 6 << true;
        QTest::newRow("the first gap") << 0 << true;
        QTest::newRow("the last gap") << 23 << true;
        QTest::newRow("an accepted gap") << 3 << false;
        QTest::newRow("below the first gap") << -1 << false;
        QTest::newRow("past the last gap") << 24 << false;
        QTest::newRow("far out") << 1000 << false;
    }

    void enterGap() {
        QFETCH(int, n);
        QFETCH(bool, moves);
        ClozeDrill drill;
        drill.load();
        drill.start();
        accept(drill, {3});
        QCOMPARE(drill.enterGap(10).screen->gap, 10);
        const Step step = drill.enterGap(n);
        QCOMPARE(step.screen->gap, moves ? n : 10);
        QCOMPARE(describe(step), describe(enter(n, moves ? n : 10).step));
        QCOMPARE(drill.gap(), moves ? n : 10);
        QCOMPARE(drill.isAccepted(n), n == 3);
    }

    // "Say it again": the current gap as its box shows it, blanks around it left out.
    void sayItAgain() {
        ClozeDrill drill;
        drill.load();
        QVERIFY(drill.choosePerson(QString::fromUtf8("én")).screen);
        drill.start();
        QCOMPARE(drill.spokenItem(QStringLiteral("  Ma  elmehetek ")), QStringLiteral("Ma  elmehetek"));
        QCOMPARE(drill.spokenItem(QStringLiteral("   ")), QString());
    }

    // Typed from a key that is typing until a gap is accepted; a wrong answer leaves it.
    void typedUntilAccepted() {
        ClozeDrill drill;
        QCOMPARE(drill.typed(), 0);
        drill.load();
        QVERIFY(drill.keyDown(Qt::Key_A, Qt::NoModifier, QStringLiteral("a")));
        QCOMPARE(drill.typed(), 1);
        drill.keyDown(Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QCOMPARE(drill.typed(), 1);
        drill.start();
        QCOMPARE(drill.typed(), 1);
        QVERIFY(drill.answer("x").wrong());
        QCOMPARE(drill.typed(), 1);
        QVERIFY(drill.answer("nincs").right());
        QCOMPARE(drill.typed(), 0);
    }

    // What a screen reader says for each gap: its number, base word and the word before
    // it; the sentence it sits in, base words in the gaps, as the window shows it; a gap
    // accepted reads with its answer, in its own name and its neighbours'.
    void gapNamesAndSentences_data() {
        QTest::addColumn<QString>("person");
        QTest::addColumn<bool>("started");
        QTest::addColumn<int>("gap");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<int>("accepted"); // the gaps answered right after Start, from gap 0
        QTest::newRow("the first gap") << "Mari" << false << 0 << "Gap 1 of 24: nem, after 'ma'"
                                       << "Mari ma nem jó." << 0;
        QTest::newRow("after a piece") << "Mari" << false << 3 << "Gap 4 of 24: a gyomor, after 'és'"
                                       << "Fáj a fej és a gyomor." << 0;
        QTest::newRow("after another gap") << "Mari" << false << 1 << "Gap 2 of 24: jó, after 'nem'"
                                           << "Mari ma nem jó." << 0;
        QTest::newRow("opening a sentence")
            << "Mari" << false << 4 << "Gap 5 of 24: Étvágy, begins a sentence"
            << "Étvágy sincs, nem tud eszik." << 0;
        QTest::newRow("a gap with no base word") << "Mari" << false << 16 << "Gap 17 of 24, after 'sem'"
                                                 << "Nem tud olvas sem, … a szem is fáj." << 0;
        QTest::newRow("after a gap with no base word")
            << "Mari" << false << 17 << "Gap 18 of 24: a szem, after gap 17"
            << "Nem tud olvas sem, … a szem is fáj." << 0;
        QTest::newRow("the last gap") << "Mari" << false << 23 << "Gap 24 of 24, after 'beteg'"
                                      << "Nem szeret beteg …." << 0;
        QTest::newRow("én chosen, not started") << "én" << false << 0 << "Gap 1 of 24: nem, after 'ma'"
                                                << "(Én) ma nem jó." << 0;
        QTest::newRow("én after Start") << "én" << true << 0 << "Gap 1 of 24: nem, after 'Ma'"
                                        << "(Én) Ma nem jó." << 0;
        QTest::newRow("te after Start") << "te" << true << 1 << "Gap 2 of 24: jó, after 'nem'"
                                        << "(Te) Ma nem jó." << 0;
        QTest::newRow("after an accepted gap") << "Mari" << true << 1 << "Gap 2 of 24: jó, after 'nincs'"
                                               << "Mari ma nincs jó." << 1;
        QTest::newRow("accepted itself") << "Mari" << true << 0 << "Gap 1 of 24: nincs, after 'ma'"
                                         << "Mari ma nincs jó." << 1;
        QTest::newRow("a sentence of accepted gaps")
            << "Mari" << true << 3 << "Gap 4 of 24: a gyomra, after 'és'"
            << "Fáj a feje és a gyomra." << 4;
    }

    void gapNamesAndSentences() {
        QFETCH(QString, person);
        QFETCH(bool, started);
        QFETCH(int, gap);
        QFETCH(QString, name);
        QFETCH(QString, sentence);
        QFETCH(int, accepted);
        ClozeDrill drill;
        drill.load();
        QVERIFY(drill.choosePerson(person).screen);
        if (started)
            drill.start();
        for (int n = 0; n < accepted; ++n)
            QVERIFY(drill.answer(drill.answers()[n]).right());
        QCOMPARE(drill.gapName(gap), name);
        QCOMPARE(drill.gapSentence(gap), sentence);
        // The window opens again: "Mari" and her day word.
        drill.load();
        QVERIFY(drill.gapSentence(0).startsWith(QStringLiteral("Mari ma ")));
        QCOMPARE(drill.gapName(-1), QString());
        QCOMPARE(drill.gapSentence(GapCount), QString());
    }

    // Which key pressed in a gap is typing, from the facts a key event carries. The
    // modifier keys are described as Qt reports their press: the modifier already held.
    void typingKeys_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("typing");
        const int none = Qt::NoModifier;
        const int alt = Qt::AltModifier;
        const int ctrl = Qt::ControlModifier;
        const int shift = Qt::ShiftModifier;
        const int meta = Qt::MetaModifier;
        // Keys the learner types with, with or without Shift.
        QTest::newRow("a letter") << int(Qt::Key_X) << none << "x" << true;
        QTest::newRow("a capital") << int(Qt::Key_X) << shift << "X" << true;
        QTest::newRow("a mapped key") << int(Qt::Key_BracketLeft) << none << "[" << true;
        QTest::newRow("a space") << int(Qt::Key_Space) << none << " " << true;
        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << none << "\b" << true;
        QTest::newRow("Delete") << int(Qt::Key_Delete) << none << "\x7f" << true;
        QTest::newRow("an arrow") << int(Qt::Key_Left) << none << "" << true;
        QTest::newRow("Shift and an arrow") << int(Qt::Key_Right) << shift << "" << true;
        QTest::newRow("Home") << int(Qt::Key_Home) << none << "" << true;
        QTest::newRow("Tab") << int(Qt::Key_Tab) << none << "\t" << true;
        QTest::newRow("a dead key") << int(Qt::Key_Dead_Acute) << none << "" << true;
        QTest::newRow("AltGr alone") << int(Qt::Key_AltGr) << int(Qt::GroupSwitchModifier) << "" << true;
        // A character inserted with AltGr, however the platform reports AltGr.
        QTest::newRow("AltGr+F: [ on a Hungarian layout")
            << int(Qt::Key_BracketLeft) << int(Qt::GroupSwitchModifier) << "[" << true;
        QTest::newRow("AltGr as Ctrl+Alt: @") << int(Qt::Key_At) << (ctrl | alt) << "@" << true;
        QTest::newRow("AltGr as Ctrl+Alt: a Hungarian letter")
            << int(Qt::Key_Eacute) << (ctrl | alt) << QString::fromUtf8("é") << true;
        QTest::newRow("Alt with a letter the box inserts") << int(Qt::Key_Q) << alt << "q" << true;
        // The editing shortcuts change the text.
        QTest::newRow("Ctrl+V pastes") << int(Qt::Key_V) << ctrl << "\x16" << true;
        QTest::newRow("Ctrl+X cuts") << int(Qt::Key_X) << ctrl << "\x18" << true;
        QTest::newRow("Ctrl+Z undoes") << int(Qt::Key_Z) << ctrl << "\x1a" << true;
        QTest::newRow("Ctrl+Shift+Z redoes") << int(Qt::Key_Z) << (ctrl | shift) << "\x1a" << true;
        QTest::newRow("Ctrl+Backspace deletes a word") << int(Qt::Key_Backspace) << ctrl << "\b" << true;
        QTest::newRow("Ctrl+Delete deletes a word") << int(Qt::Key_Delete) << ctrl << "\x7f" << true;
        // Keys pressed as part of a command.
        QTest::newRow("Alt alone") << int(Qt::Key_Alt) << alt << "" << false;
        QTest::newRow("Alt alone, reported without its modifier") << int(Qt::Key_Alt) << none << "" << false;
        QTest::newRow("Ctrl alone") << int(Qt::Key_Control) << ctrl << "" << false;
        QTest::newRow("Meta alone") << int(Qt::Key_Meta) << meta << "" << false;
        QTest::newRow("Super alone") << int(Qt::Key_Super_L) << meta << "" << false;
        QTest::newRow("Alt while Ctrl is held") << int(Qt::Key_Alt) << (ctrl | alt) << "" << false;
        QTest::newRow("an access key") << int(Qt::Key_S) << alt << "" << false;
        QTest::newRow("an access key with Shift") << int(Qt::Key_S) << (alt | shift) << "" << false;
        QTest::newRow("Shift while Alt is held") << int(Qt::Key_Shift) << (alt | shift) << "" << false;
        QTest::newRow("Alt+F4") << int(Qt::Key_F4) << alt << "" << false;
        QTest::newRow("Alt+Left") << int(Qt::Key_Left) << alt << "" << false;
        QTest::newRow("Ctrl+A selects") << int(Qt::Key_A) << ctrl << "\x01" << false;
        QTest::newRow("Ctrl+C copies") << int(Qt::Key_C) << ctrl << "\x03" << false;
        QTest::newRow("Ctrl+S, a shortcut") << int(Qt::Key_S) << ctrl << "\x13" << false;
        QTest::newRow("Ctrl+Shift+S, the letter not inserted")
            << int(Qt::Key_S) << (ctrl | shift) << "S" << false;
        QTest::newRow("Ctrl+Left") << int(Qt::Key_Left) << ctrl << "" << false;
        QTest::newRow("Ctrl+Tab") << int(Qt::Key_Tab) << ctrl << "\t" << false;
        // Shift alone, and Shift+Tab back out of the gap, move the focus, not the text.
        QTest::newRow("Shift alone") << int(Qt::Key_Shift) << shift << "" << false;
        QTest::newRow("Shift alone, reported without its modifier")
            << int(Qt::Key_Shift) << none << "" << false;
        QTest::newRow("Shift+Tab as Backtab") << int(Qt::Key_Backtab) << shift << "" << false;
        QTest::newRow("Shift+Tab as Tab with Shift") << int(Qt::Key_Tab) << shift << "\t" << false;
    }

    void typingKeys() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, text);
        QFETCH(bool, typing);
        const auto held = Qt::KeyboardModifiers::fromInt(Qt::KeyboardModifiers::Int(modifiers));
        QCOMPARE(Drill::isTypingKey(key, held, text), typing);

        // The drill keeps Typed for a key that is typing and only for it.
        ClozeDrill drill;
        drill.load();
        drill.start();
        QCOMPARE(drill.keyDown(key, held, text), typing);
        QCOMPARE(drill.typed(), typing ? 1 : 0);
        // A command key never takes back what was typed before it.
        drill.keyDown(Qt::Key_X, Qt::NoModifier, "x");
        drill.keyDown(key, held, text);
        QCOMPARE(drill.typed(), 1);
    }
};

QTEST_GUILESS_MAIN(TestClozeDrill)
#include "test_clozedrill.moc"
