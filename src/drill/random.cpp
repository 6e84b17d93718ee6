/*
 * Supplies random numbers from a generator or from an injected function, and turns one such number
 * into a choice among the open slots of a range.
 */
#include <drill/random.h>

#include <QList>

#include <utility>

namespace Drill {

Random::Random() : m_generator(QRandomGenerator::system()->generate()) {}

double Random::Rnd() {
    if (m_replacement)
        return m_replacement();
    return m_generator.generateDouble();
}

void Random::seed(quint32 seed) {
    m_generator.seed(seed);
}

void Random::replace(std::function<double()> source) {
    m_replacement = std::move(source);
}

int drawOpenSlot(Random& random, int lo, int hi, const std::function<bool(int)>& isOpen) {
    QList<int> open;
    for (int slot = lo; slot <= hi; ++slot) {
        if (isOpen(slot))
            open.append(slot);
    }
    if (open.isEmpty())
        return -1;
    const double r = random.Rnd();
    // With 3 open slots, r = 0.5 gives 1.5, cut to index 1. The bound keeps the index valid when a
    // replaced source returns 1.0 or a negative number.
    const auto index = qBound(qsizetype(0), qsizetype(r * double(open.size())), open.size() - 1);
    return open.at(index);
}

} // namespace Drill
