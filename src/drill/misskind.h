#pragma once

// The name under which the learner's record keeps a kind of miss: the name of its
// Explain::Kind ("Harmony", "StemChange"), which stays the same whatever the lines of
// the explanations say. None has no name (an empty text).

#include <drill/verdict.h>

#include <QString>

namespace Drill {

QString missName(Explain::Kind kind);

// What the progress window calls a kind of miss, in a few words ("Stem change before
// -hat/-het"); None has no label.
QString missLabel(Explain::Kind kind);
// The label of a kind kept under `name` in the record; a name this program does not know
// (a record of a newer version) is shown as it is.
QString missLabel(const QString& name);

} // namespace Drill
