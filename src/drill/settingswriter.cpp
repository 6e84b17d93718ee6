#include <drill/settingswriter.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>

#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <utility>

namespace Drill {

namespace {

std::filesystem::path nativePath(const QString& file) {
    return {QFile::encodeName(file).toStdString()};
}

// What is at `file`, through symbolic links: a regular file, nothing, or anything else.
enum class Kind { Regular, Missing, Other };

Kind kindOf(const QString& file) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(nativePath(file), error);
    if (status.type() == std::filesystem::file_type::not_found)
        return Kind::Missing;
    if (error)
        return Kind::Other;
    return std::filesystem::is_regular_file(status) ? Kind::Regular : Kind::Other;
}

// Writes `values` into the settings file, keeping what else it holds; whether it could.
bool writeSettings(const QString& file, const QMap<QString, bool>& values) {
    const Kind kind = kindOf(file);
    if (kind == Kind::Other)
        return false;
    // A symbolic link stays one: the file it names is the one written.
    const QString target = kind == Kind::Regular ? QFileInfo(file).canonicalFilePath() : file;
    if (target.isEmpty() || !QDir().mkpath(QFileInfo(target).path()))
        return false;
    const QString lockName = target + QStringLiteral(".lock");
    // A lock that is no file (a folder, a FIFO) would hold the lock, or its reading, for good.
    if (std::error_code error;
        std::filesystem::exists(std::filesystem::symlink_status(nativePath(lockName), error)) &&
        kindOf(lockName) != Kind::Regular)
        return false;
    QLockFile lock(lockName);
    if (!lock.tryLock(SettingsWriter::LockWait))
        return false;

    // The file is written anew beside itself, then put in its place in one rename; what
    // it held besides these values is kept, unless it is no settings file at all.
    const QString fresh = QStringLiteral("%1.%2.new").arg(target).arg(QCoreApplication::applicationPid());
    QFile::remove(fresh);
    {
        const QSettings current(target, QSettings::IniFormat);
        QSettings written(fresh, QSettings::IniFormat);
        if (kindOf(target) == Kind::Regular && current.status() == QSettings::NoError) {
            for (const QString& key : current.allKeys())
                written.setValue(key, current.value(key));
        }
        for (auto it = values.begin(); it != values.end(); ++it)
            written.setValue(it.key(), it.value());
        written.sync();
        if (written.status() != QSettings::NoError) {
            QFile::remove(fresh);
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(nativePath(fresh), nativePath(target), error);
    if (error) {
        QFile::remove(fresh);
        return false;
    }
    return true;
}

} // namespace

struct SettingsWriter::State {
    explicit State(QString name) : file(std::move(name)) {}

    const QString file;
    mutable std::mutex mutex;
    mutable std::condition_variable changed;
    // Every value changed in this run, the newest of each key.
    QMap<QString, bool> values;
    // Changes handed over and changes written or given up, counted.
    quint64 requested = 0;
    quint64 done = 0;
    bool lastFailed = false;
    bool warned = false;
    bool stopping = false;
    bool finished = false;
};

SettingsWriter::SettingsWriter(QString file) : m_state(std::make_shared<State>(std::move(file))) {}

SettingsWriter::~SettingsWriter() {
    if (!m_thread.joinable())
        return;
    std::unique_lock lock(m_state->mutex);
    m_state->stopping = true;
    m_state->changed.notify_all();
    // The last write may wait for the lock; beyond that, a thread held by the system is
    // left behind, and it owns what it uses.
    const bool finished = m_state->changed.wait_for(lock, LockWait + std::chrono::seconds(2),
                                                    [this] { return m_state->finished; });
    lock.unlock();
    if (finished)
        m_thread.join();
    else
        m_thread.detach();
}

void SettingsWriter::write(const QString& key, bool value) {
    {
        const std::lock_guard lock(m_state->mutex);
        m_state->values.insert(key, value);
        ++m_state->requested;
    }
    m_state->changed.notify_all();
    if (!m_thread.joinable())
        m_thread = std::thread(&SettingsWriter::run, m_state);
}

bool SettingsWriter::waitForWrites(std::chrono::milliseconds timeout) const {
    std::unique_lock lock(m_state->mutex);
    return m_state->changed.wait_for(lock, timeout, [this] { return m_state->done == m_state->requested; });
}

bool SettingsWriter::lastWriteFailed() const {
    const std::lock_guard lock(m_state->mutex);
    return m_state->lastFailed;
}

bool SettingsWriter::usable(const QString& file) {
    return kindOf(file) != Kind::Other;
}

void SettingsWriter::run(const std::shared_ptr<State>& state) {
    std::unique_lock lock(state->mutex);
    for (;;) {
        state->changed.wait(lock, [&] { return state->stopping || state->done != state->requested; });
        if (state->done == state->requested)
            break;
        const quint64 requested = state->requested;
        const QMap<QString, bool> values = state->values;
        lock.unlock();
        const bool written = writeSettings(state->file, values);
        lock.lock();
        state->done = requested;
        state->lastFailed = !written;
        if (!written && !state->warned) {
            state->warned = true;
            std::fprintf(stderr, "mondo: the options could not be written to %s; they hold for this run\n",
                         qUtf8Printable(state->file));
        }
        state->changed.notify_all();
    }
    state->finished = true;
    state->changed.notify_all();
}

} // namespace Drill
