#pragma once

// What a piece of a test writes to standard error, the threads it starts included: the
// descriptor is pointed at a file while the piece runs, then back.

#include <QByteArray>
#include <QTemporaryFile>

#include <cstdio>
#include <functional>
#include <unistd.h>

namespace TestSupport {

inline QByteArray standardErrorOf(const std::function<void()>& work) {
    QTemporaryFile file;
    if (!file.open())
        return "no file for standard error";
    std::fflush(stderr);
    const int saved = ::dup(STDERR_FILENO);
    ::dup2(file.handle(), STDERR_FILENO);
    work();
    std::fflush(stderr);
    ::dup2(saved, STDERR_FILENO);
    ::close(saved);
    file.seek(0);
    return file.readAll();
}

} // namespace TestSupport
