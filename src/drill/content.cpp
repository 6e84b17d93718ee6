/*
 * Fetches a built-in exercise by number, ending the program when its shape differs.
 */
#include <drill/content.h>

#include <lesson/builtin.h>

namespace Drill {

const Lesson::Exercise& builtInExercise(int number, Lesson::Kind kind, int count) {
    const Lesson::Exercise* exercise = Lesson::builtIn().exercise(number);
    // The null test must stay first: the others read through the pointer.
    if (!exercise || exercise->kind != kind || exercise->itemCount() != count)
        qFatal("The built-in lesson's exercise %d is not a %s exercise of %d items", number,
               qPrintable(Lesson::kindName(kind)), count);
    return *exercise;
}

} // namespace Drill
