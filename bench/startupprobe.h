#pragma once

// Start-up measurement for the benchmark programs. Prints one line on stdout,
//
//   <wall-clock ns of the first painted frame> <peak resident KiB>
//
// and ends the program: the time is taken when the first paint of any window has
// been flushed, the memory once every top-level window named to the probe is on screen
// and has been painted, and no window has been painted for 100 ms since (checked every
// 5 ms; at most a second after those windows were first painted): a window that takes its
// final size after its first frame has been painted at that size by then.

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QSet>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>

class StartupProbe : public QObject {
public:
    // `windows`: the objectNames of the top-level windows whose memory counts.
    explicit StartupProbe(QStringList windows) : m_windows(std::move(windows)) {
        qApp->installEventFilter(this);
        connect(&m_poll, &QTimer::timeout, this, &StartupProbe::poll);
        m_poll.start(5);
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() != QEvent::Paint || !object->isWidgetType())
            return false;
        // A frame reaches the screen when the repaint that this paint belongs to has
        // been flushed, which is before the next turn of the event loop.
        const QString window = static_cast<QWidget*>(object)->window()->objectName();
        m_lastPaint.start();
        if (!m_paintSeen.contains(window)) {
            m_paintSeen.insert(window);
            QTimer::singleShot(0, this, [this, window] {
                m_painted.insert(window);
                if (m_paintNs == 0)
                    m_paintNs = nowNs();
            });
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

    // True when each window named is a visible top-level window that has been painted.
    bool windowsOnScreen() const {
        QSet<QString> visible;
        for (const QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->isVisible())
                visible.insert(widget->objectName());
        }
        for (const QString& name : m_windows) {
            if (!visible.contains(name) || !m_painted.contains(name))
                return false;
        }
        return true;
    }

    void poll() {
        if (m_paintNs == 0 || !windowsOnScreen())
            return;
        if (!m_onScreen.isValid())
            m_onScreen.start();
        if (m_lastPaint.elapsed() < QuietMs && m_onScreen.elapsed() < LongestWaitMs)
            return;
        m_poll.stop();
        std::printf("%lld %lld\n", m_paintNs, peakResidentKiB());
        std::fflush(stdout);
        QCoreApplication::exit(0);
    }

    static constexpr int QuietMs = 100;
    static constexpr int LongestWaitMs = 1000;
    const QStringList m_windows;
    QElapsedTimer m_lastPaint; // since the last paint of any window
    QElapsedTimer m_onScreen;  // since the windows named were all on screen
    QTimer m_poll;
    QSet<QString> m_paintSeen; // windows whose first paint has begun
    QSet<QString> m_painted;   // ... and has been flushed
    long long m_paintNs = 0;
};
