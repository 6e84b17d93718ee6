#pragma once

// The record's database, used by one thread only (the writer's): SQLite through Qt SQL,
// in WAL mode, one short transaction per answer. Opening checks what is there: a file
// that is no SQLite database (or no regular file: a FIFO, a symbolic link that leads
// nowhere), a damaged one, or one of another program or of a newer version of this one is
// set aside under a dated name (never deleted) and a new record is started; a record that
// cannot be written (it or its folder is read-only) is read as it is, and new answers wait
// until it can be; a record another instance holds locked, or a disk that is full, is left
// as it is and tried again later.
//
// It is the code of the module mondo_record_store, which the writer's thread loads when
// the record is first used, so that the program's start-up neither loads Qt SQL nor pays
// for it.

#include <record/store.h>

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

#include <optional>
#include <utility>

namespace Record {

class SqlStore final : public Store {
public:
    // How long a statement waits for another instance's lock before it gives up, in ms.
    static constexpr int BusyWait = 2000;

    // The record "record.sqlite" in `folder`, under a connection of its own named `name`.
    SqlStore(QString folder, QString name);
    ~SqlStore() override;
    SqlStore(const SqlStore&) = delete;
    SqlStore& operator=(const SqlStore&) = delete;

    QString path() const;

    // Opens the record, and makes a new one when there is none and `create` says so.
    Result open(bool create);
    bool isOpen() const { return m_open; }

    Result append(const Answer& answer) override;
    Forgot forget() override;
    QList<ItemKey> practiceItems(int lesson, int exercise, bool& read) override;
    Progress progress(int lesson, int exercise, int top) override;
    QList<Answer> answers() override;
    std::optional<QString> takeSetAside() override;

private:
    enum class Check { Usable, ReadOnly, Fresh, SetAside, Later };
    // What is at the record's place: a record to use, one to read that cannot be written
    // (it or its folder is read-only), nothing yet, something to set aside (and why), or a
    // record to try again later.
    enum class Found { Usable, ReadOnly, Fresh, Unusable, Later };
    Check check();
    std::pair<Found, QString> inspect();
    // Whether the record at its place is to be read only (it or its folder is read-only),
    // or nothing where what is there is no regular file (a FIFO, a link that leads nowhere).
    std::optional<bool> placeOfRecord() const;
    // The connection to the record, for reading only where `readOnly`.
    void addConnection(bool readOnly);
    // The answer in one transaction; the error that stopped it, if one did.
    std::optional<QSqlError> write(const Answer& answer);
    // Puts the name of a record set aside into the new one.
    void storeNotice();
    bool create();
    bool migrate(int from);
    void close();
    // Moves the record (with its WAL and shared-memory files) to a dated name beside it,
    // says so on standard error, and remembers the name for takeSetAside.
    bool setAside(const QString& reason);
    // Rolls back, sets a damaged or read-only record aside, and says once what holds it up.
    Result failed(const QSqlError& error);
    // Says once on standard error that the record is read but cannot be written.
    void tellReadOnly();
    // Why the record could not be changed just now, from what stopped it last.
    Forgot whyNot() const;

    QString m_folder;
    QString m_name;
    QSqlDatabase m_db;
    bool m_open = false;
    // Open for reading only: the record or its folder cannot be written (answers wait).
    bool m_readOnly = false;
    bool m_toldReadOnly = false;
    // A record set aside before the new one could hold the notice.
    std::optional<QString> m_setAside;
    bool m_toldLater = false;
    // SQLite's primary result code of the latest failure (-1: none, or not SQLite's).
    int m_lastCode = -1;
};

} // namespace Record
