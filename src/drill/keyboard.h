#pragma once

// The keyboard map for learners at an English keyboard: nine punctuation keys type the
// small Hungarian accented letters, the same keys with Shift their capitals.

#include <QChar>
#include <QString>

namespace Drill {

// The legend of the keyboard map shown by every "Char" button (88 characters).
extern const QString KeyLegend;

// Replaces a typed punctuation character by the Hungarian letter it stands for; any
// other character is left unchanged.
void HunKey(QChar& key);
// The same mapping applied to the text a key press is about to insert: a single mapped
// character is replaced, anything else is returned unchanged.
QString HunKey(const QString& typed);

} // namespace Drill
