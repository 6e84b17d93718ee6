#pragma once

// The record's database, used by one thread only (the writer's): SQLite through Qt SQL,
// in WAL mode, one short transaction per answer. Opening checks what is there: a file
// that is no SQLite database, a damaged one, one of another program or of a newer
// version of this one, or one that cannot be written is set aside under a dated name
// (never deleted) and a new record is started; a record another instance holds locked,
// or a disk that is full, is left as it is and tried again later.

#include <record/answer.h>

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

#include <optional>
#include <utility>

namespace Record {

class Store {
public:
    // The schema version this program writes (PRAGMA user_version), and the application
    // id that marks a record of this program (PRAGMA application_id: "Mond").
    static constexpr int Version = 2;
    static constexpr int ApplicationId = 0x4D6F6E64;
    // How long a statement waits for another instance's lock before it gives up, in ms.
    static constexpr int BusyWait = 2000;

    // What came of an attempt to use the record.
    enum class Result {
        Done,
        // Another instance holds the record locked, or the disk is full: try again later.
        Later,
        // There is no record to use (none was to be made, or none could be).
        Unavailable
    };

    // The record "record.sqlite" in `folder`, under a connection of its own named `name`.
    Store(QString folder, QString name);
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    static QString fileName() { return QStringLiteral("record.sqlite"); }
    QString path() const;

    // Opens the record, and makes a new one when there is none and `create` says so.
    Result open(bool create);
    bool isOpen() const { return m_open; }

    // One transaction: the answer and, the first time, its item.
    Result append(const Answer& answer);
    // Empties the record (and gives its space back).
    Result forget();

    // The items of `exercise` missed at the first try and not answered right at the first
    // try twice in a row since, by slot.
    QList<ItemKey> practiceItems(int exercise);
    // The progress in `exercise`, with at most `top` items and kinds of miss.
    Progress progress(int exercise, int top);
    // Every answer, oldest first.
    QList<Answer> answers();

    // The name a record was set aside under that the learner has not been told of yet,
    // and from now on nothing (also in later runs).
    std::optional<QString> takeSetAside();

private:
    enum class Check { Usable, Fresh, SetAside, Later };
    // What is at the record's place: a record to use, nothing yet, something to set aside
    // (and why), or a record to try again later.
    enum class Found { Usable, Fresh, Unusable, Later };
    Check check();
    std::pair<Found, QString> inspect();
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

    QString m_folder;
    QString m_name;
    QSqlDatabase m_db;
    bool m_open = false;
    // A record set aside before the new one could hold the notice.
    std::optional<QString> m_setAside;
    bool m_toldLater = false;
};

} // namespace Record
