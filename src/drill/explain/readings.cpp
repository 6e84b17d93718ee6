#include <drill/explain/readings.h>

#include <drill/explain.h>
#include <drill/explain/words.h>
#include <lesson/builtin.h>

#include <algorithm>

namespace Drill::Explain {

namespace {

// Every key of the lesson's exercises, as its file gives them: the one place the rules
// read the key words from.
QStringList keyTexts() {
    return Lesson::builtIn().keys();
}

// On the loader thread, once the dictionary is loaded: every word of the keys read and
// kept, as typed and in small letters, as the rules ask for them.
void readKeyWords(const Morphology::Analyser& analyser) {
    for (const QString& key : keyTexts()) {
        for (const QString& word : letterWords(composed(key))) {
            analyser.keptAnalyses(word);
            analyser.keptAnalyses(word.toLower());
        }
    }
}

} // namespace

void requestAnalysis() {
    Morphology::Analyser::setAfterLoad(readKeyWords);
    Morphology::Analyser::request();
}

std::optional<Analysis> onlyReading(const QList<Analysis>& analyses) {
    if (analyses.isEmpty() || std::any_of(analyses.begin(), analyses.end(),
                                          [&](const Analysis& each) { return each != analyses.first(); }))
        return std::nullopt;
    return analyses.first();
}

} // namespace Drill::Explain
