#pragma once

// Medians and ranges for the benchmark tables.

#include <QFile>
#include <QList>

#include <algorithm>
#include <cstdio>

inline double median(QList<double> values) {
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    const qsizetype mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

// One line of a table: name, median, min-max and unit.
inline void printRow(const char* name, const QList<double>& values, const char* unit) {
    if (values.isEmpty()) {
        std::printf("  %-40s no samples\n", name);
        return;
    }
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    std::printf("  %-40s median %10.3f  (min %10.3f, max %10.3f) %s\n", name, median(values), *low, *high,
                unit);
}

// A field of /proc/self/status in MiB (VmRSS: now, VmHWM: the peak so far).
inline double statusMiB(const char* field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qsizetype(qstrlen(field))).trimmed().split(' ').first().toDouble() / 1024;
    }
    return 0;
}
