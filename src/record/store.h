#pragma once

// The record's database as the writer's thread uses it. Its code, with Qt SQL, is the
// module mondo_record_store (Record::SqlStore), which the writer's thread loads when the
// record is first used; where the module is missing, the writer goes on without a record.

#include <record/answer.h>

#include <QList>
#include <QString>

#include <optional>

namespace Record {

class Store {
public:
    // The schema version this program writes (PRAGMA user_version), and the application
    // id that marks a record of this program (PRAGMA application_id: "Mond").
    static constexpr int Version = 3;
    static constexpr int ApplicationId = 0x4D6F6E64;

    // What came of an attempt to use the record.
    enum class Result {
        Done,
        // Another instance holds the record locked, or the disk is full: try again later.
        Later,
        // There is no record to use (none was to be made, or none could be).
        Unavailable
    };

    Store() = default;
    virtual ~Store() = default;
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    static QString fileName() { return QStringLiteral("record.sqlite"); }

    // One transaction: the answer and, the first time, its item.
    virtual Result append(const Answer& answer) = 0;
    // What came of Forget: done, or why nothing was deleted.
    enum class Forgot {
        // Every answer deleted, their texts overwritten (or there was no record).
        Done,
        // Another program (another instance, perhaps) holds the record.
        Locked,
        // The record or its folder cannot be written.
        CannotWrite,
        // The disk is full, or will take no more.
        DiskFull,
        // The record cannot be reached: its module could not be loaded.
        Unavailable,
        // SQLite refused for another reason.
        Failed
    };

    // Empties the record, in one transaction: every answer and item, their texts
    // overwritten in the file (secure_delete) and its space given back; or nothing.
    virtual Forgot forget() = 0;

    // The items of `exercise` of `lesson` missed at the first try and not answered right at the first
    // try twice in a row since, by slot.
    // `read` says whether the record could be read (false: the list is empty without
    // meaning that nothing is to practise).
    virtual QList<ItemKey> practiceItems(int lesson, int exercise, bool& read) = 0;
    // The progress in `exercise` of `lesson`, with at most `top` items and kinds of miss.
    virtual Progress progress(int lesson, int exercise, int top) = 0;
    // Every answer, oldest first.
    virtual QList<Answer> answers() = 0;

    // The name a record was set aside under that the learner has not been told of yet,
    // and from now on nothing (also in later runs).
    virtual std::optional<QString> takeSetAside() = 0;
};

} // namespace Record

// The module's one entry, resolved by name: makes the store of the record in `folder`,
// under a database connection of its own named `name`. Nothing is opened before it is
// first used.
extern "C" {
using MakeRecordStore = Record::Store* (*)(const QString& folder, const QString& name);
}
#define MONDO_RECORD_STORE_ENTRY "mondoMakeRecordStore"
