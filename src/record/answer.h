#pragma once

// What the record keeps of one answer, and what its queries give back.

#include <QList>
#include <QString>
#include <QtGlobal>

#include <compare>
#include <optional>

namespace Record {

// The lesson of every answer kept before answers carried their lesson: the built-in
// lesson 10, the only one there was.
inline constexpr int FirstLesson = 10;

// An item of an exercise, named by what it is rather than where the content tables put
// it, so that a later change of the tables cannot mix items up.
struct ItemKey {
    // The exercise, numbered as the main menu of its lesson numbers them (lesson 10: 1, 2,
    // 3, 5).
    int exercise = 0;
    // The item's slot in its exercise, or the gap's number in exercise 5.
    int slot = 0;
    // The person (exercise 5) or the sign (exercises 2 and 3) the item is asked in; empty
    // where the exercise has none.
    QString context;
    // The key text: the answer the item expects.
    QString key;
    // The lesson, by its number: an exercise is known by (lesson, exercise).
    int lesson = FirstLesson;

    auto operator<=>(const ItemKey&) const = default;
    bool operator==(const ItemKey&) const = default;
};

// One answer the learner gave.
struct Answer {
    // When, in milliseconds since the epoch (UTC); 0: the moment it is appended.
    qint64 at = 0;
    // The run it belongs to (Writer::newRun, once at each Start).
    qint64 run = 0;
    ItemKey item;
    // Whether it was the first answer to this item in its run.
    bool firstTry = true;
    bool right = false;
    // The answer as it was compared with the key (after the window's clean-up).
    QString answer;
    // The kind of miss of a wrong answer, as its diagnosis names it; none for a right one
    // or a miss of no known kind.
    std::optional<QString> miss;

    bool operator==(const Answer&) const = default;
};

// The first tries of one run of an exercise.
struct RunRate {
    qint64 run = 0;
    // The time of its first answer (milliseconds since the epoch, UTC).
    qint64 started = 0;
    int firstTries = 0;
    int rightAtFirstTry = 0;

    // The share of the first tries that were right, 0 to 1 (0 without any).
    double rate() const { return firstTries > 0 ? double(rightAtFirstTry) / firstTries : 0.0; }
    bool operator==(const RunRate&) const = default;
};

// An item and how often it was missed at the first try.
struct ItemMisses {
    ItemKey item;
    int misses = 0;
    bool operator==(const ItemMisses&) const = default;
};

// A kind of miss and how often wrong answers were of it.
struct MissCount {
    QString kind;
    int count = 0;
    bool operator==(const MissCount&) const = default;
};

// The learner's progress in one exercise.
struct Progress {
    // Every run with at least one first try, oldest first.
    QList<RunRate> runs;
    // The items missed at the first try most often, most first (then by slot).
    QList<ItemMisses> mostMissed;
    // The kinds of miss of the wrong answers (at any try), most frequent first.
    QList<MissCount> commonMisses;
    // False when the record could not be read just now (another instance held it locked,
    // or a query failed): the lists are then empty without meaning that nothing was
    // answered.
    bool readable = true;
    // Where it could not be read: whether another program held it locked (the figures
    // can be read in a moment), rather than a failure of the record itself.
    bool locked = false;
};

} // namespace Record
