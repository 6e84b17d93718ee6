#pragma once

// Start-up measurement for the benchmark programs. Prints one line on stdout,
//
//   <wall-clock ns of the first painted frame> <peak resident KiB>
//
// and ends the program: the time is taken when the first paint of any window has
// been flushed, the memory once `ready()` holds (checked every 5 ms).

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <functional>

class StartupProbe : public QObject {
public:
    explicit StartupProbe(std::function<bool()> ready) : m_ready(std::move(ready)) {
        qApp->installEventFilter(this);
        connect(&m_poll, &QTimer::timeout, this, &StartupProbe::poll);
        m_poll.start(5);
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (!m_painted && event->type() == QEvent::Paint && object->isWidgetType()) {
            m_painted = true;
            // The frame reaches the screen when the repaint that this paint belongs to
            // has been flushed, which is before the next turn of the event loop.
            QTimer::singleShot(0, this, [this] { m_paintNs = nowNs(); });
        }
        return false;
    }

private:
    static long long nowNs() {
        using namespace std::chrono;
        return duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
    }

    // Peak resident set size of this process, in KiB (0 where the system does not tell).
    static long long peakResidentKiB() {
        QFile status(QStringLiteral("/proc/self/status"));
        if (!status.open(QIODevice::ReadOnly))
            return 0;
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith("VmHWM:"))
                return line.mid(6).trimmed().split(' ').value(0).toLongLong();
        }
        return 0;
    }

    void poll() {
        if (m_paintNs == 0 || !m_ready())
            return;
        m_poll.stop();
        std::printf("%lld %lld\n", m_paintNs, peakResidentKiB());
        std::fflush(stdout);
        QCoreApplication::exit(0);
    }

    std::function<bool()> m_ready;
    QTimer m_poll;
    bool m_painted = false;
    long long m_paintNs = 0;
};

// True when a top-level window of this objectName is on screen.
inline bool windowShown(const char* name) {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String(name) && widget->isVisible())
            return true;
    }
    return false;
}
