#pragma once

// The clean-up rules applied in place to an answer box: each writes the corrected text
// back so that the learner sees it, and gives its warning. The text logic is in
// drill/cleanup.h; the message boxes carry the session's title.

class TextBox;

namespace Drill {
class Session;
}

namespace Module1 {

// Rewrites the box only when it holds two blanks in a row; shows nothing.
void SingleSpaces(TextBox& box);
// Writes the corrected text back, then beeps and shows MsgCapital if the first letter
// had to be raised.
void CapitalFirst(TextBox& box, const Drill::Session& session);
// Shows MsgFullStop (no beep) if the full stop is missing, then writes the corrected
// text back.
void FullStop(TextBox& box, const Drill::Session& session);

} // namespace Module1
