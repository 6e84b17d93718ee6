// The verb tables of exercise 1: what the three fills write, what they leave alone,
// and the relations between the columns that the drill relies on.

#include <drill/verbtables.h>

#include <QMap>
#include <QSet>
#include <QTest>

using VerbTables::Table;

namespace {

using Fill = void (*)(Table&);
const Fill fills[] = {&VerbTables::hatlista, &VerbTables::igelista, &VerbTables::igeblista};

Table filled(Fill fill) {
    Table table;
    fill(table);
    return table;
}

} // namespace

class TestVerbTables : public QObject {
    Q_OBJECT

private slots:
    void fill_data() {
        QTest::addColumn<int>("fill");
        QTest::newRow("hatlista") << 0;
        QTest::newRow("igelista") << 1;
        QTest::newRow("igeblista") << 2;
    }

    // Slots 0 to 77 are written over whatever they held; slot 78 is never touched;
    // a second fill gives the same content.
    void fill() {
        QFETCH(int, fill);
        const Fill run = fills[fill];
        Table table;
        for (const QString& slot : table)
            QVERIFY(slot.isEmpty());
        QCOMPARE(int(table.size()), 79);
        table[5] = "left over";
        table[78] = "not mine";
        run(table);
        for (int slot = 0; slot <= 77; ++slot)
            QVERIFY2(!table[slot].isEmpty(), qPrintable(QString("slot %1 empty").arg(slot)));
        QVERIFY(table[5] != "left over");
        QCOMPARE(table[78], QString("not mine"));
        QCOMPARE(filled(run)[78], QString());

        Table again = table;
        run(again);
        QCOMPARE(again, table);
    }

    void items_data() {
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QString>("solution");
        QTest::addColumn<QString>("baseForm");
        QTest::newRow("first item") << 0 << "sétálok"
                                    << "sétálhatok"
                                    << "sétál";
        QTest::newRow("van, plural") << 4 << "vannak"
                                     << "lehetnek"
                                     << "van";
        QTest::newRow("last standard item") << 18 << "sakkoztok"
                                            << "sakkozhattok"
                                            << "sakkozik";
        QTest::newRow("first extended item") << 19 << "eljössz"
                                             << "eljöhetsz"
                                             << "eljön";
        QTest::newRow("double acute o") << 23 << "levetkőzöl"
                                        << "levetkőzhetsz"
                                        << "levetkőzik";
        QTest::newRow("u with diaeresis") << 70 << "szédülnek"
                                          << "szédülhetnek"
                                          << "szédül";
        QTest::newRow("initial long u") << 73 << "úszom"
                                        << "úszhatok"
                                        << "úszik";
        QTest::newRow("last item") << 77 << "bevesztek"
                                   << "bevehettek"
                                   << "bevesz";
    }

    void items() {
        QFETCH(int, slot);
        QFETCH(QString, prompt);
        QFETCH(QString, solution);
        QFETCH(QString, baseForm);
        QCOMPARE(filled(&VerbTables::igeblista)[slot], prompt);
        QCOMPARE(filled(&VerbTables::hatlista)[slot], solution);
        QCOMPARE(filled(&VerbTables::igelista)[slot], baseForm);
    }

    // The drill tells the items apart by their prompts, and every expected answer
    // carries the modal suffix.
    void promptsAndSolutionsAreDistinct() {
        const Table prompts = filled(&VerbTables::igeblista);
        const Table solutions = filled(&VerbTables::hatlista);
        QSet<QString> seenPrompts, seenSolutions;
        for (int slot = 0; slot <= 77; ++slot) {
            seenPrompts.insert(prompts[slot]);
            seenSolutions.insert(solutions[slot]);
            QVERIFY2(solutions[slot].contains("hat") || solutions[slot].contains("het"),
                     qPrintable(solutions[slot]));
            QVERIFY(!prompts[slot].contains(' ') && !solutions[slot].contains(' '));
        }
        QCOMPARE(seenPrompts.size(), 78);
        QCOMPARE(seenSolutions.size(), 78);
    }

    // Several items share a dictionary form and differ in person only.
    void sharedBaseForms() {
        const Table baseForms = filled(&VerbTables::igelista);
        QMap<QString, QList<int>> slotsOf;
        for (int slot = 0; slot <= 77; ++slot)
            slotsOf[baseForms[slot]].append(slot);
        QMap<QString, QList<int>> shared;
        for (auto it = slotsOf.cbegin(); it != slotsOf.cend(); ++it) {
            if (it.value().size() > 1)
                shared.insert(it.key(), it.value());
        }
        const QMap<QString, QList<int>> expected{
            {"van", {4, 10}},       {"eszik", {3, 46, 54}}, {"iszik", {27, 30, 56}},
            {"vesz", {16, 38, 47}}, {"jön", {13, 44}},      {"fekszik", {33, 62}},
        };
        QCOMPARE(shared, expected);
    }

    // Where the task is itself the third person singular, prompt and base form agree.
    void promptsThatAreTheBaseForm() {
        const Table prompts = filled(&VerbTables::igeblista);
        const Table baseForms = filled(&VerbTables::igelista);
        QList<int> same;
        for (int slot = 0; slot <= 77; ++slot) {
            if (prompts[slot] == baseForms[slot])
                same.append(slot);
        }
        QCOMPARE(same, (QList<int>{5, 13, 29, 41, 42, 48, 61, 65}));
    }

    // Refilling the base forms brings back the items a run has marked done, and
    // marking one item leaves its namesakes to do.
    void refillRestoresDoneItems() {
        Table baseForms = filled(&VerbTables::igelista);
        baseForms[4].clear();
        QCOMPARE(baseForms[10], QString("van"));
        baseForms[0].clear();
        baseForms[77].clear();
        VerbTables::igelista(baseForms);
        QCOMPARE(baseForms, filled(&VerbTables::igelista));
        QCOMPARE(baseForms[4], QString("van"));
    }
};

QTEST_GUILESS_MAIN(TestVerbTables)
#include "test_verbtables.moc"
