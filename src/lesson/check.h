#pragma once

// The warnings about a lesson's words that need the Hungarian dictionary: a word of a key
// the dictionary does not know, and a form whose every analysis is of another person than
// its item asks for. Both only say what the analysis proves; a word the dictionary reads
// more than one way is left alone where any reading fits.

#include <lesson/lesson.h>
#include <lesson/reader.h>

#include <QList>

namespace Morphology {
class Analyser;
}

namespace Lesson {

QList<Problem> checkWords(const Lesson& lesson, const Morphology::Analyser& analyser);

// The whole check of a lesson file, as a lesson is checked whenever it is opened: the file
// read (readFile), then, where it has no error and an analyser is given, its words. The
// words' warnings follow the reader's.
Reading checkFile(const QString& path, const Morphology::Analyser* analyser);

} // namespace Lesson
