// Module1: the message texts, the keyboard map, the key legend, the random draw among
// open slots and the font substitutions.

#include "app/shared/module1.h"
#include "tests/support/testsupport.h"

#include <QFontInfo>
#include <QTest>

class TestModule1 : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and again before each row of a data-driven one.
    // What Module1 holds is shared by the whole program, so without the reset a text, seed or
    // random source set by one test would still be there in the next.
    void init() { Module1::resetState(); }

    void startValues() {
        QCOMPARE(Module1::ExerciseNo, 0);
        QCOMPARE(Module1::AboutSeen, 0);
        QVERIFY(Module1::MsgTitle.isEmpty());
        QVERIFY(Module1::MsgWrong.isEmpty());
        QCOMPARE(Module1::NewLine, QString("\r\n"));
    }

    void setMessagesOverwrites() {
        // Both texts start with other words, so the test shows that SetMessages replaces them and
        // does not only fill empty ones. The lesson suffix goes too: the title comes back as the
        // bare "  Mondó!".
        Module1::MsgTitle = "something else --- 10. lecke";
        Module1::MsgWrong = "It's wrong.";
        Module1::SetMessages();
        QCOMPARE(Module1::MsgWrong, QString("Sorry, it's wrong. Try again. Pay attention to the spelling too."));
        QCOMPARE(Module1::MsgTitle, QString("  Mondó!"));
        QCOMPARE(Module1::MsgCapital, QString("Attention to capital letters!"));
        QCOMPARE(Module1::MsgFullStop, QString("Don't forget to use a full stop at the end of the sentence."));
    }

    void hunKey_data() {
        QTest::addColumn<QChar>("typed");
        QTest::addColumn<QChar>("inserted");
        // The eighteen mapped keys: unshifted small letters, shifted capitals.
        const QList<std::pair<char16_t, char16_t>> mapped{
            {u'\'', u'á'}, {u';', u'é'}, {u'`', u'í'}, {u'\\', u'ű'}, {u'[', u'ő'}, {u'-', u'ü'},
            {u'0', u'ö'},  {u']', u'ú'}, {u'=', u'ó'}, {u'"', u'Á'},  {u':', u'É'}, {u'~', u'Í'},
            {u'|', u'Ű'},  {u'{', u'Ő'}, {u'_', u'Ü'}, {u')', u'Ö'},  {u'}', u'Ú'}, {u'+', u'Ó'},
        };
        // The typed keys are all ASCII, so the cast to char keeps them whole in the row's name.
        for (const auto& [typed, letter] : mapped)
            QTest::addRow("%c maps", char(typed)) << QChar(typed) << QChar(letter);
        // Everything else passes through.
        for (char16_t same : {u'(', u'1', u'9', u'.', u'?', u'!', u',', u'a', u'Z', u' ', u'\b', u'\r', u'\t',
                              u'á', u'ő', u'ű', u'/', u'<', u'>', u'*', u'&'})
            QTest::addRow("U+%04X passes", unsigned(same)) << QChar(same) << QChar(same);
    }

    void hunKey() {
        QFETCH(QChar, typed);
        QFETCH(QChar, inserted);
        QChar key = typed;
        // Both overloads answer to the same table: this one changes the character in place, the
        // one below takes a text and returns the result.
        Module1::HunKey(key);
        QCOMPARE(key, inserted);
        QCOMPARE(Module1::HunKey(QString(typed)), QString(inserted));
    }

    // A single apostrophe becomes á, but two of them come back as they were, not as "áá"; an empty
    // text stays empty.
    void hunKeyLeavesLongerTextAlone() {
        QCOMPARE(Module1::HunKey(QString("''")), QString("''"));
        QCOMPARE(Module1::HunKey(QString()), QString());
    }

    void keyLegend() {
        // The first entry has two blanks after its letter and takes 8 characters, the other eight
        // take 7 each, and the eight separators take 3 each: 8 + 56 + 24 = 88. A lost or added
        // blank changes the sum.
        QCOMPARE(Module1::KeyLegend.size(), 88);
        QCOMPARE(Module1::KeyLegend,
                 QString("á  ( ' );  é ( ; );  í ( ` );  ó ( = );  ö ( 0 );  ő ( [ );  ú ( ] );  ü ( - );  ű ( \\ )"));
    }

    void drawOpenSlotIsUniformOverOpenSlots() {
        // Every open slot of the range is reachable and none other is ever drawn.
        const QList<bool> open{false, true, false, true, true, false};
        QList<int> seen(open.size(), 0);
        // A fixed seed makes the counts below the same on every run, so the test cannot fail now
        // and then by chance.
        Module1::seedRandom(7);
        for (int i = 0; i < 3000; ++i) {
            const int slot = Module1::drawOpenSlot(0, 5, [&](int s) { return open.at(s); });
            // The range is checked before the slot is used as an index, because QList::at must not
            // be given an index outside the list.
            QVERIFY(slot >= 0 && slot <= 5);
            QVERIFY(open.at(slot));
            ++seen[slot];
        }
        // Three open slots share 3000 draws, about 1000 each. The spread of such a count is
        // roughly 26, so an even draw stays well above 800, while one that favours a slot at the
        // cost of another falls below it.
        for (int slot : {1, 3, 4})
            QVERIFY2(seen.at(slot) > 800, qPrintable(QString("slot %1 drawn %2 times").arg(slot).arg(seen[slot])));
    }

    void drawOpenSlotEdges() {
        // With nothing open the draw has to come back with -1; a caller must test for that before
        // using the result as a slot.
        QCOMPARE(Module1::drawOpenSlot(0, 18, [](int) { return false; }), -1);
        // The extreme numbers of the source stay inside the range.
        Module1::setRandomSource([] { return 0.0; });
        // Slots 3 to 7 are five open slots. A random number of 0.0 must give the first, and one
        // just below 1 the last and not 8.
        QCOMPARE(Module1::drawOpenSlot(3, 7, [](int) { return true; }), 3);
        Module1::setRandomSource([] { return 0.9999999999; });
        QCOMPARE(Module1::drawOpenSlot(3, 7, [](int) { return true; }), 7);
        // The source set above outlasts this function, so it is taken away again here.
        Module1::setRandomSource({});
    }

    void seedReplaysTheDraw() {
        // Each call seeds anew, so the two lists agree only if the seed alone decides the draws.
        // With 78 slots open, twenty equal draws in a row do not happen by luck.
        auto run = [] {
            Module1::seedRandom(12345);
            QList<int> drawn;
            for (int i = 0; i < 20; ++i)
                drawn << Module1::drawOpenSlot(0, 77, [](int) { return true; });
            return drawn;
        };
        QCOMPARE(run(), run());
    }

    void fontSubstitutesDrawHungarian_data() {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QStringList>("acceptable");
        const QStringList sans{"Liberation Sans", "DejaVu Sans"};
        const QStringList serif{"Liberation Serif", "DejaVu Serif"};
        QTest::newRow("MS Sans Serif") << "MS Sans Serif" << sans;
        QTest::newRow("Arial") << "Arial" << sans;
        QTest::newRow("MS Serif") << "MS Serif" << serif;
        QTest::newRow("Times New Roman") << "Times New Roman" << serif;
    }

    void fontSubstitutesDrawHungarian() {
        QFETCH(QString, family);
        QFETCH(QStringList, acceptable);
        const QFont font(family);
        // QFontInfo tells which family is really used; QFont::family would only repeat the name
        // asked for.
        QVERIFY2(acceptable.contains(QFontInfo(font).family()), qPrintable(QFontInfo(font).family()));
        const QFontMetrics metrics(font);
        for (QChar letter : QString("áéíóöőúüűÁÉÍÓÖŐÚÜŰ"))
            QVERIFY(metrics.inFont(letter));
    }
};

MONDO_TEST_MAIN(TestModule1)
#include "test_module1.moc"
