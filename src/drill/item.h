#pragma once

// Which item an answer was given to, named by what it is rather than where the content
// tables put it, and whether it was the item's first answer in its run. Every engine's
// answer step carries it, so that the answer can be kept in the learner's record; a
// practice run is asked for with a list of them.

#include <drill/exercise.h>

#include <QList>
#include <QString>

namespace Drill {

struct ItemKey {
    Exercise exercise = Exercise::None;
    // The item's slot in its exercise's table, or the gap's number in exercise 5.
    int slot = 0;
    // What the item is asked in: exercise 2 its sign ("Allowed", also in a standard run,
    // which shows none; or "Forbidden"), exercise 5 the person of the text ("Mari", "én",
    // "te"); empty in exercises 1 and 3.
    QString context;
    // The key: the answer the item expects.
    QString key;

    bool operator==(const ItemKey&) const = default;
};
using ItemKeys = QList<ItemKey>;

// The item an answer was given to.
struct Answered {
    ItemKey item;
    // The first answer to this item in its run.
    bool firstTry = true;

    bool operator==(const Answered&) const = default;
};

} // namespace Drill
