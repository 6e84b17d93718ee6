#pragma once

// What an engine's check of an answer found.

#include <QString>

namespace Drill {

// Whether an answer equals a key, letter case included, both read in Unicode's composed
// form (NFC): an accent typed or pasted as a combining mark after its letter counts as
// the accented letter.
inline bool sameText(const QString& answer, const QString& key) {
    return answer == key ||
           answer.normalized(QString::NormalizationForm_C) == key.normalized(QString::NormalizationForm_C);
}

struct Verdict {
    // The answer equals a key of the item on screen, exactly, letter case included (sameText).
    bool right = false;
    // The answer as it was compared (without the blanks around it).
    QString answer;
    // The key of the item on screen that it was compared with.
    QString expected;
    // For a wrong answer, what is wrong with it in the learner's terms: one short line,
    // or empty where no rule of drill/explain.h applies. Always empty for a right answer.
    QString reason;

    bool operator==(const Verdict&) const = default;
};

} // namespace Drill
