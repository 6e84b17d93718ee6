#pragma once

// Writes the learner's choices to the settings file on a thread of its own, so that a
// change never waits for the disk or for a lock. A write takes the file's lock (the one
// QSettings takes, "<file>.lock") for a bounded time only, writes the whole file anew
// beside it and puts it in place in one rename; a file that is no regular file (a FIFO,
// a device, a folder) is never opened. A write that cannot be done is given up: the
// choices hold in memory, and the next change writes them all again.

#include <QMap>
#include <QString>

#include <chrono>
#include <memory>
#include <thread>

namespace Drill {

class SettingsWriter {
public:
    // How long a write waits for the lock of the settings file before it gives up.
    static constexpr std::chrono::milliseconds LockWait{1500};

    explicit SettingsWriter(QString file);
    // Waits a bounded time for the last change to be written, then ends the thread (or,
    // should the system hold it in a call that never returns, leaves it behind).
    ~SettingsWriter();
    SettingsWriter(const SettingsWriter&) = delete;
    SettingsWriter& operator=(const SettingsWriter&) = delete;

    // Hands `value` under `key` over to the thread and returns at once.
    void write(const QString& key, bool value);
    // Waits at most `timeout` until every change handed over has been written or given
    // up; whether it was.
    bool waitForWrites(std::chrono::milliseconds timeout) const;
    // Whether the last write was given up.
    bool lastWriteFailed() const;

    // Whether `file` is something the settings may be read from: a regular file (also
    // through a symbolic link) or nothing yet.
    static bool usable(const QString& file);

private:
    struct State;
    static void run(const std::shared_ptr<State>& state);

    std::shared_ptr<State> m_state;
    std::thread m_thread;
};

} // namespace Drill
