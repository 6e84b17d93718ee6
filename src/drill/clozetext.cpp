/*
 * Serves the text of exercise 5 as four fixed-size tables. Each table object holds just a pointer
 * to its make function, which fills a function-local static on the first read and returns the same
 * rows afterwards. The builders fetch the exercise through text(), so a lesson of the wrong shape
 * ends the program before a row is made.
 */
#include <drill/clozetext.h>

namespace Cloze {

namespace {

const Lesson::Exercise& text() {
    const Lesson::Exercise& exercise = Drill::builtInExercise(5, Lesson::Kind::Text, GapCount);
    // The size tests stay ahead of the type tests: || stops at the first that holds, so
    // pieces()[0] and [1] are read only once 19 pieces are known to exist.
    if (exercise.persons.size() != PersonCount || exercise.pieces().size() != PieceCount ||
        exercise.text.size() != LineCount ||
        exercise.pieces()[0]->type != Lesson::TextPart::Type::PersonPiece ||
        exercise.pieces()[1]->type != Lesson::TextPart::Type::PersonPiece)
        qFatal("The built-in lesson's text has not the shape of the window of exercise 5");
    return exercise;
}

const Drill::Indexed<GapWords, GapCount>& makeGaps() {
    static const Drill::Indexed<GapWords, GapCount> table = [] {
        const QList<const Lesson::TextPart*> gaps = text().gaps();
        Drill::Indexed<GapWords, GapCount> rows{};
        // keys is in person order, 0 third, 1 first, 2 second, which is also the field order of
        // GapWords.
        for (int g = 0; g < GapCount; ++g)
            rows[g] = {gaps[g]->base, gaps[g]->keys[0], gaps[g]->keys[1], gaps[g]->keys[2]};
        return rows;
    }();
    return table;
}

const Drill::Indexed<QStringView, PieceCount>& makePieces() {
    static const Drill::Indexed<QStringView, PieceCount> table = [] {
        const QList<const Lesson::TextPart*> pieces = text().pieces();
        Drill::Indexed<QStringView, PieceCount> rows{};
        for (int k = 0; k < PieceCount; ++k)
            rows[k] = pieces[k]->texts.first();
        return rows;
    }();
    return table;
}

const Drill::Indexed<PersonPieces, PersonCount>& makePersons() {
    static const Drill::Indexed<PersonPieces, PersonCount> table = [] {
        const Lesson::Exercise& exercise = text();
        const QList<const Lesson::TextPart*> pieces = exercise.pieces();
        Drill::Indexed<PersonPieces, PersonCount> rows{};
        for (int p = 0; p < PersonCount; ++p)
            rows[p] = {exercise.persons[p].name, pieces[0]->texts[p], pieces[1]->texts[p]};
        return rows;
    }();
    return table;
}

const Drill::Indexed<QList<Slot>, LineCount>& makeLines() {
    static const Drill::Indexed<QList<Slot>, LineCount> table = [] {
        Drill::Indexed<QList<Slot>, LineCount> rows{};
        int piece = 0;
        int gap = 0;
        // Both counters run on across the lines, since the numbers index Gaps and Pieces: a text
        // starting piece, gap, piece gives P(0), G(0), P(1). A part of any type but Gap takes a
        // piece number.
        for (int l = 0; l < LineCount; ++l)
            for (const Lesson::TextPart& part : text().text[l])
                rows[l] << (part.type == Lesson::TextPart::Type::Gap ? G(gap++) : P(piece++));
        return rows;
    }();
    return table;
}

} // namespace

const Drill::LessonTable<GapWords, GapCount> Gaps{&makeGaps};
const Drill::LessonTable<QStringView, PieceCount> Pieces{&makePieces};
const Drill::LessonTable<PersonPieces, PersonCount> Persons{&makePersons};
const Drill::LessonTable<QList<Slot>, LineCount> Lines{&makeLines};

} // namespace Cloze
