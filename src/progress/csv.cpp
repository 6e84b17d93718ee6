#include <progress/csv.h>

#include <QDateTime>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>

namespace ProgressCsv {

namespace {

// A character RFC 4180 text has no place for: the C0 controls but CR and LF, DEL and the
// C1 controls.
bool control(QChar c) {
    const char16_t u = c.unicode();
    return (u < 0x20 && u != u'\r' && u != u'\n') || (u >= 0x7f && u <= 0x9f);
}

// What a spreadsheet takes for the start of a formula.
bool formulaStart(const QString& text) {
    if (text.isEmpty())
        return false;
    const QChar first = text.front();
    return first == u'=' || first == u'+' || first == u'-' || first == u'@' || first == u'\t' ||
           first == u'\r';
}

} // namespace

QString field(const QString& text) {
    QString safe = formulaStart(text) ? u'\'' + text : text;
    for (QChar& c : safe) {
        if (control(c))
            c = QChar::ReplacementCharacter;
    }
    const bool plain = !safe.contains(u',') && !safe.contains(u'"') && !safe.contains(u'\n') &&
                       !safe.contains(u'\r') && safe.trimmed() == safe;
    if (plain)
        return safe;
    safe.replace(u'"', QStringLiteral("\"\""));
    return u'"' + safe + u'"';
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

std::optional<QString> writeWhole(const QString& path, const QByteArray& bytes) {
    const bool earlier = QFileInfo::exists(path) || QFileInfo(path).isSymLink();
    const QString untouched = earlier ? QStringLiteral(" The file that was there is left as it was.")
                                      : QStringLiteral(" No file was made.");
    const auto failed = [&](const QString& why) {
        return QStringLiteral("The answers could not be written to %1 (%2).%3").arg(path, why, untouched);
    };
    // A reason where the system gave none: a write that took fewer bytes than it was given
    // is what a full disk or a file-size limit does.
    const auto reason = [](const QSaveFile& file) {
        return file.error() == QFileDevice::NoError || file.errorString().isEmpty()
                   ? QStringLiteral("the disk may be full")
                   : file.errorString();
    };
    QSaveFile file(path);
    // Unbuffered: each write below reaches the system, and says what it took.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return failed(file.errorString());
    constexpr qsizetype Chunk = qsizetype(1) << 16;
    for (qsizetype at = 0; at < bytes.size(); at += Chunk) {
        const qsizetype length = std::min(Chunk, bytes.size() - at);
        if (file.write(bytes.constData() + at, length) != length) {
            file.cancelWriting();
            return failed(reason(file));
        }
    }
    if (!file.flush() || file.size() != bytes.size()) {
        const QString why = reason(file);
        file.cancelWriting();
        return failed(why);
    }
    if (!file.commit())
        return failed(file.errorString().isEmpty() ? QStringLiteral("it could not be put in place")
                                                   : file.errorString());
    // What the file holds now, as another program finds it.
    const qint64 size = QFileInfo(path).size();
    if (size != bytes.size())
        return QStringLiteral("The answers written to %1 are not whole: the file holds %2 of their %3 bytes.")
            .arg(path)
            .arg(size)
            .arg(bytes.size());
    return std::nullopt;
}

} // namespace ProgressCsv
