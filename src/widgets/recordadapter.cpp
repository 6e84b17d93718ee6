/*
 * Translates item keys between drill and record: the engine's exercise becomes lesson and exercise
 * numbers on the way out and is put back on return.
 */
#include <widgets/recordadapter.h>

#include <drill/misskind.h>
#include <drill/registry.h>

namespace RecordAdapter {

ExerciseOfLesson exerciseOf(const Lesson::Lesson& lesson, Drill::Exercise exercise) {
    // The first match wins: exercises sharing an engine would all get the first one's number.
    for (const Lesson::Exercise& each : lesson.exercises)
        if (Drill::kindRow(each.kind).engine == exercise)
            return {lesson.number, each.number};
    // Number 0 means that no exercise of the lesson runs on this engine; answerOf passes it on
    // unchanged.
    return {lesson.number, 0};
}

Record::Answer answerOf(const Lesson::Lesson& lesson, qint64 run, const Drill::Answered& answered,
                        const Drill::Verdict& verdict) {
    const ExerciseOfLesson exercise = exerciseOf(lesson, answered.item.exercise);
    Record::Answer answer;
    answer.run = run;
    answer.item = {exercise.number, answered.item.slot, answered.item.context, answered.item.key,
                   exercise.lesson};
    answer.firstTry = answered.firstTry;
    answer.right = verdict.right;
    answer.answer = verdict.answer;
    if (!verdict.right && verdict.kind != Drill::Explain::Kind::None)
        answer.miss = Drill::missName(verdict.kind);
    return answer;
}

Drill::ItemKeys itemsOf(Drill::Exercise exercise, const QList<Record::ItemKey>& kept) {
    Drill::ItemKeys items;
    items.reserve(kept.size());
    // The kept lesson and exercise number are dropped, so `kept` must hold items of `exercise`
    // only.
    for (const Record::ItemKey& item : kept)
        items.append({exercise, item.slot, item.context, item.key});
    return items;
}

} // namespace RecordAdapter
