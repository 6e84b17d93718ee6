// The record of answers: what it keeps of each answer, the items of a practice run, the
// progress, Forget and "Keep progress" off; and what it does with whatever it finds in
// its place or meets on the way (a damaged or foreign file, a newer version, a record it
// cannot write, another instance holding it, a full disk, kills at random moments): the
// program goes on, what cannot be used is set aside and never deleted, and nothing of an
// intact record is lost.

#include <record/store.h>
#include <record/writer.h>
#include <support/standarderror.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <cstdio>
#include <future>
#include <optional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace std::chrono_literals;
using Record::Answer;
using Record::ItemKey;
using Record::Progress;
using Record::Writer;

Q_DECLARE_METATYPE(Record::ItemKey)

namespace {

Answer answer(const ItemKey& item, bool firstTry, bool right, qint64 run = 1, qint64 at = 0) {
    return {.at = at,
            .run = run,
            .item = item,
            .firstTry = firstTry,
            .right = right,
            .answer = right ? item.key : item.key + QStringLiteral("x"),
            .miss = right ? std::nullopt : std::optional<QString>(QStringLiteral("accent"))};
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
}

// The files the record set aside in `folder`.
QStringList setAside(const QString& folder) {
    return QDir(folder).entryList({QStringLiteral("record-set-aside-*.sqlite")},
                                  QDir::AllEntries | QDir::System | QDir::Hidden);
}

// What a record holds as another program sees it: PRAGMA integrity_check, the answers.
struct Inspection {
    QString integrity;
    int answers = -1;
};

Inspection inspect(const QString& file) {
    Inspection seen;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("inspection"));
        db.setDatabaseName(file);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
        if (db.open()) {
            QSqlQuery query(db);
            if (query.exec(QStringLiteral("PRAGMA integrity_check")) && query.next())
                seen.integrity = query.value(0).toString();
            if (query.exec(QStringLiteral("SELECT COUNT(*) FROM answers")) && query.next())
                seen.answers = query.value(0).toInt();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("inspection"));
    return seen;
}

// Runs statements on a database of the test's own making.
void makeDatabase(const QString& file, const QStringList& statements) {
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("maker"));
        db.setDatabaseName(file);
        QVERIFY(db.open());
        QSqlQuery query(db);
        for (const QString& statement : statements)
            QVERIFY2(query.exec(statement), qPrintable(statement + ": " + query.lastError().text()));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("maker"));
}

// A record with `count` answers, made by the writer and closed.
QList<Answer> makeRecord(const QString& folder, int count) {
    QList<Answer> given;
    Writer writer(folder);
    for (int n = 0; n < count; ++n) {
        given.append(answer({5, n % 7, QStringLiteral("te"), QStringLiteral("kulcs %1").arg(n % 7)},
                            n % 2 == 0, n % 3 != 0, 1, 1000 + n));
        writer.append(given.last());
    }
    writer.waitForWrites(30s);
    return given;
}

bool runningAsRoot() {
    return ::geteuid() == 0;
}

// The tests that start the appender are skipped under ThreadSanitizer: QProcess starts its
// child with clone(CLONE_VM | CLONE_VFORK), which the sanitizer's runtime of GCC 12 handles as
// a fork, in the memory the child shares with this process; from then on it checks nothing
// in this process and ends it at its next new thread. They run in `make test` and `make check`.
#if defined(__SANITIZE_THREAD__)
#define SKIP_UNDER_THREAD_SANITIZER() QSKIP("starts a process, which blinds ThreadSanitizer here")
#else
#define SKIP_UNDER_THREAD_SANITIZER()
#endif

// Whether a user other than the owner can reach `path`: every folder from the root to it
// lets others through.
bool othersCanReach(const QString& path) {
    QString folder = QFileInfo(path).absoluteFilePath();
    while (true) {
        struct stat status {};
        if (::stat(QFile::encodeName(folder).constData(), &status) != 0 || (status.st_mode & S_IXOTH) == 0)
            return false;
        if (folder == QLatin1String("/"))
            return true;
        folder = QFileInfo(folder).path();
    }
}

// The appender and the record's module, copied into a folder of their own that every user
// can enter, for the appender started as an ordinary user: the build may lie in a folder
// that only its owner can enter (a clone in /root, or in a folder made by mktemp -d), and
// there the ordinary user could neither start the appender nor load the module.
class AppenderCopy {
public:
    AppenderCopy() {
        if (!m_dir.isValid() || !QFile::setPermissions(m_dir.path(), QFileDevice::Permissions(0x7755))) {
            m_reason = QStringLiteral("no folder for a copy of the appender: ") + m_dir.errorString();
            return;
        }
        if (!othersCanReach(m_dir.path())) {
            m_reason =
                QStringLiteral("an ordinary user cannot enter %1, where a copy of the appender would go; "
                               "set TMPDIR to a folder every user can enter")
                    .arg(m_dir.path());
            return;
        }
        const QString program = m_dir.filePath(QStringLiteral("record_appender"));
        const QString module =
            m_dir.filePath(QStringLiteral("modules/") + QFileInfo(QStringLiteral(RECORD_MODULE)).fileName());
        // The appender looks for the module in modules/ beside itself.
        if (!QDir(m_dir.path()).mkdir(QStringLiteral("modules")) ||
            !QFile::setPermissions(m_dir.filePath(QStringLiteral("modules")),
                                   QFileDevice::Permissions(0x7755)) ||
            !QFile::copy(QStringLiteral(RECORD_APPENDER), program) ||
            !QFile::copy(QStringLiteral(RECORD_MODULE), module)) {
            m_reason =
                QStringLiteral("cannot copy the appender and the record's module into ") + m_dir.path();
            return;
        }
        m_program = program;
    }
    // The copy's program; empty when there is none, and `reason` then says why.
    QString program() const { return m_program; }
    QString reason() const { return m_reason; }

private:
    QTemporaryDir m_dir;
    QString m_program;
    QString m_reason;
};

// Runs the appender (`program`) on `folder`; as root through setpriv as an ordinary user,
// so that permissions hold. Its exit code, or -1.
int runAppender(const QString& folder, int count, const QString& mode, bool asUser = false,
                QByteArray* errors = nullptr, QByteArray* output = nullptr,
                const QString& program = QStringLiteral(RECORD_APPENDER)) {
    QProcess process;
    if (asUser && runningAsRoot())
        process.start(QStringLiteral("setpriv"),
                      {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                       QStringLiteral("--clear-groups"), program, folder, QString::number(count), mode});
    else
        process.start(program, {folder, QString::number(count), mode});
    if (!process.waitForFinished(120000))
        return -1;
    if (errors)
        *errors = process.readAllStandardError();
    if (output)
        *output = process.readAllStandardOutput();
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

// The appender as an ordinary user can start it on `folder`: the build's own, or, as root, a
// copy in a folder every user can enter (AppenderCopy, kept in `copy`). Empty, with `why`
// set, where none can be started there.
QString appenderForUser(std::optional<AppenderCopy>& copy, const QString& folder, QString& why) {
    if (!runningAsRoot())
        return QStringLiteral(RECORD_APPENDER);
    copy.emplace();
    if (copy->program().isEmpty()) {
        why = copy->reason();
        return QString();
    }
    if (!othersCanReach(folder)) {
        why = QStringLiteral("an ordinary user cannot enter %1, the record's folder; set TMPDIR to a folder "
                             "every user can enter")
                  .arg(folder);
        return QString();
    }
    return copy->program();
}

using Forgot = Record::Store::Forgot;

// Forget, and what came of it once it is done.
Forgot forgetNow(Writer& writer) {
    auto promise = std::make_shared<std::promise<Forgot>>();
    std::future<Forgot> future = promise->get_future();
    writer.forget([promise](Forgot forgot) { promise->set_value(forgot); });
    return future.wait_for(60s) == std::future_status::ready ? future.get() : Forgot::Failed;
}

// While it lives, files may grow no further than `room` bytes (as on a full disk).
class FileSizeLimit {
public:
    explicit FileSizeLimit(qint64 room) {
        std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &m_saved);
        rlimit full = m_saved;
        full.rlim_cur = rlim_t(room);
        m_set = ::setrlimit(RLIMIT_FSIZE, &full) == 0;
    }
    ~FileSizeLimit() { lift(); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    bool set() const { return m_set; }
    void lift() {
        if (m_set)
            ::setrlimit(RLIMIT_FSIZE, &m_saved);
        m_set = false;
    }

private:
    rlimit m_saved{};
    bool m_set = false;
};

// A second connection holding the record locked, as another instance in a long write.
class Holder {
public:
    explicit Holder(const QString& file) {
        m_db = QSqlDatabase::addDatabase("QSQLITE", "holder");
        m_db.setDatabaseName(file);
        QSqlQuery hold(m_db);
        m_held = m_db.open() && hold.exec("PRAGMA locking_mode=EXCLUSIVE") && hold.exec("BEGIN EXCLUSIVE") &&
                 hold.exec("INSERT INTO notices(text) VALUES('held')");
    }
    ~Holder() { release(); }
    Holder(const Holder&) = delete;
    Holder& operator=(const Holder&) = delete;
    bool held() const { return m_held; }
    void release() {
        if (!m_db.isValid())
            return;
        QSqlQuery(m_db).exec("ROLLBACK");
        m_db.close();
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase("holder");
        m_held = false;
    }

private:
    QSqlDatabase m_db;
    bool m_held = false;
};

} // namespace

class TestRecord : public QObject {
    Q_OBJECT

private slots:
    void init() {
        m_dir.emplace();
        QVERIFY(m_dir->isValid());
    }

    void cleanup() { m_dir.reset(); }

    void folderIsTheApplicationsDataFolder() {
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setApplicationName(QStringLiteral("Mondó"));
        QCOMPARE(Writer::defaultFolder(), QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
        QVERIFY(Writer::defaultFolder().endsWith(QStringLiteral("/Mondó")));
        QCOMPARE(Writer::fileOf("/x"), QStringLiteral("/x/record.sqlite"));
    }

    // Every answer comes back as it was given, in order, with its item's key, its first
    // try, its verdict, its text and its kind of miss or none; the time is the moment of
    // append where none was given.
    void everyAnswerIsKept() {
        const qint64 before = QDateTime::currentMSecsSinceEpoch();
        const QList<Answer> given = {
            answer({1, 0, {}, QStringLiteral("sétálhatok")}, true, false, 7, 1000),
            answer({1, 0, {}, QStringLiteral("sétálhatok")}, false, true, 7, 2000),
            answer({2, 3, QStringLiteral("Tilos dohányozni!"), QStringLiteral("Itt nem lehet dohányozni.")},
                   true, true, 8, 3000),
            {.at = 0,
             .run = 9,
             .item = {5, 12, QStringLiteral("ő"), QStringLiteral("olvas")},
             .firstTry = true,
             .right = false,
             .answer = QStringLiteral("olvasz"),
             .miss = QStringLiteral("person ending")},
            {.at = 5000,
             .run = 9,
             .item = {5, 12, QStringLiteral("ő"), QStringLiteral("olvas")},
             .firstTry = false,
             .right = false,
             .answer = QString(),
             .miss = std::nullopt},
        };
        {
            Writer writer(m_dir->path());
            for (const Answer& each : given)
                writer.append(each);
            const QList<Answer> kept = writer.answers();
            QCOMPARE(kept.size(), given.size());
            QVERIFY(kept[3].at >= before && kept[3].at <= QDateTime::currentMSecsSinceEpoch());
            QList<Answer> expected = given;
            expected[3].at = kept[3].at;
            QCOMPARE(kept, expected);
            QCOMPARE(writer.takeSetAside(), std::nullopt);
        }
        // The next start finds them all, in a record of this program's schema, in WAL mode.
        Writer restarted(m_dir->path());
        QCOMPARE(restarted.answers().size(), given.size());
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "schema");
        db.setDatabaseName(Writer::fileOf(m_dir->path()));
        QVERIFY(db.open());
        QSqlQuery query(db);
        for (const auto& [pragma, value] :
             {std::pair{"user_version", QVariant(Record::Store::Version)},
              std::pair{"application_id", QVariant(Record::Store::ApplicationId)},
              std::pair{"journal_mode", QVariant("wal")}}) {
            QVERIFY(query.exec(QStringLiteral("PRAGMA %1").arg(pragma)) && query.next());
            QCOMPARE(query.value(0).toString(), value.toString());
        }
        query.finish();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase("schema");
    }

    // A writer that ends right after a burst of answers writes every one still queued
    // before its thread ends.
    void endWritesWhatIsQueued() {
        {
            Writer writer(m_dir->path());
            for (int n = 0; n < 500; ++n)
                writer.append(answer({5, n % 7, "te", QStringLiteral("queued %1").arg(n)}, true, n % 2 == 0));
        }
        Writer restarted(m_dir->path());
        const QList<Answer> kept = restarted.answers();
        QCOMPARE(kept.size(), 500);
        QCOMPARE(kept.last().item.key, QStringLiteral("queued 499"));
    }

    // A record found to be no database while it is written (another program wrote over
    // it after it was opened): it is set aside then, and the answer goes into a new one
    // at once, not held back for a record it will never fit.
    void recordSpoiledWhileOpen() {
        const QString file = Writer::fileOf(m_dir->path());
        Writer writer(m_dir->path());
        writer.append(answer({1, 1, {}, "before"}, true, false));
        QCOMPARE(writer.answers().size(), 1);
        makeDatabase(file, {"PRAGMA wal_checkpoint(TRUNCATE)"});
        QByteArray garbage(readFile(file).size(), 'x');
        {
            // Over the same file, which the writer holds open.
            QFile over(file);
            QVERIFY(over.open(QIODevice::ReadWrite));
            QCOMPARE(over.write(garbage), garbage.size());
        }
        writer.append(answer({1, 2, {}, "after"}, true, false));
        QVERIFY(writer.waitForWrites(30s));
        QCOMPARE(writer.heldBack(), 0);
        const QList<Answer> kept = writer.answers();
        QCOMPARE(kept.size(), 1);
        QCOMPARE(kept[0].item.key, QStringLiteral("after"));
        const QStringList aside = setAside(m_dir->path());
        QCOMPARE(aside.size(), 1);
        QCOMPARE(readFile(m_dir->filePath(aside[0])), garbage);
    }

    // Where the record's module cannot be loaded, answering goes on: nothing is written,
    // the queries find nothing, the progress says it could not be read, and standard
    // error has one line, however many answers there were.
    void withoutItsModule() {
        const QString data = m_dir->path() + "/data";
        QList<ItemKey> practice{{1, 0, {}, "x"}};
        Progress figures;
        const QByteArray errors = TestSupport::standardErrorOf([&] {
            Writer writer(data, {m_dir->path() + "/no modules here"});
            for (int n = 0; n < 5; ++n)
                writer.append(answer({1, n, {}, "a"}, true, false));
            QVERIFY(writer.waitForWrites(10s));
            QVERIFY(writer.answers().isEmpty());
            practice = writer.practiceItems(1);
            figures = writer.progress(1);
            writer.forget();
            QCOMPARE(writer.heldBack(), 0);
        });
        QVERIFY(practice.isEmpty());
        QVERIFY(!figures.readable);
        QVERIFY(figures.runs.isEmpty());
        QCOMPARE(entries(m_dir->path()), QStringList());
        QCOMPARE(errors.count('\n'), 1);
        QVERIFY2(errors.startsWith(
                     "mondo: the record of answers cannot be kept: its module could not be loaded ("),
                 errors.constData());
        // The same writer with the module where the program finds it keeps the answers.
        Writer found(data);
        found.append(answer({1, 0, {}, "a"}, true, false));
        QCOMPARE(found.answers().size(), 1);
    }

    // "Keep progress" off: nothing is written, not even an empty record; on again, the
    // next answers are.
    void keepProgressOffWritesNothing() {
        Writer writer(m_dir->path() + "/data");
        writer.setKeeping(false);
        writer.append(answer({1, 0, {}, "a"}, true, false));
        QVERIFY(writer.waitForWrites(10s));
        QVERIFY(writer.answers().isEmpty());
        QVERIFY(writer.practiceItems(1).isEmpty());
        QVERIFY(writer.progress(1).runs.isEmpty());
        QCOMPARE(entries(m_dir->path()), QStringList());
        writer.setKeeping(true);
        writer.append(answer({1, 1, {}, "b"}, true, false));
        QCOMPARE(writer.answers().size(), 1);
        QCOMPARE(writer.answers()[0].item.key, QStringLiteral("b"));
    }

    // Forget empties the record, and the answers' texts leave the disk; answering goes on.
    // The answers are in the file's pages, not only in its WAL, before Forget (a
    // checkpoint of another connection), and span many of them.
    void forgetEmptiesTheRecord() {
        Writer writer(m_dir->path());
        for (int n = 0; n < 2000; ++n)
            writer.append(answer({5, n, "én", QStringLiteral("secretword%1").arg(n)}, true, false));
        QCOMPARE(writer.answers().size(), 2000);
        makeDatabase(Writer::fileOf(m_dir->path()), {"PRAGMA wal_checkpoint(TRUNCATE)"});
        QVERIFY(readFile(Writer::fileOf(m_dir->path())).contains("secretword1999"));
        QCOMPARE(forgetNow(writer), Forgot::Done);
        QVERIFY(writer.answers().isEmpty());
        QVERIFY(writer.practiceItems(5).isEmpty());
        QVERIFY(writer.progress(5).mostMissed.isEmpty());
        for (const QString& file : entries(m_dir->path()))
            QVERIFY2(!readFile(m_dir->filePath(file)).contains("secretword"), qPrintable(file));
        writer.append(answer({5, 1, "én", "after"}, true, true));
        QCOMPARE(writer.answers().size(), 1);
    }

    // Forget where the record cannot be changed deletes nothing, and says why: another
    // instance holds it, the disk is full, its folder cannot be written (as root, the
    // forgetting is done by an ordinary user). The answers held back stay held back, and
    // nothing is set aside; once the cause is gone, Forget empties the record.
    void forgetThatCannotBeDone_data() {
        QTest::addColumn<QString>("cause");
        QTest::addColumn<int>("forgot");
        QTest::newRow("locked by another instance") << "locked" << int(Forgot::Locked);
        QTest::newRow("a full disk") << "full" << int(Forgot::DiskFull);
        QTest::newRow("a folder that cannot be written") << "read-only" << int(Forgot::CannotWrite);
    }
    void forgetThatCannotBeDone() {
        QFETCH(QString, cause);
        QFETCH(int, forgot);
        const QList<Answer> given = makeRecord(m_dir->path(), 5);
        const QString file = Writer::fileOf(m_dir->path());
        const Answer late = answer({1, 9, {}, "held back"}, true, false);
        if (cause == "read-only") {
            SKIP_UNDER_THREAD_SANITIZER();
            const QByteArray before = readFile(file);
            QVERIFY(QFile::setPermissions(m_dir->path(), QFile::ReadOwner | QFile::ExeOwner |
                                                             QFile::ReadGroup | QFile::ExeGroup |
                                                             QFile::ReadOther | QFile::ExeOther));
            std::optional<AppenderCopy> copy;
            QString why;
            const QString program = appenderForUser(copy, m_dir->path(), why);
            if (program.isEmpty())
                QSKIP(qPrintable(why));
            QByteArray output;
            QCOMPARE(runAppender(m_dir->path(), 1, "forget", true, nullptr, &output, program), 0);
            QCOMPARE(output, QByteArray::number(forgot) + " 1\n");
            QVERIFY(
                QFile::setPermissions(m_dir->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
            QCOMPARE(readFile(file), before);
        } else {
            // The lock is taken while no writer has the record open, as another instance's.
            std::optional<Holder> holder;
            if (cause == "locked") {
                holder.emplace(file);
                QVERIFY(holder->held());
            }
            Writer writer(m_dir->path());
            if (!holder)
                QCOMPARE(writer.answers().size(), given.size());
            {
                std::optional<FileSizeLimit> limit;
                if (!holder) {
                    limit.emplace(0);
                    QVERIFY(limit->set());
                }
                writer.append(late);
                QVERIFY(writer.waitForWrites(30s));
                QCOMPARE(writer.heldBack(), 1);
                QCOMPARE(int(forgetNow(writer)), forgot);
                QCOMPARE(writer.heldBack(), 1);
            }
            holder.reset();
            // Nothing was deleted: the answers are there, the held-back one written at the end.
        }
        QCOMPARE(setAside(m_dir->path()), QStringList());
        {
            Writer restarted(m_dir->path());
            const QList<Answer> kept = restarted.answers();
            QCOMPARE(kept.mid(0, given.size()), given);
            if (cause != "read-only") {
                QCOMPARE(kept.size(), given.size() + 1);
                QCOMPARE(kept.last().item.key, QStringLiteral("held back"));
            }
            QCOMPARE(forgetNow(restarted), Forgot::Done);
            QVERIFY(restarted.answers().isEmpty());
        }
        QCOMPARE(inspect(file).answers, 0);
    }

    // The answers a full disk held back go with the record at Forget: none of them is
    // written after it, also not by the writer's last try at its end.
    void forgetTakesTheHeldBackAnswers() {
        makeRecord(m_dir->path(), 5);
        {
            Writer writer(m_dir->path());
            QCOMPARE(writer.answers().size(), 5);
            {
                FileSizeLimit limit(0);
                QVERIFY(limit.set());
                writer.append(answer({1, 9, {}, "held back"}, true, false));
                QVERIFY(writer.waitForWrites(30s));
                QCOMPARE(writer.heldBack(), 1);
            }
            // Room again, before the next try of the held-back answer.
            QCOMPARE(forgetNow(writer), Forgot::Done);
            QCOMPARE(writer.heldBack(), 0);
            QVERIFY(writer.answers().isEmpty());
        }
        Writer restarted(m_dir->path());
        QVERIFY(restarted.answers().isEmpty());
    }

    // The items to practise, from the first tries of one item across runs: W a miss at
    // the first try, R a right first try, w and r later tries (which do not count).
    void practiceItems_data() {
        QTest::addColumn<QString>("tries");
        QTest::addColumn<bool>("practise");
        QTest::newRow("never answered wrong") << "R R" << false;
        QTest::newRow("missed once") << "W" << true;
        QTest::newRow("missed, then right later in the run") << "W r" << true;
        QTest::newRow("missed, then right at the first try once") << "W r R" << true;
        QTest::newRow("missed, then right at the first try twice") << "W r R R" << false;
        QTest::newRow("right twice, then missed again") << "W R R W" << true;
        QTest::newRow("a miss between the two right ones") << "W R W R" << true;
        QTest::newRow("later tries do not make it right") << "W r R w r" << true;
        QTest::newRow("misses at later tries only") << "R w r" << false;
        QTest::newRow("the twice-right after the last miss") << "W R W R R" << false;
    }

    void practiceItems() {
        QFETCH(QString, tries);
        QFETCH(bool, practise);
        const ItemKey item{5, 4, QStringLiteral("ti"), QStringLiteral("olvastok")};
        // The same gap and key in another person, and another exercise's item with the
        // same slot, each missed: they are items of their own.
        const ItemKey otherPerson{5, 4, QStringLiteral("ők"), QStringLiteral("olvastok")};
        const ItemKey otherExercise{1, 4, QString(), QStringLiteral("olvastok")};
        Writer writer(m_dir->path());
        writer.append(answer(otherPerson, true, false, 0));
        writer.append(answer(otherExercise, true, false, 0));
        qint64 run = 0;
        for (const QString& token : tries.split(' ')) {
            const bool firstTry = token[0].isUpper();
            if (firstTry)
                ++run;
            writer.append(answer(item, firstTry, token.toUpper() == "R", run));
        }
        QList<ItemKey> expected{otherPerson};
        if (practise)
            expected.prepend(item);
        QCOMPARE(writer.practiceItems(5), expected);
        QCOMPARE(writer.practiceItems(1), QList<ItemKey>{otherExercise});
        QCOMPARE(writer.practiceItems(2), QList<ItemKey>());
    }

    // The first-try rate per run, oldest run first; the items missed most at the first
    // try; the kinds of miss most frequent, at any try; each of the exercise asked only.
    void progress() {
        const ItemKey a{2, 1, "Tilos", "A"};
        const ItemKey b{2, 2, "Tilos", "B"};
        const ItemKey c{2, 3, "Szabad", "C"};
        Writer writer(m_dir->path());
        // Run 20 starts later than run 10, though its id is larger and its answers come first.
        const auto add = [&](const ItemKey& item, bool first, bool right, qint64 run, qint64 at,
                             const char* miss) {
            writer.append({.at = at,
                           .run = run,
                           .item = item,
                           .firstTry = first,
                           .right = right,
                           .answer = "x",
                           .miss = miss ? std::optional<QString>(miss) : std::nullopt});
        };
        add(a, true, false, 20, 5000, "capital");
        add(a, false, false, 20, 5001, "full stop");
        add(a, false, true, 20, 5002, nullptr);
        add(b, true, true, 20, 5003, nullptr);
        add(a, true, false, 10, 1000, "capital");
        add(b, true, false, 10, 1001, "accent");
        add(c, true, true, 10, 1002, nullptr);
        add(c, true, false, 30, 9000, "capital");
        add({3, 1, "Tilos", "A"}, true, false, 40, 100, "accent");
        const Record::Progress progress = writer.progress(2, 2);
        QCOMPARE(progress.runs,
                 (QList<Record::RunRate>{{10, 1000, 3, 1}, {20, 5000, 2, 1}, {30, 9000, 1, 0}}));
        QCOMPARE(progress.runs[0].rate(), 1.0 / 3);
        QCOMPARE(progress.mostMissed, (QList<Record::ItemMisses>{{a, 2}, {b, 1}}));
        QCOMPARE(progress.commonMisses, (QList<Record::MissCount>{{"capital", 3}, {"accent", 1}}));
        QCOMPARE(writer.progress(2).mostMissed.size(), 3);
        QCOMPARE(writer.progress(5).runs, QList<Record::RunRate>());
    }

    // A record of this program is used as it is, whatever state a kill left it in, and
    // one of an earlier schema is brought up to date: nothing is lost or set aside.
    void intactRecordIsKept() {
        const QList<Answer> given = makeRecord(m_dir->path(), 30);
        Writer writer(m_dir->path());
        QCOMPARE(writer.answers(), given);
        writer.append(answer({1, 1, {}, "új"}, true, true));
        QCOMPARE(writer.answers().size(), 31);
        QCOMPARE(setAside(m_dir->path()), QStringList());
        QCOMPARE(writer.takeSetAside(), std::nullopt);
    }

    void earlierSchemaIsMigrated() {
        makeDatabase(Writer::fileOf(m_dir->path()),
                     {QStringLiteral("PRAGMA application_id = %1").arg(Record::Store::ApplicationId)});
        Writer writer(m_dir->path());
        writer.append(answer({1, 1, {}, "a"}, true, true));
        QCOMPARE(writer.answers().size(), 1);
        QCOMPARE(setAside(m_dir->path()), QStringList());
    }

    // An item is known by its lesson too: the same exercise, slot and key in two lessons are
    // two items, kept, practised and counted apart.
    void answersCarryTheirLesson() {
        Writer writer(m_dir->path());
        const ItemKey ofLesson10{1, 4, {}, "Mehetek"};
        const ItemKey ofLesson11{1, 4, {}, "Mehetek", 11};
        writer.append(answer(ofLesson10, true, false, 1, 1000));
        writer.append(answer(ofLesson11, true, true, 2, 2000));
        writer.append(answer(ofLesson11, true, false, 3, 3000));
        QCOMPARE(writer.practiceItems(1), QList<ItemKey>{ofLesson10});
        QCOMPARE(writer.practiceItems(1, nullptr, 11), QList<ItemKey>{ofLesson11});
        QCOMPARE(writer.practiceItems(1, nullptr, 12), QList<ItemKey>());
        QCOMPARE(writer.progress(1).runs, (QList<Record::RunRate>{{1, 1000, 1, 0}}));
        QCOMPARE(writer.progress(1, 10, 11).runs, (QList<Record::RunRate>{{2, 2000, 1, 1}, {3, 3000, 1, 0}}));
        const QList<Answer> kept = writer.answers();
        QCOMPARE(kept.size(), 3);
        QCOMPARE(kept[0].item.lesson, 10);
        QCOMPARE(kept[2].item, ofLesson11);
    }

    // A record of the first schema keeps every answer and gains the indexes the progress
    // is read from.
    void firstSchemaIsMigrated() {
        const QString file = Writer::fileOf(m_dir->path());
        makeDatabase(
            file,
            {QStringLiteral("PRAGMA application_id = %1").arg(Record::Store::ApplicationId),
             "CREATE TABLE items(id INTEGER PRIMARY KEY, exercise INTEGER NOT NULL, slot INTEGER NOT NULL, "
             "context TEXT NOT NULL, key TEXT NOT NULL, UNIQUE(exercise, slot, context, key))",
             "CREATE TABLE answers(id INTEGER PRIMARY KEY, at INTEGER NOT NULL, run INTEGER NOT NULL, "
             "item INTEGER NOT NULL REFERENCES items(id), first_try INTEGER NOT NULL, right INTEGER NOT "
             "NULL, "
             "answer TEXT NOT NULL, miss TEXT)",
             "CREATE INDEX answers_of_item ON answers(item, first_try, right)",
             "CREATE TABLE notices(id INTEGER PRIMARY KEY, text TEXT NOT NULL)",
             "INSERT INTO items VALUES(1, 1, 4, '', 'Mehetek')",
             "INSERT INTO answers VALUES(1, 1000, 7, 1, 1, 0, 'Mehatek', 'Harmony')",
             "INSERT INTO answers VALUES(2, 2000, 7, 1, 0, 1, 'Mehetek', NULL)", "PRAGMA user_version = 1"});
        {
            Writer writer(m_dir->path());
            const QList<Answer> kept = writer.answers();
            QCOMPARE(kept.size(), 2);
            QCOMPARE(kept[0].item, (Record::ItemKey{1, 4, {}, "Mehetek"}));
            QCOMPARE(kept[0].miss, std::optional<QString>("Harmony"));
            QCOMPARE(writer.progress(1).runs, (QList<Record::RunRate>{{7, 1000, 1, 0}}));
            QCOMPARE(writer.progress(1).commonMisses, (QList<Record::MissCount>{{"Harmony", 1}}));
        }
        QCOMPARE(setAside(m_dir->path()), QStringList());
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "migrated");
        db.setDatabaseName(file);
        QVERIFY(db.open());
        QSqlQuery query(db);
        QVERIFY(query.exec("PRAGMA user_version") && query.next());
        QCOMPARE(query.value(0).toInt(), Record::Store::Version);
        QVERIFY(query.exec("SELECT COUNT(*) FROM sqlite_master WHERE type = 'index' AND name IN "
                           "('answers_by_run', 'answers_by_miss')") &&
                query.next());
        QCOMPARE(query.value(0).toInt(), 2);
        // Its items belong to lesson 10, the one lesson there was.
        QVERIFY(query.exec("SELECT DISTINCT lesson FROM items") && query.next());
        QCOMPARE(query.value(0).toInt(), 10);
        QVERIFY(!query.next());
        query.finish();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase("migrated");
    }

    // What cannot be the record: it is set aside under a dated name, byte for byte as it
    // was; a new record takes its place and keeps the answers; the learner is told once,
    // also across a restart, and never again.
    void unusableRecordIsSetAside_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("garbage") << "garbage";
        QTest::newRow("an empty file with a byte of garbage") << "byte";
        QTest::newRow("a truncated record") << "truncated";
        QTest::newRow("a record with pages overwritten") << "overwritten";
        QTest::newRow("another program's database") << "foreign";
        QTest::newRow("another schema under this program's id") << "schema";
        QTest::newRow("a newer version") << "newer";
        QTest::newRow("a FIFO") << "fifo";
        QTest::newRow("a symbolic link that leads nowhere") << "dangling";
    }

    void unusableRecordIsSetAside() {
        QFETCH(QString, kind);
        const QString file = Writer::fileOf(m_dir->path());
        if (kind == "garbage") {
            QByteArray garbage(20000, 'x');
            for (int n = 0; n < garbage.size(); ++n)
                garbage[n] = char(n * 7919 % 251);
            writeFile(file, garbage);
        } else if (kind == "byte") {
            writeFile(file, "\x01");
        } else if (kind == "truncated" || kind == "overwritten") {
            makeRecord(m_dir->path(), 3000);
            makeDatabase(file, {"PRAGMA wal_checkpoint(TRUNCATE)", "PRAGMA journal_mode=DELETE"});
            QByteArray bytes = readFile(file);
            QVERIFY(bytes.size() > 40000);
            if (kind == "truncated")
                bytes.truncate(bytes.size() / 2 + 100);
            else
                for (int n = 8192; n < bytes.size(); n += 3)
                    bytes[n] = char(0xA5);
            writeFile(file, bytes);
        } else if (kind == "foreign") {
            makeDatabase(file, {"CREATE TABLE notes(text TEXT)", "INSERT INTO notes VALUES('mine')"});
        } else if (kind == "schema") {
            makeDatabase(file,
                         {QStringLiteral("PRAGMA application_id = %1").arg(Record::Store::ApplicationId),
                          "PRAGMA user_version = 1", "CREATE TABLE answers(what TEXT)"});
        } else if (kind == "newer") {
            makeDatabase(file,
                         {QStringLiteral("PRAGMA application_id = %1").arg(Record::Store::ApplicationId),
                          "PRAGMA user_version = 99", "CREATE TABLE future(what TEXT)"});
        } else if (kind == "fifo") {
            QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
        } else if (kind == "dangling") {
            QVERIFY(QDir(m_dir->path()).mkdir("elsewhere"));
            QVERIFY(QFile::link(m_dir->filePath("elsewhere/record.sqlite"), file));
        }
        const QByteArray before = kind == "fifo" || kind == "dangling" ? QByteArray() : readFile(file);

        QString name;
        {
            Writer writer(m_dir->path());
            writer.append(answer({1, 2, {}, "first"}, true, false));
            const QList<Answer> kept = writer.answers();
            QCOMPARE(kept.size(), 1);
            QCOMPARE(kept[0].item.key, QStringLiteral("first"));
            const QStringList aside = setAside(m_dir->path());
            QCOMPARE(aside.size(), 1);
            QVERIFY2(QRegularExpression("^record-set-aside-\\d{4}-\\d\\d-\\d\\d-\\d{6}\\.sqlite$")
                         .match(aside[0])
                         .hasMatch(),
                     qPrintable(aside[0]));
            name = m_dir->filePath(aside[0]);
            if (kind == "fifo") {
                struct stat info {};
                QCOMPARE(::lstat(QFile::encodeName(name).constData(), &info), 0);
                QVERIFY(S_ISFIFO(info.st_mode));
            } else if (kind == "dangling") {
                // The link itself is set aside, still leading nowhere: nothing was made there.
                QCOMPARE(QFileInfo(name).symLinkTarget(), m_dir->filePath("elsewhere/record.sqlite"));
                QCOMPARE(entries(m_dir->filePath("elsewhere")), QStringList());
                QVERIFY(!QFileInfo(file).isSymLink());
            } else {
                QCOMPARE(readFile(name), before);
            }
        }
        // Told once, at the next start, when asked.
        {
            Writer restarted(m_dir->path());
            QCOMPARE(restarted.answers().size(), 1);
            QCOMPARE(restarted.takeSetAside(), std::optional<QString>(name));
            QCOMPARE(restarted.takeSetAside(), std::nullopt);
        }
        Writer again(m_dir->path());
        QCOMPARE(again.takeSetAside(), std::nullopt);
        QCOMPARE(setAside(m_dir->path()).size(), 1);
    }

    // A record that cannot be written (its file, or its folder, is read-only) is read as
    // it is, for the progress and the practice, and left whole where it is; the new
    // answers wait, and standard error says once that they cannot be kept. Once it can be
    // written again, they and the record's history go on in it. As root, the record is
    // used by an ordinary user.
    void readOnlyRecordIsRead_data() {
        QTest::addColumn<bool>("folder");
        QTest::newRow("a read-only file") << false;
        QTest::newRow("a read-only folder") << true;
    }
    void readOnlyRecordIsRead() {
        SKIP_UNDER_THREAD_SANITIZER();
        QFETCH(bool, folder);
        const QList<Answer> given = makeRecord(m_dir->path(), 10);
        const QString file = Writer::fileOf(m_dir->path());
        const QByteArray before = readFile(file);
        QVERIFY(before.size() > 0);
        const auto everyone = QFileDevice::Permissions(0x7777);
        const auto readable = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
        const auto readableFolder = readable | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
        QVERIFY(QFile::setPermissions(m_dir->path(), folder ? readableFolder : everyone));
        QVERIFY(QFile::setPermissions(file, folder ? everyone : readable));
        // As root, an ordinary user uses the record: it needs a copy of the appender it can
        // start, and a way into the record's folder.
        std::optional<AppenderCopy> copy;
        QString why;
        const QString program = appenderForUser(copy, m_dir->path(), why);
        if (program.isEmpty())
            QSKIP(qPrintable(why));
        QByteArray errors;
        QByteArray output;
        QCOMPARE(runAppender(m_dir->path(), 3, "read", true, &errors, &output, program), 0);
        int toPractise = 0;
        {
            Writer reader(m_dir->path());
            toPractise = int(reader.practiceItems(5).size());
        }
        QVERIFY(toPractise > 0);
        QCOMPARE(output, QStringLiteral("%1 %2 1 3\n").arg(given.size()).arg(toPractise).toUtf8());
        QCOMPARE(setAside(m_dir->path()), QStringList());
        QCOMPARE(readFile(file), before);
        QCOMPARE(errors.count('\n'), 2);
        QVERIFY2(errors.contains("cannot be written (it or its folder is read-only)"), errors.constData());
        // The second line: the answers were not written by the end.
        QVERIFY2(errors.contains("3 answers could not be written"), errors.constData());
        // Writable again: the same record takes new answers.
        QVERIFY(QFile::setPermissions(m_dir->path(), everyone));
        for (const QString& each : entries(m_dir->path()))
            QVERIFY(QFile::setPermissions(m_dir->filePath(each), everyone));
        QCOMPARE(runAppender(m_dir->path(), 3, "read", true, &errors, &output, program), 0);
        QCOMPARE(output, QStringLiteral("%1 %2 1 0\n").arg(given.size() + 3).arg(toPractise).toUtf8());
        QCOMPARE(setAside(m_dir->path()), QStringList());
    }

    // Another instance holds the record locked: the answers wait, in order, nothing is
    // set aside, and they are written once the lock is gone (here, at the writer's end).
    void lockedByAnotherInstance() {
        const QList<Answer> given = makeRecord(m_dir->path(), 5);
        const QString file = Writer::fileOf(m_dir->path());
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "holder");
        db.setDatabaseName(file);
        QVERIFY(db.open());
        QSqlQuery hold(db);
        QVERIFY(hold.exec("PRAGMA locking_mode=EXCLUSIVE"));
        QVERIFY(hold.exec("BEGIN EXCLUSIVE"));
        QVERIFY(hold.exec("INSERT INTO notices(text) VALUES('held')"));
        {
            Writer writer(m_dir->path());
            writer.append(answer({1, 9, {}, "while locked"}, true, false));
            writer.append(answer({1, 9, {}, "while locked"}, false, true));
            QVERIFY(writer.waitForWrites(30s));
            QCOMPARE(writer.heldBack(), 2);
            // Its progress is not known while it is held, which is not the same as none.
            const Record::Progress held = writer.progress(1);
            QVERIFY(!held.readable);
            QVERIFY(held.runs.isEmpty());
            QCOMPARE(setAside(m_dir->path()), QStringList());
            QVERIFY(hold.exec("ROLLBACK"));
            hold.finish();
            db.close();
        }
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase("holder");
        Writer restarted(m_dir->path());
        const QList<Answer> kept = restarted.answers();
        QCOMPARE(kept.size(), given.size() + 2);
        QCOMPARE(kept.mid(0, given.size()), given);
        QCOMPARE(kept[given.size()].item.key, QStringLiteral("while locked"));
        QVERIFY(!kept[given.size() + 1].firstTry);
        QCOMPARE(inspect(file).integrity, QStringLiteral("ok"));
        QVERIFY(restarted.progress(1).readable);
    }

    // The disk is full (here: the files may grow no further): the answers wait, the
    // record stays whole and is not set aside, and the answers are written once there
    // is room again.
    void fullDisk() {
        const QList<Answer> given = makeRecord(m_dir->path(), 20);
        const QString file = Writer::fileOf(m_dir->path());
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit saved{};
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &saved), 0);
        Answer big = answer({5, 1, "én", "big"}, true, false);
        big.answer = QString(300000, u'a');
        {
            Writer writer(m_dir->path());
            QCOMPARE(writer.answers().size(), given.size());
            qint64 largest = 0;
            for (const QString& each : entries(m_dir->path()))
                largest = std::max(largest, QFileInfo(m_dir->filePath(each)).size());
            rlimit full = saved;
            full.rlim_cur = rlim_t(largest + 4096);
            QCOMPARE(::setrlimit(RLIMIT_FSIZE, &full), 0);
            writer.append(big);
            QVERIFY(writer.waitForWrites(30s));
            const int held = writer.heldBack();
            QCOMPARE(::setrlimit(RLIMIT_FSIZE, &saved), 0);
            QCOMPARE(held, 1);
            QCOMPARE(setAside(m_dir->path()), QStringList());
        }
        QCOMPARE(inspect(file).integrity, QStringLiteral("ok"));
        Writer restarted(m_dir->path());
        const QList<Answer> kept = restarted.answers();
        QCOMPARE(kept.size(), given.size() + 1);
        QCOMPARE(kept.mid(0, given.size()), given);
        QCOMPARE(kept.last().answer.size(), 300000);
    }

    // Two instances at once both record, and nothing is lost.
    void twoInstancesAtOnce() {
        SKIP_UNDER_THREAD_SANITIZER();
        makeRecord(m_dir->path(), 1);
        QList<QProcess*> processes;
        for (int n = 0; n < 2; ++n) {
            auto* process = new QProcess(this);
            process->start(QStringLiteral(RECORD_APPENDER), {m_dir->path(), QStringLiteral("400"), "burst"});
            processes.append(process);
        }
        for (QProcess* process : processes) {
            QVERIFY(process->waitForFinished(120000));
            QCOMPARE(process->exitCode(), 0);
            delete process;
        }
        const Inspection seen = inspect(Writer::fileOf(m_dir->path()));
        QCOMPARE(seen.integrity, QStringLiteral("ok"));
        QCOMPARE(seen.answers, 801);
        QCOMPARE(setAside(m_dir->path()), QStringList());
    }

    // Kills at random moments of a process answering as fast as it can: after each, the
    // record is whole, and holds every answer it had and every one written before the
    // kill, and at most the one being written besides. Every fourth round hands the
    // answers over without waiting: then only what was there before must be there.
    void killsAtRandomMoments() {
        SKIP_UNDER_THREAD_SANITIZER();
        const quint32 seed = QRandomGenerator::global()->generate();
        qInfo("seed %u", seed);
        QRandomGenerator random(seed);
        const QString file = Writer::fileOf(m_dir->path());
        int before = 0;
        int killedWhileWriting = 0;
        for (int round = 0; round < 120; ++round) {
            const bool burst = round % 4 == 3;
            QProcess process;
            process.start(QStringLiteral(RECORD_APPENDER),
                          {m_dir->path(), QStringLiteral("1000000"), burst ? "burst" : "ack"});
            QVERIFY(process.waitForStarted());
            QTest::qWait(int(random.bounded(5, 160)));
            process.kill();
            QVERIFY(process.waitForFinished(10000));
            const int acknowledged = int(process.readAllStandardOutput().count('\n'));
            const Inspection seen = inspect(file);
            if (seen.answers < 0) {
                // Killed before the record was first made.
                QCOMPARE(before, 0);
                continue;
            }
            QCOMPARE(seen.integrity, QStringLiteral("ok"));
            QVERIFY2(seen.answers >= before + acknowledged, qPrintable(QString("round %1: %2 < %3 + %4")
                                                                           .arg(round)
                                                                           .arg(seen.answers)
                                                                           .arg(before)
                                                                           .arg(acknowledged)));
            if (!burst)
                QVERIFY2(seen.answers <= before + acknowledged + 1,
                         qPrintable(QString("round %1: %2 > %3 + %4 + 1")
                                        .arg(round)
                                        .arg(seen.answers)
                                        .arg(before)
                                        .arg(acknowledged)));
            killedWhileWriting += seen.answers > before ? 1 : 0;
            before = seen.answers;
        }
        qInfo("%d answers survived; %d rounds wrote some before the kill", before, killedWhileWriting);
        QVERIFY(killedWhileWriting > 30);
        QCOMPARE(setAside(m_dir->path()), QStringList());
    }

private:
    std::optional<QTemporaryDir> m_dir;
};

QTEST_GUILESS_MAIN(TestRecord)
#include "test_record.moc"
