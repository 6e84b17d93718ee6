#pragma once

// The lesson built into the program: lesson 10 of the course book, read once from its file
// among the program's resources (resources/lessons/lesson10.toml) the first time it is asked for.

#include <lesson/lesson.h>

namespace Lesson {

// The built-in lesson. Its file is part of the program and checked by its tests; a fault in
// it stops the program with the first error rather than showing half a lesson.
const Lesson& builtIn();

// The resource path of its file.
QString builtInPath();

} // namespace Lesson
