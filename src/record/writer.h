#pragma once

// The record of every answer the learner gives, kept on this machine in the
// application's data folder ("record.sqlite"). Everything reaches the database on a
// thread of the writer's own, in the order it was asked: `append` and `forget` return
// at once, and the queries wait only for what was asked before them. Whatever the disk
// holds or does (a damaged or foreign record, another instance, a full disk), the
// program goes on: see Record::Store.

#include <record/answer.h>
#include <record/store.h>

#include <QList>
#include <QString>
#include <QStringList>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace Record {

class Writer {
public:
    // The folder of the record: the application's data folder (~/.local/share/Mondó).
    static QString defaultFolder();
    // The record's file in `folder`.
    static QString fileOf(const QString& folder);

    // A writer of the record in `folder`. Its thread is not started before `prepare` or the
    // first answer, query or Forget; nothing is opened or made, and the record's module is
    // not loaded, before the first answer, query or Forget.
    explicit Writer(QString folder = defaultFolder());
    // The same, with the record's module looked for in `moduleFolders` (Modules::folders()
    // by default). Where it is not found, nothing is kept and the queries find nothing.
    Writer(QString folder, QStringList moduleFolders);
    // Writes what is still queued (answers a locked record or a full disk held back get
    // one more try), then ends the thread.
    ~Writer();
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    // Starts the writer's thread where it has not started yet, so that the first answer
    // does not pay for it (about 0.1 to 0.2 ms): the program calls it as it opens the first
    // window that answers. Loads nothing.
    void prepare();

    // A new run's id, for every answer of the run (unique across the runs and instances).
    static qint64 newRun();

    // "Keep progress": while off, `append` writes nothing (the record stays as it is, and
    // the queries still read it). On at first.
    void setKeeping(bool on);
    bool keeping() const;

    // Hands the answer over to the writer's thread and returns at once; nothing while
    // "Keep progress" is off.
    void append(Answer answer);
    // Empties the record, after the answers appended before it: every answer in it and
    // every one held back, or, where it cannot be changed, none of them. `done`, where
    // given, is called on the writer's thread with what came of it.
    void forget(std::function<void(Store::Forgot)> done = nullptr);

    // The queries, answered after everything asked before them has been written.
    // The items of `exercise` of `lesson` to practise: missed at the first try, and not
    // answered right at the first try twice in a row since.
    // `read`, where given, says whether the record could be read at all.
    QList<ItemKey> practiceItems(int exercise, bool* read = nullptr, int lesson = FirstLesson);
    // The first-try rate per run, the `top` items missed most and kinds of miss most
    // frequent in `exercise` of `lesson`.
    Progress progress(int exercise, int top = 10, int lesson = FirstLesson);
    // Every answer in the record, oldest first.
    QList<Answer> answers();
    // The name a damaged or foreign record was set aside under, once: the first call
    // after it was set aside (in this run or an earlier one) gives it, later ones nothing.
    std::optional<QString> takeSetAside();

    // Waits at most `timeout` until everything asked so far has been done; whether it was.
    bool waitForWrites(std::chrono::milliseconds timeout);
    // Answers held back because the record could not be written (a lock, a full disk);
    // they are written with the next answer that can be.
    int heldBack();
    // Tries the held-back answers again now (after everything asked before), waiting at
    // most `timeout`; how many are still held back then.
    int retryHeldBack(std::chrono::milliseconds timeout);

private:
    struct Queue;
    using Task = std::function<void(Store&)>;
    void post(Task task);
    // Runs `query` on the writer's thread and waits for its result.
    template <class Result> Result ask(std::function<Result(Store&)> query);
    static void run(Queue& queue, QString folder, QStringList moduleFolders);

    std::unique_ptr<Queue> m_queue;
    const QString m_folder;
    const QStringList m_moduleFolders;
    std::atomic<bool> m_keeping{true};
    std::once_flag m_started;
    std::thread m_thread;
};

} // namespace Record
