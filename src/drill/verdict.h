#pragma once

// What an engine's check of an answer found.

#include <QString>

namespace Drill {

struct Verdict {
    // The answer equals a key of the item on screen, exactly, letter case included.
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
