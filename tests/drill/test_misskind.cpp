// The kinds of miss as the record keeps them and as the progress window shows them: every
// kind a diagnosis can give has a name of its own and a label, a name read back gives its
// kind's label, and a name the program does not know (a newer record's) is shown as it is.

#include <drill/misskind.h>

#include <QSet>
#include <QTest>

using Drill::Explain::Kind;

class TestMissKind : public QObject {
    Q_OBJECT

private slots:
    void everyKindHasANameAndALabel() {
        QSet<QString> names;
        QSet<QString> labels;
        int kinds = 0;
        for (int value = 1; !Drill::missName(Kind(value)).isEmpty(); ++value) {
            const QString name = Drill::missName(Kind(value));
            const QString label = Drill::missLabel(Kind(value));
            QVERIFY2(!label.isEmpty(), qPrintable(name));
            QCOMPARE(Drill::missLabel(name), label);
            names.insert(name);
            labels.insert(label);
            ++kinds;
        }
        // Up to the last kind a diagnosis gives, none shares its name or its label.
        QVERIFY(kinds >= int(Kind::OtherPreverb));
        QCOMPARE(names.size(), kinds);
        QCOMPARE(labels.size(), kinds);
        QCOMPARE(Drill::missName(Kind::None), QString());
        QCOMPARE(Drill::missLabel(Kind::None), QString());
    }

    void labelsOfStoredNames_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("a kind") << "StemChange"
                                << "Stem change before -hat/-het";
        QTest::newRow("the first kind") << "Accents"
                                        << "Accents";
        QTest::newRow("the last kind") << "PronounForDative"
                                       << "Pronoun for the dative";
        QTest::newRow("a newer record's kind") << "WordOrder"
                                               << "WordOrder";
        QTest::newRow("nothing") << ""
                                 << "";
    }

    void labelsOfStoredNames() {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        QCOMPARE(Drill::missLabel(stored), shown);
    }
};

QTEST_GUILESS_MAIN(TestMissKind)
#include "test_misskind.moc"
