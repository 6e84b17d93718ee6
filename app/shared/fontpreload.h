#pragma once

#include <QFont>
#include <QList>

#include <memory>

class QThread;

// Looks fonts up on a thread of its own while the caller goes on building its window.
//
// The first text a program draws pays for reading the system's font configuration and
// for matching each requested family (for example "Times New Roman" to Liberation
// Serif). Both results are kept by Qt for the whole process, so a worker thread that
// asks for the same families first lets the first window paint without waiting for
// them. The worker uses fonts of its own, built from descriptions of the given fonts;
// it never touches the caller's objects.
class FontPreload {
public:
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
