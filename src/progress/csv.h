#pragma once

// The export of the progress window: every answer of the record as CSV (RFC 4180), one
// row an answer, oldest first, under a header row. A teacher or the learner can sort and
// count what they like from it; the window's own figures follow from these rows.
//
// A field is written so that a spreadsheet shows it as the text it is: one that begins
// with "=", "+", "-", "@", a tab or a carriage return (which a spreadsheet would take for
// a formula) gets an apostrophe in front, and a control character other than a line
// break (NUL, a tab, DEL and the like, which RFC 4180 text has no place for) is written
// as U+FFFD. The record itself keeps what was typed.

#include <record/answer.h>

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace ProgressCsv {

// One field: as it is when it holds no comma, quote, line break or leading or trailing
// blank; otherwise in double quotes, with each double quote doubled. An apostrophe goes
// before a text a spreadsheet would run as a formula, and control characters other than
// CR and LF become U+FFFD.
QString field(const QString& text);
// The header and one line per answer, each ended by CR LF: when (ISO 8601, UTC), run,
// exercise, item (slot or gap), context (person or sign), key, first try, right, answer,
// kind of miss.
QString answers(const QList<Record::Answer>& answers);

// Writes `bytes` to the file `path` whole, or not at all: every write and the final size
// are checked, and the file takes the place of an earlier one of that name only once all
// of it is on the disk. Nothing where it was written whole; otherwise what went wrong,
// as a sentence for the learner (an earlier file is then left as it was).
std::optional<QString> writeWhole(const QString& path, const QByteArray& bytes);

} // namespace ProgressCsv
