#pragma once

// How a move adjusts the window it opens, by where it comes from. Only the shell knows
// both windows of a move: the one a learner leaves and the one it opens.

#include <lesson/lesson.h>
#include <widgets/navigator.h>

#include <QString>

#include <optional>

namespace Openings {

// The adjustments of a move to the window of an exercise of `kind` from the window named
// `source` ("alap", "m10d1", "m10d4", "d5"; empty for a move from nowhere, which
// adjusts as the main menu does).
//
// A form drill (exercise 1): its "&1" disabled, the number "1." and the "-hat/-het" label
// shown. Answers to a person or sentences with a gap (exercise 2 or 3): its go-to button of
// that exercise disabled, the question label shown; from exercise 1 its task line set
// instead. A text with gaps (exercise 5): its "&5" disabled.
Adjustments forMove(std::optional<Lesson::Kind> kind, const QString& source);

} // namespace Openings
