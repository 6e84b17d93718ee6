/*
 * Loads the lesson from the resources on the first call of builtIn() and hands out one shared
 * object that lasts until the program ends; a failure to open or read it aborts there.
 */
#include <lesson/builtin.h>
#include <lesson/reader.h>

#include <QFile>

namespace Lesson {

QString builtInPath() {
    return QStringLiteral(":/lessons/lesson10.toml");
}

const Lesson& builtIn() {
    static const Lesson lesson = [] {
        QFile file(builtInPath());
        if (!file.open(QIODevice::ReadOnly))
            qFatal("The built-in lesson is missing from the program's resources");
        Reading reading = read(file.readAll());
        if (!reading.lesson)
            qFatal("The built-in lesson has an error: %s",
                   qPrintable(reading.errors.value(0).text(builtInPath())));
        return std::move(*reading.lesson);
    }();
    return lesson;
}

} // namespace Lesson
