/*
 * Small text helpers for rules that compare a learner's answer with its key: they cut text into
 * words or letters, fold case and accents, sort vowels and build the resulting diagnosis. They
 * share no changing state, only two constant vowel lists that the vowel tests read. The tests take
 * one QChar, so an accented vowel is recognised as such only in composed text.
 */
#include <drill/explain/words.h>

namespace Drill::Explain {

namespace {

// Small letters only, since the lookups lower the letter first. Both lists are filled at start-up,
// so a static initialiser in another file can't rely on them.
const QString BackVowels = u(u"aáoóuú");
const QString FrontVowels = u(u"eéiíöőüű");

} // namespace

QString u(QStringView text) {
    return text.toString();
}

QString u(const char16_t* text) {
    return QString::fromUtf16(text);
}

QString composed(const QString& text) {
    return text.normalized(QString::NormalizationForm_C);
}

// An "e" followed by U+0301 and a "b" gives two entries, the accented e and the b.
QStringList clusters(const QString& text) {
    QStringList result;
    qsizetype i = 0;
    while (i < text.size()) {
        // An unpaired surrogate counts as one unit, so the loop still moves on and never reads
        // past the end.
        const bool pair =
            i + 1 < text.size() && text.at(i).isHighSurrogate() && text.at(i + 1).isLowSurrogate();
        const qsizetype length = pair ? 2 : 1;
        const QString unit = text.mid(i, length);
        // A mark at the very start has no letter to join and becomes an entry of its own.
        if (!result.isEmpty() && !pair && text.at(i).isMark())
            result.last() += unit;
        else
            result.append(unit);
        i += length;
    }
    return result;
}

QStringList lowered(const QStringList& words) {
    QStringList result;
    result.reserve(words.size());
    for (const QString& word : words)
        result.append(word.toLower());
    return result;
}

bool validItem(int item, int count) {
    return item >= 0 && item < count;
}

// With isBackVowel, "Ablakában" gives "a" and "á": the capital is lowered before the duplicate
// check.
QStringList vowels(const QString& text, bool (*is)(QChar)) {
    QStringList found;
    for (const QChar ch : text) {
        if (!is(ch))
            continue;
        const QString vowel = QString(ch).toLower();
        if (!found.contains(vowel))
            found.append(vowel);
    }
    return found;
}

bool isNeutralVowel(QChar letter) {
    return letter.toLower() == u'i' || letter.toLower() == QChar(0x00ed);
}

// Front vowels less i and í, so e and é pass here along with ö, ő, ü and ű.
bool isFrontRounded(QChar letter) {
    return isFrontVowel(letter) && !isNeutralVowel(letter);
}

Diagnosis found(Kind kind, const QString& line, std::optional<Fix> fix) {
    Diagnosis diagnosis;
    diagnosis.kind = kind;
    diagnosis.line = line;
    diagnosis.fix = std::move(fix);
    return diagnosis;
}

// An empty text comes back as a lone full stop.
QString closing(const QString& text) {
    const bool closed = text.endsWith(u'.') || text.endsWith(u'!') || text.endsWith(u'?');
    return closed ? text : text + u'.';
}

bool sameBut(const QStringList& answer, const QStringList& key, qsizetype index) {
    // Equal lengths are settled first, which keeps at(i) in range below. An index outside the
    // list, such as -1, exempts no word and so asks for full equality.
    if (answer.size() != key.size())
        return false;
    for (qsizetype i = 0; i < key.size(); ++i) {
        if (i != index && answer.at(i) != key.at(i))
            return false;
    }
    return true;
}

QStringList letterWords(const QString& text) {
    QStringList words;
    QString word;
    for (const QChar ch : text) {
        // Marks stay in the word, otherwise a decomposed accent would split it in two. Digits
        // separate words like blanks do.
        if (ch.isLetter() || ch.isMark()) {
            word += ch;
        } else if (!word.isEmpty()) {
            words.append(word);
            word.clear();
        }
    }
    // A word that runs to the end of the text meets no separator, so it is added here.
    if (!word.isEmpty())
        words.append(word);
    return words;
}

QString foldAccents(const QString& text) {
    // Decomposing turns "ő" into "o" and a mark, which the loop then drops. A letter with no
    // decomposition stays as it is.
    const QString decomposed = text.normalized(QString::NormalizationForm_D);
    QString folded;
    folded.reserve(decomposed.size());
    for (const QChar ch : decomposed) {
        if (!ch.isMark())
            folded += ch;
    }
    return folded;
}

bool isBackVowel(QChar letter) {
    return BackVowels.contains(letter.toLower());
}

bool isFrontVowel(QChar letter) {
    return FrontVowels.contains(letter.toLower());
}

} // namespace Drill::Explain
