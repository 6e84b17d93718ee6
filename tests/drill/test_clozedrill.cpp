// The drill of exercise 5 without its window: the person chosen and the answers Start
// puts in force, the comparison of a gap, accepting gaps up to completion, the search for
// the next open gap, Typed, Solution, and what a number that names no gap or a text that
// names no person does.

#include "tests/support/completedtexts.h"
#include <drill/clozedrill.h>

#include <QTest>

#include <functional>

using Cloze::GapCount;
using Drill::ClozeDrill;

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

// Accepts the gaps of `gaps` one after the other, as the window does: the learner enters
// the gap, and it is accepted.
void accept(ClozeDrill& drill, const QList<int>& gaps) {
    for (int n : gaps) {
        QVERIFY2(drill.enterGap(n), qPrintable(QString("gap %1 is not open").arg(n)));
        drill.Oke();
    }
}

} // namespace

class TestClozeDrill : public QObject {
    Q_OBJECT

private slots:
    // ---------------------------------------------------------------------------------
    // Persons and Start

    void startPutsTheAnswersOfThePersonInForce_data() { TestSupport::addCompletedTextRows(); }

    void startPutsTheAnswersOfThePersonInForce() {
        QFETCH(int, person);
        QFETCH(QString, expected);
        ClozeDrill drill;
        drill.load();
        QVERIFY(drill.choosePerson(PersonItems[person]));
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
        QVERIFY(drill.choosePerson("én"));
        QCOMPARE(drill.person(), 1);
        QCOMPARE(drill.personLabel(), QString("(Én)"));
        QCOMPARE(drill.dayWord(), QString("Ma"));
        QCOMPARE(drill.firstPerson()[0], QString("nem vagyok"));
        // The answers of the last Start stay in force.
        QCOMPARE(drill.answers()[0], QString("nincs"));
        QVERIFY(drill.compare("nincs").right);
        QVERIFY(!drill.compare("nem vagyok").right);
        drill.start();
        QCOMPARE(drill.answers()[0], QString("nem vagyok"));
        QVERIFY(drill.compare("nem vagyok").right);
        // Back to "Mari": the label at once, the answers at Start.
        QVERIFY(drill.choosePerson("Mari"));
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
        QVERIFY(drill.choosePerson("te"));
        QVERIFY(!drill.choosePerson(item));
        QCOMPARE(drill.person(), 2);
        QCOMPARE(drill.personLabel(), QString("(Te)"));
        drill.start();
        QCOMPARE(drill.answers()[9], QString("mész"));
    }

    void loadBringsBackMariAndOpensEveryGap() {
        ClozeDrill drill;
        drill.load();
        QVERIFY(drill.choosePerson("te"));
        drill.start();
        accept(drill, {0, 1, 2});
        drill.keyDown(Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QVERIFY(drill.enterGap(7));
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
        QVERIFY(drill.enterGap(9));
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
        QCOMPARE(drill.solutionText(), QString("The correct solution is: "));
        // Only an empty gap, or one of blanks, is right.
        const Drill::Verdict wrong = drill.compare("nem");
        QVERIFY(!wrong.right);
        QCOMPARE(wrong.answer, QString("nem"));
        QVERIFY(wrong.expected.isEmpty());
        QVERIFY(drill.compare("").right);
        QVERIFY(drill.compare("   ").right);
        // Accepting counts from 0 as after a Start.
        QVERIFY(drill.enterGap(16));
        QVERIFY(!drill.Oke());
        QCOMPARE(drill.rightCount(), 1);
        QVERIFY(drill.isAccepted(16));
        QCOMPARE(drill.dodo(), 17);
        // Start removes the mark and the count.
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
        QTest::newRow("two blanks inside stay wrong") << "Mari" << 2 << "a  feje" << false << "a  feje"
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
        QVERIFY(drill.choosePerson(person));
        drill.start();
        QVERIFY(drill.enterGap(gap));
        const Drill::Verdict verdict = drill.compare(typed);
        QCOMPARE(verdict.right, right);
        QCOMPARE(verdict.answer, answer);
        QCOMPARE(verdict.expected, expected);
        // Comparing counts nothing.
        QCOMPARE(drill.rightCount(), 0);
        QVERIFY(!drill.isAccepted(gap));
    }

    void solutionOfTheCurrentGap() {
        ClozeDrill drill;
        drill.load();
        QVERIFY(drill.choosePerson("te"));
        drill.start();
        QVERIFY(drill.enterGap(9));
        QCOMPARE(drill.solutionText(), QString("The correct solution is: mész"));
        QVERIFY(drill.enterGap(23));
        QCOMPARE(drill.solutionText(), QString("The correct solution is: lenni"));
    }

    // ---------------------------------------------------------------------------------
    // Accepting, completion and the next open gap

    void acceptingGapByGapCompletesAtTheLast() {
        ClozeDrill drill;
        drill.load();
        drill.start();
        for (int n = 0; n < GapCount; ++n) {
            QCOMPARE(drill.gap(), n);
            const bool complete = drill.Oke();
            QCOMPARE(complete, n == GapCount - 1);
            QCOMPARE(drill.rightCount(), n + 1);
            QVERIFY(drill.isAccepted(n));
            if (!complete)
                QCOMPARE(drill.dodo(), n + 1);
        }
        // Every gap is accepted: there is no open gap to go to.
        QCOMPARE(drill.dodo(), -1);
        QCOMPARE(drill.gap(), GapCount - 1);
    }

    void countGoesOnAfterTheWindowOpensAgain() {
        ClozeDrill drill;
        drill.load();
        drill.start();
        accept(drill, {0, 1, 2});
        drill.load();
        // 21 more make the 24th of the run: that one completes the text.
        for (int n = 0; n < 21; ++n) {
            QVERIFY(drill.enterGap(n));
            QCOMPARE(drill.Oke(), n == 20);
        }
        QCOMPARE(drill.rightCount(), GapCount);
        // Past the count of gaps nothing completes again.
        for (int n = 21; n < GapCount; ++n) {
            QVERIFY(drill.enterGap(n));
            QVERIFY(!drill.Oke());
        }
        QCOMPARE(drill.rightCount(), GapCount + 3);
        QCOMPARE(drill.dodo(), -1);
    }

    void dodo_data() {
        QTest::addColumn<QList<int>>("accepted");
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("next");
        QTest::newRow("the gap after") << QList<int>{0} << 0 << 1;
        QTest::newRow("accepted gaps passed over") << QList<int>{5, 6, 7} << 5 << 8;
        QTest::newRow("from the last to the first") << QList<int>{23} << 23 << 0;
        QTest::newRow("round to the first open gap") << QList<int>{0, 1, 2, 20, 21, 22, 23} << 21 << 3;
        QTest::newRow("from an open gap") << QList<int>{} << 12 << 13;
        QList<int> allBut7;
        for (int n = 0; n < GapCount; ++n) {
            if (n != 7)
                allBut7 << n;
        }
        QTest::newRow("only the current gap open") << allBut7 << 7 << 7;
        QTest::newRow("one gap open before the current") << allBut7 << 8 << 7;
        QList<int> all = allBut7;
        all << 7;
        QTest::newRow("no open gap") << all << 12 << -1;
    }

    void dodo() {
        QFETCH(QList<int>, accepted);
        QFETCH(int, current);
        QFETCH(int, next);
        ClozeDrill drill;
        drill.load();
        drill.start();
        // The current gap last, so that it can be an accepted one.
        QList<int> others = accepted;
        others.removeAll(current);
        accept(drill, others);
        QVERIFY(drill.enterGap(current));
        if (accepted.contains(current))
            drill.Oke();
        const int count = drill.rightCount();
        QCOMPARE(drill.dodo(), next);
        QCOMPARE(drill.gap(), next < 0 ? current : next);
        QCOMPARE(drill.rightCount(), count); // moving on counts nothing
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
        QVERIFY(drill.enterGap(10));
        QCOMPARE(drill.enterGap(n), moves);
        QCOMPARE(drill.gap(), moves ? n : 10);
        QCOMPARE(drill.isAccepted(n), n == 3);
    }

    // What is said aloud: "Say it again" the current gap as its box shows it, blanks
    // around it left out; the accepted gap its answer, and nothing before it is accepted.
    void spokenGaps() {
        ClozeDrill drill;
        drill.load();
        QVERIFY(drill.choosePerson(QString::fromUtf8("én")));
        drill.start();
        QCOMPARE(drill.spokenGap(QStringLiteral("  Ma  elmehetek ")), QStringLiteral("Ma  elmehetek"));
        QCOMPARE(drill.spokenGap(QStringLiteral("   ")), QString());
        QVERIFY(drill.enterGap(3));
        QCOMPARE(drill.spokenAnswer(), QString());
        QVERIFY(!drill.answers()[3].isEmpty());
        QVERIFY(drill.compare(drill.answers()[3]).right);
        drill.Oke();
        QCOMPARE(drill.spokenAnswer(), drill.answers()[3]);
        QCOMPARE(drill.answers()[3], drill.firstPerson()[3]);
        // The next open gap is current: nothing accepted there yet.
        QCOMPARE(drill.dodo(), 4);
        QCOMPARE(drill.spokenAnswer(), QString());
    }

    void typedUntilAccepted() {
        ClozeDrill drill;
        QCOMPARE(drill.typed(), 0);
        drill.load();
        drill.keyDown(Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QCOMPARE(drill.typed(), 1);
        drill.keyDown(Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QCOMPARE(drill.typed(), 1);
        // Comparing and accepting alone leave it; the window clears it after Oke.
        drill.start();
        QVERIFY(!drill.compare("x").right);
        drill.Oke();
        QCOMPARE(drill.typed(), 1);
        drill.clearTyped();
        QCOMPARE(drill.typed(), 0);
    }

    // What a screen reader says for each gap: its number, base word and the word before
    // it; the sentence it sits in, base words in the gaps, as the window shows it.
    void gapNamesAndSentences_data() {
        QTest::addColumn<QString>("person");
        QTest::addColumn<bool>("started");
        QTest::addColumn<int>("gap");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("sentence");
        QTest::newRow("the first gap") << "Mari" << false << 0 << "Gap 1 of 24: nem, after 'ma'"
                                       << "Mari ma nem jó.";
        QTest::newRow("after a piece") << "Mari" << false << 3 << "Gap 4 of 24: a gyomor, after 'és'"
                                       << "Fáj a fej és a gyomor.";
        QTest::newRow("after another gap") << "Mari" << false << 1 << "Gap 2 of 24: jó, after 'nem'"
                                           << "Mari ma nem jó.";
        QTest::newRow("opening a sentence")
            << "Mari" << false << 4 << "Gap 5 of 24: Étvágy, begins a sentence"
            << "Étvágy sincs, nem tud eszik.";
        QTest::newRow("a gap with no base word") << "Mari" << false << 16 << "Gap 17 of 24, after 'sem'"
                                                 << "Nem tud olvas sem, … a szem is fáj.";
        QTest::newRow("after a gap with no base word")
            << "Mari" << false << 17 << "Gap 18 of 24: a szem, after gap 17"
            << "Nem tud olvas sem, … a szem is fáj.";
        QTest::newRow("the last gap") << "Mari" << false << 23 << "Gap 24 of 24, after 'beteg'"
                                      << "Nem szeret beteg ….";
        QTest::newRow("én chosen, not started") << "én" << false << 0 << "Gap 1 of 24: nem, after 'ma'"
                                                << "(Én) ma nem jó.";
        QTest::newRow("én after Start") << "én" << true << 0 << "Gap 1 of 24: nem, after 'Ma'"
                                        << "(Én) Ma nem jó.";
        QTest::newRow("te after Start") << "te" << true << 1 << "Gap 2 of 24: jó, after 'nem'"
                                        << "(Te) Ma nem jó.";
    }

    void gapNamesAndSentences() {
        QFETCH(QString, person);
        QFETCH(bool, started);
        QFETCH(int, gap);
        QFETCH(QString, name);
        QFETCH(QString, sentence);
        ClozeDrill drill;
        drill.load();
        QVERIFY(drill.choosePerson(person));
        if (started)
            drill.start();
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
        QTest::newRow("Shift alone") << int(Qt::Key_Shift) << shift << "" << true;
        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << none << "\b" << true;
        QTest::newRow("Delete") << int(Qt::Key_Delete) << none << "\x7f" << true;
        QTest::newRow("an arrow") << int(Qt::Key_Left) << none << "" << true;
        QTest::newRow("Shift and an arrow") << int(Qt::Key_Right) << shift << "" << true;
        QTest::newRow("Home") << int(Qt::Key_Home) << none << "" << true;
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
