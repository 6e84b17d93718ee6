#pragma once

// The name under which the learner's record keeps a kind of miss: the name of its
// Explain::Kind ("Harmony", "StemChange"), which stays the same whatever the lines of
// the explanations say. None has no name (an empty text).

#include <drill/verdict.h>

#include <QString>

namespace Drill {

QString missName(Explain::Kind kind);

} // namespace Drill
