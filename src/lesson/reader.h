#pragma once

// Reading a lesson file. A lesson file is untrusted input: it may come by mail or from a
// download. It is read only where it is a regular file of at most MaxFileSize bytes, as
// UTF-8 TOML, and every value is checked against what its field takes and against the
// limits below, so that no file can crash the program, hang it or make it take memory
// without bound. Whatever is wrong is named with its line and column.

#include <lesson/lesson.h>

#include <QByteArrayView>
#include <QList>
#include <QString>

#include <optional>

namespace Lesson {

// The limits of a lesson file.
inline constexpr qsizetype MaxFileSize = qsizetype(1024) * 1024;
inline constexpr int MaxExercises = 9;    // numbered 1 to 9, each its digit in the main menu
inline constexpr int MaxItems = 2000;     // items of one exercise
inline constexpr int MaxGaps = 100;       // gaps of one text
inline constexpr int MaxPieces = 200;     // pieces of one text
inline constexpr int MaxPersons = 6;      // persons of one text
inline constexpr int MaxTextLength = 500; // characters of one text of an item, piece or title
inline constexpr int MaxVerbs = 5000;
inline constexpr int Format = 1; // the format this program reads

// Something wrong or probably wrong in a lesson file.
struct Problem {
    enum class Severity { Error, Warning };
    Severity severity = Severity::Error;
    Position at;
    QString message;

    // As a compiler writes it: "lesson.toml:42:9: item 7 of exercise 1 has no key", a
    // warning with "warning: " before the message.
    QString text(const QString& file) const;
    bool operator==(const Problem&) const = default;
};

struct Reading {
    // The lesson, where the file has no error; it may have warnings.
    std::optional<Lesson> lesson;
    QList<Problem> errors;
    QList<Problem> warnings;
};

// Reads a lesson from the bytes of its file. The warnings here are those that need no
// dictionary (see check.h for those that do).
Reading read(QByteArrayView bytes);

// Reads the lesson file at `path`: refused without reading where it is no regular file
// (a directory, a FIFO, a device, a link that leads nowhere or round in a loop) or larger
// than MaxFileSize.
Reading readFile(const QString& path);

} // namespace Lesson
