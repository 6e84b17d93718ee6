// What the progress window lists of an item missed: what the learner met of it in its
// exercise, never the slot it is kept under.

#include <drill/itemname.h>

#include <QTest>

using Drill::Exercise;

// Checks the text that Drill::itemShown returns for an exercise number, a slot counted from 0 and
// a context. Qt Test runs shown once for each row of shown_data, so a new case needs only a new
// row. Where there is no item text to show, the expected result is the slot number counted from 1.
class TestItemName : public QObject {
    Q_OBJECT

private slots:
    void shown_data() {
        QTest::addColumn<int>("exercise");
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("shown");
        QTest::newRow("exercise 1: the verb of the prompt") << 1 << 0 << ""
                                                            << "sétálok";
        QTest::newRow("exercise 1: the last slot") << 1 << 77 << ""
                                                   << "bevesztek";
        QTest::newRow("exercise 2: the question") << 2 << 0 << "Forbidden"
                                                  << "Elmehetek moziba?";
        QTest::newRow("exercise 3: the word in its gap") << 3 << 0 << ""
                                                         << "Nekem nincs pénz.";
        QTest::newRow("exercise 3: a word after the gap") << 3 << 1 << ""
                                                          << "Neked milyen lakás van?";
        // The gap stands at the start of this sentence, so an ellipsis marks its place.
        QTest::newRow("exercise 3: the gap opens it") << 3 << 7 << ""
                                                      << "… hány könyved van?";
        QTest::newRow("exercise 5: counted from 1") << 5 << 2 << "Mari"
                                                    << "3, Mari";
        QTest::newRow("exercise 5: the last gap") << 5 << 23 << "te"
                                                  << "24, te";
        // Slot 77 is the last of exercise 1, so 78 has no verb and gives 78 + 1 = 79.
        QTest::newRow("a slot of no item") << 1 << 78 << ""
                                           << "79";
        // Past the last gap the context is dropped too: 24 + 1 gives 25, without "Mari".
        QTest::newRow("a gap of no text") << 5 << 24 << "Mari"
                                          << "25";
        QTest::newRow("no exercise") << 4 << 0 << ""
                                     << "1";
    }
    void shown() {
        QFETCH(int, exercise);
        QFETCH(int, slot);
        QFETCH(QString, context);
        QFETCH(QString, shown);
        QCOMPARE(Drill::itemShown(Exercise(exercise), slot, context), shown);
    }
};

QTEST_GUILESS_MAIN(TestItemName)
#include "test_itemname.moc"
