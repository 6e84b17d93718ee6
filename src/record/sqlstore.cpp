#include <record/sqlstore.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <QVariant>

#include <array>
#include <cstdio>
#include <filesystem>
#include <utility>

#include <unistd.h>

namespace Record {

namespace {

// The primary result codes of SQLite that the record tells apart.
enum SqliteCode {
    Busy = 5,
    Locked = 6,
    ReadOnly = 8,
    IoError = 10,
    Corrupt = 11,
    Full = 13,
    CantOpen = 14,
    NotADatabase = 26
};

// SQLite's extended codes keep the primary code in their low byte: 266, a failed read, is 10 + 256
// and gives 10, IoError. An error without a number gives -1, which equals none of the codes above.
int codeOf(const QSqlError& error) {
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok);
    return ok ? (code & 0xff) : -1;
}

bool damaged(int code) {
    return code == Corrupt || code == NotADatabase;
}

// Goes through the encoding Qt itself uses for file names, so that std::filesystem and QFile mean
// the same file.
std::filesystem::path nativePath(const QString& file) {
    return {QFile::encodeName(file).toStdString()};
}

bool writable(const QString& file) {
    return ::access(QFile::encodeName(file).constData(), W_OK) == 0;
}

// The steps from each schema version to the next: a step's statements bring a record of
// version `to - 1` to version `to`. Version 0 is the empty database.
struct Migration {
    int to;
    QStringList statements;
};

const QList<Migration>& migrations() {
    static const QList<Migration> steps = {
        {1,
         {QStringLiteral("CREATE TABLE items(id INTEGER PRIMARY KEY, exercise INTEGER NOT NULL, "
                         "slot INTEGER NOT NULL, context TEXT NOT NULL, key TEXT NOT NULL, "
                         "UNIQUE(exercise, slot, context, key))"),
          QStringLiteral(
              "CREATE TABLE answers(id INTEGER PRIMARY KEY, at INTEGER NOT NULL, "
              "run INTEGER NOT NULL, item INTEGER NOT NULL REFERENCES items(id), "
              "first_try INTEGER NOT NULL, right INTEGER NOT NULL, answer TEXT NOT NULL, miss TEXT)"),
          QStringLiteral("CREATE INDEX answers_of_item ON answers(item, first_try, right)"),
          QStringLiteral("CREATE TABLE notices(id INTEGER PRIMARY KEY, text TEXT NOT NULL)")}},
        // The progress of an exercise read from indexes alone: its runs in the order of
        // their ids, and its wrong answers by kind of miss.
        {2,
         {QStringLiteral("CREATE INDEX answers_by_run ON answers(run, item, at, first_try, right)"),
          QStringLiteral("CREATE INDEX answers_by_miss ON answers(miss, right, item)")}},
        // Answers carry their lesson: an item is known by (lesson, exercise, slot, context,
        // key). The items kept so far are of the one lesson there was.
        {3,
         {QStringLiteral("CREATE TABLE items_of_lessons(id INTEGER PRIMARY KEY, lesson INTEGER NOT NULL, "
                         "exercise INTEGER NOT NULL, slot INTEGER NOT NULL, context TEXT NOT NULL, "
                         "key TEXT NOT NULL, UNIQUE(lesson, exercise, slot, context, key))"),
          QStringLiteral("INSERT INTO items_of_lessons(id, lesson, exercise, slot, context, key) "
                         "SELECT id, %1, exercise, slot, context, key FROM items")
              .arg(FirstLesson),
          QStringLiteral("DROP TABLE items"),
          QStringLiteral("ALTER TABLE items_of_lessons RENAME TO items")}},
    };
    return steps;
}

// A statement of the record: prepared, its values bound in order, executed.
class Statement {
public:
    // Forward only has to be set before the statement is prepared; the rows are then read one by
    // one and not cached. A failed prepare is kept in m_ok for exec() to report.
    Statement(const QSqlDatabase& db, const QString& sql) : m_query(db) {
        m_query.setForwardOnly(true);
        m_ok = m_query.prepare(sql);
    }
    Statement& operator<<(const QVariant& value) {
        m_query.addBindValue(value);
        return *this;
    }
    // After a failed prepare nothing is executed, so error() still tells what was wrong with the
    // statement.
    bool exec() { return m_ok && m_query.exec(); }
    bool next() { return m_query.next(); }
    QVariant value(int column) const { return m_query.value(column); }
    QSqlError error() const { return m_query.lastError(); }

private:
    QSqlQuery m_query;
    bool m_ok = false;
};

} // namespace

SqlStore::SqlStore(QString folder, QString name) : m_folder(std::move(folder)), m_name(std::move(name)) {}

SqlStore::~SqlStore() {
    close();
}

QString SqlStore::path() const {
    return m_folder + u'/' + fileName();
}

void SqlStore::close() {
    m_open = false;
    m_readOnly = false;
    if (!m_db.isValid())
        return;
    m_db.close();
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_name);
}

SqlStore::Result SqlStore::open(bool create) {
    if (m_open)
        return Result::Done;
    const bool exists = QFileInfo::exists(path()) || QFileInfo(path()).isSymLink();
    if (!exists && !create)
        return Result::Unavailable;
    if (!QDir().mkpath(m_folder)) {
        if (!m_toldLater) {
            m_toldLater = true;
            std::fprintf(
                stderr,
                "mondo: the folder of the record of answers, %s, cannot be made; answers are not kept\n",
                qUtf8Printable(m_folder));
        }
        return Result::Unavailable;
    }
    // Two rounds at most: the record as it is, then a new one in place of one set aside.
    for (int round = 0; round < 2; ++round) {
        switch (check()) {
        case Check::Usable:
            m_open = true;
            return Result::Done;
        case Check::ReadOnly:
            m_open = true;
            m_readOnly = true;
            return Result::Done;
        case Check::Fresh:
            if (!create) {
                close();
                return Result::Unavailable;
            }
            if (this->create()) {
                m_open = true;
                return Result::Done;
            }
            close();
            return Result::Later;
        case Check::SetAside:
            if (!create)
                return Result::Unavailable;
            continue;
        case Check::Later:
            close();
            return Result::Later;
        }
    }
    return Result::Unavailable;
}

SqlStore::Check SqlStore::check() {
    close();
    const auto [found, why] = inspect();
    switch (found) {
    case Found::Usable:
        storeNotice();
        return Check::Usable;
    case Found::ReadOnly:
        return Check::ReadOnly;
    case Found::Fresh:
        return Check::Fresh;
    case Found::Later:
        close();
        return Check::Later;
    case Found::Unusable:
        break;
    }
    return setAside(why) ? Check::SetAside : Check::Later;
}

std::optional<bool> SqlStore::placeOfRecord() const {
    const std::filesystem::path native = nativePath(path());
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(native, error);
    // A symbolic link that leads nowhere would have SQLite make the record where it points,
    // outside the folder.
    const bool dangling = status.type() == std::filesystem::file_type::not_found &&
                          std::filesystem::is_symlink(std::filesystem::symlink_status(native, error));
    if (dangling ||
        (status.type() != std::filesystem::file_type::not_found && !std::filesystem::is_regular_file(status)))
        return std::nullopt;
    // A record that cannot be written (it or its folder is read-only) is read as it is.
    const bool exists = status.type() != std::filesystem::file_type::not_found;
    return exists && (!writable(m_folder) || !writable(path()));
}

void SqlStore::addConnection(bool readOnly) {
    // In a folder that cannot be written, SQLite can make no shared-memory file for the
    // WAL; where none is there, no other connection has the record open, and it is read
    // as a file that does not change (its WAL, if any, was checkpointed as it closed).
    const bool immutable =
        readOnly && !writable(m_folder) && !QFileInfo::exists(path() + QStringLiteral("-shm"));
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
    QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(BusyWait);
    if (readOnly)
        options += QStringLiteral(";QSQLITE_OPEN_READONLY");
    if (immutable) {
        options += QStringLiteral(";QSQLITE_OPEN_URI");
        m_db.setDatabaseName(QUrl::fromLocalFile(path()).toString(QUrl::FullyEncoded) +
                             QStringLiteral("?immutable=1"));
    } else {
        m_db.setDatabaseName(path());
    }
    m_db.setConnectOptions(options);
}

std::pair<SqlStore::Found, QString> SqlStore::inspect() {
    const std::optional<bool> place = placeOfRecord();
    if (!place)
        return {Found::Unusable, QStringLiteral("is not a regular file")};
    const bool readOnly = *place;
    addConnection(readOnly);
    const auto busy = [this](const QSqlError& failure) {
        m_lastCode = codeOf(failure);
        return m_lastCode == Busy || m_lastCode == Locked;
    };
    if (!m_db.open()) {
        if (busy(m_db.lastError()))
            return {Found::Later, {}};
        return {Found::Unusable, QStringLiteral("cannot be opened (%1)").arg(m_db.lastError().text())};
    }
    // The header first: a file that is no SQLite database, or is damaged there, ends here.
    QSqlQuery query(m_db);
    if (!query.exec(QStringLiteral("PRAGMA application_id")) || !query.next()) {
        if (busy(query.lastError()))
            return {Found::Later, {}};
        return {Found::Unusable,
                QStringLiteral("is no database of answers (%1)").arg(query.lastError().text())};
    }
    const int applicationId = query.value(0).toInt();
    int version = 0;
    int tables = 0;
    if (query.exec(QStringLiteral("PRAGMA user_version")) && query.next())
        version = query.value(0).toInt();
    if (query.exec(QStringLiteral("SELECT COUNT(*) FROM sqlite_master")) && query.next())
        tables = query.value(0).toInt();
    else if (busy(query.lastError()))
        return {Found::Later, {}};
    else
        return {Found::Unusable, QStringLiteral("is damaged (%1)").arg(query.lastError().text())};
    if (applicationId == 0 && version == 0 && tables == 0) {
        // Empty: nothing yet, or an SQLite database without a table. Bytes that SQLite
        // takes for an empty database without its header are no record, and are kept.
        QFile bytes(path());
        if (bytes.size() == 0 ||
            (bytes.open(QIODevice::ReadOnly) && bytes.read(16) == QByteArray("SQLite format 3", 16)))
            return {Found::Fresh, {}};
        return {Found::Unusable, QStringLiteral("is no database of answers")};
    }
    if (applicationId != ApplicationId)
        return {Found::Unusable, QStringLiteral("belongs to another program")};
    if (version > Version)
        return {Found::Unusable,
                QStringLiteral("was written by a newer version of Mondó (schema %1)").arg(version)};

    // Every page, then the statements of this program against the tables.
    if (!query.exec(QStringLiteral("PRAGMA quick_check")) || !query.next()) {
        if (busy(query.lastError()))
            return {Found::Later, {}};
        return {Found::Unusable, QStringLiteral("is damaged (%1)").arg(query.lastError().text())};
    }
    if (query.value(0).toString() != QLatin1String("ok"))
        return {Found::Unusable, QStringLiteral("is damaged (%1)")
                                     .arg(query.value(0)
                                              .toString()
                                              .remove(QStringLiteral("*** in database main ***\n"))
                                              .section(u'\n', 0, 0))};
    // The tables as every version since the first writes them, before a migration builds
    // on them (a version 0 of this program has none yet), by the version that made them so.
    const std::array<std::pair<int, const char*>, 4> probes{{
        {1, "SELECT id, exercise, slot, context, key FROM items LIMIT 0"},
        {1, "SELECT id, at, run, item, first_try, right, answer, miss FROM answers LIMIT 0"},
        {1, "SELECT id, text FROM notices LIMIT 0"},
        {3, "SELECT lesson FROM items LIMIT 0"},
    }};
    for (const auto& [since, probe] : probes) {
        if (version >= since && !query.exec(QLatin1String(probe)))
            return {Found::Unusable, QStringLiteral("has tables this program does not know")};
    }
    query.finish();
    if (readOnly)
        // Of this program's version only: an earlier one lacks the indexes the queries name.
        return {version == Version ? Found::ReadOnly : Found::Later, {}};
    if (version < Version && !migrate(version))
        return {Found::Later, {}};
    // WAL, and a write lock taken and given back: a record that cannot be written ends here.
    query.exec(QStringLiteral("PRAGMA journal_mode=WAL"));
    query.exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
    if (!query.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
        m_lastCode = codeOf(query.lastError());
        if (m_lastCode == ReadOnly)
            return {Found::ReadOnly, {}};
        return {Found::Later, {}};
    }
    query.exec(QStringLiteral("ROLLBACK"));
    return {Found::Usable, {}};
}

// Needs the notices table. The name is forgotten only once its row is stored; until then
// m_setAside keeps it for the next try or for takeSetAside().
void SqlStore::storeNotice() {
    if (!m_setAside)
        return;
    Statement notice(m_db, QStringLiteral("INSERT INTO notices(text) VALUES(?)"));
    notice << *m_setAside;
    if (notice.exec())
        m_setAside.reset();
}

// Works on the connection that inspect() left open when it found the file empty.
bool SqlStore::create() {
    QSqlQuery query(m_db);
    // Set before migrate() begins its transaction, as SQLite cannot switch to WAL inside one.
    query.exec(QStringLiteral("PRAGMA journal_mode=WAL"));
    query.exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
    query.finish();
    if (!migrate(0))
        return false;
    // After the migration, since its first step makes the table the notice goes into.
    storeNotice();
    return true;
}

bool SqlStore::migrate(int from) {
    QSqlQuery query(m_db);
    // Another instance may be at the same step: the write lock first, then the version again.
    if (!query.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
        m_lastCode = codeOf(query.lastError());
        return false;
    }
    int version = from;
    if (query.exec(QStringLiteral("PRAGMA user_version")) && query.next())
        version = query.value(0).toInt();
    bool ok = true;
    for (const Migration& step : migrations()) {
        if (step.to <= version)
            continue;
        for (const QString& statement : step.statements)
            ok = ok && query.exec(statement);
        ok = ok && query.exec(QStringLiteral("PRAGMA user_version = %1").arg(step.to));
    }
    ok = ok && query.exec(QStringLiteral("PRAGMA application_id = %1").arg(ApplicationId));
    ok = ok && query.exec(QStringLiteral("COMMIT"));
    if (!ok) {
        m_lastCode = codeOf(query.lastError());
        query.exec(QStringLiteral("ROLLBACK"));
    }
    return ok;
}

bool SqlStore::setAside(const QString& reason) {
    // SQLite must let go of the files before they are renamed.
    close();
    // One line on standard error, whatever SQLite said.
    const QString why = reason.section(u'\n', 0, 0).trimmed();
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
    QString aside;
    // The stamp is exact to the second, so a second record set aside within it gets "-2" after the
    // stamp, a third "-3". A name counts as taken if only its WAL is there, too.
    for (int n = 1;; ++n) {
        aside = m_folder + QStringLiteral("/record-set-aside-%1%2.sqlite")
                               .arg(stamp, n == 1 ? QString() : QStringLiteral("-%1").arg(n));
        if (!QFileInfo::exists(aside) && !QFileInfo::exists(aside + QStringLiteral("-wal")))
            break;
    }
    // The WAL and shared-memory files belong to the record: a new record must not find them.
    std::error_code error;
    // The record itself goes last: if one of its companions cannot be moved, the function returns
    // with the record still under its own name.
    for (const QString& suffix : {QStringLiteral("-wal"), QStringLiteral("-shm"), QString()}) {
        const std::filesystem::path from = nativePath(path() + suffix);
        // Looks at the link itself, not its target, so a link that leads nowhere is moved away
        // too. rename() likewise moves the link and leaves the target alone.
        if (!std::filesystem::exists(std::filesystem::symlink_status(from, error)))
            continue;
        std::filesystem::rename(from, nativePath(aside + suffix), error);
        if (error) {
            std::fprintf(
                stderr,
                "mondo: the record of answers %s %s, and it cannot be set aside (%s); answers are not kept\n",
                qUtf8Printable(path()), qUtf8Printable(why), error.message().c_str());
            return false;
        }
    }
    std::fprintf(stderr, "mondo: the record of answers %s %s; it is kept as %s, and a new one is started\n",
                 qUtf8Printable(path()), qUtf8Printable(why), qUtf8Printable(aside));
    // Set only after every rename succeeded, so the user is not told of a file that was not moved.
    // storeNotice() puts it into the new record.
    m_setAside = aside;
    return true;
}

SqlStore::Result SqlStore::failed(const QSqlError& error) {
    QSqlQuery(m_db).exec(QStringLiteral("ROLLBACK"));
    const int code = codeOf(error);
    m_lastCode = code;
    if (damaged(code)) {
        setAside(QStringLiteral("is damaged"));
        return Result::Later;
    }
    if (code == ReadOnly) {
        // Read from now on, and the answers wait until it can be written.
        m_readOnly = true;
        tellReadOnly();
        return Result::Later;
    }
    if (!m_toldLater) {
        m_toldLater = true;
        const char* what = code == Busy || code == Locked    ? "is locked by another program"
                           : code == Full || code == IoError ? "cannot be written (the disk may be full)"
                                                             : "cannot be written";
        std::fprintf(stderr,
                     "mondo: the record of answers %s %s (%s); answers are kept until it can be written\n",
                     qUtf8Printable(path()), what, qUtf8Printable(error.text()));
    }
    return Result::Later;
}

std::optional<QSqlError> SqlStore::write(const Answer& answer) {
    QSqlQuery begin(m_db);
    if (!begin.exec(QStringLiteral("BEGIN IMMEDIATE")))
        return begin.lastError();
    Statement item(m_db, QStringLiteral("INSERT INTO items(lesson, exercise, slot, context, key) "
                                        "VALUES(?, ?, ?, COALESCE(?, ''), COALESCE(?, '')) "
                                        "ON CONFLICT DO NOTHING"));
    item << answer.item.lesson << answer.item.exercise << answer.item.slot << answer.item.context
         << answer.item.key;
    if (!item.exec())
        return item.error();
    Statement id(m_db,
                 QStringLiteral("SELECT id FROM items WHERE lesson = ? AND exercise = ? AND slot = ? AND "
                                "context = COALESCE(?, '') "
                                "AND key = COALESCE(?, '')"));
    id << answer.item.lesson << answer.item.exercise << answer.item.slot << answer.item.context
       << answer.item.key;
    if (!id.exec() || !id.next())
        return id.error();
    Statement row(m_db, QStringLiteral("INSERT INTO answers(at, run, item, first_try, right, answer, miss) "
                                       "VALUES(?, ?, ?, ?, ?, COALESCE(?, ''), ?)"));
    row << answer.at << answer.run << id.value(0) << int(answer.firstTry) << int(answer.right)
        << answer.answer << (answer.miss ? QVariant(*answer.miss) : QVariant(QMetaType(QMetaType::QString)));
    if (!row.exec())
        return row.error();
    QSqlQuery commit(m_db);
    if (!commit.exec(QStringLiteral("COMMIT")))
        return commit.lastError();
    return std::nullopt;
}

void SqlStore::tellReadOnly() {
    if (m_toldReadOnly)
        return;
    m_toldReadOnly = true;
    std::fprintf(stderr,
                 "mondo: the record of answers %s cannot be written (it or its folder is read-only); it is "
                 "read as it is, and new answers are kept until it can be written\n",
                 qUtf8Printable(path()));
}

SqlStore::Result SqlStore::append(const Answer& answer) {
    // Where it can be written again, the record is opened anew for writing.
    if (m_open && m_readOnly && writable(m_folder) && writable(path()))
        close();
    // Twice at most: a record found damaged on the way is set aside and a new one tried.
    for (int round = 0; round < 2; ++round) {
        if (const Result opened = open(true); opened != Result::Done)
            return opened;
        if (m_readOnly) {
            tellReadOnly();
            return Result::Later;
        }
        const std::optional<QSqlError> error = write(answer);
        if (!error)
            return Result::Done;
        const Result result = failed(*error);
        if (m_open)
            return result;
    }
    return Result::Later;
}

SqlStore::Forgot SqlStore::whyNot() const {
    if (!writable(m_folder) || (QFileInfo::exists(path()) && !writable(path())))
        return Forgot::CannotWrite;
    switch (m_lastCode) {
    case Full:
    case IoError:
        return Forgot::DiskFull;
    case ReadOnly:
    case CantOpen:
        return Forgot::CannotWrite;
    case Busy:
    case Locked:
        return Forgot::Locked;
    default:
        return Forgot::Failed;
    }
}

SqlStore::Forgot SqlStore::forget() {
    if (!QFileInfo::exists(path()) && !QFileInfo(path()).isSymLink())
        return Forgot::Done;
    // A record that cannot be written is left where it is: setting it aside would keep
    // every answer on the disk under another name.
    if (!writable(m_folder) || !writable(path()))
        return Forgot::CannotWrite;
    m_lastCode = -1;
    switch (open(false)) {
    case Result::Done:
        break;
    case Result::Unavailable:
        // No record of this program's there (what was there is set aside, never deleted).
        return Forgot::Done;
    case Result::Later:
        return whyNot();
    }
    std::optional<QSqlError> error;
    {
        QSqlQuery query(m_db);
        // The deleted rows' bytes are overwritten with zeros, in the file and its WAL, so
        // that no text of an answer stays readable in the free pages.
        query.exec(QStringLiteral("PRAGMA secure_delete = ON"));
        if (!query.exec(QStringLiteral("BEGIN IMMEDIATE")) ||
            !query.exec(QStringLiteral("DELETE FROM answers")) ||
            !query.exec(QStringLiteral("DELETE FROM items")) || !query.exec(QStringLiteral("COMMIT"))) {
            error = query.lastError();
            query.exec(QStringLiteral("ROLLBACK"));
        } else {
            // What was deleted leaves the file and its WAL too, where there is room for it.
            query.exec(QStringLiteral("VACUUM"));
            query.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
        }
    }
    if (!error)
        return Forgot::Done;
    m_lastCode = codeOf(*error);
    if (damaged(m_lastCode)) {
        failed(*error);
        return Forgot::Failed;
    }
    return whyNot();
}

QList<ItemKey> SqlStore::practiceItems(int lesson, int exercise, bool& read) {
    QList<ItemKey> items;
    // No record yet: nothing to practise. One that cannot be opened just now: not known.
    const Result opened = open(false);
    read = opened != Result::Later;
    if (opened != Result::Done)
        return items;
    // For each item its last miss at the first try; it is practised while fewer than two
    // first tries (all of them right, by that) came after it.
    Statement query(
        m_db, QStringLiteral("SELECT i.slot, i.context, i.key FROM items i "
                             "JOIN (SELECT item, MAX(id) AS miss FROM answers "
                             "      WHERE first_try = 1 AND right = 0 GROUP BY item) m ON m.item = i.id "
                             "WHERE i.lesson = ? AND i.exercise = ? AND (SELECT COUNT(*) FROM answers a "
                             "      WHERE a.item = i.id AND a.first_try = 1 AND a.id > m.miss) < 2 "
                             "ORDER BY i.slot, i.context, i.key"));
    query << lesson << exercise;
    if (!query.exec()) {
        read = false;
        return items;
    }
    while (query.next())
        items.append(
            {exercise, query.value(0).toInt(), query.value(1).toString(), query.value(2).toString(), lesson});
    return items;
}

Progress SqlStore::progress(int lesson, int exercise, int top) {
    Progress progress;
    const Result opened = open(false);
    // No record yet: nothing was answered. A record held by another instance: not known.
    progress.readable = opened != Result::Later;
    progress.locked = opened == Result::Later && whyNot() == Forgot::Locked;
    if (opened != Result::Done)
        return progress;
    Statement runs(m_db,
                   QStringLiteral("SELECT a.run, MIN(a.at), SUM(a.first_try), SUM(a.first_try AND a.right) "
                                  "FROM answers a INDEXED BY answers_by_run "
                                  "WHERE a.item IN (SELECT id FROM items WHERE lesson = ? AND exercise = ?) "
                                  "GROUP BY a.run HAVING SUM(a.first_try) > 0 ORDER BY MIN(a.at), a.run"));
    runs << lesson << exercise;
    progress.readable = progress.readable && runs.exec();
    if (progress.readable) {
        while (runs.next())
            progress.runs.append({runs.value(0).toLongLong(), runs.value(1).toLongLong(),
                                  runs.value(2).toInt(), runs.value(3).toInt()});
    }
    Statement missed(
        m_db, QStringLiteral("SELECT i.slot, i.context, i.key, COUNT(*) AS n "
                             "FROM answers a JOIN items i ON i.id = a.item "
                             "WHERE i.lesson = ? AND i.exercise = ? AND a.first_try = 1 AND a.right = 0 "
                             "GROUP BY a.item ORDER BY n DESC, i.slot, i.context, i.key LIMIT ?"));
    missed << lesson << exercise << top;
    progress.readable = progress.readable && missed.exec();
    if (progress.readable) {
        while (missed.next())
            progress.mostMissed.append({{exercise, missed.value(0).toInt(), missed.value(1).toString(),
                                         missed.value(2).toString(), lesson},
                                        missed.value(3).toInt()});
    }
    Statement kinds(
        m_db, QStringLiteral("SELECT a.miss, COUNT(*) AS n FROM answers a INDEXED BY answers_by_miss "
                             "WHERE a.item IN (SELECT id FROM items WHERE lesson = ? AND exercise = ?) AND "
                             "a.right = "
                             "0 AND a.miss IS NOT NULL "
                             "GROUP BY a.miss ORDER BY n DESC, a.miss LIMIT ?"));
    kinds << lesson << exercise << top;
    progress.readable = progress.readable && kinds.exec();
    if (progress.readable) {
        while (kinds.next())
            progress.commonMisses.append({kinds.value(0).toString(), kinds.value(1).toInt()});
    }
    if (!progress.readable)
        return Progress{{},
                        {},
                        {},
                        false,
                        codeOf(runs.error()) == Busy || codeOf(missed.error()) == Busy ||
                            codeOf(kinds.error()) == Busy};
    return progress;
}

QList<Answer> SqlStore::answers() {
    QList<Answer> all;
    if (open(false) != Result::Done)
        return all;
    Statement query(
        m_db,
        QStringLiteral("SELECT a.at, a.run, i.exercise, i.slot, i.context, i.key, a.first_try, "
                       "a.right, a.answer, a.miss, i.lesson FROM answers a JOIN items i ON i.id = a.item "
                       "ORDER BY a.id"));
    if (!query.exec())
        return all;
    while (query.next()) {
        Answer answer{.at = query.value(0).toLongLong(),
                      .run = query.value(1).toLongLong(),
                      .item = {query.value(2).toInt(), query.value(3).toInt(), query.value(4).toString(),
                               query.value(5).toString(), query.value(10).toInt()},
                      .firstTry = query.value(6).toBool(),
                      .right = query.value(7).toBool(),
                      .answer = query.value(8).toString(),
                      .miss = std::nullopt};
        if (!query.value(9).isNull())
            answer.miss = query.value(9).toString();
        all.append(answer);
    }
    return all;
}

std::optional<QString> SqlStore::takeSetAside() {
    // Taken out of memory first, so a name that never reached a record is still handed out when
    // none can be opened, and handed out once.
    std::optional<QString> told = std::exchange(m_setAside, std::nullopt);
    if (open(false) != Result::Done)
        return told;
    Statement notices(m_db, QStringLiteral("SELECT text FROM notices ORDER BY id"));
    if (notices.exec()) {
        // The last row wins: with several notices stored, the newest name is given, also over the
        // one from memory.
        while (notices.next())
            told = notices.value(0).toString();
    }
    // Clears all the notices, the older ones included, so that the next call does not report them
    // again.
    QSqlQuery(m_db).exec(QStringLiteral("DELETE FROM notices"));
    return told;
}

} // namespace Record
