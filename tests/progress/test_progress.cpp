// The progress window from a record of known answers: the first-try rate of each run, the
// items missed most with their keys and the kinds of miss in each exercise's tab, as table
// and chart; a tab of an exercise without answers, and a record without any, say so; a
// record set aside is named once; Export writes every answer as CSV with its fields quoted
// where they must be; the entries "P&rogress…" of the main menu and of each exercise
// window open the one window.

#include <drill/misskind.h>
#include <modules/modules.h>
#include <progress/csv.h>
#include <progress/progressopener.h>
#include <record/writer.h>
#include <support/shelldriver.h>

#include <QAbstractItemModel>
#include <QChart>
#include <QChartView>
#include <QDateTimeAxis>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <QScopeGuard>
#include <algorithm>
#include <csignal>
#include <memory>

#include <sys/resource.h>

namespace {

// 2026-12-01 09:00 UTC, and a day.
constexpr qint64 Day0 = 1796115600000;
constexpr qint64 Day = 86400000;

Record::Answer answer(qint64 at, qint64 run, Record::ItemKey item, bool firstTry, bool right,
                      const QString& given, std::optional<QString> miss = std::nullopt) {
    return {.at = at,
            .run = run,
            .item = std::move(item),
            .firstTry = firstTry,
            .right = right,
            .answer = given,
            .miss = std::move(miss)};
}

const Record::ItemKey Ihatok{1, 1, {}, QStringLiteral("Ihatok")};
const Record::ItemKey Ehetsz{1, 2, {}, QStringLiteral("Ehetsz")};
const Record::ItemKey Mehet{1, 3, {}, QStringLiteral("Mehet")};
// A key with a comma and quotes, as the cloze text's keys can have.
const Record::ItemKey Gap4{5, 4, QStringLiteral("Mari"), QStringLiteral("a \"gyomor\", is")};

// Exercise 1: a first run with 2 of 3 right at the first try (Ehetsz missed, then right),
// a second a day later with 1 of 3 (Ehetsz and Mehet missed). Exercise 5: one run, one
// gap missed at the first try. Exercises 2 and 3: nothing.
QList<Record::Answer> fixture() {
    const QString harmony = QStringLiteral("harmony");
    return {
        answer(Day0, 11, Ihatok, true, true, QStringLiteral("Ihatok")),
        answer(Day0 + 1000, 11, Ehetsz, true, false, QStringLiteral("Ehatsz"), harmony),
        answer(Day0 + 2000, 11, Ehetsz, false, true, QStringLiteral("Ehetsz")),
        answer(Day0 + 3000, 11, Mehet, true, true, QStringLiteral("Mehet")),
        answer(Day0 + Day, 12, Ehetsz, true, false, QStringLiteral("Ehatsz"), harmony),
        answer(Day0 + Day + 1000, 12, Mehet, true, false, QStringLiteral("Mehetek"),
               QStringLiteral("person")),
        answer(Day0 + Day + 2000, 12, Ihatok, true, true, QStringLiteral("Ihatok")),
        answer(Day0 + 2 * Day, 13, Gap4, true, false, QStringLiteral("a gyomor, is"),
               QStringLiteral("a \"case\"")),
    };
}

QStringList rowsOf(QWidget* page, const QString& table) {
    if (!page)
        return {QStringLiteral("(no figures came)")};
    auto* view = page->findChild<QTableView*>(table);
    if (!view)
        return {QStringLiteral("(no table %1)").arg(table)};
    QStringList rows;
    const QAbstractItemModel* model = view->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < model->columnCount(); ++column)
            cells << model->index(row, column).data().toString();
        rows << cells.join(u'|');
    }
    return rows;
}

// The tables a page shows.
int tablesShown(QWidget* page) {
    int shown = 0;
    for (const QTableView* table : page->findChildren<QTableView*>())
        shown += table->isVisibleTo(page) ? 1 : 0;
    return shown;
}

// The object names of the widgets the focus goes to, `count` presses of Tab (or
// Shift+Tab) from where it is.
QStringList focusWalk(QWidget* window, int count, bool back) {
    QStringList names;
    for (int press = 0; press < count; ++press) {
        QWidget* from = QApplication::focusWidget() ? QApplication::focusWidget() : window;
        QTest::keyClick(from, Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
        QWidget* now = QApplication::focusWidget();
        names << (now ? (now->objectName().isEmpty() ? QString::fromLatin1(now->metaObject()->className())
                                                     : now->objectName())
                      : QStringLiteral("(nothing)"));
    }
    return names;
}

QString localTime(qint64 at) {
    return QDateTime::fromMSecsSinceEpoch(at).toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

} // namespace

class TestProgress : public QObject, TestSupport::ProgramFixture {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Record::Writer> m_writer;
    std::unique_ptr<ProgressOpener> m_opener;

    // A record in a folder of its own holding `answers`, and the window over it.
    QWidget* openOver(const QList<Record::Answer>& answers) {
        for (const Record::Answer& each : answers)
            m_writer->append(each);
        if (!m_writer->waitForWrites(std::chrono::seconds(30)))
            return nullptr;
        return m_opener->open();
    }

    // The tab of `exercise` chosen, once its figures have been read (null if they never come).
    static QWidget* page(QWidget* window, int exercise) {
        auto* tabs = window->findChild<QTabWidget*>(QStringLiteral("tabs"));
        QWidget* found = window->findChild<QWidget*>(QStringLiteral("exercise%1").arg(exercise));
        tabs->setCurrentWidget(found);
        const bool read = QTest::qWaitFor([found] {
            const auto* summary = found->findChild<QLabel*>(QStringLiteral("summary"));
            return summary && summary->text() != QStringLiteral("Reading the record…");
        });
        return read ? found : nullptr;
    }

private slots:
    void initTestCase() { Modules::setFolder(QStringLiteral(MONDO_MODULE_DIR)); }

    void init() {
        m_dir = std::make_unique<QTemporaryDir>();
        m_writer = std::make_unique<Record::Writer>(m_dir->path());
        m_opener = std::make_unique<ProgressOpener>(*m_writer);
        // The program's own record (in this run's test folder) starts empty too.
        QDir(Record::Writer::defaultFolder()).removeRecursively();
        startProgram();
    }

    void cleanup() {
        stopProgram();
        m_opener.reset();
        m_writer.reset();
        m_dir.reset();
    }

    void figuresOfEachRun() {
        QWidget* window = openOver(fixture());
        QVERIFY2(window, qPrintable(m_opener->errorString()));
        QVERIFY(window->isVisible());
        QWidget* one = page(window, 1);
        QVERIFY(one);
        QCOMPARE(rowsOf(one, QStringLiteral("runs")),
                 QStringList({localTime(Day0) + QStringLiteral("|3|2|67 %"),
                              localTime(Day0 + Day) + QStringLiteral("|3|1|33 %")}));
        // Ehetsz missed at the first try in both runs, Mehet in one; Ihatok never. Each
        // item is listed by what the learner met: the verb of its prompt.
        QCOMPARE(rowsOf(one, QStringLiteral("mostMissed")), QStringList({"főzöl|Ehetsz|2", "eszel|Mehet|1"}));
        QCOMPARE(rowsOf(one, QStringLiteral("commonMisses")), QStringList({"harmony|2", "person|1"}));
        QCOMPARE(
            one->findChild<QTableView*>(QStringLiteral("mostMissed"))->model()->headerData(0, Qt::Horizontal),
            QStringLiteral("Verb"));
        QVERIFY(one->findChild<QLabel*>(QStringLiteral("summary"))
                    ->text()
                    .startsWith(
                        QStringLiteral("Exercise 1: 2 runs, 6 first tries, 50 % right at the first try.")));
        // The chart draws the same rates over the runs' times.
        auto* chart = one->findChild<QChartView*>(QStringLiteral("chart"));
        QVERIFY(chart);
        auto* series = qobject_cast<QLineSeries*>(chart->chart()->series().value(0));
        QVERIFY(series);
        QCOMPARE(series->count(), 2);
        QCOMPARE(series->at(0), QPointF(double(Day0), 200.0 / 3));
        QCOMPARE(series->at(1), QPointF(double(Day0 + Day), 100.0 / 3));
        // The tables and the chart are named for a screen reader.
        for (const char* name : {"runs", "mostMissed", "commonMisses", "chart"})
            QVERIFY2(!one->findChild<QWidget*>(QLatin1String(name))->accessibleName().isEmpty(), name);

        // Exercise 5's gap with its person; exercise 2 has no answers and says so.
        QWidget* five = page(window, 5);
        QVERIFY(five);
        QCOMPARE(rowsOf(five, QStringLiteral("mostMissed")), QStringList({"5, Mari|a \"gyomor\", is|1"}));
        QCOMPARE(five->findChild<QTableView*>(QStringLiteral("mostMissed"))
                     ->model()
                     ->headerData(0, Qt::Horizontal),
                 QStringLiteral("Gap"));
        QWidget* two = page(window, 2);
        QVERIFY(two);
        QCOMPARE(two->findChild<QLabel*>(QStringLiteral("summary"))->text(),
                 QStringLiteral("No answers recorded yet in exercise 2. Its figures appear here after your "
                                "first answers in it."));
        QCOMPARE(tablesShown(two), 0);
        QVERIFY(!two->findChild<QChartView*>()->isVisibleTo(two));
    }

    // The keyboard goes through every part of a page in reading order and out again, both
    // ways, never caught in a table; a page without figures has only its summary.
    void keyboardOrder_data() {
        QTest::addColumn<int>("exercise");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("figures") << 1 << QStringList{"summary", "runs",  "mostMissed",         "commonMisses",
                                                     "export",  "close", "qt_tabwidget_tabbar"};
        QTest::newRow("none yet") << 2 << QStringList{"summary", "export", "close", "qt_tabwidget_tabbar"};
    }
    void keyboardOrder() {
        QFETCH(int, exercise);
        QFETCH(QStringList, order);
        QWidget* window = openOver(fixture());
        QVERIFY(window);
        QVERIFY(page(window, exercise));
        window->activateWindow();
        window->findChild<QTabWidget*>()->tabBar()->setFocus();
        QCOMPARE(focusWalk(window, int(order.size()), false), order);
        QStringList back = order;
        std::reverse(back.begin(), back.end());
        back.removeFirst();
        back.append(QStringLiteral("qt_tabwidget_tabbar"));
        QCOMPARE(focusWalk(window, int(back.size()), true), back);
    }

    // Opened, and with each tab chosen, the window tells a screen reader the page's summary;
    // the chart says in words what it draws.
    void pageTold() {
        QWidget* window = openOver(fixture());
        QVERIFY(window);
        const auto told = [window] {
            QString text;
            QMetaObject::invokeMethod(window, "lastTold", Q_RETURN_ARG(QString, text));
            return text;
        };
        QTRY_VERIFY2(told().startsWith(QStringLiteral("Exercise 1: 2 runs, 6 first tries")),
                     qPrintable(told()));
        QVERIFY(page(window, 2));
        QTRY_VERIFY2(told().startsWith(QStringLiteral("No answers recorded yet in exercise 2.")),
                     qPrintable(told()));
        QWidget* one = page(window, 1);
        QTRY_VERIFY2(told().startsWith(QStringLiteral("Exercise 1: 2 runs")), qPrintable(told()));
        QCOMPARE(
            one->findChild<QChartView*>(QStringLiteral("chart"))->accessibleDescription(),
            QStringLiteral("2 runs, started from %1 to %2: right at the first try 67 % in the first run, "
                           "33 % in the latest; lowest 33 %, highest 67 %. The table First-try rate per "
                           "run holds each figure.")
                .arg(localTime(Day0), localTime(Day0 + Day)));
        QCOMPARE(one->findChild<QChartView*>(QStringLiteral("chart"))->focusPolicy(), Qt::NoFocus);
    }

    // The runs' table shows all its columns at the window's size: no horizontal scroll bar,
    // with a vertical one for many runs.
    void runsTableFits_data() {
        QTest::addColumn<int>("points");
        QTest::newRow("Qt's font") << 0;
        QTest::newRow("a desktop's 11 points") << 11;
        QTest::newRow("a large 13 points") << 13;
    }
    void runsTableFits() {
        QFETCH(int, points);
        const QFont before = QApplication::font();
        const auto restore = qScopeGuard([before] { QApplication::setFont(before); });
        if (points > 0) {
            QFont font = before;
            font.setPointSize(points);
            QApplication::setFont(font);
        }
        QList<Record::Answer> many;
        for (int run = 0; run < 40; ++run)
            many.append(
                answer(Day0 + run * Day, 100 + run, Ihatok, true, run % 3 != 0, QStringLiteral("Ihatok")));
        QWidget* window = openOver(many);
        QVERIFY(window);
        QWidget* one = page(window, 1);
        QVERIFY(one);
        auto* runs = one->findChild<QTableView*>(QStringLiteral("runs"));
        QTRY_VERIFY(runs->verticalScrollBar()->isVisible());
        QTest::qWait(20);
        QVERIFY(!runs->horizontalScrollBar()->isVisible());
        QCOMPARE(runs->horizontalScrollBar()->maximum(), 0);
    }

    // An empty record: every tab says so, and nothing else is shown.
    void noAnswersYet() {
        QWidget* window = openOver({});
        QVERIFY2(window, qPrintable(m_opener->errorString()));
        for (const int exercise : {1, 2, 3, 5}) {
            QWidget* shown = page(window, exercise);
            QVERIFY(shown);
            QCOMPARE(shown->findChild<QLabel*>(QStringLiteral("summary"))->text(),
                     QStringLiteral("No answers recorded yet in exercise %1. Its figures appear here after "
                                    "your first answers in it.")
                         .arg(exercise));
            QCOMPARE(tablesShown(shown), 0);
        }
        QVERIFY(boxes->shown.isEmpty());
    }

    // A record another instance holds locked is not an empty one: the tab says that it
    // could not be read, never that nothing was answered.
    void lockedRecordIsNotCalledEmpty() {
        for (const Record::Answer& each : fixture())
            m_writer->append(each);
        QVERIFY(m_writer->waitForWrites(std::chrono::seconds(30)));
        // The lock is taken while no writer has the record open, as another instance's.
        m_opener.reset();
        m_writer.reset();
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("holder"));
            db.setDatabaseName(Record::Writer::fileOf(m_dir->path()));
            QVERIFY(db.open());
            QSqlQuery hold(db);
            QVERIFY(hold.exec(QStringLiteral("PRAGMA locking_mode=EXCLUSIVE")));
            QVERIFY(hold.exec(QStringLiteral("BEGIN EXCLUSIVE")));
            QVERIFY(hold.exec(QStringLiteral("INSERT INTO notices(text) VALUES('held')")));
            m_writer = std::make_unique<Record::Writer>(m_dir->path());
            m_opener = std::make_unique<ProgressOpener>(*m_writer);
            QWidget* window = m_opener->open();
            QVERIFY2(window, qPrintable(m_opener->errorString()));
            QWidget* one = page(window, 1);
            QVERIFY(one);
            QCOMPARE(
                one->findChild<QLabel*>(QStringLiteral("summary"))->text(),
                QStringLiteral("The record of your answers could not be read just now (another Mondó may "
                               "be writing it). Open Progress… again in a moment."));
            QCOMPARE(tablesShown(one), 0);
            QVERIFY(hold.exec(QStringLiteral("ROLLBACK")));
            hold.finish();
            db.close();
            window->close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("holder"));
        // Given back, the record's figures are there again.
        QWidget* window = m_opener->open();
        QWidget* one = page(window, 1);
        QVERIFY(one);
        QVERIFY(one->findChild<QLabel*>(QStringLiteral("summary"))
                    ->text()
                    .startsWith(QStringLiteral("Exercise 1: 2 runs")));
    }

    // A record that cannot be read for another reason than a lock (here: its module is
    // missing) is not said to be held by another Mondó.
    void unreadableRecordIsNotCalledLocked() {
        m_opener.reset();
        m_writer = std::make_unique<Record::Writer>(m_dir->path(), QStringList{m_dir->filePath("nowhere")});
        m_opener = std::make_unique<ProgressOpener>(*m_writer);
        QWidget* window = m_opener->open();
        QVERIFY2(window, qPrintable(m_opener->errorString()));
        QWidget* one = page(window, 1);
        QVERIFY(one);
        QCOMPARE(one->findChild<QLabel*>(QStringLiteral("summary"))->text(),
                 QStringLiteral("The record of your answers could not be read."));
    }

    // The window is made once and read anew at each opening: an answer given while it was
    // closed is in it when it opens again.
    void oneWindowReadAnew() {
        QWidget* window = openOver(fixture());
        QVERIFY(window);
        // Its first figures are there before it closes.
        QCOMPARE(rowsOf(page(window, 1), QStringLiteral("runs")).size(), 2);
        window->close();
        m_writer->append(answer(Day0 + 3 * Day, 14, Ihatok, true, false, QStringLiteral("Ihatom"),
                                QStringLiteral("person")));
        QCOMPARE(m_opener->open(), window);
        QVERIFY(window->isVisible());
        QCOMPARE(rowsOf(page(window, 1), QStringLiteral("runs")).size(), 3);
        QCOMPARE(rowsOf(page(window, 1), QStringLiteral("runs")).last(),
                 localTime(Day0 + 3 * Day) + QStringLiteral("|1|0|0 %"));
        // Kinds as often as each other come by name.
        QCOMPARE(rowsOf(page(window, 1), QStringLiteral("commonMisses")),
                 QStringList({"harmony|2", "person|2"}));
    }

    // The kinds of miss come by the words the window has for them, not by the names the
    // record keeps them under; a name this program does not know comes as it is.
    void kindsOfMissByTheirLabels() {
        QList<Record::Answer> answers;
        for (const auto& [kind, times] :
             {std::pair{Drill::Explain::Kind::StemChange, 3}, std::pair{Drill::Explain::Kind::Capitals, 2}})
            for (int n = 0; n < times; ++n)
                answers.append(answer(Day0 + n, 21, Ehetsz, n == 0, false, QStringLiteral("Ehatsz"),
                                      Drill::missName(kind)));
        answers.append(answer(Day0 + 10, 21, Ehetsz, false, false, QStringLiteral("Ehatsz"),
                              QStringLiteral("SomeNewerKind")));
        QWidget* window = openOver(answers);
        QVERIFY(window);
        QCOMPARE(rowsOf(page(window, 1), QStringLiteral("commonMisses")),
                 QStringList({Drill::missLabel(Drill::Explain::Kind::StemChange) + "|3",
                              Drill::missLabel(Drill::Explain::Kind::Capitals) + "|2", "SomeNewerKind|1"}));
        QVERIFY(Drill::missLabel(Drill::Explain::Kind::StemChange) !=
                Drill::missName(Drill::Explain::Kind::StemChange));
    }

    // A chart of one run has a time axis of some width, with the run's point inside it.
    void chartOfOneRun() {
        QWidget* window = openOver({answer(Day0, 31, Ihatok, true, true, QStringLiteral("Ihatok"))});
        QVERIFY(window);
        QWidget* one = page(window, 1);
        QVERIFY(one);
        auto* chart = one->findChild<QChartView*>(QStringLiteral("chart"));
        QVERIFY(chart);
        const auto axes = chart->chart()->axes(Qt::Horizontal);
        QCOMPARE(axes.size(), 1);
        auto* time = qobject_cast<QDateTimeAxis*>(axes.first());
        QVERIFY(time);
        QVERIFY(time->min() < QDateTime::fromMSecsSinceEpoch(Day0));
        QVERIFY(time->max() > QDateTime::fromMSecsSinceEpoch(Day0));
    }

    // Where the window's module cannot be loaded, the opener says why, and makes nothing.
    void withoutItsModule() {
        ProgressOpener opener(*m_writer, {m_dir->filePath(QStringLiteral("no modules here"))});
        QCOMPARE(opener.open(), nullptr);
        QVERIFY2(opener.errorString().startsWith(QStringLiteral("The progress window could not be loaded (")),
                 qPrintable(opener.errorString()));
        QCOMPARE(opener.window(), nullptr);
        opener.refresh();
    }

    // A record that is no database is set aside; the window names the file once.
    void setAsideToldOnce() {
        {
            QFile garbage(Record::Writer::fileOf(m_dir->path()));
            QVERIFY(garbage.open(QIODevice::WriteOnly));
            garbage.write(QByteArray(4096, 'x'));
        }
        QWidget* window = openOver({});
        QVERIFY(window);
        QTRY_COMPARE(boxes->shown.size(), 1);
        const TestSupport::ShownBox told = boxes->shown.first();
        QCOMPARE(told.icon, QMessageBox::Information);
        QCOMPARE(told.title, QStringLiteral("Progress"));
        const QStringList aside =
            QDir(m_dir->path()).entryList({QStringLiteral("record-set-aside-*.sqlite")});
        QCOMPARE(aside.size(), 1);
        QVERIFY2(told.text.contains(QDir(m_dir->path()).filePath(aside.first())), qPrintable(told.text));
        QVERIFY(told.text.contains(QStringLiteral("not deleted")));
        window->close();
        m_opener->open();
        QTest::qWait(50);
        QCOMPARE(boxes->shown.size(), 1);
    }

    void csvField_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("field");
        QTest::newRow("plain") << "Ihatok"
                               << "Ihatok";
        QTest::newRow("accents and inner blanks") << "Fáj a fejem"
                                                  << "Fáj a fejem";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("comma") << "a, b"
                               << "\"a, b\"";
        QTest::newRow("quote") << "say \"jó\""
                               << "\"say \"\"jó\"\"\"";
        QTest::newRow("only a quote") << "\""
                                      << "\"\"\"\"";
        QTest::newRow("line break") << "a\nb"
                                    << "\"a\nb\"";
        QTest::newRow("carriage return") << "a\rb"
                                         << "\"a\rb\"";
        QTest::newRow("leading blank") << " a"
                                       << "\" a\"";
        QTest::newRow("trailing blank") << "a "
                                        << "\"a \"";
        // What a spreadsheet would run as a formula is shown as text.
        QTest::newRow("equals") << "=1+1"
                                << "'=1+1";
        QTest::newRow("plus") << "+36 1 234"
                              << "'+36 1 234";
        QTest::newRow("minus") << "-2"
                               << "'-2";
        QTest::newRow("at") << "@SUM(A1)"
                            << "'@SUM(A1)";
        QTest::newRow("formula with a comma") << "=HYPERLINK(\"x\",\"y\")"
                                              << "\"'=HYPERLINK(\"\"x\"\",\"\"y\"\")\"";
        QTest::newRow("leading tab") << "\t=1"
                                     << "'\uFFFD=1";
        QTest::newRow("leading carriage return") << "\r=1"
                                                 << "\"'\r=1\"";
        QTest::newRow("an equals sign inside") << "a=b"
                                               << "a=b";
        QTest::newRow("an apostrophe first") << "'a"
                                             << "'a";
        // Control characters other than line breaks have no place in RFC 4180 text.
        QTest::newRow("NUL") << QStringLiteral("a%1b").arg(QChar(0)) << "a\uFFFDb";
        QTest::newRow("escape, bell, DEL, a C1 control") << "a\x1b\x07\x7f\u0085b"
                                                         << "a\uFFFD\uFFFD\uFFFD\uFFFDb";
        QTest::newRow("inner tab") << "a\tb"
                                   << "a\uFFFDb";
    }
    void csvField() {
        QFETCH(QString, text);
        QFETCH(QString, field);
        QCOMPARE(ProgressCsv::field(text), field);
    }

    // Export…'s dialog starts in the Documents folder, or at home where there is none;
    // never in the working folder.
    void exportStartsInDocumentsOrHome() {
        QWidget* window = openOver({});
        QVERIFY(window);
        const auto folder = [window] {
            QString found;
            QMetaObject::invokeMethod(window, "exportFolder", Q_RETURN_ARG(QString, found));
            return found;
        };
        QTemporaryDir home;
        const QByteArray oldHome = qgetenv("HOME");
        const auto restore = qScopeGuard([&] { qputenv("HOME", oldHome); });
        qputenv("HOME", home.path().toUtf8());
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        QVERIFY2(documents.startsWith(home.path()), qPrintable(documents));
        QCOMPARE(folder(), home.path());
        QVERIFY(QDir().mkpath(documents));
        QCOMPARE(folder(), documents);
    }

    // Export writes every answer, oldest first, as the record holds them.
    void exportWritesEveryAnswer() {
        QWidget* window = openOver(fixture());
        QVERIFY(window);
        QTemporaryDir out;
        const QString path = out.filePath(QStringLiteral("answers.csv"));
        QString failed = QStringLiteral("(not called)");
        QVERIFY(QMetaObject::invokeMethod(window, "exportTo", Q_RETURN_ARG(QString, failed),
                                          Q_ARG(QString, path)));
        QCOMPARE(failed, QString());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"));
        QCOMPARE(lines.size(), 1 + 8 + 1); // the header, the answers, and the empty rest after the last CR LF
        QCOMPARE(
            lines.first(),
            QStringLiteral("time (UTC),run,exercise,item,context,key,first try,right,answer,kind of miss"));
        QCOMPARE(lines.at(2), QStringLiteral("2026-12-01T09:00:01Z,11,1,2,,Ehetsz,yes,no,Ehatsz,harmony"));
        QCOMPARE(lines.at(3), QStringLiteral("2026-12-01T09:00:02Z,11,1,2,,Ehetsz,no,yes,Ehetsz,"));
        QCOMPARE(lines.at(8),
                 QStringLiteral("2026-12-03T09:00:00Z,13,5,4,Mari,\"a \"\"gyomor\"\", is\",yes,no,"
                                "\"a gyomor, is\",\"a \"\"case\"\"\""));
        QCOMPARE(lines.last(), QString());
        const QString nowhere = out.filePath(QStringLiteral("no/such/folder.csv"));
        QVERIFY(QMetaObject::invokeMethod(window, "exportTo", Q_RETURN_ARG(QString, failed),
                                          Q_ARG(QString, nowhere)));
        QVERIFY2(failed.startsWith(QStringLiteral("The answers could not be written to %1 (").arg(nowhere)),
                 qPrintable(failed));
        QVERIFY2(failed.endsWith(QStringLiteral("No file was made.")), qPrintable(failed));
    }

    // The disk fills up (here: the files may grow no further than `room` bytes) while the
    // answers are exported: no success is reported, no empty or cut-off file is left, and
    // an earlier export of that name is left as it was.
    void exportOnAFullDisk_data() {
        QTest::addColumn<int>("room");
        QTest::addColumn<bool>("earlier");
        QTest::newRow("no room, a new file") << 0 << false;
        QTest::newRow("no room, an earlier export") << 0 << true;
        QTest::newRow("room for a few rows, a new file") << 300 << false;
        QTest::newRow("room for a few rows, an earlier export") << 300 << true;
        QTest::newRow("room for all but the last bytes, an earlier export") << -4 << true;
    }
    void exportOnAFullDisk() {
        QFETCH(int, room);
        QFETCH(bool, earlier);
        QList<Record::Answer> answers = fixture();
        for (int n = 0; n < 200; ++n)
            answers.append(answer(Day0 + 3 * Day + n, 15, Ihatok, true, false,
                                  QStringLiteral("Ihatom %1").arg(n), QStringLiteral("person")));
        QWidget* window = openOver(answers);
        QVERIFY(window);
        const QByteArray whole = ProgressCsv::answers(m_writer->answers()).toUtf8();
        QVERIFY(whole.size() > 8000);
        QTemporaryDir out;
        const QString path = out.filePath(QStringLiteral("answers.csv"));
        const QByteArray before = "an earlier export\r\n";
        if (earlier) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(before);
        }
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit saved{};
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &saved), 0);
        rlimit full = saved;
        full.rlim_cur = rlim_t(room >= 0 ? room : whole.size() + room);
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &full), 0);
        QString failed;
        const bool called = QMetaObject::invokeMethod(window, "exportTo", Q_RETURN_ARG(QString, failed),
                                                      Q_ARG(QString, path));
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &saved), 0);
        QVERIFY(called);
        QVERIFY2(failed.startsWith(QStringLiteral("The answers could not be written to %1 (").arg(path)),
                 qPrintable(failed));
        QVERIFY2(failed.endsWith(earlier ? QStringLiteral("The file that was there is left as it was.")
                                         : QStringLiteral("No file was made.")),
                 qPrintable(failed));
        // Nothing beside it either: the half-written copy is gone.
        QCOMPARE(QDir(out.path()).entryList(QDir::Files | QDir::Hidden),
                 earlier ? QStringList{QStringLiteral("answers.csv")} : QStringList());
        if (earlier) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), before);
        }
        // With room again, the same export is written whole.
        QVERIFY(QMetaObject::invokeMethod(window, "exportTo", Q_RETURN_ARG(QString, failed),
                                          Q_ARG(QString, path)));
        QCOMPARE(failed, QString());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), whole);
    }

    // "P&rogress…" in the main menu's Help menu and in each exercise window's Options menu
    // opens the one window of the program's record.
    void menuEntries_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("exercise");
        QTest::addColumn<QString>("menu");
        QTest::newRow("main menu") << QString() << 0 << "mnuHelp";
        QTest::newRow("exercise 1") << "AniButton1" << 1 << "mnuOptions";
        QTest::newRow("exercises 2 and 3") << "AniPushButton1" << 2 << "mnuOptions";
        QTest::newRow("exercise 5") << "AniPushButton3" << 5 << "mnuOptions";
    }
    void menuEntries() {
        QFETCH(QString, button);
        QFETCH(int, exercise);
        QFETCH(QString, menu);
        shell->record().append(
            answer(Day0, 21, Ihatok, true, false, QStringLiteral("Ihatom"), QStringLiteral("person")));
        QWidget* window = exercise == 0 ? bringUp(TestSupport::Scene::MainMenu)
                                        : openFromMainMenu(button.toLatin1().constData(), exercise);
        QVERIFY(window);
        auto* entries = window->findChild<QMenu*>(menu);
        QVERIFY(entries);
        QAction* progress = nullptr;
        for (QAction* entry : entries->actions())
            if (entry->objectName() == QStringLiteral("mnuProgress"))
                progress = entry;
        QVERIFY(progress);
        QCOMPARE(progress->text(), QStringLiteral("P&rogress…"));
        // R is no other entry's access key in that menu.
        for (QAction* entry : entries->actions())
            if (entry != progress)
                QVERIFY2(!entry->text().contains(QStringLiteral("&r"), Qt::CaseInsensitive),
                         qPrintable(entry->text()));
        progress->trigger();
        QWidget* shown = shell->progressWindow();
        QVERIFY(shown);
        QTRY_VERIFY(shown->isVisible());
        // On the tab of the exercise it was opened from (exercise 1's of the main menu),
        // and above the window, which stays on top.
        auto* tabs = shown->findChild<QTabWidget*>(QStringLiteral("tabs"));
        QCOMPARE(tabs->currentWidget()->objectName(),
                 QStringLiteral("exercise%1").arg(exercise == 0 ? 1 : exercise));
        QVERIFY(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(shown->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QCOMPARE(rowsOf(page(shown, 1), QStringLiteral("runs")), QStringList({localTime(Day0) + "|1|0|0 %"}));
        progress->trigger();
        QCOMPARE(shell->progressWindow(), shown);
        int named = 0;
        for (const QWidget* each : QApplication::topLevelWidgets())
            named += each->objectName() == QStringLiteral("progress") ? 1 : 0;
        QCOMPARE(named, 1);
    }

    // End of the main menu closes the progress window with every other window.
    void endClosesIt() {
        QVERIFY(bringUp(TestSupport::Scene::MainMenu));
        shell->openProgress(shell->alap());
        QWidget* shown = shell->progressWindow();
        QVERIFY(shown);
        QTRY_VERIFY(shown->isVisible());
        shell->end();
        QVERIFY(!shown->isVisible());
    }
};

MONDO_TEST_MAIN(TestProgress)
#include "test_progress.moc"
