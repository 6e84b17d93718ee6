#pragma once

#include <QFont>
#include <QList>

#include <memory>

class QThread;

// Looks fonts up on threads of their own while the program goes on starting.
//
// The first text a program draws pays for reading the system's font configuration and
// for matching each requested family (for example "Times New Roman" to Liberation
// Serif). Both results are kept for the whole process, so threads that do this work
// first let the first window paint without doing it on the way.
//
// Reading the configuration needs no application object: `readConfiguration()` starts
// it at the very beginning of `main`. A `FontPreload` then matches a window's fonts
// while the window is being built. The worker uses fonts of its own, built from
// descriptions of the given fonts; it never touches the caller's objects.
class FontPreload {
public:
    // Starts reading the font configuration on a thread of its own; call it once, before
    // the application object is created. A build without fontconfig (MONDO_FONTCONFIG
    // off) has none to read ahead, and this does nothing.
    static void readConfiguration();
    // Waits until that reading has ended, where it was started, and lets go of it. A
    // program calls it before its application object goes (main does, whichever way it
    // returns), which would otherwise release the configuration while the thread still
    // reads it; a later call does nothing.
    static void waitForConfiguration();

    // Waits until the configuration has been read (when it is being read), so that
    // nothing reads it a second time, then starts matching `fonts`.
    explicit FontPreload(const QList<QFont>& fonts);
    // Waits for the worker, which is never left running.
    ~FontPreload();

    FontPreload(const FontPreload&) = delete;
    FontPreload& operator=(const FontPreload&) = delete;

    // Blocks until every font has been looked up.
    void wait();

private:
    std::unique_ptr<QThread> m_worker;
};
