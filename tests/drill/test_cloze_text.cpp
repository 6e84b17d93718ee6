// The cloze text of exercise 5 as data: the three texts it makes for the three persons,
// the text shown after Start, the gaps the text singles out, and the two string rules
// of the gap comparison (double spaces, trimming).

#include <drill/clozetext.h>
#include <support/completedtexts.h>

#include <QRandomGenerator>
#include <QSet>
#include <QTest>

#include <functional>
#include <numeric>

using namespace Cloze;

namespace {

using Drill::text;

// What a piece box shows: its text before the line break.
QString visible(QStringView piece) {
    return text(piece).section(QStringLiteral("\r\n"), 0, 0);
}

// The six lines read one after the other, each box's text separated by a blank, as a
// reader takes them in: no blank before a full stop or a comma.
QString readText(int person, const std::function<QString(int)>& gapText, bool startPieces) {
    QStringList words;
    for (const QList<Slot>& line : Lines) {
        for (const Slot& slot : line) {
            if (slot.kind == Slot::Kind::Gap)
                words << gapText(slot.number);
            else if (slot.number == 0)
                words << text(Persons[person].piece0);
            else if (slot.number == 1)
                words << (startPieces ? text(Persons[person].piece1) : text(Pieces[1]));
            else
                words << visible(Pieces[slot.number]);
        }
    }
    QString text = words.join(u' ');
    text.replace(QStringLiteral(" ."), QStringLiteral("."));
    text.replace(QStringLiteral(" ,"), QStringLiteral(","));
    return text;
}

} // namespace

class TestClozeText : public QObject {
    Q_OBJECT

private slots:
    void completedTexts_data() { TestSupport::addCompletedTextRows(); }

    void completedTexts() {
        QFETCH(int, person);
        QFETCH(QString, expected);
        const auto answer = [person](int gap) {
            const GapWords& words = Gaps[gap];
            return text(person == 0 ? words.third : person == 1 ? words.first : words.second);
        };
        QCOMPARE(readText(person, answer, true), expected);
    }

    void textAfterStart() {
        const auto shown = [](int gap) {
            const QString base = text(Gaps[gap].base);
            return QStringLiteral("[%1]").arg(base.isEmpty() ? QStringLiteral(" ") : base);
        };
        QCOMPARE(
            readText(0, shown, true),
            QString(
                "Mari ma [nem] [jó]. Fáj [a fej] és [a gyomor]. [Étvágy] sincs, [nem tud] [eszik]. [Láz] "
                "is van. Délután [orvos] [megy]. Az orvos [kettő] [hat] rendel. Most itthon [pihen] [a "
                "szoba]. [Nem tud] [olvas] sem, [ ] [a szem] is fáj. Csak [fekszik] az ágyban, és [rádió] "
                "[hallgat]. Nincs jó [kedv]. [Nem szeret] beteg [ ]."));
        // For the other persons only the beginning changes.
        QVERIFY(readText(1, shown, true).startsWith("(Én) Ma [nem] [jó]. Fáj"));
        QVERIFY(readText(2, shown, true).startsWith("(Te) Ma [nem] [jó]. Fáj"));
    }

    void readingOrderHoldsEveryBoxOnce() {
        QList<int> gaps;
        QSet<int> pieces;
        for (const QList<Slot>& line : Lines) {
            for (const Slot& slot : line) {
                if (slot.kind == Slot::Kind::Gap)
                    gaps << slot.number;
                else {
                    QVERIFY2(!pieces.contains(slot.number),
                             qPrintable(QString("piece %1 twice").arg(slot.number)));
                    pieces.insert(slot.number);
                }
            }
        }
        QList<int> inOrder(GapCount);
        std::iota(inOrder.begin(), inOrder.end(), 0);
        QCOMPARE(gaps, inOrder); // the gaps are numbered in reading order
        QCOMPARE(pieces.size(), PieceCount);
    }

    void lineBreaksEndPiecesTwoToFive() {
        for (int k = 0; k < PieceCount; ++k) {
            const QString piece = text(Pieces[k]);
            const bool endsInBreak = k >= 2 && k <= 5;
            QCOMPARE(piece.endsWith("\r\n"), endsInBreak);
            QCOMPARE(piece.count(u'\r') + piece.count(u'\n'), endsInBreak ? 2 : 0);
        }
    }

    void personPieces() {
        QCOMPARE(text(Persons[0].item), QString("Mari"));
        QCOMPARE(text(Persons[1].item), QString("én"));
        QCOMPARE(text(Persons[2].item), QString("te"));
        QCOMPARE(text(Persons[0].piece0), QString("Mari"));
        QCOMPARE(text(Persons[1].piece0), QString("(Én)"));
        QCOMPARE(text(Persons[2].piece0), QString("(Te)"));
        QCOMPARE(text(Persons[0].piece1), QString("ma"));
        QCOMPARE(text(Persons[1].piece1), QString("Ma"));
        QCOMPARE(text(Persons[2].piece1), QString("Ma"));
        // The window opens with the text of "Mari".
        QCOMPARE(text(Pieces[0]), QString("Mari"));
        QCOMPARE(text(Pieces[1]), QString("ma"));
    }

    void gapsTheTextSinglesOut() {
        QList<int> emptyBase, sameForAll, rightForMariAtStart, capitalised;
        for (int n = 0; n < GapCount; ++n) {
            const GapWords& g = Gaps[n];
            const QStringList answers{text(g.third), text(g.first), text(g.second)};
            if (text(g.base).isEmpty())
                emptyBase << n;
            if (answers.count(answers.front()) == 3)
                sameForAll << n;
            if (text(g.base) == text(g.third))
                rightForMariAtStart << n;
            const bool capital = answers.front().front().isUpper();
            for (const QString& answer : answers)
                QCOMPARE(answer.front().isUpper(), capital);
            if (capital)
                capitalised << n;
        }
        QCOMPARE(emptyBase, QList<int>({16, 23}));
        QCOMPARE(text(Gaps[16].third), QString("mert"));
        QCOMPARE(text(Gaps[23].third), QString("lenni"));
        QCOMPARE(sameForAll, QList<int>({1, 6, 8, 10, 11, 13, 15, 16, 19, 23}));
        QCOMPARE(rightForMariAtStart, QList<int>({5, 9, 12, 14, 18, 20, 22}));
        // The gaps that begin a sentence; gap 0 never does.
        QCOMPARE(capitalised, QList<int>({4, 7, 14, 22}));
        // "kettőtől" holds the letter ő twice, as one character each.
        QCOMPARE(text(Gaps[10].third).count(QChar(0x0151)), 2);
        QCOMPARE(text(Gaps[10].third).size(), 8);
    }
};

QTEST_GUILESS_MAIN(TestClozeText)
#include "test_cloze_text.moc"
