#pragma once

// How an exercise window's answers reach the learner's record, and its mistakes come back:
// the drill names an item by its engine's exercise, slot, context and key; the record by
// (lesson, exercise as the lesson's main menu numbers it), slot, context and key.

#include <drill/item.h>
#include <drill/verdict.h>
#include <lesson/lesson.h>
#include <record/answer.h>

namespace RecordAdapter {

// The exercise of `lesson` that the engine's `exercise` runs, as the record knows it.
struct ExerciseOfLesson {
    int lesson = 0;
    int number = 0;
};
ExerciseOfLesson exerciseOf(const Lesson::Lesson& lesson, Drill::Exercise exercise);

// The answer to keep of an answered item and the verdict on it, in run `run`.
Record::Answer answerOf(const Lesson::Lesson& lesson, qint64 run, const Drill::Answered& answered,
                        const Drill::Verdict& verdict);

// The items to practise, read from the record, as the engine of `exercise` asks for them.
Drill::ItemKeys itemsOf(Drill::Exercise exercise, const QList<Record::ItemKey>& kept);

} // namespace RecordAdapter
