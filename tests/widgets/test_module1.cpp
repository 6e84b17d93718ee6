// The shared window services: the font substitutions that draw every Hungarian letter.

#include <controls/module1.h>
#include <support/testsupport.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QTest>

// Runs once per data row: requests a font by a family name, checks which installed family Qt
// resolves it to, then checks that this font has each accented Hungarian vowel in both cases.
class TestModule1 : public QObject {
    Q_OBJECT

private slots:
    void fontSubstitutesDrawHungarian_data() {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QStringList>("acceptable");
        // Either family passes, so the result does not depend on which of the two is installed.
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
        // QFont::family() would only echo the requested name; QFontInfo reports the family
        // actually matched.
        QVERIFY2(acceptable.contains(QFontInfo(font).family()), qPrintable(QFontInfo(font).family()));
        const QFontMetrics metrics(font);
        for (QChar letter : QString("áéíóöőúüűÁÉÍÓÖŐÚÜŰ"))
            QVERIFY(metrics.inFont(letter));
    }
};

MONDO_TEST_MAIN(TestModule1)
#include "test_module1.moc"
