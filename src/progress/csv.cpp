/*
 * Builds the whole CSV text in memory, passing free text through field so that its commas and
 * quotes cannot shift the columns.
 */
#include <progress/csv.h>

#include <QDateTime>
#include <QStringList>

namespace ProgressCsv {

// For example, a "b", c becomes "a ""b"", c". Inner quotes are doubled before the outer pair is
// added, so that pair stays single.
QString field(const QString& text) {
    const bool plain = !text.contains(u',') && !text.contains(u'"') && !text.contains(u'\n') &&
                       !text.contains(u'\r') && text.trimmed() == text;
    if (plain)
        return text;
    QString quoted = text;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

QString answers(const QList<Record::Answer>& answers) {
    const auto yesNo = [](bool value) { return value ? QStringLiteral("yes") : QStringLiteral("no"); };
    QString out =
        QStringLiteral("time (UTC),run,exercise,item,context,key,first try,right,answer,kind of miss\r\n");
    // 96 characters a row is only a starting size; longer rows make the string grow.
    out.reserve(out.size() + answers.size() * 96);
    for (const Record::Answer& answer : answers) {
        // The order must match the header's ten columns. An answer without a miss leaves the last
        // one empty.
        const QStringList fields{
            QDateTime::fromMSecsSinceEpoch(answer.at, Qt::UTC).toString(Qt::ISODate),
            QString::number(answer.run),
            QString::number(answer.item.exercise),
            QString::number(answer.item.slot),
            field(answer.item.context),
            field(answer.item.key),
            yesNo(answer.firstTry),
            yesNo(answer.right),
            field(answer.answer),
            field(answer.miss.value_or(QString())),
        };
        out += fields.join(u',');
        out += QStringLiteral("\r\n");
    }
    return out;
}

} // namespace ProgressCsv
