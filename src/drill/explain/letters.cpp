#include <drill/explain/rules.h>

#include <drill/explain/words.h>

namespace Drill::Explain {

namespace {

QString accentsLine(const QString& key, const QString& answer) {
    if (key == answer || foldAccents(key) != foldAccents(answer))
        return QString();
    const QStringList keyLetters = clusters(key);
    const QStringList answerLetters = clusters(answer);
    const qsizetype common = qMin(keyLetters.size(), answerLetters.size());
    for (qsizetype i = 0; i < common; ++i) {
        if (keyLetters.at(i) != answerLetters.at(i))
            return QStringLiteral("Check the accents: %1, not %2.")
                .arg(keyLetters.at(i), answerLetters.at(i));
    }
    return QString();
}

QString capitalsLine(const QString& key, const QString& answer) {
    if (key == answer || key.toLower() != answer.toLower())
        return QString();
    return QStringLiteral("Check the capital letters.");
}

// A character the one-letter rule names: a letter, a blank, or any other sign.
bool isLetterCluster(const QString& cluster) {
    return cluster.at(0).isLetter();
}

// How a character other than a letter is named in a line: "blank", or the sign in quotes.
QString signName(const QString& cluster) {
    return cluster.at(0).isSpace() ? QStringLiteral("blank") : u'"' + cluster + u'"';
}

} // namespace

QString oneLetterRule(const QString& key, const QString& answer) {
    const QStringList k = clusters(composed(key));
    const QStringList a = clusters(composed(answer));
    qsizetype p = 0;
    while (p < k.size() && p < a.size() && k.at(p) == a.at(p))
        ++p;
    const QString where = p == 0 ? QStringLiteral("at the start")
                                 : QStringLiteral("after '%1'").arg(k.mid(0, p).join(QString()));
    if (a.size() == k.size() - 1 && a.mid(p) == k.mid(p + 1)) {
        if (isLetterCluster(k.at(p)))
            return QStringLiteral("One letter is missing %1.").arg(where);
        return QStringLiteral("A %1 is missing %2.").arg(signName(k.at(p)), where);
    }
    if (a.size() == k.size() + 1 && a.mid(p + 1) == k.mid(p)) {
        if (isLetterCluster(a.at(p)))
            return QStringLiteral("One letter too many %1.").arg(where);
        return QStringLiteral("One %1 too many %2.").arg(signName(a.at(p)), where);
    }
    if (a.size() == k.size() && p < k.size()) {
        const bool letters = isLetterCluster(k.at(p)) && isLetterCluster(a.at(p));
        // A letter or a sign in quotes, or "a blank".
        const auto name = [](const QString& cluster) {
            return cluster.at(0).isSpace() ? QStringLiteral("a blank") : u'"' + cluster + u'"';
        };
        const auto sentence = [](QString line) {
            line[0] = line.at(0).toUpper();
            return line;
        };
        if (p + 1 < k.size() && a.at(p) == k.at(p + 1) && a.at(p + 1) == k.at(p) &&
            a.mid(p + 2) == k.mid(p + 2)) {
            if (letters)
                return QStringLiteral("Two letters are swapped %1.").arg(where);
            return sentence(
                QStringLiteral("%1 and %2 are swapped %3.").arg(name(k.at(p)), name(k.at(p + 1)), where));
        }
        if (a.mid(p + 1) == k.mid(p + 1)) {
            if (letters)
                return QStringLiteral("One letter is wrong %1.").arg(where);
            return sentence(
                QStringLiteral("%1 belongs here, not %2, %3.").arg(name(k.at(p)), name(a.at(p)), where));
        }
    }
    return QString();
}

std::optional<Diagnosis> accents(const Miss& miss) {
    for (const QString& key : miss.keys) {
        if (QString line = accentsLine(key, miss.answer); !line.isEmpty())
            return found(Kind::Accents, line);
    }
    return std::nullopt;
}

std::optional<Diagnosis> capitals(const Miss& miss) {
    for (const QString& key : miss.keys) {
        if (QString line = capitalsLine(key, miss.answer); !line.isEmpty())
            return found(Kind::Capitals, line);
    }
    return std::nullopt;
}

std::optional<Diagnosis> oneLetter(const Miss& miss) {
    for (const QString& key : miss.keys) {
        if (QString line = oneLetterRule(key, miss.answer); !line.isEmpty())
            return found(Kind::OneLetter, line);
    }
    return std::nullopt;
}

// A word of the answer, not in the key, that the word analysis does not know.
std::optional<Diagnosis> notAWord(const Miss& miss) {
    if (!miss.readings().loaded())
        return std::nullopt;
    const QStringList keyWords = lowered(letterWords(miss.key()));
    for (const QString& word : letterWords(miss.answer)) {
        if (!keyWords.contains(word.toLower()) && !miss.readings().isWord(word))
            return found(Kind::NotAWord, QStringLiteral("%1 is not a Hungarian word.").arg(word));
    }
    return std::nullopt;
}

} // namespace Drill::Explain
