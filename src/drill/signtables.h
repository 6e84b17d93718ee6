#pragma once

// The content of exercises 2 and 3, from the built-in lesson: the questions asking for
// permission with their two keys, and the sentences with one gap. The drill copies these rows into its lists
// at every Start.

#include <drill/content.h>

#include <QStringView>

namespace Signs {

// The slots of the lists: a run after Plus covers them all.
inline constexpr int QuestionSlots = 21;
inline constexpr int SentenceSlots = 33;
// A standard run covers the first slots of its lists only.
inline constexpr int StandardQuestions = 7;
inline constexpr int StandardSentences = 14;

// Exercise 2. `addressee` is the person picture Image1(n) that shows whom to answer:
// 1 te, 2 Ön, 4 ti, 5 Önök (the polite forms take the third person of the verb).
struct QuestionRow {
    QStringView question;
    int addressee;
    QStringView allowed;   // the answer that grants the permission
    QStringView forbidden; // the answer that refuses it
};

// Exercise 3: the sentence reads opening, gap, ending. Where the opening and the stem
// are empty the gap opens the sentence and the missing word is a dative pronoun.
struct SentenceRow {
    QStringView opening;
    QStringView stem; // written into the gap and shown as the hint
    QStringView ending;
    QStringView gapKey;
    // A second answer that is right as well (it is never shown as the solution); empty
    // where the key is the only right answer.
    QStringView alsoRight;
};

// The rows of exercises 2 and 3 of the built-in lesson, in slot order.
extern const Drill::LessonTable<QuestionRow, QuestionSlots> questionRows;
extern const Drill::LessonTable<SentenceRow, SentenceSlots> sentenceRows;

} // namespace Signs
