// The verb tables of exercise 1: what the three fills write, cell by cell, what they
// leave alone, and the relations between the columns that the drill relies on.

#include <drill/verbtables.h>

#include <QMap>
#include <QSet>
#include <QTest>

#include <iterator>

using VerbTables::Table;

namespace {

using Fill = void (*)(Table&);
// The rows of fill_data() carry an index into this array, so its order has to match them: 0 is
// hatlista, 1 is igelista, 2 is igeblista. Reordering one side alone would run a fill under
// another fill's name.
const Fill fills[] = {&VerbTables::hatlista, &VerbTables::igelista, &VerbTables::igeblista};

// The three columns, written out here apart from the program's own table: a wrong
// cell in either (a misspelt solution would be taught through Solution) shows as a
// failing row of items().
struct ExpectedItem {
    // Compared with what igeblista writes into the same slot. In row 9 that is "elmész", which
    // goes with the solution "elmehetsz" and the base form "elmegy".
    const char16_t* prompt;
    // Compared with what hatlista writes into the same slot.
    const char16_t* solution;
    // Compared with what igelista writes into the same slot. Unlike the other two columns it may
    // repeat: "van" stands in rows 4 and 10.
    const char16_t* baseForm;
};

// clang-format off
const ExpectedItem expectedItems[] = {
    //         prompt           solution             base form
    /*  0 */ {u"sétálok",       u"sétálhatok",       u"sétál"},
    /*  1 */ {u"találkozunk",   u"találkozhatunk",   u"találkozik"},
    /*  2 */ {u"főzöl",         u"főzhetsz",         u"főz"},
    /*  3 */ {u"eszel",         u"ehetsz",           u"eszik"},
    /*  4 */ {u"vannak",        u"lehetnek",         u"van"},
    /*  5 */ {u"segít",         u"segíthet",         u"segít"},
    /*  6 */ {u"telefonálsz",   u"telefonálhatsz",   u"telefonál"},
    /*  7 */ {u"beszélgettek",  u"beszélgethettek",  u"beszélget"},
    /*  8 */ {u"utazunk",       u"utazhatunk",       u"utazik"},
    /*  9 */ {u"elmész",        u"elmehetsz",        u"elmegy"},
    /* 10 */ {u"vagyok",        u"lehetek",          u"van"},
    /* 11 */ {u"beszálltok",    u"beszállhattok",    u"beszáll"},
    /* 12 */ {u"mutatunk",      u"mutathatunk",      u"mutat"},
    /* 13 */ {u"jön",           u"jöhet",            u"jön"},
    /* 14 */ {u"bérelünk",      u"bérelhetünk",      u"bérel"},
    /* 15 */ {u"bejöttök",      u"bejöhettek",       u"bejön"},
    /* 16 */ {u"veszek",        u"vehetek",          u"vesz"},
    /* 17 */ {u"síelek",        u"síelhetek",        u"síel"},
    /* 18 */ {u"sakkoztok",     u"sakkozhattok",     u"sakkozik"},
    /* 19 */ {u"eljössz",       u"eljöhetsz",        u"eljön"},
    /* 20 */ {u"örülsz",        u"örülhetsz",        u"örül"},
    /* 21 */ {u"pihenek",       u"pihenhetek",       u"pihen"},
    /* 22 */ {u"kérek",         u"kérhetek",         u"kér"},
    /* 23 */ {u"levetkőzöl",    u"levetkőzhetsz",    u"levetkőzik"},
    /* 24 */ {u"teszel",        u"tehetsz",          u"tesz"},
    /* 25 */ {u"várnak",        u"várhatnak",        u"vár"},
    /* 26 */ {u"fizetek",       u"fizethetek",       u"fizet"},
    /* 27 */ {u"iszol",         u"ihatsz",           u"iszik"},
    /* 28 */ {u"olvasol",       u"olvashatsz",       u"olvas"},
    /* 29 */ {u"parancsol",     u"parancsolhat",     u"parancsol"},
    /* 30 */ {u"isztok",        u"ihattok",          u"iszik"},
    /* 31 */ {u"keresek",       u"kereshetek",       u"keres"},
    /* 32 */ {u"alszol",        u"alhatsz",          u"alszik"},
    /* 33 */ {u"fekszünk",      u"fekhetünk",        u"fekszik"},
    /* 34 */ {u"csinálnak",     u"csinálhatnak",     u"csinál"},
    /* 35 */ {u"gépelnek",      u"gépelhetnek",      u"gépel"},
    /* 36 */ {u"hallgatok",     u"hallgathatok",     u"hallgat"},
    /* 37 */ {u"mostok",        u"moshattok",        u"mos"},
    /* 38 */ {u"veszel",        u"vehetsz",          u"vesz"},
    /* 39 */ {u"nézel",         u"nézhetsz",         u"néz"},
    /* 40 */ {u"kapunk",        u"kaphatunk",        u"kap"},
    /* 41 */ {u"táncol",        u"táncolhat",        u"táncol"},
    /* 42 */ {u"ebédel",        u"ebédelhet",        u"ebédel"},
    /* 43 */ {u"járnak",        u"járhatnak",        u"jár"},
    /* 44 */ {u"jövünk",        u"jöhetünk",         u"jön"},
    /* 45 */ {u"reggelizem",    u"reggelizhetek",    u"reggelizik"},
    /* 46 */ {u"esznek",        u"ehetnek",          u"eszik"},
    /* 47 */ {u"veszünk",       u"vehetünk",         u"vesz"},
    /* 48 */ {u"vacsorázik",    u"vacsorázhat",      u"vacsorázik"},
    /* 49 */ {u"érkezel",       u"érkezhetsz",       u"érkezik"},
    /* 50 */ {u"felszálltok",   u"felszállhattok",   u"felszáll"},
    /* 51 */ {u"indulsz",       u"indulhatsz",       u"indul"},
    /* 52 */ {u"léptek",        u"léphettek",        u"lép"},
    /* 53 */ {u"felöltözöl",    u"felöltözhetsz",    u"felöltözik"},
    /* 54 */ {u"eszünk",        u"ehetünk",          u"eszik"},
    /* 55 */ {u"küldesz",       u"küldhetsz",        u"küld"},
    /* 56 */ {u"iszom",         u"ihatok",           u"iszik"},
    /* 57 */ {u"visznek",       u"vihetnek",         u"visz"},
    /* 58 */ {u"kötök",         u"köthetek",         u"köt"},
    /* 59 */ {u"befordulnak",   u"befordulhatnak",   u"befordul"},
    /* 60 */ {u"csengettek",    u"csengethettek",    u"csenget"},
    /* 61 */ {u"fáj",           u"fájhat",           u"fáj"},
    /* 62 */ {u"fekszel",       u"fekhetsz",         u"fekszik"},
    /* 63 */ {u"felkelünk",     u"felkelhetünk",     u"felkel"},
    /* 64 */ {u"futballozom",   u"futballozhatok",   u"futballozik"},
    /* 65 */ {u"gitározik",     u"gitározhat",       u"gitározik"},
    /* 66 */ {u"megyünk",       u"mehetünk",         u"megy"},
    /* 67 */ {u"köhögök",       u"köhöghetek",       u"köhög"},
    /* 68 */ {u"maradunk",      u"maradhatunk",      u"marad"},
    /* 69 */ {u"nyitsz",        u"nyithatsz",        u"nyit"},
    /* 70 */ {u"szédülnek",     u"szédülhetnek",     u"szédül"},
    /* 71 */ {u"szeretünk",     u"szerethetünk",     u"szeret"},
    /* 72 */ {u"tartanak",      u"tarthatnak",       u"tart"},
    /* 73 */ {u"úszom",         u"úszhatok",         u"úszik"},
    /* 74 */ {u"ültök",         u"ülhettek",         u"ül"},
    /* 75 */ {u"labdázom",      u"labdázhatok",      u"labdázik"},
    /* 76 */ {u"mondasz",       u"mondhatsz",        u"mond"},
    /* 77 */ {u"bevesztek",     u"bevehettek",       u"bevesz"},
};
// clang-format on

Table filled(Fill fill) {
    // Each call starts from a new table, so a slot the fill skips stays empty and nothing carries
    // over from an earlier check.
    Table table;
    fill(table);
    return table;
}

} // namespace

// The methods ending in _data feed the method of the same name, which runs once per row. The
// others run once and look at whole columns, for relations that a check of single cells would not
// show.
class TestVerbTables : public QObject {
    Q_OBJECT

private slots:
    // The rows hand over a number instead of the function itself; fill() looks the function up in
    // fills.
    void fill_data() {
        QTest::addColumn<int>("fill");
        QTest::newRow("hatlista") << 0;
        QTest::newRow("igelista") << 1;
        QTest::newRow("igeblista") << 2;
    }

    // Slots 0 to 77 are written over whatever they held; slot 78 is never touched;
    // a second fill gives the same content.
    void fill() {
        // The local variable takes the name of the column and hides the method's own name inside
        // this body.
        QFETCH(int, fill);
        const Fill run = fills[fill];
        Table table;
        for (const QString& slot : table)
            QVERIFY(slot.isEmpty());
        // 78 items plus the spare slot 78. A failed comparison leaves the method here, so the
        // writes to slot 78 below run only on a table of the expected size.
        QCOMPARE(int(table.size()), 79);
        // One marker goes inside the range a fill must overwrite and one just past its end, so a
        // fill that stops short or runs on by one slot can be told apart.
        table[5] = "left over";
        table[78] = "not mine";
        run(table);
        for (int slot = 0; slot <= 77; ++slot)
            QVERIFY2(!table[slot].isEmpty(), qPrintable(QString("slot %1 empty").arg(slot)));
        // The loop above cannot see this case: a slot still holding "left over" is not empty and
        // would pass it.
        QVERIFY(table[5] != "left over");
        QCOMPARE(table[78], QString("not mine"));
        // The marker showed that the slot is not overwritten; this shows that in a new table it
        // also stays empty.
        QCOMPARE(filled(run)[78], QString());

        // Copied before the second run, so that the comparison sets the state after two fills
        // against the state after one, marker in slot 78 included.
        Table again = table;
        run(again);
        QCOMPARE(again, table);
    }

    // Every cell of the 78 items, as the fills write it and as rows() gives it.
    void items_data() {
        // The names and types of these columns must match the QFETCH lines of items(), which looks
        // them up by name while the test runs.
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QString>("solution");
        QTest::addColumn<QString>("baseForm");
        // These remarks only lengthen the row names, so that a failure at a boundary or at an
        // unusual letter is easy to recognise. They change nothing in what is compared.
        const QMap<int, const char*> notable{
            {0, "first item"},           {4, "van, plural"},     {18, "last standard item"},
            {19, "first extended item"}, {23, "double acute o"}, {70, "u with diaeresis"},
            {73, "initial long u"},      {77, "last item"},
        };
        // The bound comes from the expected table, not from the program's, so an item added only
        // to the program gets no row here; everyItemChecked() catches that.
        for (int slot = 0; slot < int(std::size(expectedItems)); ++slot) {
            const ExpectedItem& item = expectedItems[slot];
            // No length is passed, so the conversion reads up to the terminating zero of the
            // literal.
            const QString prompt = QString::fromUtf16(item.prompt);
            // Slot 4 becomes "4 vannak (van, plural)" and slot 1, which has no remark, "1
            // találkozunk". The slot number keeps the names distinct.
            QTest::addRow("%d %s%s", slot, qPrintable(prompt),
                          notable.contains(slot) ? qPrintable(QStringLiteral(" (%1)").arg(notable[slot]))
                                                 : "")
                << slot << prompt << QString::fromUtf16(item.solution) << QString::fromUtf16(item.baseForm);
        }
    }

    void items() {
        QFETCH(int, slot);
        QFETCH(QString, prompt);
        QFETCH(QString, solution);
        QFETCH(QString, baseForm);
        // A mismatch ends only the current row, so one wrong cell does not hide errors in other
        // slots.
        QCOMPARE(filled(&VerbTables::igeblista)[slot], prompt);
        QCOMPARE(filled(&VerbTables::hatlista)[slot], solution);
        QCOMPARE(filled(&VerbTables::igelista)[slot], baseForm);
        // Slot n of the filled tables and entry n of rows() must be the same item; a shift between
        // the two would fail here even if both held the right words.
        const VerbTables::Row& row = VerbTables::rows()[std::size_t(slot)];
        QCOMPARE(row.prompt.toString(), prompt);
        QCOMPARE(row.solution.toString(), solution);
        QCOMPARE(row.baseForm.toString(), baseForm);
    }

    // The table above has a row for every item of the program's table.
    void everyItemChecked() {
        // The fixed number guards against a row dropped from both tables at once, which the
        // comparison of the two sizes below would accept.
        QCOMPARE(int(std::size(expectedItems)), 78);
        QCOMPARE(int(VerbTables::rows().size()), int(std::size(expectedItems)));
    }

    // The drill tells the items apart by their prompts, and every expected answer
    // carries the modal suffix.
    void promptsAndSolutionsAreDistinct() {
        const Table prompts = filled(&VerbTables::igeblista);
        const Table solutions = filled(&VerbTables::hatlista);
        // Sets drop duplicates, so their final sizes tell whether a word occurred twice: a single
        // repeated prompt would leave 77 entries instead of 78.
        QSet<QString> seenPrompts, seenSolutions;
        for (int slot = 0; slot <= 77; ++slot) {
            seenPrompts.insert(prompts[slot]);
            seenSolutions.insert(solutions[slot]);
            // The suffix has two forms, depending on the vowels of the verb: "sétálhatok" has
            // "hat", "főzhetsz" has "het". The search accepts either one anywhere in the word.
            QVERIFY2(solutions[slot].contains("hat") || solutions[slot].contains("het"),
                     qPrintable(solutions[slot]));
            // Every prompt and every solution is a single word.
            QVERIFY(!prompts[slot].contains(' ') && !solutions[slot].contains(' '));
        }
        QCOMPARE(seenPrompts.size(), 78);
        QCOMPARE(seenSolutions.size(), 78);
    }

    // Several items share a dictionary form and differ in person only.
    void sharedBaseForms() {
        const Table baseForms = filled(&VerbTables::igelista);
        // Looking up a new base form creates an empty list, and the loop goes upwards, so each
        // list holds its slots in ascending order, as the expected lists do.
        QMap<QString, QList<int>> slotsOf;
        for (int slot = 0; slot <= 77; ++slot)
            slotsOf[baseForms[slot]].append(slot);
        QMap<QString, QList<int>> shared;
        for (auto it = slotsOf.cbegin(); it != slotsOf.cend(); ++it) {
            // Forms used once are dropped. The six that remain cover 15 slots, and the other 63
            // slots each have a form of their own.
            if (it.value().size() > 1)
                shared.insert(it.key(), it.value());
        }
        const QMap<QString, QList<int>> expected{
            {"van", {4, 10}},       {"eszik", {3, 46, 54}}, {"iszik", {27, 30, 56}},
            {"vesz", {16, 38, 47}}, {"jön", {13, 44}},      {"fekszik", {33, 62}},
        };
        // The maps must agree in keys and in lists, so an unexpected shared form fails just as a
        // missing one does.
        QCOMPARE(shared, expected);
    }

    // Where the task is itself the third person singular, prompt and base form agree.
    void promptsThatAreTheBaseForm() {
        const Table prompts = filled(&VerbTables::igeblista);
        const Table baseForms = filled(&VerbTables::igelista);
        QList<int> same;
        for (int slot = 0; slot <= 77; ++slot) {
            // The comparison is exact. Slot 13 has "jön" in both columns and is collected; slot 44
            // has "jövünk" against "jön" and is not.
            if (prompts[slot] == baseForms[slot])
                same.append(slot);
        }
        // The extra parentheses keep the commas inside the braces from being read as separators of
        // macro arguments.
        QCOMPARE(same, (QList<int>{5, 13, 29, 41, 42, 48, 61, 65}));
    }

    // Refilling the base forms brings back the items a run has marked done, and
    // marking one item leaves its namesakes to do.
    void refillRestoresDoneItems() {
        Table baseForms = filled(&VerbTables::igelista);
        // An emptied slot stands for an item that is done. Slots 4 and 10 both hold "van", so this
        // pair shows that clearing works by slot and not by word.
        baseForms[4].clear();
        QCOMPARE(baseForms[10], QString("van"));
        // The first and the last item, so that the refill is checked at both ends of its range.
        baseForms[0].clear();
        baseForms[77].clear();
        VerbTables::igelista(baseForms);
        QCOMPARE(baseForms, filled(&VerbTables::igelista));
        // Checked against the literal word too, since the comparison above would also pass if
        // igelista left slot 4 empty in both tables.
        QCOMPARE(baseForms[4], QString("van"));
    }
};

// The tables need no window or display, so the test runs with a core application only. The include
// after it brings in the meta-object code for the Q_OBJECT class defined in this source file.
QTEST_GUILESS_MAIN(TestVerbTables)
#include "test_verbtables.moc"
