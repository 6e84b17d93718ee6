#pragma once

// What the word analysis reads in the words of one wrong answer and of the keys, for the
// rules that ask it.

#include <morphology/analyser.h>

#include <QHash>
#include <QList>
#include <QString>

#include <optional>

namespace Drill::Explain {

using Morphology::Analysis;

// What the word analysis reads in the words of one wrong answer: each word of the answer
// analysed at most once, each word of a key once for the run (the keys are fixed texts);
// nothing while the analysis is not loaded.
class Readings {
public:
    Readings() : m_analyser(Morphology::Analyser::ready()) {}

    bool loaded() const { return m_analyser != nullptr; }
    QList<Analysis> ofAnswer(const QString& word) {
        if (!m_analyser)
            return {};
        auto read = m_answer.constFind(word);
        if (read == m_answer.constEnd())
            read = m_answer.insert(word, m_analyser->analyses(word));
        return *read;
    }
    QList<Analysis> ofKey(const QString& word) const {
        return m_analyser ? m_analyser->keptAnalyses(word) : QList<Analysis>();
    }
    // A word of the answer that the analysis has read, in small letters (nem for Nem) or
    // as typed, is a word; one it has not read is looked up as typed.
    bool isWord(const QString& word) {
        if (!m_analyser)
            return true;
        const auto lower = m_answer.constFind(word.toLower());
        if (lower != m_answer.constEnd() && !lower->isEmpty())
            return true;
        const auto typed = m_answer.constFind(word);
        return (typed != m_answer.constEnd() && !typed->isEmpty()) || m_analyser->isWord(word);
    }

private:
    const Morphology::Analyser* m_analyser;
    QHash<QString, QList<Analysis>> m_answer;
};

// The one reading of a word the word analysis gives, or none where it gives none or
// readings that differ.
std::optional<Analysis> onlyReading(const QList<Analysis>& analyses);

// The one value `field` has in every reading, or none where the readings differ or none
// are given.
template <typename F> std::optional<QString> shared(const QList<Analysis>& readings, F field) {
    if (readings.isEmpty())
        return std::nullopt;
    const QString first = field(readings.first());
    for (const Analysis& each : readings) {
        if (field(each) != first)
            return std::nullopt;
    }
    return first;
}

} // namespace Drill::Explain
