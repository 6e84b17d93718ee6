#pragma once

// The clean-up rules for a typed sentence, applied before it is compared with its key:
// runs of blanks shrink to one, the first letter is raised to a capital, and the
// sentence gets its closing full stop. Each rule exists twice: as a plain function on a
// string (the text logic) and as an in-place procedure on an answer box, which writes
// the corrected text back so the learner sees it and gives the warnings.
//
// A blank is the space character only; tabs and line breaks are ordinary characters.

#include <QString>

class TextBox;

namespace Module1 {

// The text without its leading and trailing blanks (nothing else is removed).
QString trimBlanks(const QString& text);

// Every run of blanks shrunk to a single blank; the text is not trimmed.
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

// The in-place procedures. The message boxes carry the title MsgTitle.
// SingleSpaces: rewrites the box only when it holds two blanks in a row; shows nothing.
void SingleSpaces(TextBox& box);
// CapitalFirst: writes the corrected text back, then beeps and shows MsgCapital if the
// first letter had to be raised.
void CapitalFirst(TextBox& box);
// FullStop: shows MsgFullStop (no beep) if the full stop is missing, then writes the
// corrected text back.
void FullStop(TextBox& box);

} // namespace Module1
