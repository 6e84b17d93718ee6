#pragma once

// The export of the progress window: every answer of the record as CSV (RFC 4180), one
// row an answer, oldest first, under a header row. A teacher or the learner can sort and
// count what they like from it; the window's own figures follow from these rows.

#include <record/answer.h>

#include <QList>
#include <QString>

namespace ProgressCsv {

// One field: as it is when it holds no comma, quote, line break or leading or trailing
// blank; otherwise in double quotes, with each double quote doubled.
QString field(const QString& text);
// The header and one line per answer, each ended by CR LF: when (ISO 8601, UTC), run,
// exercise, item (slot or gap), context (person or sign), key, first try, right, answer,
// kind of miss.
QString answers(const QList<Record::Answer>& answers);

} // namespace ProgressCsv
