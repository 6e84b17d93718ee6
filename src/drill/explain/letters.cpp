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
    for (const QString& key : miss.keys()) {
        if (QString line = accentsLine(key, miss.answer()); !line.isEmpty())
            return found(Kind::Accents, line);
    }
    return std::nullopt;
}

std::optional<Diagnosis> capitals(const Miss& miss) {
    for (const QString& key : miss.keys()) {
        if (QString line = capitalsLine(key, miss.answer()); !line.isEmpty())
            return found(Kind::Capitals, line);
    }
    return std::nullopt;
}

namespace {

// With the word analysis loaded: the one word in which the answer differs from `key` is a
// Hungarian word form; then the miss is no slip of a letter.
bool answerWordIsAWord(const Miss& miss, const QString& key) {
    if (!miss.readings().loaded())
        return false;
    const QStringList k = letterWords(key);
    const QStringList a = letterWords(miss.answer());
    if (k.size() != a.size())
        return false;
    for (qsizetype i = 0; i < k.size(); ++i) {
        if (k.at(i) != a.at(i) && k.at(i).toLower() != a.at(i).toLower())
            return sameBut(a, k, i) && miss.readings().isWord(a.at(i));
    }
    return false;
}

} // namespace

// A letter doubled or single where the key has it single or doubled (beszálhattok for
// beszállhattok), or j for ly and the other way round, in a word of the answer that is
// no other word.
std::optional<Diagnosis> spelling(const Miss& miss) {
    for (const QString& key : miss.keys()) {
        if (answerWordIsAWord(miss, key))
            continue;
        const QStringList k = clusters(key);
        const QStringList a = clusters(miss.answer());
        qsizetype p = 0;
        while (p < k.size() && p < a.size() && k.at(p) == a.at(p))
            ++p;
        // A consonant: the letters Hungarian writes long by doubling them.
        const auto letter = [](const QString& cluster) {
            return cluster.at(0).isLetter() && !isBackVowel(cluster.at(0)) && !isFrontVowel(cluster.at(0));
        };
        const Fix fix{miss.answer().trimmed(), key};
        // One of two equal letters left out, or one letter typed twice.
        if (a.size() == k.size() - 1 && p < k.size() && letter(k.at(p)) && a.mid(p) == k.mid(p + 1) &&
            ((p + 1 < k.size() && k.at(p + 1) == k.at(p)) || (p > 0 && k.at(p - 1) == k.at(p))))
            return found(Kind::Spelling, QStringLiteral("Double %1 here: %2").arg(k.at(p), closing(key)),
                         fix);
        if (a.size() == k.size() + 1 && p + 1 < a.size() && letter(a.at(p)) && a.mid(p + 1) == k.mid(p) &&
            p < k.size() && k.at(p).at(0).isLetter() &&
            ((p + 1 < a.size() && a.at(p + 1) == a.at(p)) || (p > 0 && a.at(p - 1) == a.at(p))))
            return found(Kind::Spelling, QStringLiteral("A single %1 here: %2").arg(a.at(p), closing(key)),
                         fix);
        // j for ly, ly for j.
        const QString& answer = miss.answer();
        qsizetype c = 0;
        while (c < key.size() && c < answer.size() && key.at(c) == answer.at(c))
            ++c;
        const QString ly = QStringLiteral("ly");
        if (key.mid(c, 2) == ly && answer.mid(c, 1) == QStringLiteral("j") &&
            answer.mid(c + 1) == key.mid(c + 2))
            return found(Kind::Spelling, QStringLiteral("ly here, not j: %1").arg(closing(key)), fix);
        if (key.mid(c, 1) == QStringLiteral("j") && answer.mid(c, 2) == ly &&
            answer.mid(c + 2) == key.mid(c + 1))
            return found(Kind::Spelling, QStringLiteral("j here, not ly: %1").arg(closing(key)), fix);
    }
    return std::nullopt;
}

std::optional<Diagnosis> oneLetter(const Miss& miss) {
    for (const QString& key : miss.keys()) {
        if (answerWordIsAWord(miss, key))
            continue;
        if (QString line = oneLetterRule(key, miss.answer()); !line.isEmpty())
            return found(Kind::OneLetter, line);
    }
    return std::nullopt;
}

namespace {

// Whether `word` may be a standard variant of the possessed noun `keyWord` that the
// dictionary does not list: the key a possessed noun whose stem ends in ó, ő, ú or ű,
// whose possessive forms have a second stem (fiú: fiam and fiúm; tó: tava; cipő:
// cipője), and the word beginning as that stem does without its last vowel.
bool mayBeAVariant(const Miss& miss, const QString& keyWord, const QString& word) {
    const QString lower = word.toLower();
    return std::ranges::any_of(miss.readings().ofKey(keyWord), [&](const Analysis& each) {
        const QString stem = each.stem.toLower();
        return !each.verb && !each.possessive.isEmpty() && stem.size() >= 2 &&
               QStringView(u"óőúű").contains(stem.back()) && lower.startsWith(stem.chopped(1));
    });
}

} // namespace

// A word of the answer, not in the key, that the word analysis does not know, and that
// no standard variant of the key's word in its place may be.
std::optional<Diagnosis> notAWord(const Miss& miss) {
    if (!miss.readings().loaded())
        return std::nullopt;
    const QStringList keyWords = letterWords(miss.key());
    const QStringList keyLower = lowered(keyWords);
    const QStringList answerWords = letterWords(miss.answer());
    for (qsizetype i = 0; i < answerWords.size(); ++i) {
        const QString& word = answerWords.at(i);
        if (keyLower.contains(word.toLower()) || miss.readings().isWord(word))
            continue;
        if (answerWords.size() == keyWords.size() && mayBeAVariant(miss, keyWords.at(i), word))
            return std::nullopt;
        return found(Kind::NotAWord, QStringLiteral("%1 is not a Hungarian word.").arg(word));
    }
    return std::nullopt;
}

} // namespace Drill::Explain
