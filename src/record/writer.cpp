#include <record/writer.h>

#include <modules/modules.h>
#include <record/store.h>

#include <QDateTime>
#include <QRandomGenerator>
#include <QStandardPaths>

#include <condition_variable>
#include <cstdio>
#include <deque>
#include <future>
#include <mutex>
#include <utility>

namespace Record {

namespace {

// How many answers are held back at most while the record cannot be written; later ones
// are dropped (with one line on standard error).
constexpr qsizetype HeldBackAtMost = 100000;
// After a failed write, how long later answers go straight to the held-back ones before
// the record is tried again, so that a locked record does not hold every answer up.
constexpr auto RetryAfter = std::chrono::seconds(5);

// The record where its module cannot be loaded: nothing is kept (as standard error said
// once), so no answer is held back for it, and nothing is read.
class NoStore final : public Store {
public:
    Result append(const Answer&) override { return Result::Done; }
    Forgot forget() override { return Forgot::Unavailable; }
    QList<ItemKey> practiceItems(int, int, bool& read) override {
        read = false;
        return {};
    }
    Progress progress(int, int, int) override {
        Progress none;
        none.readable = false;
        return none;
    }
    QList<Answer> answers() override { return {}; }
    std::optional<QString> takeSetAside() override { return std::nullopt; }
};

// The record's store from its module (found in `folders`), or, where the module cannot be
// loaded, one that keeps nothing, said once on standard error.
std::unique_ptr<Store> loadStore(const QStringList& folders, const QString& folder, const QString& name) {
    QString error;
    if (const auto make = reinterpret_cast<MakeRecordStore>(
            Modules::resolve(QStringLiteral("mondo_record_store"), MONDO_RECORD_STORE_ENTRY, folders, error)))
        return std::unique_ptr<Store>(make(folder, name));
    std::fprintf(stderr, "mondo: the record of answers cannot be kept: its module could not be loaded (%s)\n",
                 qUtf8Printable(error));
    return std::make_unique<NoStore>();
}

} // namespace

struct Writer::Queue {
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Task> tasks;
    bool stopping = false;
    // Only the writer's thread touches these.
    QList<Answer> heldBack;
    std::chrono::steady_clock::time_point retryAt;
    bool toldDropped = false;
    // A copy of heldBack.size() for other threads.
    std::atomic<int> heldBackCount{0};
};

QString Writer::defaultFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString Writer::fileOf(const QString& folder) {
    return folder + u'/' + Store::fileName();
}

Writer::Writer(QString folder) : Writer(std::move(folder), Modules::folders()) {}

Writer::Writer(QString folder, QStringList moduleFolders)
    : m_queue(std::make_unique<Queue>()), m_folder(std::move(folder)),
      m_moduleFolders(std::move(moduleFolders)) {}

Writer::~Writer() {
    {
        const std::lock_guard lock(m_queue->mutex);
        m_queue->stopping = true;
    }
    m_queue->wake.notify_one();
    if (m_thread.joinable())
        m_thread.join();
}

qint64 Writer::newRun() {
    // 62 random bits: positive, and unique across instances for all practical purposes.
    return qint64(QRandomGenerator::system()->generate64() >> 2);
}

void Writer::setKeeping(bool on) {
    m_keeping.store(on, std::memory_order_relaxed);
}

bool Writer::keeping() const {
    return m_keeping.load(std::memory_order_relaxed);
}

void Writer::prepare() {
    // A program that answers nothing pays nothing for the thread.
    std::call_once(m_started, [this] {
        m_thread = std::thread(&Writer::run, std::ref(*m_queue), m_folder, m_moduleFolders);
    });
}

void Writer::post(Task task) {
    prepare();
    {
        const std::lock_guard lock(m_queue->mutex);
        m_queue->tasks.push_back(std::move(task));
    }
    m_queue->wake.notify_one();
}

namespace {

// Writes the held-back answers, oldest first, then `answer`; what cannot be written yet
// stays held back.
void writeInOrder(Store& store, QList<Answer>& heldBack, std::chrono::steady_clock::time_point& retryAt,
                  std::optional<Answer> answer, bool& toldDropped, bool force) {
    if (answer) {
        if (heldBack.size() < HeldBackAtMost) {
            heldBack.append(std::move(*answer));
        } else if (!toldDropped) {
            toldDropped = true;
            std::fputs("mondo: the record of answers cannot be written, and too many answers wait for it; "
                       "newer ones are not kept\n",
                       stderr);
        }
    }
    if (!force && std::chrono::steady_clock::now() < retryAt)
        return;
    qsizetype written = 0;
    while (written < heldBack.size()) {
        if (store.append(heldBack[written]) != Store::Result::Done) {
            retryAt = std::chrono::steady_clock::now() + RetryAfter;
            break;
        }
        ++written;
    }
    heldBack.remove(0, written);
}

} // namespace

void Writer::append(Answer answer) {
    if (!keeping())
        return;
    if (answer.at == 0)
        answer.at = QDateTime::currentMSecsSinceEpoch();
    Queue* queue = m_queue.get();
    post([queue, answer = std::move(answer)](Store& store) mutable {
        writeInOrder(store, queue->heldBack, queue->retryAt, std::move(answer), queue->toldDropped, false);
        queue->heldBackCount.store(int(queue->heldBack.size()));
    });
}

void Writer::forget(std::function<void(Store::Forgot)> done) {
    Queue* queue = m_queue.get();
    post([queue, done = std::move(done)](Store& store) {
        const Store::Forgot forgot = store.forget();
        // All or nothing: the answers held back go with the record, or stay with it.
        if (forgot == Store::Forgot::Done) {
            queue->heldBack.clear();
            queue->heldBackCount.store(0);
        }
        if (done)
            done(forgot);
    });
}

template <class Result> Result Writer::ask(std::function<Result(Store&)> query) {
    auto promise = std::make_shared<std::promise<Result>>();
    std::future<Result> future = promise->get_future();
    post([promise, query = std::move(query)](Store& store) { promise->set_value(query(store)); });
    return future.get();
}

QList<ItemKey> Writer::practiceItems(int exercise, bool* read, int lesson) {
    using Read = std::pair<QList<ItemKey>, bool>;
    Read found = ask<Read>([exercise, lesson](Store& store) {
        bool wasRead = true;
        QList<ItemKey> items = store.practiceItems(lesson, exercise, wasRead);
        return Read{std::move(items), wasRead};
    });
    if (read)
        *read = found.second;
    return std::move(found.first);
}

Progress Writer::progress(int exercise, int top, int lesson) {
    return ask<Progress>(
        [exercise, top, lesson](Store& store) { return store.progress(lesson, exercise, top); });
}

QList<Answer> Writer::answers() {
    return ask<QList<Answer>>([](Store& store) { return store.answers(); });
}

std::optional<QString> Writer::takeSetAside() {
    return ask<std::optional<QString>>([](Store& store) { return store.takeSetAside(); });
}

bool Writer::waitForWrites(std::chrono::milliseconds timeout) {
    auto done = std::make_shared<std::promise<void>>();
    std::future<void> future = done->get_future();
    post([done](Store&) { done->set_value(); });
    return future.wait_for(timeout) == std::future_status::ready;
}

int Writer::heldBack() {
    return m_queue->heldBackCount.load();
}

int Writer::retryHeldBack(std::chrono::milliseconds timeout) {
    Queue* queue = m_queue.get();
    auto done = std::make_shared<std::promise<void>>();
    std::future<void> future = done->get_future();
    post([queue, done](Store& store) {
        writeInOrder(store, queue->heldBack, queue->retryAt, std::nullopt, queue->toldDropped, true);
        queue->heldBackCount.store(int(queue->heldBack.size()));
        done->set_value();
    });
    future.wait_for(timeout);
    return heldBack();
}

void Writer::run(Queue& queue, QString folder, QStringList moduleFolders) {
    // The connection's name is this writer's own; the store is made at the first task (its
    // module loaded then), and lives and dies on this thread.
    const QString name = QStringLiteral("mondo-record-%1").arg(quintptr(&queue), 0, 16);
    std::unique_ptr<Store> store;
    const auto storeNow = [&]() -> Store& {
        if (!store)
            store = loadStore(moduleFolders, folder, name);
        return *store;
    };
    std::unique_lock lock(queue.mutex);
    for (;;) {
        queue.wake.wait(lock, [&] { return queue.stopping || !queue.tasks.empty(); });
        if (queue.tasks.empty())
            break;
        Task task = std::move(queue.tasks.front());
        queue.tasks.pop_front();
        lock.unlock();
        task(storeNow());
        task = nullptr;
        lock.lock();
    }
    lock.unlock();
    // One more try for what a lock or a full disk held back.
    if (!queue.heldBack.isEmpty()) {
        writeInOrder(storeNow(), queue.heldBack, queue.retryAt, std::nullopt, queue.toldDropped, true);
        if (!queue.heldBack.isEmpty())
            std::fprintf(stderr, "mondo: %lld answers could not be written to the record\n",
                         static_cast<long long>(queue.heldBack.size()));
    }
}

} // namespace Record
