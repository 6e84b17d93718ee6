#pragma once

// What the learner met of an item, as the progress window lists it: exercise 1 the verb of
// the prompt ("sétálok"), exercise 2 the question ("Elmehetek moziba?"), exercise 3 the
// sentence as it reads with the word in its gap ("Nekem nincs pénz.", "… hány könyved
// van?" where the gap opens it), exercise 5 the gap's number counted from 1 as the
// windows count it, with the person of the text ("3, Mari"). A slot that names no item of
// this version (a record of another one) reads as its number from 1.

#include <drill/exercise.h>

#include <QString>

namespace Drill {

QString itemShown(Exercise exercise, int slot, const QString& context);

} // namespace Drill
