#pragma once

// The one random source of the program, and the draw among the items still to do.

#include <QRandomGenerator>

#include <functional>

namespace Drill {

class Random {
public:
    // Seeded once, from the system's entropy source.
    Random();

    // A number r with 0 <= r < 1; successive numbers vary even within one tick of the clock.
    double Rnd();
    // Seeds the generator, so that a sequence of draws can be replayed.
    void seed(quint32 seed);
    // Replaces the generator by `source` (an empty function restores the generator).
    void replace(std::function<double()> source);

private:
    QRandomGenerator m_generator;
    std::function<double()> m_replacement;
};

// Draws uniformly among the slots lo..hi for which isOpen is true, with one number of
// `random`. Returns -1 when no slot of the range is open.
int drawOpenSlot(Random& random, int lo, int hi, const std::function<bool(int)>& isOpen);

} // namespace Drill
