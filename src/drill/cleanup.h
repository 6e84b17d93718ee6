#pragma once

// The clean-up rules for a typed answer, applied before it is compared with its key:
// the blanks around it go, runs of blanks shrink to one, the first letter is raised to a
// capital, and a sentence gets its closing full stop. These are the plain functions on
// strings; an engine's step carries the corrections they make with their warnings, and the
// window writes them into the answer box and shows the warnings (ExerciseWindow).
//
// A blank is the space character only; tabs and line breaks are ordinary characters.

#include <QList>
#include <QString>

#include <optional>

namespace Drill {

// The text without its leading and trailing blanks (nothing else is removed).
QString trimBlanks(const QString& text);

// Every run of blanks shrunk to a single blank; the text is not trimmed. The same text as
// replacing the first pair of blanks by one blank for as long as there is one.
QString singleSpaces(const QString& text);

// A corrected text and whether the learner is to be warned about the correction.
struct Corrected {
    QString text;
    bool warning = false;
};

// The trimmed text with its first character in upper case; a warning is due when that
// changed the first character.
Corrected capitalFirst(const QString& text);

// The trimmed text without a blank before a closing ".", "?" or "!", and with "." added
// when it ends in none of them; a warning is due when the full stop had to be added.
Corrected fullStop(const QString& text);

// The warnings of the clean-up rules; the window shows the session's text for each.
enum class Warning {
    Capital,  // the first letter had to be raised: the corrected text, then a beep and the box
    FullStop, // the full stop had to be added: the box, then the corrected text
};

// One correction of an answer box before its text is compared: the text the box holds
// after it, and the warning that goes with it, if any.
struct Correction {
    QString text;
    std::optional<Warning> warning;

    bool operator==(const Correction&) const = default;
};
using Corrections = QList<Correction>;

// The clean-up of an answer sentence, rule by rule, each on the result of the one
// before: single blanks (only where the text holds two in a row), the capital, the full
// stop. Each rule that applies is a correction, in that order.
Corrections sentenceCleanUp(const QString& text);
// The capital alone, as a correction (with its warning where the letter changed).
Correction capitalCorrection(const QString& text);

} // namespace Drill
