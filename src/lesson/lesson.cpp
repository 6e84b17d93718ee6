/*
 * Names the kinds and addressees as the lesson file writes them, and answers queries over a
 * lesson's exercises. The list queries build their result anew at each call, and the pointers
 * handed out lead into the lesson's own data, so the lesson must outlive them unchanged.
 */
#include <lesson/lesson.h>

namespace Lesson {

QString kindName(Kind kind) {
    switch (kind) {
    case Kind::Forms:
        return QStringLiteral("forms");
    case Kind::Questions:
        return QStringLiteral("questions");
    case Kind::Sentences:
        return QStringLiteral("sentences");
    case Kind::Text:
        return QStringLiteral("text");
    }
    // Reached only by a value outside the enum, since the switch covers all four kinds.
    return QString();
}

QString addresseeName(Addressee addressee) {
    switch (addressee) {
    case Addressee::Te:
        return QStringLiteral("te");
    case Addressee::On:
        return QStringLiteral("Ön");
    case Addressee::Ti:
        return QStringLiteral("ti");
    case Addressee::Onok:
        return QStringLiteral("Önök");
    }
    return QString();
}

int Exercise::itemCount() const {
    switch (kind) {
    case Kind::Forms:
        return int(forms.size());
    case Kind::Questions:
        return int(questions.size());
    case Kind::Sentences:
        return int(sentences.size());
    case Kind::Text:
        return int(gaps().size());
    }
    return 0;
}

QList<const TextPart*> Exercise::gaps() const {
    QList<const TextPart*> found;
    for (const QList<TextPart>& line : text)
        for (const TextPart& part : line)
            if (part.type == TextPart::Type::Gap)
                found << &part;
    return found;
}

// A line of piece, gap, piece gives two pieces, numbered 0 and 1, and one gap, numbered 0: the two
// lists count apart.
QList<const TextPart*> Exercise::pieces() const {
    QList<const TextPart*> found;
    for (const QList<TextPart>& line : text)
        for (const TextPart& part : line)
            if (part.type != TextPart::Type::Gap)
                found << &part;
    return found;
}

// The first match wins if two exercises share a number.
const Exercise* Lesson::exercise(int number) const {
    for (const Exercise& exercise : exercises)
        if (exercise.number == number)
            return &exercise;
    return nullptr;
}

QStringList Lesson::keys() const {
    QStringList all;
    for (const Exercise& each : exercises) {
        for (const FormItem& item : each.forms)
            all << item.key;
        for (const Question& item : each.questions)
            all << item.grant << item.refuse;
        for (const Sentence& item : each.sentences)
            all << item.key << item.also;
        for (const TextPart* gap : each.gaps())
            all << gap->keys;
    }
    // A sentence without a second answer has put an empty string in the list; duplicates stay.
    all.removeAll(QString());
    return all;
}

} // namespace Lesson
