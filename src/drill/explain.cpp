#include <drill/explain.h>

#include <drill/clozetext.h>
#include <drill/signtables.h>
#include <drill/verbtables.h>

#include <array>

namespace Drill::Explain {

namespace {

// The sign or the person the context holds, else `otherwise`.
template <typename T> T inContext(const Context& context, T otherwise) {
    const T* value = std::get_if<T>(&context);
    return value ? *value : otherwise;
}

const QString BackSuffix = QStringLiteral("hat");
const QString FrontSuffix = QStringLiteral("het");

// The person endings after "-hat" and after "-het", in the order én, te, ő, mi, ti, ők.
const Indexed<QString, PersonCount> BackEndings{
    QStringLiteral("ok"),  QStringLiteral("sz"),  QString(),
    QStringLiteral("unk"), QStringLiteral("tok"), QStringLiteral("nak"),
};
const Indexed<QString, PersonCount> FrontEndings{
    QStringLiteral("ek"),       QStringLiteral("sz"),  QString(),
    QStringLiteral("\u00fcnk"), QStringLiteral("tek"), QStringLiteral("nek"),
};

// How the persons are named: in exercise 1 by their pronouns; in exercise 2 the answer
// addresses somebody, so the third persons are the polite Ön and Önök the pictures show.
const Indexed<QString, PersonCount> Pronouns{
    QStringLiteral("\u00e9n"), QStringLiteral("te"), QStringLiteral("\u0151"),
    QStringLiteral("mi"),      QStringLiteral("ti"), QStringLiteral("\u0151k"),
};
const Indexed<QString, PersonCount> Addressees{
    QStringLiteral("\u00e9n"), QStringLiteral("te"), QStringLiteral("\u00d6n"),
    QStringLiteral("mi"),      QStringLiteral("ti"), QStringLiteral("\u00d6n\u00f6k"),
};

const QString BackVowels = QStringLiteral("a\u00e1o\u00f3u\u00fa");
const QString FrontVowels = QStringLiteral("e\u00e9i\u00ed\u00f6\u0151\u00fc\u0171");

const Indexed<QString, PersonCount>& endings(bool front) {
    return front ? FrontEndings : BackEndings;
}

const QString& suffix(bool front) {
    return front ? FrontSuffix : BackSuffix;
}

QString composed(const QString& text) {
    return text.normalized(QString::NormalizationForm_C);
}

// The text cut into letters as they are seen: a character with the combining marks that
// follow it (a character outside the basic plane is one letter too).
QStringList clusters(const QString& text) {
    QStringList result;
    qsizetype i = 0;
    while (i < text.size()) {
        const bool pair =
            i + 1 < text.size() && text.at(i).isHighSurrogate() && text.at(i + 1).isLowSurrogate();
        const qsizetype length = pair ? 2 : 1;
        const QString unit = text.mid(i, length);
        if (!result.isEmpty() && !pair && text.at(i).isMark())
            result.last() += unit;
        else
            result.append(unit);
        i += length;
    }
    return result;
}

// The slot of the word of the key that carries "-hat/-het", and the word read.
struct VerbPlace {
    qsizetype index = -1;
    ModalWord word;
};

std::optional<VerbPlace> verbOf(const QStringList& words) {
    for (qsizetype i = 0; i < words.size(); ++i) {
        if (const std::optional<ModalWord> read = readModal(words.at(i))) {
            VerbPlace place;
            place.index = i;
            place.word = *read;
            return place;
        }
    }
    return std::nullopt;
}

// The answer's words are the key's except, perhaps, the one at `index`.
bool sameBut(const QStringList& answer, const QStringList& key, qsizetype index) {
    if (answer.size() != key.size())
        return false;
    for (qsizetype i = 0; i < key.size(); ++i) {
        if (i != index && answer.at(i) != key.at(i))
            return false;
    }
    return true;
}

// What the word-comparing rules of exercises 1 and 2 look at: the key's "-hat/-het" word
// and the answer's word in its place, the other words being the same.
struct VerbMiss {
    ModalWord key;
    QString keyWord;
    QString answerWord;
};

std::optional<VerbMiss> verbMiss(Exercise exercise, const QString& key, const QString& answer) {
    if (exercise != Exercise::ModalForms && exercise != Exercise::Signs)
        return std::nullopt;
    const QStringList keyWords = letterWords(key);
    const std::optional<VerbPlace> place = verbOf(keyWords);
    if (!place)
        return std::nullopt;
    const QStringList answerWords = letterWords(answer);
    if (!sameBut(answerWords, keyWords, place->index))
        return std::nullopt;
    VerbMiss miss;
    miss.key = place->word;
    miss.keyWord = keyWords.at(place->index);
    miss.answerWord = answerWords.at(place->index);
    return miss;
}

// The vowels of `text` for which `is` holds, in small letters, in order, each once.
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

bool validItem(int item, int count) {
    return item >= 0 && item < count;
}

// The table's form written with the first letter the key's word has.
QString inCaseOf(const QString& form, const QString& keyWord) {
    if (form.isEmpty() || keyWord.isEmpty() || !keyWord.at(0).isUpper())
        return form;
    return form.at(0).toUpper() + form.mid(1);
}

} // namespace

std::optional<ModalWord> readModal(const QString& word) {
    // The suffix nearest the end of the word whose remainder is an ending of its class.
    for (qsizetype at = word.size() - 3; at >= 1; --at) {
        const QStringView part = QStringView(word).sliced(at, 3);
        const bool back = part == BackSuffix;
        if (!back && part != FrontSuffix)
            continue;
        const QStringView ending = QStringView(word).sliced(at + 3);
        const Indexed<QString, PersonCount>& list = endings(!back);
        for (int person = 0; person < PersonCount; ++person) {
            if (ending == list[person]) {
                ModalWord read;
                read.stem = word.left(at);
                read.front = !back;
                read.person = person;
                return read;
            }
        }
    }
    return std::nullopt;
}

QString modalForm(const QString& stem, bool front, int person) {
    return stem + suffix(front) + endings(front)[person];
}

QStringList letterWords(const QString& text) {
    QStringList words;
    QString word;
    for (const QChar ch : text) {
        if (ch.isLetter() || ch.isMark()) {
            word += ch;
        } else if (!word.isEmpty()) {
            words.append(word);
            word.clear();
        }
    }
    if (!word.isEmpty())
        words.append(word);
    return words;
}

QString foldAccents(const QString& text) {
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

QString accentsRule(const QString& key, const QString& answer) {
    const QString k = composed(key);
    const QString a = composed(answer);
    if (k == a || foldAccents(k) != foldAccents(a))
        return QString();
    const QStringList keyLetters = clusters(k);
    const QStringList answerLetters = clusters(a);
    const qsizetype common = qMin(keyLetters.size(), answerLetters.size());
    for (qsizetype i = 0; i < common; ++i) {
        if (keyLetters.at(i) != answerLetters.at(i))
            return QStringLiteral("Check the accents: %1, not %2.")
                .arg(keyLetters.at(i), answerLetters.at(i));
    }
    return QString();
}

QString capitalsRule(const QString& key, const QString& answer) {
    const QString k = composed(key);
    const QString a = composed(answer);
    if (k == a || k.toLower() != a.toLower())
        return QString();
    return QStringLiteral("Check the capital letters.");
}

QString harmonyRule(Exercise exercise, int item, const QString& key, const QString& answer) {
    const std::optional<VerbMiss> miss = verbMiss(exercise, key, composed(answer));
    if (!miss)
        return QString();
    const ModalWord& verb = miss->key;
    // The other suffix with the key's ending, or with the ending of the other class.
    const QString otherSuffix = verb.stem + suffix(!verb.front);
    const QString& ending = endings(verb.front)[verb.person];
    if (miss->answerWord != otherSuffix + ending &&
        miss->answerWord != modalForm(verb.stem, !verb.front, verb.person))
        return QString();
    const bool named = exercise == Exercise::ModalForms && validItem(item, VerbTables::ItemCount);
    const QString name = named ? VerbTables::rows()[item].baseForm.toString() : verb.stem;
    // The verb's vowels must be the ones that choose the key's suffix: a back vowel takes
    // "-hat", front vowels alone take "-het". Where they do not (a verb whose vowels are
    // all i and í may take either), the rule says nothing.
    const QStringList back = vowels(name, isBackVowel);
    const QStringList front = vowels(name, isFrontVowel);
    if (!verb.front) {
        if (back.isEmpty())
            return QString();
        return QStringLiteral("%1 takes -hat: its vowels are back vowels (%2).")
            .arg(name, back.join(QStringLiteral(", ")));
    }
    if (!back.isEmpty() || front.isEmpty())
        return QString();
    return QStringLiteral("%1 takes -het: its vowels are front vowels (%2).")
        .arg(name, front.join(QStringLiteral(", ")));
}

QString personRule(Exercise exercise, int item, Person person, const QString& key, const QString& answer) {
    const QString a = composed(answer);
    if (exercise == Exercise::Cloze) {
        const int teller = int(person);
        if (!validItem(item, Cloze::GapCount) || !validItem(teller, Cloze::PersonCount))
            return QString();
        const Cloze::GapWords& gap = Cloze::Gaps[item];
        const Indexed<QStringView, Cloze::PersonCount> texts{{gap.third, gap.first, gap.second}};
        const QStringList keyWords = letterWords(key);
        const QStringList answerWords = letterWords(a);
        for (int other = 0; other < Cloze::PersonCount; ++other) {
            if (other == teller)
                continue;
            const QStringList otherWords = letterWords(text(texts[other]));
            if (otherWords == answerWords && otherWords != keyWords) {
                return QStringLiteral("%1 is the form for %2; the text is told by %3.")
                    .arg(answerWords.join(u' '), text(Cloze::Persons[other].item),
                         text(Cloze::Persons[teller].item));
            }
        }
        return QString();
    }
    const std::optional<VerbMiss> miss = verbMiss(exercise, key, a);
    if (!miss)
        return QString();
    const ModalWord& verb = miss->key;
    const Indexed<QString, PersonCount>& names = exercise == Exercise::Signs ? Addressees : Pronouns;
    for (int other = 0; other < PersonCount; ++other) {
        if (other != verb.person && miss->answerWord == modalForm(verb.stem, verb.front, other)) {
            return QStringLiteral("%1 is the form for %2; the answer is for %3.")
                .arg(miss->answerWord, names[other], names[verb.person]);
        }
    }
    return QString();
}

QString withoutSuffixRule(Exercise exercise, int item, const QString& key, const QString& answer) {
    Q_UNUSED(item); // the item's own prompt and base form are among the verb's forms
    const std::optional<VerbMiss> miss = verbMiss(exercise, key, composed(answer));
    if (!miss)
        return QString();
    // The forms without the suffix that the verb tables hold for this verb: the prompts and
    // base forms of every item whose answer is the same verb with "-hat/-het".
    const QString verb = (miss->key.stem + suffix(miss->key.front)).toLower();
    for (const VerbTables::Row& row : VerbTables::rows()) {
        const std::optional<ModalWord> read = readModal(row.solution.toString());
        if (!read || (read->stem + suffix(read->front)).toLower() != verb)
            continue;
        for (const QStringView form : {row.prompt, row.baseForm}) {
            if (miss->answerWord == inCaseOf(form.toString(), miss->keyWord))
                return QStringLiteral("Add -hat/-het: %1 is the form without it.").arg(miss->answerWord);
        }
    }
    return QString();
}

QString signRule(Exercise exercise, int item, Sign sign, const QString& answer) {
    if (exercise != Exercise::Signs || !validItem(item, Signs::QuestionSlots))
        return QString();
    const QString a = composed(answer);
    const QStringList words = letterWords(a);
    if (words.isEmpty())
        return QString();
    const QString first = words.first().toLower();
    QString forbids = QStringLiteral("The sign forbids it: refuse, with \"Nem\".");
    const QString allows = QStringLiteral("The sign allows it: grant it, without \"Nem\".");
    if (sign != Sign::Forbidden)
        return first == QStringLiteral("nem") ? allows : QString();
    if (first == QStringLiteral("igen"))
        return forbids;
    if (first == QStringLiteral("nem"))
        return QString();
    // A grant: the allowed key, or one of the misses of it the rules above know.
    const QString allowed = text(Signs::questionRows[item].allowed);
    const bool grants = words == letterWords(allowed) || !harmonyRule(exercise, item, allowed, a).isEmpty() ||
                        !personRule(exercise, item, Person::Mari, allowed, a).isEmpty() ||
                        !withoutSuffixRule(exercise, item, allowed, a).isEmpty();
    return grants ? forbids : QString();
}

QString oneLetterRule(const QString& key, const QString& answer) {
    const QStringList k = clusters(composed(key));
    const QStringList a = clusters(composed(answer));
    qsizetype p = 0;
    while (p < k.size() && p < a.size() && k.at(p) == a.at(p))
        ++p;
    const QString where = p == 0 ? QStringLiteral("at the start")
                                 : QStringLiteral("after '%1'").arg(k.mid(0, p).join(QString()));
    if (a.size() == k.size() - 1 && a.mid(p) == k.mid(p + 1))
        return QStringLiteral("One letter is missing %1.").arg(where);
    if (a.size() == k.size() + 1 && a.mid(p + 1) == k.mid(p))
        return QStringLiteral("One letter too many %1.").arg(where);
    if (a.size() == k.size() && p < k.size()) {
        if (p + 1 < k.size() && a.at(p) == k.at(p + 1) && a.at(p + 1) == k.at(p) &&
            a.mid(p + 2) == k.mid(p + 2))
            return QStringLiteral("Two letters are swapped %1.").arg(where);
        if (a.mid(p + 1) == k.mid(p + 1))
            return QStringLiteral("One letter is wrong %1.").arg(where);
    }
    return QString();
}

QString explainMiss(Exercise exercise, int item, Context context, const QString& key, const QString& answer) {
    if (key.isEmpty())
        return QString();
    // The keys a letter-by-letter rule compares with: in exercise 3 a second right answer
    // of the sentence too.
    QStringList keys{composed(key)};
    if (exercise == Exercise::Gaps && validItem(item, Signs::SentenceSlots)) {
        const QString alsoRight = text(Signs::sentenceRows[item].alsoRight);
        if (!alsoRight.isEmpty())
            keys.append(composed(alsoRight));
    }
    const QString a = composed(answer);
    if (keys.contains(a))
        return QString();
    using KeyRule = QString (*)(const QString&, const QString&);
    const auto anyKey = [&keys, &a](KeyRule rule) {
        for (const QString& k : keys) {
            QString reason = rule(k, a);
            if (!reason.isEmpty())
                return reason;
        }
        return QString();
    };
    QString reason = anyKey(accentsRule);
    if (reason.isEmpty())
        reason = anyKey(capitalsRule);
    if (reason.isEmpty())
        reason = harmonyRule(exercise, item, keys.first(), a);
    if (reason.isEmpty())
        reason = personRule(exercise, item, inContext(context, Person::Mari), keys.first(), a);
    if (reason.isEmpty())
        reason = withoutSuffixRule(exercise, item, keys.first(), a);
    if (reason.isEmpty())
        reason = signRule(exercise, item, inContext(context, Sign::Allowed), a);
    if (reason.isEmpty())
        reason = anyKey(oneLetterRule);
    return reason;
}

} // namespace Drill::Explain
