/*
 * Walks the answer keys of a lesson and collects warnings about them. Checker::run goes through
 * the forms, questions, sentences and text gaps of every exercise and puts up to two tests to
 * their keys: knownWords looks the words up, and samePerson compares the person of the key's verb
 * with the one the item fixes. Both report through warn, which drops a message already given.
 * finitePerson answers with nothing at any doubt, and then no person warning follows.
 */
#include <lesson/check.h>

#include <morphology/analyser.h>

#include <QRegularExpression>
#include <QSet>

namespace Lesson {

namespace {

// The words of a text: its runs of letters.
QStringList wordsOf(const QString& text) {
    // Hyphens, digits, spaces and punctuation only separate words, so "-hat/-het" gives "hat" and
    // "het", and an empty text gives no words.
    static const QRegularExpression letters(QStringLiteral("\\p{L}+"));
    QStringList words;
    auto match = letters.globalMatch(text);
    while (match.hasNext())
        words << match.next().captured();
    return words;
}

struct Person {
    int person = 0;
    bool plural = false;
};

// {2, true} gives "second person plural". value() yields an empty string for a person outside 1 to
// 3 instead of failing.
QString personWords(Person p) {
    static const QStringList ordinals{QStringLiteral("first"), QStringLiteral("second"),
                                      QStringLiteral("third")};
    return QStringLiteral("%1 person %2")
        .arg(ordinals.value(p.person - 1), p.plural ? QStringLiteral("plural") : QStringLiteral("singular"));
}

// Holds references only, so the lesson and the analyser must outlive it.
class Checker {
public:
    Checker(const Lesson& lesson, const Morphology::Analyser& analyser)
        : m_lesson(lesson), m_analyser(analyser) {}

    QList<Problem> run() {
        for (const Exercise& exercise : m_lesson.exercises) {
            const QString owner = QStringLiteral("exercise %1").arg(exercise.number);
            for (int i = 0; i < exercise.forms.size(); ++i) {
                const FormItem& item = exercise.forms[i];
                const QString what = QStringLiteral("the key of item %1 of %2").arg(i + 1).arg(owner);
                knownWords(item.key, what, item.at);
                // A prompt with no single clear finite verb fixes no person, and the key then gets
                // the dictionary test alone.
                if (const auto asked = finitePerson(item.prompt))
                    samePerson(item.key, *asked, what, item.at);
            }
            for (int i = 0; i < exercise.questions.size(); ++i) {
                const Question& item = exercise.questions[i];
                const Person asked = addresseePerson(item.addressee);
                for (const QString* key : {&item.grant, &item.refuse}) {
                    const QString what =
                        QStringLiteral("the key '%1' of item %2 of %3").arg(*key).arg(i + 1).arg(owner);
                    knownWords(*key, what, item.at);
                    samePerson(*key, asked, what, item.at);
                }
            }
            for (int i = 0; i < exercise.sentences.size(); ++i) {
                const Sentence& item = exercise.sentences[i];
                knownWords(item.key, QStringLiteral("the key of item %1 of %2").arg(i + 1).arg(owner),
                           item.at);
                // An empty second answer has no words, so it passes without a warning.
                knownWords(item.also,
                           QStringLiteral("the second answer of item %1 of %2").arg(i + 1).arg(owner),
                           item.at);
            }
            const QList<const TextPart*> gaps = exercise.gaps();
            for (int g = 0; g < gaps.size(); ++g) {
                const TextPart& gap = *gaps[g];
                // Keys that are the same for every person do not depend on who tells the text, so
                // a verb in them may be about someone else and is not compared. Two persons with
                // one shared key give a set of size 1.
                const bool personal = QSet<QString>(gap.keys.cbegin(), gap.keys.cend()).size() > 1;
                // Stops at the shorter list, so a gap with more keys than persons never reads past
                // the persons.
                for (int p = 0; p < gap.keys.size() && p < exercise.persons.size(); ++p) {
                    const QString what = QStringLiteral("the key of gap %1 of %2 for %3")
                                             .arg(g + 1)
                                             .arg(owner, exercise.persons[p].name);
                    knownWords(gap.keys[p], what, gap.at);
                    if (personal)
                        samePerson(gap.keys[p], {exercise.persons[p].person, exercise.persons[p].plural},
                                   what, gap.at);
                }
            }
        }
        return m_problems;
    }

private:
    const Lesson& m_lesson;
    const Morphology::Analyser& m_analyser;
    QSet<QString> m_said;
    QList<Problem> m_problems;

    static Person addresseePerson(Addressee addressee) {
        switch (addressee) {
        case Addressee::Te:
            return {2, false};
        // The polite address takes a third-person verb in Hungarian.
        case Addressee::On:
            return {3, false};
        case Addressee::Ti:
            return {2, true};
        case Addressee::Onok:
            return {3, true};
        }
        return {};
    }

    // The message text alone decides what is a repeat, without the position: a word twice in one
    // key is reported once, while the same word in another item comes with that item's number and
    // is reported again.
    void warn(Position at, const QString& message) {
        if (!m_said.contains(message)) {
            m_said.insert(message);
            m_problems.append({Problem::Severity::Warning, at, message});
        }
    }

    void knownWords(const QString& text, const QString& what, Position at) {
        // The word is tried as written first, for names that need their capital, then in lower
        // case, for a capital that only opens the sentence.
        for (const QString& word : wordsOf(text))
            if (!m_analyser.isWord(word) && !m_analyser.isWord(word.toLower()))
                warn(at, QStringLiteral("%1: the Hungarian dictionary does not know '%2'").arg(what, word));
    }

    // The person of a text's finite verb where every analysis of it agrees on one; none
    // where the text has no such verb or it reads more than one way.
    std::optional<Person> finitePerson(const QString& text) const {
        std::optional<Person> found;
        for (const QString& word : wordsOf(text)) {
            const QList<Morphology::Analysis> analyses = m_analyser.analyses(word.toLower());
            if (analyses.isEmpty())
                continue;
            std::optional<Person> agreed;
            int finite = 0;
            for (const Morphology::Analysis& a : analyses) {
                // A reading skipped here still counts in analyses.size(), which the test after the
                // loop relies on: two finite readings out of three leave the word undecided.
                if (!a.verb || a.person == 0 || a.infinitive)
                    continue;
                ++finite;
                const Person p{a.person, a.plural};
                if (agreed && (agreed->person != p.person || agreed->plural != p.plural))
                    return std::nullopt; // the verb reads as two persons
                agreed = p;
            }
            if (finite == 0)
                continue; // no finite verb
            if (finite != analyses.size())
                return std::nullopt; // it may be no verb at all
            if (found)
                return std::nullopt; // two finite verbs: nothing to compare
            found = agreed;
        }
        return found;
    }

    void samePerson(const QString& key, Person asked, const QString& what, Position at) {
        const auto person = finitePerson(key);
        if (person && (person->person != asked.person || person->plural != asked.plural))
            warn(at, QStringLiteral("%1 reads as the %2, but its item asks for the %3")
                         .arg(what, personWords(*person), personWords(asked)));
    }
};

} // namespace

QList<Problem> checkWords(const Lesson& lesson, const Morphology::Analyser& analyser) {
    Checker checker(lesson, analyser);
    return checker.run();
}

Reading checkFile(const QString& path, const Morphology::Analyser* analyser) {
    Reading reading = readFile(path);
    if (reading.lesson && analyser)
        reading.warnings += checkWords(*reading.lesson, *analyser);
    return reading;
}

} // namespace Lesson
