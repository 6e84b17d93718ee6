/*
 * Turns exercises 2 and 3 of the built-in lesson into fixed-size tables, one row per slot. Each
 * table is a function-local static, so the first call fills it and later calls return the same
 * object. The exported constants are given the addresses of these functions, not finished rows.
 */
#include <drill/signtables.h>

namespace Signs {

namespace {

// The person picture Image1(n) that shows whom to answer.
int pictureOf(Lesson::Addressee addressee) {
    // Pictures 0 and 3 are never returned; a value outside the four enumerators falls through to
    // 1, the picture for te.
    switch (addressee) {
    case Lesson::Addressee::Te:
        return 1;
    case Lesson::Addressee::On:
        return 2;
    case Lesson::Addressee::Ti:
        return 4;
    case Lesson::Addressee::Onok:
        return 5;
    }
    return 1;
}

const Drill::Indexed<QuestionRow, QuestionSlots>& makeQuestions() {
    static const Drill::Indexed<QuestionRow, QuestionSlots> table = [] {
        const Lesson::Exercise& exercise = Drill::builtInExercise(2, Lesson::Kind::Questions, QuestionSlots);
        Q_ASSERT(exercise.standard == StandardQuestions && exercise.extended == QuestionSlots);
        Drill::Indexed<QuestionRow, QuestionSlots> rows{};
        for (int slot = 0; slot < QuestionSlots; ++slot) {
            const Lesson::Question& item = exercise.questions[slot];
            // The texts are views that own no characters, so the lesson's text must outlive the
            // table.
            rows[slot] = {item.question, pictureOf(item.addressee), item.grant, item.refuse};
        }
        return rows;
    }();
    return table;
}

const Drill::Indexed<SentenceRow, SentenceSlots>& makeSentences() {
    static const Drill::Indexed<SentenceRow, SentenceSlots> table = [] {
        const Lesson::Exercise& exercise = Drill::builtInExercise(3, Lesson::Kind::Sentences, SentenceSlots);
        Q_ASSERT(exercise.standard == StandardSentences && exercise.extended == SentenceSlots);
        Drill::Indexed<SentenceRow, SentenceSlots> rows{};
        for (int slot = 0; slot < SentenceSlots; ++slot) {
            const Lesson::Sentence& item = exercise.sentences[slot];
            // Filled by position: all five fields are string views, so a swapped pair would still
            // compile.
            rows[slot] = {item.opening, item.stem, item.ending, item.key, item.also};
        }
        return rows;
    }();
    return table;
}

} // namespace

const Drill::LessonTable<QuestionRow, QuestionSlots> questionRows{&makeQuestions};
const Drill::LessonTable<SentenceRow, SentenceSlots> sentenceRows{&makeSentences};

} // namespace Signs
